#include "platform/sdl/desktop_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/heap.h"
#include "platform/lifecycle.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/runtime.h"
#include "platform/sdl/desktop_input.h"
#include "platform/tick_scheduler.h"
#include "platform/tilt_emulator.h"

namespace kh {

WindowSize bestWindowSize(int usableW, int usableH) {
    // Room for the window's title bar; the sides' borders are thin enough to ignore.
    constexpr int kTitleBar = 40;
    double k = 0.5;
    for (double next = 1.0; 800 * next <= usableW && 480 * next <= usableH - kTitleBar; next += 0.5)
        k = next;
    return {static_cast<int>(800 * k), static_cast<int>(480 * k)};
}

std::string desktopDataDirectory() {
#if defined(__unix__) && !defined(__APPLE__)
    // The XDG rule: a relative or empty XDG_DATA_HOME counts as unset (SDL would take an empty
    // one as the file system's root).
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && xdg[0] != '/') {
        if (!home || home[0] != '/') return {};
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::path(home) / ".local" / "share" / "keyhole";
        std::filesystem::create_directories(dir, ec);
        if (!std::filesystem::is_directory(dir, ec)) return {};
        return dir.string() + "/";
    }
#endif
    char* path = SDL_GetPrefPath("", "keyhole");
    if (!path) return {};
    std::string dir = path;
    SDL_free(path);
    return dir;
}

namespace {

double seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

constexpr double kGravity = SDL_STANDARD_GRAVITY;  // m/s² in one g
// The heap's free pages go back to the system once a screen has been shown this many ticks
// (its way in has played and its pictures are made) and again whenever the screen has rested
// this long without a frame: what a change of screen freed is not held into the next one.
constexpr uint64_t kQuietTicks = 30;

}  // namespace

struct DesktopBackend::Impl {
    Impl(Runtime& r, DesktopConfig c) : rt(r), config(std::move(c)), input(r) {}

    Runtime& rt;
    DesktopConfig config;
    DesktopInput input;
    TiltEmulator tilt;
    FrameRenderer frames;

    SDL_Window* window = nullptr;
    // The frame goes straight into the window's own surface where its pixels are cairo's
    // (32-bit words, blue in the low byte); else through a streaming texture of a renderer.
    bool onSurface = false;
    SDL_Surface* drawnSurface = nullptr;  // the window surface that holds the last frame
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureW = 0, textureH = 0;  // the size of the frame shown (texture or surface)
    SDL_Sensor* sensor = nullptr;

    bool quit = false;
    SDL_Rect windowed{0, 0, 0, 0};  // the window's place before it went fullscreen
    bool appActive = true;          // the app starts in the foreground
    bool minimized = false;
    bool screenKeptAwake = false;
    bool mustPresent = true;
    unsigned drawnInputVersion = 0;
    bool tiltShown = false;
    // When the heap was last handed back (releaseHeapWhenQuiet).
    int shownScreen = -1;
    uint64_t screenSince = 0, drawnAt = 0, framesSeen = 0;
    bool releasedForScreen = false, releasedAtRest = false;
    Stats stats;

    bool open();
    void close();
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& w);
    void handleKey(const SDL_KeyboardEvent& k, bool down);
    void setActive(bool active);
    void setFullscreen(bool full);
    void keepAwake();
    void step();
    void present();
    void presentOnSurface();
    // What the input shows over the picture (parked fingers, the tilt) changed: the frame is
    // drawn anew.
    void redrawOnInput();
    void releaseHeapWhenQuiet();
    void drawOverlay(Painter& p, const Viewport& vp) const;

    // Window coordinates (points) to the picture's logical units.
    Point toLogical(int x, int y, bool* onPicture) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        const Viewport& vp = frames.viewport();
        Point px{(x + 0.5) * vp.width / std::max(ww, 1), (y + 0.5) * vp.height / std::max(wh, 1)};
        if (onPicture) *onPicture = vp.insidePicture(px);
        return vp.toLogical(px);
    }
    // A touchscreen's normalized window position to logical units.
    Point fingerToLogical(float x, float y) const {
        const Viewport& vp = frames.viewport();
        return vp.toLogical({x * vp.width, y * vp.height});
    }
};

