#include "platform/web/web_backend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/fingers.h"
#include "platform/lifecycle.h"
#include "platform/render/renderer.h"
#include "platform/runtime.h"
#include "platform/tick_scheduler.h"
#include "platform/tilt_emulator.h"

// The page's side (web_platform.js).
extern "C" {
// Listens to the canvas's pointer events, the history, and the first tap (device motion
// permission, full screen in landscape on a phone).
void kh_web_page_init(const char* canvas);
int kh_web_open_link(const char* url);
void kh_web_wake_lock(int on);
// The screen's rotation from the device's natural orientation, in degrees (0, 90, 180, 270).
int kh_web_orientation_angle();
// Makes window[name](text) call kh_web_call(slot, text).
void kh_web_expose(const char* name, int slot);
}

namespace kh::web {

// ---------------------------------------------------------------------------- the view

WebView WebView::fit(double cssWidth, double cssHeight, double pixelRatio) {
    WebView v;
    v.cssWidth = std::max(0.0, cssWidth);
    v.cssHeight = std::max(0.0, cssHeight);
    v.pixelRatio = pixelRatio > 0 ? pixelRatio : 1;
    v.pixelWidth = static_cast<int>(std::lround(v.cssWidth * v.pixelRatio));
    v.pixelHeight = static_cast<int>(std::lround(v.cssHeight * v.pixelRatio));
    if (v.pixelWidth <= 0 || v.pixelHeight <= 0) return v;
    // The picture lies where the frames draw it.
    Viewport vp = Viewport::fit(v.pixelWidth, v.pixelHeight);
    v.scale = vp.scale;
    v.offsetX = vp.offsetX;
    v.offsetY = vp.offsetY;
    return v;
}

Point WebView::toLogical(Point css) const {
    if (scale <= 0) return {};
    // CSS pixels to the backing store's pixels: the store is rounded to whole pixels, so the
    // two sizes' own ratio is used, not the device pixel ratio.
    double kx = cssWidth > 0 ? pixelWidth / cssWidth : pixelRatio;
    double ky = cssHeight > 0 ? pixelHeight / cssHeight : pixelRatio;
    return {(css.x * kx - offsetX) / scale, (css.y * ky - offsetY) / scale};
}

bool WebView::insidePicture(Point css) const {
    Point p = toLogical(css);
    return scale > 0 && p.x >= 0 && p.y >= 0 && p.x < 800 && p.y < 480;
}

// ---------------------------------------------------------------------------- the backend

namespace {
constexpr double kGravity = 9.80665;  // m/s² in one g
// While hidden, the browser gives no animation frames; a timer this often keeps the slow
// background ticks going (browsers let hidden pages' timers run about once a second).
constexpr double kHiddenPumpMs = 250;
}  // namespace

struct WebBackend::Impl {
    Impl(Runtime& r, WebConfig c) : rt(r), config(std::move(c)), fingers(r) {}

    Runtime& rt;
    WebConfig config;
    Fingers fingers;
    TiltEmulator tilt;
    TickScheduler schedule{emscripten_get_now() / 1000};
    WebView view;
    FrameDrawer drawer;
    std::vector<std::function<std::string(const std::string&)>> exposed;
    Stats stats;
    bool started = false;
    bool sensor = false;  // a device motion reading has arrived
    bool appActive = true;
    long hiddenTimer = 0;
    std::string reply;  // the last exposed function's reply, until the page has copied it

