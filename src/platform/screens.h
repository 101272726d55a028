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
    // made while a cover hides the screen (an exit animation's covered frames), for this
    // screen alone; `whileShown` makes them while this screen is shown (a screen waiting for a
    // tap, like the menu), and a screen may then prepare several, the likeliest first (the
    // menu: the room Play leads to, then the stage select).
    bool prepare(std::string_view label, bool whileShown = false);
    // Also made ahead while this screen is shown: an object outside the screens that is likely
    // to be shown soon where `at` puts it (the matrix of its parent's space it will stand in,
    // as its own position places it there), like the options panel before it slides in.
    void prepareShown(std::shared_ptr<const DisplayObject> object, const Matrix& at);
    // The screens being prepared, the likeliest first.
    std::vector<int> preparing() const;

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
    // Adds a tree to those made ahead while this screen is shown.
    void addShown(int index, std::shared_ptr<const DisplayObject> tree, const Matrix& at);

    const ArtLibrary& library_;
    ObjPtr layer_;
    std::vector<ScreenDef> screens_;
    int current_ = 0;
    // What is being prepared: screens by index with their objects, or an object outside them
    // (index 0).
    struct Prepared {
        int index;
        std::shared_ptr<const DisplayObject> tree;
    };
    std::vector<Prepared> preparing_;
    bool preparingWhileShown_ = false;
};

}  // namespace kh