bool DesktopBackend::Impl::open() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is not a touchscreen
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // nor a finger a mouse: each is handled
    SDL_SetHint(SDL_HINT_APP_NAME, "Keyhole");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // kept awake only when the game asks
    // Every pixel is drawn by cairo on the processor; the window only shows the finished frame.
    // cairo draws it into the window's own surface, which SDL hands to the display with no
    // copy of ours and no graphics driver (on a machine without a graphics card, a software
    // OpenGL weighs more than the whole game). Where the window's pixels are of another format,
    // SDL's software renderer converts them; SDL_RENDER_DRIVER in the environment chooses
    // a renderer instead of the surface.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "keyhole: no window can be opened: %s\n", SDL_GetError());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors() && !sensor; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor = SDL_SensorOpen(i);
        }
    }
    stats.emulatedTilt = sensor == nullptr;

    WindowSize size{config.windowW, config.windowH};
    if (size.w <= 0 || size.h <= 0) {
        SDL_Rect usable{0, 0, 800, 520};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        size = bestWindowSize(usable.w, usable.h);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow("Keyhole", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                              size.h, flags);
    if (!window) {
        std::fprintf(stderr, "keyhole: no window can be opened: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window, 200, 120);
    if (config.fullscreen) setFullscreen(true);
    auto cairoWords = [](Uint32 format) {
        return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    };
    if (!std::getenv("SDL_RENDER_DRIVER") && cairoWords(SDL_GetWindowPixelFormat(window))) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        onSurface = surface && cairoWords(surface->format->format);
    }
    if (!onSurface) {
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!onSurface && !renderer) {
        std::fprintf(stderr, "keyhole: the window cannot be drawn in: %s\n", SDL_GetError());
        return false;
    }
    SDL_StopTextInput();
    frames.setOverlay([this](Painter& p, const Viewport& vp) { drawOverlay(p, vp); });
    keepAwake();
    return true;
}

void DesktopBackend::Impl::close() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (sensor) SDL_SensorClose(sensor);
    texture = nullptr, renderer = nullptr, window = nullptr, sensor = nullptr;
    drawnSurface = nullptr, onSurface = false;
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopBackend::Impl::setActive(bool active) {
    if (active == appActive) return;
    appActive = active;
    if (!active) input.releaseMouse();
    if (active)
        rt.activate();
    else
        rt.deactivate();
}

// Fullscreen is asked of the window manager; where there is none to grant it (a bare X
// display), the window would keep its old size while the picture is drawn for the whole screen,
// cut off at the right and bottom. So the window is first made borderless and as large as its
// display itself, which is fullscreen with or without a window manager.
void DesktopBackend::Impl::setFullscreen(bool full) {
    bool now = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (full == now) return;
    if (full) {
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        SDL_Rect b{0, 0, 0, 0};
        int display = SDL_GetWindowDisplayIndex(window);
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &b) == 0 && b.w > 0 && b.h > 0) {
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, b.x, b.y);
            SDL_SetWindowSize(window, b.w, b.h);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_TRUE);
        if (windowed.w > 0 && windowed.h > 0) {
            SDL_SetWindowSize(window, windowed.w, windowed.h);
            SDL_SetWindowPosition(window, windowed.x, windowed.y);
        }
    }
    mustPresent = true;
}

void DesktopBackend::Impl::keepAwake() {
    bool want = appActive && rt.lifecycle().keepAwake();
    if (want == screenKeptAwake) return;
    screenKeptAwake = want;
    if (want)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopBackend::Impl::handleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setActive(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimized = true;
            setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!minimized) setActive(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            minimized = false;
            if (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) setActive(true);
            mustPresent = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            mustPresent = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            input.mouseLeftWindow();
            break;
        default:
            break;
    }
}

void DesktopBackend::Impl::handleKey(const SDL_KeyboardEvent& k, bool down) {
    SDL_Keycode key = k.keysym.sym;
    if (key == SDLK_LEFT) tilt.setLeft(down);
    if (key == SDLK_RIGHT) tilt.setRight(down);
    if (!down || k.repeat) return;
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // The game may stop the Back key's default action; on the desktop there is none.
            rt.backKey();
            break;
        case SDLK_F11:
            setFullscreen(!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP));
            break;
        case SDLK_q:
            // Ctrl+Q: the desktop's own way to quit, ending as closing the window does.
            if (k.keysym.mod & KMOD_CTRL) quit = true;
            break;
        case SDLK_f:
            if (!sensor) tilt.flip();
            break;
        default:
            break;
    }
}

