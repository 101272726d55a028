// Stage 19 (puzzle 12): a storeroom of things locked inside one another. The key opens the
// chest, the dynamite in the chest blows the strongbox open, its hammer shatters the glass case,
// the saw behind the glass cuts the crate open, and the little cannon in the crate, set before
// the door, shoots it open.
//
// Slots 1 and 2 each hold two items in turn (the key, then the hammer; the dynamite, then the
// saw), so the icons of the later ones are placed over the same slots and their select handlers
// work only while the chain stands at their item.
#include "stages/19_chain/chain.h"

#include <algorithm>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::chain {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kTableX = 330, kStandY = 394, kCrateY = 386;
constexpr double kTableTop = kStandY - 104;  // where things stand on the table
constexpr double kCrateX = 100;

// A link of the chain: a container, the item that opens it (by the suffix of its names and its
// slot), the sound it opens with, and the item it gives.
struct Link {
    const char* container;
    const char* opener;
    int openerSlot;
    SoundName sound;
    const char* gives;
    int givesSlot;
};
constexpr Link kLinks[] = {
    {"2", "1", 1, sfx::kirstLahti, "2", 2},     // the key opens the chest: the dynamite
    {"1_2", "2", 2, sfx::blow, "1_2", 1},       // the dynamite blows the box: the hammer
    {"2_2", "1_2", 1, sfx::shatter, "2_2", 2},  // the hammer shatters the case: the saw
    {"3", "2_2", 2, sfx::raiumine, "3", 3},     // the saw cuts the crate: the cannon
};

// A select handler of a shared slot: its icon, its slot, and the container whose frame says
// whether the chain stands at this item (still shut, or opened already).
struct Pick {
    const char* icon;
    int slot;
    const char* container;
    bool whileShut;
};
constexpr Pick kPicks[] = {
    {"1", 1, "2", true},       // the key, while the chest is shut
    {"1_2", 1, "2", false},    // the hammer, once the chest is open
    {"2", 2, "1_2", true},     // the dynamite, while the strongbox is shut
    {"2_2", 2, "1_2", false},  // the saw, once the strongbox is open
};

class Stage19Chain final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("table", "furnitureTable", kTableX, kStandY);
        out.add(name("it", "2"), kChest, kTableX - 52, kTableTop);
        out.add(name("it", "1_2"), kStrongbox, kTableX + 58, kTableTop);
        out.add(name("it", "2_2"), kGlassCase, 104, 196);
        out.add(name("it", "3"), kCrate, kCrateX, kCrateY);
        out.door("doorIron", kDoorX, L::kDoorSpot.y);
        out.add("launcher", kLauncher, kLauncherX, kLauncherY, false);
        // The key lies on the crate.
        out.item(1, "keyBrass", kCrateX - 4, kCrateY - 104);
        out.icon(2, kDynamiteIcon);
        out.icon(3, kCannonIcon);
        std::vector<Placement> placed = out.done();
        // The hammer and the saw take the key's and the dynamite's places in the bar, beneath
        // the sparkle container like every icon.
        auto kogum = std::find_if(placed.begin(), placed.end(),
                                  [this](const Placement& p) { return p.name == n("kogum"); });
        placed.insert(kogum,
                      {place(name("asi", "1_2"), "itemHammerIcon", L::kSlot[0].x, L::kSlot[0].y),
                       place(name("asi", "2_2"), kSawIcon, L::kSlot[1].x, L::kSlot[1].y)});
        return placed;
    }

    // Only the key is taken as every item is; the containers give the others. The cannon's
    // icon selects as every icon does; the shared slots select by the rules below.
    std::vector<int> sceneItems() const override { return {1}; }
    std::vector<int> icons() const override { return {3}; }
    Selection selection() const override { return Selection::Independent; }

    void initialStates() override {
        for (const Pick& pk : kPicks)
            if (auto icon = obj(name("asi", pk.icon))) icon->setVisible(false);
        if (auto launcher = obj("launcher")) launcher->setVisible(false);
    }

    void attachHandlers() override {
        for (const Link& l : kLinks)
            attach(name("it", l.container), EventType::Press, name("v", l.container),
                   [this, &l](Event&) { openOrEmpty(l); });
        for (const Pick& pk : kPicks)
            attach(name("asi", pk.icon), EventType::Press, name("a", pk.icon),
                   [this, &pk](Event&) { pick(pk); });
    }

    // fuksCH12: the cannon, selected, is set before the door and fires; the door it has shot
    // open leads on; otherwise the closed door rattles, unless the slot 1 item is in hand.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (!level) return;
        if (holding(3) && selected(3)) {
            if (auto launcher = clip("launcher")) {
                launcher->setVisible(true);
                launcher->playFrom(2);
            }
            useUp(3);
            playEffect(sfx::plahvatus);
            watchTicks("jessCH12", [this](Event&) { strike(); });
        } else if (level->currentFrame() == 2) {
            startExit();
        } else if (game_.lockedDoorGateFree() && !selected(1)) {
            game_.lockedDoorSound();
            level->startEffect(kLockedRattle);
        }
    }

  private:
    // The stage's name of an item with a suffix: ("it", "1_2") -> "itCH12_1_2".
    std::string name(std::string_view root, const char* suffix) const {
        return n(root) + "_" + suffix;
    }

    // vCH12_2, vCH12_1_2, vCH12_2_2, vCH12_3: an opened container gives up its item; a shut one
    // opens to the selected item that fits it, which is used up.
    void openOrEmpty(const Link& l) {
        auto box = clip(name("it", l.container));
        if (!box) return;
        if (box->visible() && box->currentFrame() == kOpenFull) {
            sparkleAtSlot(l.givesSlot);
            playEffect(sfx::collectItem);
            box->showFrame(kEmptied);
            if (auto icon = obj(name("asi", l.gives))) icon->setVisible(true);
            return;
        }
        auto opener = obj(name("asi", l.opener));
        if (!opener || !opener->visible() || !selected(l.openerSlot)) return;
        playEffect(l.sound);
        box->showFrame(kOpenFull);
        if (auto slot = clip(n("pesa", l.openerSlot))) slot->showFrame(1);
        opener->setVisible(false);
    }

    // aCH12_1, aCH12_1_2, aCH12_2, aCH12_2_2: toggles the slot, but only while the chain stands
    // at this item; the other slots stay as they are.
    void pick(const Pick& pk) {
        auto container = clip(name("it", pk.container));
        auto slot = clip(n("pesa", pk.slot));
        auto icon = obj(name("asi", pk.icon));
        if (!container || !slot) return;
        if ((container->currentFrame() == kShut) != pk.whileShut) return;
        if (slot->currentFrame() == 1 && icon && icon->visible())
            slot->showFrame(2);
        else if (slot->currentFrame() == 2)
            slot->showFrame(1);
    }

    // jessCH12: the ball strikes the door on the cannon's strike frame, and the door is open.
    void strike() {
        auto launcher = clip("launcher");
        if (launcher && launcher->currentFrame() == kStrikeFrame)
            if (auto level = clip(n("level"))) level->showFrame(2);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage19Chain>(game, row);
}

}  // namespace kh::stages::chain
