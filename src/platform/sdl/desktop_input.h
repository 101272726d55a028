#pragma once
// The desktop's fingers: what the mouse and a touchscreen do, told to the runtime as touches.
//
// The left mouse button is a finger: pressing puts it down, dragging moves it, releasing lifts
// it. Without a button the mouse only moves the pointer, and leaving the picture (into a bar or
// out of the window) is the pointer leaving the screen. A right click puts down a finger that
// stays where it is (drawn as a dot) until it is right-clicked again; with those held the left
// button is one more finger, so a mouse player can hold three fingers and tap a fourth.
// Touchscreen fingers are touches of their own (platform/fingers.h keeps them). The first
// finger down is also the pointer (the runtime sees to that). Finger ids are the smallest free
// numbers, as on a phone.
//
// Positions are logical units of the 800x480 screen; the backend converts from the window.
#include <vector>

#include "platform/fingers.h"
#include "platform/geometry.h"

namespace kh {

class Runtime;

class DesktopInput {
  public:
    static constexpr double kDotRadius = 16;   // a parked finger's dot, in logical units
    static constexpr double kLiftRadius = 24;  // a right click this close lifts it

    struct Parked {
        int id;
        Point at;
    };

    explicit DesktopInput(Runtime& rt) : rt_(rt), fingers_(rt) {}

    // `onPicture`: the point lies on the game's picture, not on a bar beside it.
    void mouseMove(Point p, bool onPicture);
    void leftDown(Point p, bool onPicture);
    void leftUp(Point p, bool onPicture);
    void rightClick(Point p, bool onPicture);
    // The mouse left the window (while the button is held, only once it is released).
    void mouseLeftWindow();
    // The window lost the keyboard and mouse: a held left button counts as released.
    void releaseMouse();

    void fingerDown(long long device, Point p);
    void fingerMove(long long device, Point p);
    void fingerUp(long long device, Point p);

    const std::vector<Parked>& parked() const { return parked_; }
    bool leftHeld() const { return mouseFinger_ >= 0; }
    // Changes whenever the parked fingers change (the backend redraws their dots).
    unsigned version() const { return version_; }

  private:
    void leaveScreen();

    Runtime& rt_;
    int mouseFinger_ = -1;
    Point mouseAt_;
    bool leaveWhenReleased_ = false;
    std::vector<Parked> parked_;
    Fingers fingers_;  // the mouse's, the parked ones and the touchscreen's
    unsigned version_ = 0;
};

}  // namespace kh