void DesktopBackend::Impl::handle(const SDL_Event& e) {
    bool onPicture = false;
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e.window);
            break;
        case SDL_KEYDOWN:
            handleKey(e.key, true);
            break;
        case SDL_KEYUP:
            handleKey(e.key, false);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            {
                Point p = toLogical(e.motion.x, e.motion.y, &onPicture);
                input.mouseMove(p, onPicture);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            Point p = toLogical(e.button.x, e.button.y, &onPicture);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (down)
                    input.leftDown(p, onPicture);
                else
                    input.leftUp(p, onPicture);
            } else if (e.button.button == SDL_BUTTON_RIGHT && down) {
                input.rightClick(p, onPicture);
            }
            break;
        }
        case SDL_FINGERDOWN:
            input.fingerDown(static_cast<long long>(e.tfinger.fingerId),
                             fingerToLogical(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            input.fingerMove(static_cast<long long>(e.tfinger.fingerId),
                             fingerToLogical(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            input.fingerUp(static_cast<long long>(e.tfinger.fingerId),
                           fingerToLogical(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_SENSORUPDATE:
            if (sensor && e.sensor.which == SDL_SensorGetInstanceID(sensor)) {
                rt.tilt(e.sensor.data[0] / kGravity, e.sensor.data[1] / kGravity,
                        e.sensor.data[2] / kGravity);
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            if (texture) SDL_DestroyTexture(texture);
            texture = nullptr;
            frames.invalidate();
            break;
        default:
            break;
    }
}

// One tick: the emulated tilt moves on by the tick's time, then the runtime ticks.
void DesktopBackend::Impl::step() {
    if (!sensor) {
        tilt.step(rt);
        bool shown = !tilt.level();
        if (shown || tiltShown) frames.invalidate();
        tiltShown = shown;
    }
    rt.tick();
    ++stats.ticks;
    if (config.quitAfterTicks && stats.ticks >= config.quitAfterTicks) quit = true;
}

void DesktopBackend::Impl::present() {
    if (onSurface) {
        presentOnSurface();
        return;
    }
    int pw = 0, ph = 0;
    if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0 || pw <= 0 || ph <= 0) return;
    redrawOnInput();
    bool drew = false;
    if (frames.needsFrame(pw, ph)) {
        if (!texture || textureW != pw || textureH != ph) {
            if (texture) SDL_DestroyTexture(texture);
            // cairo's ARGB32 words are SDL's ARGB8888: cairo draws straight into the texture.
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, pw, ph);
            textureW = pw, textureH = ph;
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            drew = frames.renderInto(rt.root(), static_cast<uint32_t*>(pixels), pw, ph, pitch);
            SDL_UnlockTexture(texture);
        }
    }
    if ((drew || mustPresent) && texture) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++stats.presents;
        mustPresent = false;
    }
    stats.pixelW = pw, stats.pixelH = ph;
}

void DesktopBackend::Impl::redrawOnInput() {
    if (input.version() == drawnInputVersion) return;
    drawnInputVersion = input.version();
    frames.invalidate();
}

// The window's surface is made anew when the window's size changes (SDL returns the same one
// until then); a new one holds no frame yet.
void DesktopBackend::Impl::presentOnSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->w <= 0 || surface->h <= 0) return;
    if (surface != drawnSurface) frames.invalidate();
    redrawOnInput();
    int pw = surface->w, ph = surface->h;
    bool drew = false;
    if (frames.needsFrame(pw, ph) && SDL_LockSurface(surface) == 0) {
        // RGB888 and ARGB8888 are both 32-bit words with blue in the low byte, as cairo's ARGB32.
        drew = frames.renderInto(rt.root(), static_cast<uint32_t*>(surface->pixels), pw, ph,
                                 surface->pitch);
        SDL_UnlockSurface(surface);
        if (drew) drawnSurface = surface, textureW = pw, textureH = ph;
    }
    if ((drew || mustPresent) && surface == drawnSurface) {
        SDL_UpdateWindowSurface(window);
        ++stats.presents;
        mustPresent = false;
    }
    stats.pixelW = pw, stats.pixelH = ph;
}

// After the frame, between ticks: about a millisecond, once per screen and once per rest.
void DesktopBackend::Impl::releaseHeapWhenQuiet() {
    uint64_t now = stats.ticks;
    if (rt.screens().index() != shownScreen) {
        shownScreen = rt.screens().index();
        screenSince = now, releasedForScreen = false;
    }
    if (frames.framesDrawn() != framesSeen) {
        framesSeen = frames.framesDrawn();
        drawnAt = now, releasedAtRest = false;
    }
    bool settled = !releasedForScreen && now - screenSince >= kQuietTicks;
    bool resting = !releasedAtRest && now - drawnAt >= kQuietTicks;
    if (!settled && !resting) return;
    releaseFreeHeap();
    releasedForScreen = releasedAtRest = true;
}

