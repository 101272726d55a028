// The final screen after stage 60: three closed doors and three items that open them; an open
// door leads to one of the maker's other games. A rate button and the way back to the menu.
#include "assets/art/layout.h"
#include "shell/game_root.h"
#include "shell/screens.h"

namespace kh::game {

namespace {

namespace L = kh::art::layout;

std::string slotName(int k) {
    return "pesaCH00_" + std::to_string(k);
}
std::string iconName(int k) {
    return "asiCH00_" + std::to_string(k);
}
std::string doorName(int k) {
    return "linkDoor" + std::to_string(k);
}

// Frame 2 marks the selected slot, frame 1 the others. Selecting one puts the other two back to
// frame 1, so at most one item is in hand; pressing the selected item again lets it go. An item
// whose icon is hidden has been used and cannot be selected.
void selectItem(GameRoot& g, int k) {
    auto slot = g.screenClip(slotName(k));
    auto icon = g.screenObject(iconName(k));
    if (!slot) return;
    if (slot->currentFrame() == 1 && icon && icon->visible()) {
        slot->showFrame(2);
        for (int other = 1; other <= 3; ++other)
            if (other != k)
                if (auto s = g.screenClip(slotName(other))) s->showFrame(1);
    } else if (slot->currentFrame() == 2) {
        slot->showFrame(1);
    }
}

// The door's alpha is its state: 0 closed, 1 open. Item k opens only door k, since only slot k is
// looked at. With item 2 selected, the first press on door 2 uses up the item and opens the door;
// the slot is then on frame 1, so the next press opens storeUrlSibling2. Pressing door 1 instead
// finds slot 1 on frame 1 and the door closed, so it only sounds locked, and only while gPosition
// is 0.
void openLinkDoor(GameRoot& g, int k) {
    auto slot = g.screenClip(slotName(k));
    auto door = g.screenObject(doorName(k));
    if (!slot || !door) return;
    if (slot->currentFrame() == 2) {
        if (auto icon = g.screenObject(iconName(k))) icon->setVisible(false);
        slot->showFrame(1);
        g.playEffect(sfx::uksAvaneb);
        door->setAlpha(1);
    } else if (door->alpha() == 1) {
        g.openLink("storeUrlSibling" + std::to_string(k));
    } else if (g.gPosition == 0 && slot->currentFrame() == 1) {
        g.lockedDoorSound();
    }
}

// Handlers are removed by event type and name, so these names must match the ones the set-up
// registers. It runs from the home button's own "hopk1" handler, which it removes too, and changes
// screen last.
void hopk1(GameRoot& g) {
    for (int k = 1; k <= 3; ++k) {
        if (auto o = g.screenObject(iconName(k)))
            o->off(EventType::Press, "aCH00_" + std::to_string(k));
        if (auto o = g.screenObject(doorName(k)))
            o->off(EventType::Press, "openLinkDoor" + std::to_string(k));
    }
    if (auto o = g.screenObject("rateButton")) o->off(EventType::Press, "rateM");
    if (auto o = g.screenObject("tagasi_alguses")) o->off(EventType::Press, "hopk1");
    g.goTo("menuScreen");
}

}  // namespace

// Only describes the screen; the handlers are attached when setup runs. The set-up keeps a
// reference to `g`, so the root must outlive the returned definition.
ScreenDef finalScreen(GameRoot& g) {
    ScreenDef d;
    d.label = "l6pp";
    d.layout = {place("finalRoom", "finalRoom", 0, 0)};
    const double doorX[3] = {190, 400, 610};
    for (int k = 1; k <= 3; ++k)
        d.layout.push_back(
            place(doorName(k), "linkDoor" + std::to_string(k), doorX[k - 1], L::kFloorY));
    d.layout.push_back(place("finalHud", "stageHud", 0, 0));
    for (int k = 1; k <= 3; ++k)
        d.layout.push_back(
            place(slotName(k), "inventorySlot", L::kSlot[k - 1].x, L::kSlot[k - 1].y));
    for (int k = 1; k <= 3; ++k)
        d.layout.push_back(place(iconName(k), "finalItemIcon" + std::to_string(k),
                                 L::kSlot[k - 1].x, L::kSlot[k - 1].y));
    d.layout.push_back(place("rateButton", "rateButton", 690, 50));
    d.layout.push_back(place("tagasi_alguses", "homeButton", 60, 50));
    // Alpha 0 closes every door again each time the set-up runs, which is what openLinkDoor relies
    // on.
    d.setup = [&g] {
        for (int k = 1; k <= 3; ++k)
            if (auto o = g.screenObject(doorName(k))) o->setAlpha(0);
        for (int k = 1; k <= 3; ++k)
            if (auto o = g.screenObject(iconName(k)))
                o->on(EventType::Press, "aCH00_" + std::to_string(k),
                      [&g, k](Event&) { selectItem(g, k); });
        for (int k = 1; k <= 3; ++k)
            if (auto o = g.screenObject(doorName(k)))
                o->on(EventType::Press, "openLinkDoor" + std::to_string(k),
                      [&g, k](Event&) { openLinkDoor(g, k); });
        g.optionsBut->setVisible(false);
        // Without its button the panel could not be closed here: a panel left open when the
        // last door was walked through closes.
        g.valikud->setY(-160);
        if (auto o = g.screenObject("rateButton"))
            o->on(EventType::Press, "rateM", [&g](Event&) { g.openLink("storeUrlOwn"); });
        if (auto o = g.screenObject("tagasi_alguses"))
            o->on(EventType::Press, "hopk1", [&g](Event&) { hopk1(g); });
    };
    return d;
}

}  // namespace kh::game
