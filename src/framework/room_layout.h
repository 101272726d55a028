#pragma once
// Building a room's layout: what every room repeats (the door and its button, the items with
// their icons, the tray) in one line each, so that a room's layout() says only what is its own.
//
//     RoomLayout out(*this);
//     out.add("room", fireplace::kRoomShell, 0, 0);
//     out.door("doorArched", 656, L::kFloorY);
//     out.item(1, "keyBrass", 366, 349, false);  // itCH5_1 in the scene, keyBrassIcon in slot 1
//     out.icon(3, "keySilverIcon");               // an icon only: the room gives the item
//     return out.tray();                          // slots, icons, the sparkle container on top
//
// Everything added before tray() lies beneath the bar, everything added after it over the bar.
#include <string>
#include <utility>
#include <vector>

#include "platform/art.h"

namespace kh::game {

class StageUnit;

class RoomLayout {
  public:
    explicit RoomLayout(const StageUnit& unit);

    // A scene object of the room's own.
    RoomLayout& add(std::string name, std::string cls, double x, double y, bool visible = true);
    RoomLayout& add(Placement p);
    // The door clip levelCHn of class `cls` and its button uksCHn, at the door's registration
    // point (the bottom centre of the doorway).
    RoomLayout& door(const std::string& cls, double x, double y);
    // Item k lying in the scene as itCHn_k, with its icon asiCHn_k in the tray. The icon's class
    // is the item's with "Icon" after it unless `iconCls` says otherwise.
    RoomLayout& item(int k, const std::string& cls, double x, double y, bool visible = true,
                     const std::string& iconCls = "");
    // An icon asiCHn_k with no item in the scene (the room gives it some other way).
    RoomLayout& icon(int k, const std::string& iconCls);
    // The tray: the HUD plate, slots 1 to 3, the icons given so far over their slots (a fourth
    // icon sits in slot 1's place) and the sparkle container kogumCHn on top.
    RoomLayout& tray();
    // The placements, bottom first (with the tray at the end if tray() was not called).
    std::vector<Placement> done();
    operator std::vector<Placement>() { return done(); }

  private:
    const StageUnit& unit_;
    std::vector<Placement> out_;
    std::vector<std::pair<int, std::string>> icons_;
    bool trayPlaced_ = false;
};

}  // namespace kh::game
