// Stage 51 (puzzle 46): an optician's shop. The eye chart on the wall is a blur to the naked
// eye. Put the empty spectacle frame together with its two lenses in the bar (either lens
// first), put the spectacles on and the chart reads sharp: six digits, the setting of the six
// number wheels of the counter's drawer lock. The wheels fade while the spectacles are on but
// still turn; set them, with the spectacles on or off, and the key drops onto the counter.
//
// The bar is the room's own: the key and the second lens share slot 1, the frame has slot 2,
// the first lens slot 3; pressing the frame with a lens selected fits the lens, and pressing the
// complete spectacles puts them on and takes them off.
#include "stages/51_viewer/viewer.h"

#include <iterator>
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::viewer {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

// How faint the wheels are while the spectacles are on.
constexpr double kFaint = 0.1;

const std::vector<std::string> kWheels = {"kas1", "kas2", "kas3", "kas4", "kas5", "kas6"};

class Stage51Viewer final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("shelf", kShelf, kShelfX, kShelfY);
        out.add("yoys", kEyeChart, kChartX, kChartY);
        out.add("counter", kCounter, kCounterX, kCounterY);
        for (int i = 0; i < 6; ++i)
            out.add(kWheels[i], kWheel, kCounterX + (i - 2.5) * kWheelStep, kCounterY + kWheelY);
        out.door("doorPanelGreen", kDoorX, L::kFloorY);
        // The key drops onto the counter when the lock opens; the bare frame lies on the
        // counter, one lens on the shelf, the other on the floor by the door.
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        out.item(2, kFrame, kFrameX, kFrameY, true, kFrameIcon);
        out.item(3, kLens, kLensShelfX, kLensShelfY, true, kLensIcon);
        out.item(4, kLens, kLensFloorX, kLensFloorY, true, kLensIcon);
        // The view through the spectacles lies over the scene, under the bar.
        out.add("prillid", kView, 0, 0, false);
        return out.tray();
    }

    // Every icon's select handler is the room's own (icon 4 sits in slot 1, the spectacles
    // combine and switch the view), so the contract attaches none.
    std::vector<int> icons() const override { return {}; }
    Selection selection() const override { return Selection::Exclusive; }
    // The second lens sits in slot 1's place, and its sparkle with it.
    int sparkleSlot(int k) const override { return k == 4 ? 1 : k; }

    void initialStates() override {
        for (int k = 1; k <= 4; ++k)
            if (auto icon = obj(n("asi", k))) icon->setVisible(false);
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto view = obj("prillid")) {
            view->setVisible(false);
            view->lock();  // presses go through the view to the scene beneath
        }
        for (const char* name : {"room", "shelf", "yoys", "counter"})
            if (auto o = obj(name)) o->setPointerEnabled(false);
    }

    void attachHandlers() override {
        attach(n("asi", 1), EventType::Press, n("a", 1), [this](Event&) { pick(1, 1); });
        attach(n("asi", 3), EventType::Press, n("a", 3), [this](Event&) { pick(3, 3); });
        attach(n("asi", 4), EventType::Press, n("a", 4), [this](Event&) { pick(1, 4); });
        attach(n("asi", 2), EventType::Press, n("a", 2), [this](Event&) { spectacles(); });
    }

  private:
    ClipPtr frameIcon() const { return clip(n("asi", 2)); }
    bool viewerOn() const {
        auto view = obj("prillid");
        return view && view->visible();
    }
    void unselectAllBut(int slot) {
        for (int s = 1; s <= 3; ++s)
            if (s != slot)
                if (auto c = clip(n("pesa", s))) c->showFrame(1);
    }

    // aCH46_1, aCH46_3, aCH46_4: icon k in slot s selects it alone, or is unselected.
    void pick(int s, int k) {
        auto slot = clip(n("pesa", s));
        if (!slot) return;
        if (slot->currentFrame() == 1 && holding(k)) {
            slot->showFrame(2);
            unselectAllBut(s);
        } else if (slot->currentFrame() == 2) {
            slot->showFrame(1);
        }
    }

    // A selected lens (icon k, slot s) is fitted into the frame, which shows one more lens.
    void fitLens(int s, int k) {
        auto icon = frameIcon();
        sparkleAtSlot(2);
        playEffect(sfx::collectItem);
        icon->showFrame(std::min(icon->currentFrame() + 1, kComplete));
        if (auto slot = clip(n("pesa", s))) slot->showFrame(1);
        if (auto lens = obj(n("asi", k))) lens->setVisible(false);
    }

    // aCH46_2: fit a selected lens, select or unselect the frame, or put the complete
    // spectacles on and take them off.
    void spectacles() {
        auto icon = frameIcon();
        auto slot2 = clip(n("pesa", 2));
        if (!icon || !slot2 || !icon->visible()) return;
        bool complete = icon->currentFrame() == kComplete;
        if (selected(1) && holding(4)) {
            fitLens(1, 4);
        } else if (selected(3) && holding(3)) {
            fitLens(3, 3);
        } else if (!complete) {
            if (slot2->currentFrame() == 1) {
                slot2->showFrame(2);
                unselectAllBut(2);
            } else {
                slot2->showFrame(1);
            }
        } else if (viewerOn() || slot2->currentFrame() == 2) {
            takeOff();
        } else {
            putOn();
        }
    }

    // The spectacles on: the wheels start again from 1 and fade, the chart reads sharp.
    void putOn() {
        for (const std::string& name : kWheels)
            if (auto w = clip(name)) {
                w->showFrame(1);
                w->setAlpha(kFaint);
            }
        if (auto chart = clip("yoys")) chart->showFrame(kSharp);
        if (auto view = obj("prillid")) view->setVisible(true);
        playEffect(sfx::lazz);
        if (auto slot2 = clip(n("pesa", 2))) slot2->showFrame(2);
        unselectAllBut(2);
    }

    // The spectacles off: the wheels keep their digits. Once the key is out their work is
    // done and they leave the bar.
    void takeOff() {
        for (const std::string& name : kWheels)
            if (auto w = obj(name)) w->setAlpha(1);
        if (auto chart = clip("yoys")) chart->showFrame(kBlurred);
        if (auto view = obj("prillid")) view->setVisible(false);
        playEffect(sfx::lazz);
        if (auto slot2 = clip(n("pesa", 2))) slot2->showFrame(1);
        if (wheels_.solved())
            if (auto icon = frameIcon()) icon->setVisible(false);
    }

    // The lock opens: the key drops onto the counter. The spectacles leave the bar at once if
    // they are off; worn, they stay until taken off, so the view never outlasts them.
    void reveal() {
        if (auto key = obj(n("it", 1))) key->setVisible(true);
        if (!viewerOn())
            if (auto icon = frameIcon()) icon->setVisible(false);
    }

    FrameDials wheels_{*this,
                       {.groups = {{kWheels, "fres", kWheelFaces}},
                        .wrapFrame = 1,
                        .watcher = "hghg",
                        .lock = Lock::PointerAndChildren,
                        .targets = std::vector<int>(std::begin(kChart), std::end(kChart))},
                       [this] {
                           auto icon = frameIcon();
                           return icon && icon->currentFrame() == kComplete;
                       },
                       [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage51Viewer>(game, row);
}

}  // namespace kh::stages::viewer