void DesktopBackend::Impl::drawOverlay(Painter& p, const Viewport& vp) const {
    double s = vp.scale;
    // Parked fingers: translucent dots with a ring, where they stay.
    for (auto& f : input.parked()) {
        Point c = vp.toPixels(f.at);
        p.fillCircle(c.x, c.y, DesktopInput::kDotRadius * s, Color::rgb(0xffffff, 0.45));
        p.newPath();
        p.circle(c.x, c.y, DesktopInput::kDotRadius * s);
        p.setLineWidth(2 * s);
        p.setColor(Color::rgb(0x1d1a2b, 0.6));
        p.stroke();
    }
    // The emulated tilt: a small phone in the bottom right corner, turned as the phone is.
    if (!sensor && !tilt.level()) {
        Point c = vp.toPixels({758, 438});
        p.fillCircle(c.x, c.y, 34 * s, Color::rgb(0x000000, 0.45));
        p.save();
        p.translate(c.x, c.y);
        p.rotate(tilt.tiltDegrees());
        double turn = std::cos(M_PI * tilt.flipProgress());  // 1 face up, -1 face down
        double h = 18 * s * std::max(std::abs(turn), 0.08);
        p.newPath();
        p.roundRect(-26 * s, -h, 52 * s, 2 * h, 4 * s);
        p.setColor(turn >= 0 ? Color::rgb(0xe8ecf4) : Color::rgb(0x5a6070));
        p.fillPreserve();
        p.setLineWidth(1.5 * s);
        p.setColor(Color::rgb(0x1d1a2b));
        p.stroke();
        if (turn >= 0) {  // face up: the screen shows
            p.newPath();
            p.roundRect(-21 * s, -h * 0.75, 42 * s, 1.5 * h, 2 * s);
            p.setColor(Color::rgb(0x2f4060));
            p.fill();
        }
        p.restore();
    }
}

DesktopBackend::DesktopBackend(Runtime& rt, DesktopConfig config)
    : impl_(std::make_unique<Impl>(rt, std::move(config))) {
    rt.lifecycle().setArchitecture(impl_->config.arch.empty() ? hostArchitecture()
                                                              : impl_->config.arch);
    rt.links().setOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    rt.accelerometer().setSupported(true);
}

DesktopBackend::~DesktopBackend() = default;

int DesktopBackend::run() {
    Impl& m = *impl_;
    m.quit = false;
    if (!m.open()) {
        m.close();
        return 1;
    }
    if (m.config.onStart) m.config.onStart(m.rt);
    m.present();
    TickScheduler schedule(seconds());
    while (!m.quit) {
        int ms = static_cast<int>(std::ceil(schedule.secondsUntilNext(seconds()) * 1000));
        SDL_Event e;
        bool got = ms > 0 ? SDL_WaitEventTimeout(&e, ms) : SDL_PollEvent(&e);
        if (got) {
            m.handle(e);
            while (!m.quit && SDL_PollEvent(&e)) m.handle(e);
        }
        int due = schedule.due(seconds(), m.rt.tickRate());
        for (int i = 0; i < due && !m.quit; ++i) m.step();
        if (due > 0 && !m.quit && m.config.afterTicks) m.config.afterTicks(m.rt);
        m.keepAwake();
        m.present();
        m.releaseHeapWhenQuiet();
    }
    if (m.config.onStop) m.config.onStop(m.rt);
    m.close();
    return 0;
}

void DesktopBackend::requestQuit() {
    impl_->quit = true;
}

DesktopBackend::Stats DesktopBackend::stats() const {
    Stats s = impl_->stats;
    s.framesDrawn = impl_->frames.framesDrawn();
    return s;
}

bool DesktopBackend::writeFrame(const std::string& path) {
    Impl& m = *impl_;
    int w = m.textureW, h = m.textureH;
    if (w <= 0 || h <= 0) return false;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    bool ok = m.frames.renderInto(m.rt.root(), pixels.data(), w, h, w * 4) &&
              writePixelsPng(pixels.data(), w, h, w * 4, path);
    m.frames.invalidate();  // the window still holds the frame drawn before
    return ok;
}

const DesktopInput& DesktopBackend::input() const {
    return impl_->input;
}
const TiltEmulator& DesktopBackend::tilt() const {
    return impl_->tilt;
}

}  // namespace kh