    void pump(double nowMs);
    void step();
    bool sizeCanvas();
    void keepAwake();
    void setShown(bool shown);
    void pointer(int kind, double id, double x, double y);
    bool key(int type, const EmscriptenKeyboardEvent& k);
    void motion(const EmscriptenDeviceMotionEvent& e);
    std::string platformState() const;
};

namespace {
WebBackend::Impl* gPage = nullptr;  // the page's one backend, for the page's callbacks
}

void WebBackend::Impl::step() {
    if (!sensor) tilt.step(rt);
    rt.tick();
    ++stats.ticks;
}

void WebBackend::Impl::pump(double nowMs) {
    int due = schedule.due(nowMs / 1000, rt.tickRate());
    for (int i = 0; i < due; ++i) step();
    keepAwake();
}

// The canvas's backing store follows its CSS size and the device pixel ratio (which changes
// with the browser's zoom and when the page moves to another screen). True if it changed.
bool WebBackend::Impl::sizeCanvas() {
    double w = 0, h = 0;
    const char* canvas = config.canvas.c_str();
    if (emscripten_get_element_css_size(canvas, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) return false;
    WebView next = WebView::fit(w, h, emscripten_get_device_pixel_ratio());
    bool resized = next.pixelWidth != view.pixelWidth || next.pixelHeight != view.pixelHeight;
    view = next;
    if (resized) emscripten_set_canvas_element_size(canvas, view.pixelWidth, view.pixelHeight);
    return resized;
}

void WebBackend::Impl::keepAwake() {
    bool want = appActive && stats.shown && rt.lifecycle().keepAwake();
    if (want == stats.wakeLock) return;
    stats.wakeLock = want;
    kh_web_wake_lock(want ? 1 : 0);
}

void WebBackend::Impl::setShown(bool shown) {
    if (shown == stats.shown) return;
    stats.shown = shown;
    if (!shown) {
        // Fingers on a hidden page are never lifted by the page: lift them now.
        fingers.cancelAll();
        if (rt.pointerInside()) rt.pointerLeave();
        hiddenTimer = emscripten_set_interval(
            [](void* self) { static_cast<Impl*>(self)->pump(emscripten_get_now()); }, kHiddenPumpMs,
            this);
    } else if (hiddenTimer) {
        emscripten_clear_interval(hiddenTimer);
        hiddenTimer = 0;
    }
    if (shown != appActive) {
        appActive = shown;
        if (shown)
            rt.activate();
        else
            rt.deactivate();
    }
    keepAwake();
}

// kind: 0 down, 1 move, 2 up, 3 cancel, 4 a mouse moving without a button, 5 the mouse leaving.
void WebBackend::Impl::pointer(int kind, double id, double x, double y) {
    Point css{x, y};
    Point p = view.toLogical(css);
    bool onPicture = view.insidePicture(css);
    auto device = static_cast<long long>(id);
    switch (kind) {
        case 0:
            if (onPicture) fingers.down(device, p);  // a press on a bar is no finger
            break;
        case 1:
            fingers.move(device, p);
            break;
        case 2:
            fingers.up(device, p);
            break;
        case 3:
            fingers.cancel(device);
            break;
        case 4:
            if (!rt.touches().empty()) break;  // fingers are down: the pointer is theirs
            if (!onPicture) {
                if (rt.pointerInside()) rt.pointerLeave();
                break;
            }
            if (!rt.pointerInside()) rt.pointerEnter();
            rt.pointerMove(p.x, p.y);
            break;
        case 5:
            if (rt.touches().empty() && rt.pointerInside()) rt.pointerLeave();
            break;
        default:
            break;
    }
}

bool WebBackend::Impl::key(int type, const EmscriptenKeyboardEvent& k) {
    bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    std::string name = k.key;
    if (name == "ArrowLeft") {
        tilt.setLeft(down);
        return true;
    }
    if (name == "ArrowRight") {
        tilt.setRight(down);
        return true;
    }
    if (!down || k.repeat) return false;
    if (name == "Escape") {
        rt.backKey();
        return true;
    }
    if ((name == "f" || name == "F") && !k.ctrlKey && !k.metaKey && !k.altKey && !sensor) {
        tilt.flip();
        return true;
    }
    return false;
}

// The sensor's axes are the device's in its natural orientation; the game's are the screen's
// as the phone is held (x to the right of the picture, y to its top), so a phone held in
// landscape tilts along the picture's width.
void WebBackend::Impl::motion(const EmscriptenDeviceMotionEvent& e) {
    double dx = e.accelerationIncludingGravityX, dy = e.accelerationIncludingGravityY,
           dz = e.accelerationIncludingGravityZ;
    // A browser without the sensor sends events with no reading (NaN, or all zero).
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(dz)) return;
    if (dx == 0 && dy == 0 && dz == 0) return;
    if (!sensor) {
        sensor = true;
        stats.emulatedTilt = false;
    }
    double a = kh_web_orientation_angle() * M_PI / 180;
    double sx = dx * std::cos(a) - dy * std::sin(a);
    double sy = dx * std::sin(a) + dy * std::cos(a);
    rt.tilt(sx / kGravity, sy / kGravity, dz / kGravity);
}

std::string WebBackend::Impl::platformState() const {
    const AccelerometerEvent& r = rt.accelerometer().reading();
    auto flag = [](bool b) { return b ? "true" : "false"; };
    char buf[512];
    std::snprintf(
        buf, sizeof buf,
        "{\"ticks\":%llu,\"frames\":%llu,\"tickRate\":%d,\"active\":%s,\"shown\":%s,"
        "\"wakeLock\":%s,\"emulatedTilt\":%s,\"tilt\":[%.6g,%.6g,%.6g],\"arch\":\"%s\","
        "\"canvas\":[%d,%d],\"pixelRatio\":%.6g,\"scale\":%.6g,\"offset\":[%.6g,%.6g],",
        static_cast<unsigned long long>(stats.ticks), static_cast<unsigned long long>(stats.frames),
        rt.tickRate(), flag(rt.lifecycle().active()), flag(stats.shown), flag(stats.wakeLock),
        flag(stats.emulatedTilt), r.x, r.y, r.z, rt.lifecycle().architecture().c_str(),
        view.pixelWidth, view.pixelHeight, view.pixelRatio, view.scale, view.offsetX, view.offsetY);
    // The fingers down, in the screen's units: [id, x, y] each.
    std::string out = buf;
    out += "\"touches\":[";
    bool first = true;
    for (auto& [id, p] : rt.touches()) {
        std::snprintf(buf, sizeof buf, "%s[%d,%.9g,%.9g]", first ? "" : ",", id, p.x, p.y);
        out += buf;
        first = false;
    }
    out += "]}";
    return out;
}

}  // namespace kh::web

