#pragma once
// The screen sequence: screens by index (from 1) and label. Exactly one screen is shown; its
// objects live in the screen layer and are created afresh from its layout on every entry.
#include <functional>
#include <string>
#include <vector>

#include "platform/art.h"

namespace kh {

struct ScreenDef {
    std::string label;  // "" for a screen reached only by index
    std::vector<Placement> layout;
    std::function<void()> setup;  // runs once on every entry, after the objects are created
    // The screen does not hold the sequence: on the next tick it moves on to the next index.
    bool playsOn = false;
};

class ScreenSequence {
  public:
    ScreenSequence(const ArtLibrary& library, ObjPtr layer);

    // Appends a screen and returns its index.
    int add(ScreenDef def);
    int count() const { return static_cast<int>(screens_.size()); }
    int indexOf(std::string_view label) const;  // 0 if there is none
    const ScreenDef* screen(int index) const;

    // Going to the screen already shown keeps it as it is. Returns false (and changes nothing)
    // for an unknown label or index.
    bool goToLabel(std::string_view label);
    bool goToIndex(int index);
    bool goToPrevious();
    // The screen `label` is likely to be entered soon (an exit animation leads to it): its
    // objects are made now, off the screen, so that the window can draw their pictures ahead.
    // Entering any screen ends it. False for an unknown label. By default the pictures are
    // made while a cover hides the screen (an exit animation's covered frames); `whileShown`
    // makes them while this screen is shown (a screen waiting for a tap, like the menu).
    bool prepare(std::string_view label, bool whileShown = false);
    int preparing() const { return preparing_; }

    int index() const { return current_; }  // 0 before the first screen
    const std::string& label() const;
    const ObjPtr& layer() const { return layer_; }

    // Called by the runtime at the start of each tick.
    void tick();

    // Observers (the driver and tests): after a screen was left / entered.
    std::function<void(int index)> onLeft;
    std::function<void(int index)> onEntered;

  private:
    void enter(int index);

    const ArtLibrary& library_;
    ObjPtr layer_;
    std::vector<ScreenDef> screens_;
    int current_ = 0;
    int preparing_ = 0;
};

}  // namespace kh
