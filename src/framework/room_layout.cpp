/*
 * Collects a room's placements in drawing order, bottom first, through calls that can be chained.
 * Icons wait in icons_ until tray() puts them over the slots, so item() and icon() must be called
 * before it.
 */
#include "framework/room_layout.h"

#include "assets/art/layout.h"
#include "framework/stage.h"

namespace kh::game {

namespace L = kh::art::layout;

RoomLayout::RoomLayout(const StageUnit& unit) : unit_(unit) {}

RoomLayout& RoomLayout::add(std::string name, std::string cls, double x, double y, bool visible) {
    out_.push_back(place(std::move(name), std::move(cls), x, y, visible));
    return *this;
}

RoomLayout& RoomLayout::add(Placement p) {
    out_.push_back(std::move(p));
    return *this;
}

RoomLayout& RoomLayout::door(const std::string& cls, double x, double y) {
    // The button is added second, so it lies on top of the door clip.
    add(unit_.n("level"), cls, x, y);
    return add(unit_.n("uks"), "doorButton", x, y);
}

RoomLayout& RoomLayout::item(int k, const std::string& cls, double x, double y, bool visible,
                             const std::string& iconCls) {
    add(unit_.n("it", k), cls, x, y, visible);
    return icon(k, iconCls.empty() ? cls + "Icon" : iconCls);
}

RoomLayout& RoomLayout::icon(int k, const std::string& iconCls) {
    icons_.emplace_back(k, iconCls);
    return *this;
}

RoomLayout& RoomLayout::tray() {
    trayPlaced_ = true;
    add("stageHud" + std::to_string(unit_.row().puzzle), "stageHud", 0, 0);
    for (int k = 1; k <= 3; ++k)
        add(unit_.n("pesa", k), "inventorySlot", L::kSlot[k - 1].x, L::kSlot[k - 1].y);
    for (auto& [k, cls] : icons_) {
        // Icon 4 keeps 4 in its name but takes the position of slot 1, kSlot[0], as does any k
        // outside 1 to 3.
        int slot = k >= 1 && k <= 3 ? k : 1;
        add(unit_.n("asi", k), cls, L::kSlot[slot - 1].x, L::kSlot[slot - 1].y);
    }
    return add(unit_.n("kogum"), "Container", 0, 0);
}

std::vector<Placement> RoomLayout::done() {
    if (!trayPlaced_) tray();
    // Moves the list out of the builder, so this is the last call to make.
    return std::move(out_);
}

}  // namespace kh::game
