// Stage 35 (puzzle 33): a woodshed. The key hangs in a niche behind a cracked, boarded hatch.
// Fit the axe head onto its haft (in the bar, either way round), sharpen the blade on the
// grindstone (the head may be sharpened before it is fitted, the bare haft never), then chop
// the hatch open with three blows and take the key. The card on the wall shows the order.
//
// The key selects as every icon does; the head's and the haft's select handlers are the
// room's own, since pressing one while the other is selected fits them together into the axe,
// which stays in the slot of the icon pressed second.
#include "stages/35_sharpened_tool/sharpened_tool.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::sharpened_tool {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 690;
constexpr double kHatchX = 420, kHatchY = 214;
constexpr double kStoneX = 196, kStoneY = L::kFloorY + 28;
constexpr double kBlockX = 532, kBlockY = L::kFloorY + 28;
constexpr double kBlockTop = kBlockY - 48;  // where the axe head lies
constexpr double kSketchX = 100, kSketchY = 152;

class Stage35SharpenedTool final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("sketch", kSketch, kSketchX, kSketchY);
        out.add(n("pragu"), kCrack, kHatchX, kHatchY);
        out.door("doorPlank", kDoorX, L::kDoorSpot.y);
        out.add("k2i", kGrindstone, kStoneX, kStoneY);
        out.add("block", kChopBlock, kBlockX, kBlockY);
        // The key in the niche behind the hatch, shown when it is chopped open; the head on
        // the chopping block, the haft on the floor under the hatch.
        out.item(1, "keyBrass", kHatchX + kKeyInNicheX, kHatchY + kKeyInNicheY, false);
        out.item(2, kAxeHead, kBlockX - 2, kBlockTop - 8, true, kAxeHeadIcon);
        out.item(3, kHaft, 366, 398, true, kHaftIcon);
        return out;
    }

    // The contract's select is the key's alone; the head and the haft have their own.
    std::vector<int> icons() const override { return {1}; }
    Selection selection() const override { return Selection::Independent; }

    void initialStates() override {
        sharpened_ = false;
        for (int k : {2, 3})
            if (auto icon = obj(n("asi", k))) icon->setVisible(false);
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        // The card and the block are only to look at.
        for (const char* name : {"sketch", "block"})
            if (auto o = obj(name)) o->setPointerEnabled(false);
    }

    void attachHandlers() override {
        for (int k : {2, 3})
            attach(n("asi", k), EventType::Press, n("a", k), [this, k](Event&) { pick(k); });
        attach("k2i", EventType::Press, "k2iame", [this](Event&) { sharpen(); });
        attach(n("pragu"), EventType::Press, "praotame", [this](Event&) { chop(); });
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        if (name == n("teritatud")) return FieldValue(sharpened_);
        return std::nullopt;
    }

  private:
    bool sharpened_ = false;  // teritatudCH33: the blade has been on the grindstone

    // The axe stands in slot k, selected.
    bool axeInHand(int k) const {
        auto icon = clip(n("asi", k));
        return icon && icon->currentFrame() == kAxe && selected(k);
    }

    // aCH33_2 and aCH33_3: with neither part selected, select this one; a selected one is
    // unselected; with the other part selected, fit the two together into this slot.
    void pick(int k) {
        int other = k == 2 ? 3 : 2;
        auto slot = clip(n("pesa", k));
        auto icon = clip(n("asi", k));
        if (!slot || !icon) return;
        if (!selected(other) && !selected(k) && icon->visible()) {
            slot->showFrame(2);
        } else if (selected(k)) {
            slot->showFrame(1);
        } else if (selected(other)) {
            icon->showFrame(kAxe);
            useUp(other);
            sparkleAtSlot(k);
            playEffect(sfx::collectItem);
        }
    }

    // k2iame: the selected head, alone or on its haft, or the axe in slot 3, is sharpened,
    // once; the bare haft has no blade to sharpen.
    void sharpen() {
        if (sharpened_) return;
        int slot = selected(2) ? 2 : axeInHand(3) ? 3 : 0;
        if (!slot) return;
        sharpened_ = true;
        sparkleAtSlot(slot);
        playEffect(sfx::drill);
        if (auto stone = clip("k2i")) stone->playFrom(2);
    }

    // praotame: the sharpened axe in hand chops the hatch one blow deeper; the third blow
    // opens it onto the key and the axe, its work done, leaves the bar. A blunt axe does
    // nothing.
    void chop() {
        auto hatch = clip(n("pragu"));
        if (!hatch || !sharpened_) return;
        int slot = axeInHand(2) ? 2 : axeInHand(3) ? 3 : 0;
        if (!slot) return;
        if (hatch->currentFrame() < kChoppedTwice) {
            hatch->showFrame(hatch->currentFrame() + 1);
            playEffect(sfx::raiumine);
        } else if (hatch->currentFrame() == kChoppedTwice) {
            hatch->showFrame(kChoppedOpen);
            if (auto key = obj(n("it", 1))) key->setVisible(true);
            playEffect(sfx::raiumine);
            useUp(slot);
        }
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage35SharpenedTool>(game, row);
}

}  // namespace kh::stages::sharpened_tool
