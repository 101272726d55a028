/*
 * Turns mouse and touchscreen events into runtime touches and pointer moves. The mouse, the parked
 * dots and the touchscreen share one Fingers object, and mouseFinger_ (-1 while the left button
 * holds none) decides whether a mouse move drags a touch or moves the pointer. The pointer leaves
 * the screen only when no touches remain, so a departure during a drag is remembered and settled
 * in leftUp.
 */
#include "platform/sdl/desktop_input.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace kh {

void DesktopInput::leaveScreen() {
    if (rt_.pointerInside()) rt_.pointerLeave();
}

void DesktopInput::mouseMove(Point p, bool onPicture) {
    mouseAt_ = p;
    if (mouseFinger_ >= 0) {
        Point q = Fingers::onScreen(p);
        rt_.touchMove(mouseFinger_, q.x, q.y);
        return;
    }
    if (!rt_.touches().empty()) return;  // fingers are down: the pointer is theirs
    if (!onPicture) {
        leaveScreen();
        return;
    }
    if (!rt_.pointerInside()) rt_.pointerEnter();
    rt_.pointerMove(p.x, p.y);
}

void DesktopInput::leftDown(Point p, bool onPicture) {
    mouseAt_ = p;
    if (mouseFinger_ >= 0 || !onPicture) return;
    mouseFinger_ = fingers_.freeId();
    leaveWhenReleased_ = false;
    fingers_.begin(mouseFinger_, p);
}

void DesktopInput::leftUp(Point p, bool onPicture) {
    mouseAt_ = p;
    if (mouseFinger_ < 0) return;
    fingers_.end(mouseFinger_, p);
    mouseFinger_ = -1;
    // Tested after the finger has ended, so only other fingers can still keep the pointer on the
    // screen.
    if ((leaveWhenReleased_ || !onPicture) && rt_.touches().empty()) leaveScreen();
    leaveWhenReleased_ = false;
}

void DesktopInput::rightClick(Point p, bool onPicture) {
    if (!onPicture) return;
    auto near =
        std::min_element(parked_.begin(), parked_.end(), [&](const Parked& a, const Parked& b) {
            return std::hypot(a.at.x - p.x, a.at.y - p.y) < std::hypot(b.at.x - p.x, b.at.y - p.y);
        });
    // The radius is inclusive: with a dot at (100, 100), a click at (120, 110) is about 22.4 away
    // and lifts it, while (120, 115) is 25 away and parks another.
    if (near != parked_.end() && std::hypot(near->at.x - p.x, near->at.y - p.y) <= kLiftRadius) {
        // Copied first, because erase invalidates the iterator.
        int id = near->id;
        parked_.erase(near);
        rt_.touchEnd(id);
    } else {
        Parked f{fingers_.freeId(), Fingers::onScreen(p)};
        parked_.push_back(f);
        fingers_.begin(f.id, f.at);
    }
    ++version_;
}

void DesktopInput::mouseLeftWindow() {
    if (mouseFinger_ >= 0) {
        leaveWhenReleased_ = true;
        return;
    }
    if (rt_.touches().empty()) leaveScreen();
}

void DesktopInput::releaseMouse() {
    // Passing true keeps the pointer on the screen unless mouseLeftWindow was called during the
    // hold.
    if (mouseFinger_ >= 0) leftUp(mouseAt_, true);
}

void DesktopInput::fingerDown(long long device, Point p) {
    fingers_.down(device, p);
}

void DesktopInput::fingerMove(long long device, Point p) {
    fingers_.move(device, p);
}

void DesktopInput::fingerUp(long long device, Point p) {
    fingers_.up(device, p);
}

}  // namespace kh
