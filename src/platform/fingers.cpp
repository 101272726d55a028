/*
 * Translates device fingers into runtime touches. down() records a touch id in device_, move()
 * looks it up, and up() or cancel() erases it before lifting the touch. begin() and end() leave
 * device_ alone, so self-numbered touches can use them directly.
 */
#include "platform/fingers.h"

#include <algorithm>

#include "platform/runtime.h"

namespace kh {

Point Fingers::onScreen(Point p) {
    // The clamp includes its upper bound, so the small margin keeps x strictly below the width:
    // 800 becomes 799.999.
    return {std::clamp(p.x, 0.0, Runtime::kWidth - 0.001),
            std::clamp(p.y, 0.0, Runtime::kHeight - 0.001)};
}

int Fingers::freeId() const {
    // Searching the runtime's touches also skips ids begun without device_; with 0 and 2 held,
    // this gives 1.
    const auto& t = rt_.touches();
    int id = 0;
    while (t.count(id)) ++id;
    return id;
}

void Fingers::begin(int id, Point p) {
    // A first finger is the pointer coming (back) onto the screen.
    if (rt_.touches().empty() && !rt_.pointerInside()) rt_.pointerEnter();
    p = onScreen(p);
    rt_.touchBegin(id, p.x, p.y);
}

void Fingers::end(int id, Point p) {
    p = onScreen(p);
    auto it = rt_.touches().find(id);
    if (it != rt_.touches().end() && (it->second.x != p.x || it->second.y != p.y))
        rt_.touchMove(id, p.x, p.y);
    rt_.touchEnd(id);
}

void Fingers::down(long long device, Point p) {
    if (device_.count(device)) return;
    int id = freeId();
    device_[device] = id;
    begin(id, p);
}

void Fingers::move(long long device, Point p) {
    auto it = device_.find(device);
    if (it == device_.end()) return;
    p = onScreen(p);
    rt_.touchMove(it->second, p.x, p.y);
}

void Fingers::up(long long device, Point p) {
    auto it = device_.find(device);
    if (it == device_.end()) return;
    int id = it->second;
    device_.erase(it);
    end(id, p);
}

void Fingers::cancel(long long device) {
    auto it = device_.find(device);
    if (it == device_.end()) return;
    int id = it->second;
    device_.erase(it);
    if (rt_.touches().count(id)) rt_.touchEnd(id);
}

void Fingers::cancelAll() {
    // cancel() erases from device_, which would invalidate this loop's iterator, so it walks a
    // copy.
    auto held = device_;
    for (auto& entry : held) cancel(entry.first);
}

}  // namespace kh
