#include "platform/sdl/desktop_input.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace kh {

namespace {
// A finger cannot leave the screen: a drag past its edge stays on the edge.
Point onScreen(Point p) {
    return {std::clamp(p.x, 0.0, Runtime::kWidth - 0.001),
            std::clamp(p.y, 0.0, Runtime::kHeight - 0.001)};
}
}  // namespace

int DesktopInput::freeId() const {
    const auto& t = rt_.touches();
    int id = 0;
    while (t.count(id)) ++id;
    return id;
}

void DesktopInput::begin(int id, Point p) {
    // A first finger is the pointer coming (back) onto the screen.
    if (rt_.touches().empty() && !rt_.pointerInside()) rt_.pointerEnter();
    rt_.touchBegin(id, p.x, p.y);
}

void DesktopInput::leaveScreen() {
    if (rt_.pointerInside()) rt_.pointerLeave();
}

void DesktopInput::mouseMove(Point p, bool onPicture) {
    mouseAt_ = p;
    if (mouseFinger_ >= 0) {
        Point q = onScreen(p);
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
    mouseFinger_ = freeId();
    leaveWhenReleased_ = false;
    begin(mouseFinger_, onScreen(p));
}

void DesktopInput::leftUp(Point p, bool onPicture) {
    mouseAt_ = p;
    if (mouseFinger_ < 0) return;
    Point q = onScreen(p);
    auto it = rt_.touches().find(mouseFinger_);
    if (it != rt_.touches().end() && (it->second.x != q.x || it->second.y != q.y))
        rt_.touchMove(mouseFinger_, q.x, q.y);
    rt_.touchEnd(mouseFinger_);
    mouseFinger_ = -1;
    if ((leaveWhenReleased_ || !onPicture) && rt_.touches().empty()) leaveScreen();
    leaveWhenReleased_ = false;
}

void DesktopInput::rightClick(Point p, bool onPicture) {
    if (!onPicture) return;
    auto near =
        std::min_element(parked_.begin(), parked_.end(), [&](const Parked& a, const Parked& b) {
            return std::hypot(a.at.x - p.x, a.at.y - p.y) < std::hypot(b.at.x - p.x, b.at.y - p.y);
        });
    if (near != parked_.end() && std::hypot(near->at.x - p.x, near->at.y - p.y) <= kLiftRadius) {
        int id = near->id;
        parked_.erase(near);
        rt_.touchEnd(id);
    } else {
        Parked f{freeId(), onScreen(p)};
        parked_.push_back(f);
        begin(f.id, f.at);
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
    if (mouseFinger_ >= 0) leftUp(mouseAt_, true);
}

void DesktopInput::fingerDown(long long device, Point p) {
    if (screenFingers_.count(device)) return;
    int id = freeId();
    screenFingers_[device] = id;
    begin(id, onScreen(p));
}

void DesktopInput::fingerMove(long long device, Point p) {
    auto it = screenFingers_.find(device);
    if (it == screenFingers_.end()) return;
    Point q = onScreen(p);
    rt_.touchMove(it->second, q.x, q.y);
}

void DesktopInput::fingerUp(long long device, Point p) {
    auto it = screenFingers_.find(device);
    if (it == screenFingers_.end()) return;
    int id = it->second;
    screenFingers_.erase(it);
    Point q = onScreen(p);
    auto t = rt_.touches().find(id);
    if (t != rt_.touches().end() && (t->second.x != q.x || t->second.y != q.y))
        rt_.touchMove(id, q.x, q.y);
    rt_.touchEnd(id);
}

}  // namespace kh
