// Stage 54 (puzzle 56): a training cellar with a sand table of eight buried mines. Put the
// detector together from its handle and its search coil (in the bar, either way round), hold it
// over the mine the map on the wall rings and crosses, and the key comes up out of it. A dummy
// mine pinged by the detector bursts in chalk and sets off the alarm: until the alarm's
// hourglass has run out no mine answers the detector.
//
// The key selects as every icon does; the two halves have select handlers of their own, since
// pressing one while the other is selected puts the detector together in the pressed one's slot.
#include "stages/54_mine_field/mine_field.h"

#include <string>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::mine_field {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 706;
constexpr double kMapX = 246, kMapY = 136;
constexpr double kWarningX = 452, kWarningY = 138;
constexpr double kPegX = 58, kPegY = 132;
constexpr double kCrateX = 584, kCrateY = L::kFloorY + 30;

std::string mineName(int k) {
    return "miin" + std::to_string(k);
}

class Stage54MineField final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("map", kFieldMap, kMapX, kMapY);
        out.add("peg", kPeg, kPegX, kPegY);
        out.door("doorIron", kDoorX, L::kDoorSpot.y);
        out.add("table", kSandTable, kTableX, kTableY);
        for (int k = 1; k <= 8; ++k)
            out.add(mineName(k), k == kRightMine ? kKeyMine : kMine, kMines[k - 1].x,
                    kMines[k - 1].y);
        out.add("crate", kCrate, kCrateX, kCrateY);
        // The handle hangs from the peg, the coil lies on the crate; the key comes up out of the
        // right mine when it is found.
        out.item(2, kHandle, kPegX, kPegY + 44, true, kHandleIcon);
        out.item(3, kCoil, kCrateX, kCrateY - 66, true, kCoilIcon);
        const MineSpot& right = kMines[kRightMine - 1];
        out.item(1, "keyBrass", right.x + 4, right.y - 30, false);
        out.add(n("hoiatus"), kWarning, kWarningX, kWarningY);
        return out;
    }

    // The contract's select is the key's alone; the halves have their own.
    std::vector<int> icons() const override { return {1}; }
    Selection selection() const override { return Selection::Exclusive; }

    void initialStates() override {
        for (int k : {2, 3})
            if (auto icon = clip(n("asi", k))) {
                icon->setVisible(false);
                icon->showFrame(kHalf);
            }
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto warning = clip(n("hoiatus"))) {
            warning->setVisible(false);
            warning->showFrame(1);
            // The warning is only to look at: it never takes a press meant for what lies beneath.
            warning->setPointerEnabled(false);
            warning->setChildrenPointerEnabled(false);
        }
        // The map, the peg, the table and the crate are only to look at.
        for (const char* name : {"map", "peg", "table", "crate"})
            if (auto o = obj(name)) o->setPointerEnabled(false);
    }

    void attachHandlers() override {
        attach(n("asi", 2), EventType::Press, n("a", 2), [this](Event&) { pick(2); });
        attach(n("asi", 3), EventType::Press, n("a", 3), [this](Event&) { pick(3); });
        watchTicks("frsa", [this](Event&) { warningWatcher(); });
        for (int k = 1; k <= 8; ++k) {
            if (k == kRightMine)
                attach(mineName(k), EventType::Press, "mais2", [this](Event&) { findRightMine(); });
            else
                attach(mineName(k), EventType::Press, "mais", [this, k](Event&) { setOff(k); });
        }
    }

  private:
    // The detector is in use: one half selected and showing the detector put together.
    bool detectorInUse() const {
        for (int k : {2, 3}) {
            auto icon = clip(n("asi", k));
            if (selected(k) && icon && icon->currentFrame() == kDetector) return true;
        }
        return false;
    }

    // No alarm is running: the warning rests on frame 1.
    bool quiet() const {
        auto warning = clip(n("hoiatus"));
        return warning && warning->currentFrame() == 1;
    }

    // aCH56_2 and aCH56_3: with the other half selected, the two go together into the detector
    // in this slot; otherwise this half selects (unselecting the rest) or is unselected.
    void pick(int k) {
        int other = k == 2 ? 3 : 2;
        auto slot = clip(n("pesa", k));
        auto icon = clip(n("asi", k));
        if (!slot || !icon) return;
        if (selected(other)) {
            sparkleAtSlot(k);
            playEffect(sfx::collectItem);
            icon->showFrame(kDetector);
            useUp(other);
        } else if (slot->currentFrame() == 1 && icon->visible()) {
            slot->showFrame(2);
            for (int s : {1, other})
                if (auto o = clip(n("pesa", s))) o->showFrame(1);
        } else if (slot->currentFrame() == 2) {
            slot->showFrame(1);
        }
    }

    // mais: a dummy pinged by the detector bursts in chalk and sets off the alarm.
    void setOff(int k) {
        if (!detectorInUse() || !quiet()) return;
        if (auto mine = clip(mineName(k))) mine->playFrom(2);
        playEffect(sfx::miner);
        if (auto warning = clip(n("hoiatus"))) {
            warning->setVisible(true);
            warning->playFrom(2);
        }
    }

    // mais2: the right mine found. It opens onto the key, the detector's work is done, and the
    // warning is parked hidden off its rest frame so that no mine answers any more.
    void findRightMine() {
        if (!detectorInUse() || !quiet()) return;
        auto mine = clip(mineName(kRightMine));
        if (!mine) return;
        mine->setPointerEnabled(false);
        mine->setChildrenPointerEnabled(false);
        if (auto warning = clip(n("hoiatus"))) warning->showFrame(2);
        mine->showFrame(kMineFound);
        playEffect(sfx::miner);
        playEffect(sfx::poss);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
        for (int k : {2, 3}) useUp(k);
    }

    // frsa: the alarm's hourglass has run out; the warning goes, and comes back to rest on
    // frame 1 with its next frame.
    void warningWatcher() {
        auto warning = clip(n("hoiatus"));
        if (warning && warning->currentFrame() == kWarningEnd) warning->setVisible(false);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage54MineField>(game, row);
}

}  // namespace kh::stages::mine_field
