#pragma once
// The browser backend: runs any Runtime in a web page, compiled to WebAssembly.
//
// It owns the page's <canvas>: the canvas fills the page and its backing store has the device's
// pixels (CSS size times the device pixel ratio), with the 800x480 picture letterboxed in it, so
// the picture is sharp on any phone. Drawing the picture is left to a frame drawer plugged in
// with setFrameDrawer (the Canvas 2D replay), called on every animation frame.
//
// It turns the page's events into the game's:
// - pointer events (touch, pen, mouse button) are fingers, with their fractions of a pixel,
//   mapped through the letterbox to the 800x480 screen (platform/fingers.h); a mouse without a
//   button only moves the pointer, and leaving the picture is the pointer leaving the screen;
// - device motion is the accelerometer, in g along the screen's axes as the phone is held;
//   where the browser wants a tap before it gives device motion, the first tap asks for it;
//   until a reading arrives, the left and right arrow keys and F tilt and turn the phone
//   (platform/tilt_emulator.h);
// - the page hidden or shown is the app going to the background and coming back;
// - the browser's Back (the history) is the Back key: a history entry is pushed to catch the
//   next Back; when the game does not stop Back's default action, the page goes back for real;
//   Escape is the Back key too;
// - links open in a new tab, http and https only (platform/links.h refuses the rest);
// - the screen is kept awake (a wake lock) while the game asks for it and the page is shown.
//
// Ticks run at the runtime's tick rate, paced by animation frames and counted from a fixed
// start (platform/tick_scheduler.h), so they do not drift; while the page is hidden and the
// browser gives no animation frames, a timer keeps the background's slow ticks going.
// The platform reports the architecture "ARM", as a phone's does, so the game handles Back and
// its life cycle as on phones and tablets.
//
// There is one page, so there is one backend at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/geometry.h"

namespace kh {
class Runtime;
}

namespace kh::web {

// Where the picture lies on the canvas.
struct WebView {
    double cssWidth = 0, cssHeight = 0;   // the canvas on the page, in CSS pixels
    double pixelRatio = 1;                // device pixels per CSS pixel
    int pixelWidth = 0, pixelHeight = 0;  // the canvas's backing store, in device pixels
    double scale = 0;                     // device pixels per logical unit
    double offsetX = 0, offsetY = 0;      // the picture's top left corner, in device pixels

    // The 800x480 picture as large as it fits, centred on whole device pixels.
    static WebView fit(double cssWidth, double cssHeight, double pixelRatio);
    // A point on the canvas in CSS pixels to logical units (may lie outside the picture).
    Point toLogical(Point css) const;
    bool insidePicture(Point css) const;
};

// Draws the picture on the canvas. Called on every animation frame, after the frame's ticks;
// `resized`: the canvas's backing store changed size since the last call (which clears it).
using FrameDrawer = std::function<void(Runtime& rt, const WebView& view, bool resized)>;

struct WebConfig {
    std::string canvas = "#keyhole";  // the selector of the page's canvas
    std::string arch = "ARM";         // the processor architecture to report
};

class WebBackend {
  public:
    // Sets up the runtime's platform services at once (architecture, link opener,
    // accelerometer), so a game built on it afterwards sees them from its boot on.
    WebBackend(Runtime& rt, WebConfig config = {});
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    void setFrameDrawer(FrameDrawer drawer);
    // Makes `window[name](text)` call `fn` and return its reply (the page's automation hooks).
    void expose(const std::string& name, std::function<std::string(const std::string&)> fn);

    // Listens to the page and starts the frame loop; returns at once (the browser's event loop
    // drives the game from then on).
    void start();

    struct Stats {
        uint64_t ticks = 0, frames = 0;
        bool emulatedTilt = true;  // no reading from a sensor yet: the keyboard tilts the phone
        bool wakeLock = false;     // the screen is asked to stay awake
        bool shown = true;         // the page is visible
    };
    Stats stats() const;
    const WebView& view() const;

    struct Impl;  // public only so that the page's callbacks can reach it

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace kh::web
