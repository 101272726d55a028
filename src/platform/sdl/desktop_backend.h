#pragma once
// The desktop backend: runs any Runtime in a window through SDL.
//
// It opens a window titled "Keyhole" (resizable; F11 toggles fullscreen, Ctrl+Q quits), draws
// the runtime's tree at the window's own resolution (the 800x480 picture scaled to fit,
// centred, with bars), and only when something visible changed; it turns the mouse, a
// touchscreen and the keyboard into the game's input (see desktop_input.h and
// tilt_emulator.h); it reports the window losing and regaining focus as the app going to the
// background and coming back, keeps the screen awake while the game asks for it, turns Escape
// (and a phone's Back key) into the Back key, opens links with the system's handler, and ticks
// the runtime at its tick rate without drift, sleeping in between. SDL stays inside this
// backend; the header needs none of it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kh {

class Runtime;
class DesktopInput;
class TiltEmulator;

struct DesktopConfig {
    bool fullscreen = false;
    int windowW = 0, windowH = 0;  // 0: the largest 800x480 x k (k whole or half) that fits
    std::string arch;              // the processor architecture to report; empty: the host's
    // Stops after this many ticks (0: when the window is closed). For tests and measurements.
    uint64_t quitAfterTicks = 0;
    // Run once the window is open, before the first tick, and after the last tick before it
    // closes. The input recorder of replays attaches itself to the runtime here
    // (Runtime::setInputObserver), and the game may boot here.
    std::function<void(Runtime&)> onStart;
    std::function<void(Runtime&)> onStop;
    // Run after each turn of the loop's due ticks, before the frame is drawn: where a scripted
    // player (a measurement's playthrough) acts, between frames as a player's input does.
    std::function<void(Runtime&)> afterTicks;
};

struct WindowSize {
    int w = 0, h = 0;
};
// The largest 800x480 x k, k = 0.5, 1, 1.5, 2, ..., that fits an area of the desktop (room is
// left for a title bar); 400x240 at the least.
WindowSize bestWindowSize(int usableW, int usableH);

// Where the desktop keeps the player's files (the saved store): the user's data directory for
// the game (~/.local/share/keyhole/ on Linux), made if missing. Empty if there is none.
std::string desktopDataDirectory();

class DesktopBackend {
  public:
    // Sets up the runtime's platform services at once (architecture, link opener,
    // accelerometer), so a game built on it afterwards sees them from its boot on.
    DesktopBackend(Runtime& rt, DesktopConfig config);
    ~DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // Opens the window and runs until it is closed (or quitAfterTicks). Returns the process's
    // exit status: 0, or 1 with a message on standard error if no window could be opened.
    int run();
    // Ends run() after the current step (safe from a tick handler).
    void requestQuit();

    struct Stats {
        uint64_t ticks = 0, framesDrawn = 0, presents = 0;
        int pixelW = 0, pixelH = 0;  // the window's drawing size in pixels
        bool emulatedTilt = true;    // no accelerometer: the keyboard tilts the phone
    };
    Stats stats() const;
    // The window's picture as it stands (with the finger dots and the tilt indicator), at the
    // window's pixel size, as a PNG. False before the window has shown anything.
    bool writeFrame(const std::string& path);
    const DesktopInput& input() const;
    const TiltEmulator& tilt() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kh
