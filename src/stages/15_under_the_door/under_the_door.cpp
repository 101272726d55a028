// Stage 15 (puzzle 10): the key is stuck in the lock from the far side of the door. Slide the
// newspaper under the door, push the key out of the keyhole with the pencil so that it falls on
// the paper, and pull the paper back with the key on it. The key may also be pushed out first and
// fetched with the paper afterwards.
#include "stages/15_under_the_door/under_the_door.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::under_the_door {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage15UnderTheDoor final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("clock", "wallClock", 392, 150);
        out.add("table", "furnitureTable", 230, L::kFloorY + 30);
        out.add("plant", "furniturePlant", 748, L::kFloorY + 8);
        out.door("doorPanel", kDoorX, L::kFloorY);
        // The foot of the door, bottom first: the gap, the paper slid under it, what lies
        // beyond it; then the lock with the key's end in it.
        out.add("doorGap", kDoorGap, kDoorX, L::kFloorY);
        out.add("ukseAll", kPaperUnder, kDoorX, L::kFloorY);
        out.add("voti_paistab", kGapBeyond, kDoorX, L::kFloorY);
        out.add("ukseAuk", kKeyhole, kDoorX + kKeyholeDX, L::kFloorY + kKeyholeDY);
        // The key never lies in the room; the newspaper and the pencil lie on the table.
        out.icon(1, "keyBrassIcon");
        out.item(3, kNewspaper, 168, 283, true, kNewspaperIcon);
        out.item(2, kPencil, 282, 282, true, kPencilIcon);
        return out;
    }

    Selection selection() const override { return Selection::Exclusive; }

    void attachHandlers() override {
        attach("ukseAuk", EventType::Press, "aukCH10", [this](Event&) { auk(); });
        attach("voti_paistab", EventType::Press, "jopsCH10", [this](Event&) { jops(); });
    }

    // The contract's door with the key; opening it also takes away the paper under it, and the
    // lock and the gap go with the leaf as it swings open.
    void door(Event& e) override {
        auto level = clip(n("level"));
        bool wasClosed = level && level->currentFrame() == 1;
        StageUnit::door(e);
        if (!wasClosed || level->currentFrame() != 2) return;
        for (const char* name : {"ukseAll", "ukseAuk", "doorGap"})
            if (auto o = obj(name)) o->setVisible(false);
    }

  private:
    // aukCH10: the pencil pushes the key out of the lock; it falls beyond the door, onto the
    // paper if the paper is there.
    void auk() {
        if (!selected(2)) return;
        useUp(2);
        playEffect(sfx::votiKukub);
        if (auto gap = clip("voti_paistab")) gap->showFrame(kGapKey);
        if (auto lock = clip("ukseAuk")) lock->showFrame(kKeyOut);
    }

    // jopsCH10: the newspaper goes under the door, or comes back with the key on it.
    void jops() {
        auto gap = clip("voti_paistab");
        auto paper = clip("ukseAll");
        if (!gap || !paper) return;
        bool keyThere = gap->currentFrame() == kGapKey;
        if (keyThere && selected(3)) {
            // The key already lies beyond: slid under and drawn back at once.
            fetchKey();
            useUp(3);
        } else if (!keyThere && selected(3)) {
            playEffect(sfx::poss);
            paper->showFrame(kPaperUnderDoor);
            useUp(3);
        } else if (keyThere && paper->currentFrame() == kPaperUnderDoor) {
            fetchKey();
            paper->showFrame(kPaperAway);
        }
    }

    // The key comes back under the door into slot 1, without a sparkle; the gap, the paper and
    // the lock have nothing more to give.
    void fetchKey() {
        for (const char* name : {"voti_paistab", "ukseAll", "ukseAuk"})
            if (auto o = obj(name)) o->setPointerEnabled(false);
        if (auto gap = obj("voti_paistab")) gap->setVisible(false);
        if (auto key = obj(n("asi", 1))) key->setVisible(true);
        if (auto icon = obj(n("asi", 3))) icon->setVisible(false);
        playEffect(sfx::poss);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage15UnderTheDoor>(game, row);
}

}  // namespace kh::stages::under_the_door
