#pragma once
// Fingers as a backend receives them, told to the runtime as touches.
//
// A touchscreen (or the browser's pointer events) names each finger with an id of its own,
// often a large or reused number. The game sees the smallest free touch ids instead, as on a
// phone. A finger cannot leave the screen: a position past its edge is held on the edge. The
// first finger down while the pointer is off the screen brings it back first (the runtime makes
// that finger the pointer too). A finger lifted somewhere else than it was last seen moves there
// first, so the release lands where the finger left the glass.
//
// Positions are logical units of the 800x480 screen; the backend converts from its window.
#include <map>

#include "platform/geometry.h"

namespace kh {

class Runtime;

class Fingers {
  public:
    explicit Fingers(Runtime& rt) : rt_(rt) {}

    // A point held on the screen: 0 <= x < 800, 0 <= y < 480.
    static Point onScreen(Point p);

    // The smallest touch id no finger holds.
    int freeId() const;
    // Puts down a finger the backend numbers itself (`id` a free touch id).
    void begin(int id, Point p);
    // Lifts touch `id` at `p` (moving it there first if it was elsewhere).
    void end(int id, Point p);

    // Fingers named by the device. A second down for a device finger already down, and a move
    // or up for one that is not, change nothing.
    void down(long long device, Point p);
    void move(long long device, Point p);
    void up(long long device, Point p);
    // The device lost this finger (a cancelled gesture): it is lifted where it was last seen.
    void cancel(long long device);
    // Every device finger is lifted where it was last seen (the page or window lost them).
    void cancelAll();
    bool held(long long device) const { return device_.count(device) > 0; }
    size_t count() const { return device_.size(); }

  private:
    Runtime& rt_;
    std::map<long long, int> device_;  // device finger -> touch id
};

}  // namespace kh