// ---------------------------------------------------------------------------- the page's calls

using kh::web::gPage;

extern "C" {

EMSCRIPTEN_KEEPALIVE void kh_web_pointer(int kind, double id, double x, double y) {
    if (gPage) gPage->pointer(kind, id, x, y);
}

// The browser's Back: 1 if the game stopped its default action.
EMSCRIPTEN_KEEPALIVE int kh_web_back() {
    return gPage && gPage->rt.backKey() ? 1 : 0;
}

// Runs an exposed function; the reply stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kh_web_call(int slot, const char* text) {
    if (!gPage || slot < 0 || slot >= static_cast<int>(gPage->exposed.size())) return "";
    gPage->reply = gPage->exposed[static_cast<size_t>(slot)](text ? text : "");
    return gPage->reply.c_str();
}

}  // extern "C"

namespace kh::web {

WebBackend::WebBackend(Runtime& rt, WebConfig config)
    : impl_(std::make_unique<Impl>(rt, std::move(config))) {
    rt.lifecycle().setArchitecture(impl_->config.arch);
    rt.links().setOpener([](const std::string& url) { return kh_web_open_link(url.c_str()) != 0; });
    rt.accelerometer().setSupported(true);
}

WebBackend::~WebBackend() {
    if (gPage == impl_.get()) gPage = nullptr;
    if (impl_->hiddenTimer) emscripten_clear_interval(impl_->hiddenTimer);
}

void WebBackend::setFrameDrawer(FrameDrawer drawer) {
    impl_->drawer = std::move(drawer);
}

void WebBackend::expose(const std::string& name,
                        std::function<std::string(const std::string&)> fn) {
    impl_->exposed.push_back(std::move(fn));
    kh_web_expose(name.c_str(), static_cast<int>(impl_->exposed.size() - 1));
}

void WebBackend::start() {
    Impl& m = *impl_;
    if (m.started) return;
    m.started = true;
    gPage = &m;
    expose("keyholePlatform", [&m](const std::string&) { return m.platformState(); });
    kh_web_page_init(m.config.canvas.c_str());
    m.sizeCanvas();

    emscripten_set_visibilitychange_callback(
        &m, false, [](int, const EmscriptenVisibilityChangeEvent* e, void* self) -> EM_BOOL {
            static_cast<Impl*>(self)->setShown(!e->hidden);
            return false;
        });
    auto onKey = [](int type, const EmscriptenKeyboardEvent* e, void* self) -> EM_BOOL {
        return static_cast<Impl*>(self)->key(type, *e);
    };
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &m, false, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &m, false, onKey);
    emscripten_set_devicemotion_callback(
        &m, false, [](int, const EmscriptenDeviceMotionEvent* e, void* self) -> EM_BOOL {
            static_cast<Impl*>(self)->motion(*e);
            return false;
        });
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &m, false,
                                 [](int, const EmscriptenFocusEvent*, void* self) -> EM_BOOL {
                                     // Keys held when the page loses the keyboard are never
                                     // released to it.
                                     auto& t = static_cast<Impl*>(self)->tilt;
                                     t.setLeft(false);
                                     t.setRight(false);
                                     return false;
                                 });

    // A page opened in a background tab starts in the background.
    EmscriptenVisibilityChangeEvent vis{};
    if (emscripten_get_visibility_status(&vis) == EMSCRIPTEN_RESULT_SUCCESS && vis.hidden)
        m.setShown(false);

    m.schedule = TickScheduler(emscripten_get_now() / 1000);
    emscripten_request_animation_frame_loop(
        [](double nowMs, void* self) -> EM_BOOL {
            Impl& m = *static_cast<Impl*>(self);
            m.pump(nowMs);
            bool resized = m.sizeCanvas();
            if (m.drawer) m.drawer(m.rt, m.view, resized);
            ++m.stats.frames;
            return true;
        },
        &m);
}

WebBackend::Stats WebBackend::stats() const {
    return impl_->stats;
}

const WebView& WebBackend::view() const {
    return impl_->view;
}

}  // namespace kh::web
