// Stage 26 (puzzle 14): a dark lamp room worked with several fingers at once. Each of the three
// brass hand-plates lights its own lamp while a finger rests on it: lamp I the glass cabinet
// with the key, lamp II the shelf with the hammer, and with all three held the door. A free
// finger then takes the hammer, breaks the cabinet's glass, takes the key and opens the door.
// Lifting any finger puts every lamp out. The skip button leaves the room at once.
#include "stages/26_three_fingers/three_fingers.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "platform/runtime.h"

namespace kh::stages::three_fingers {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr const char* kLightingName = "valgustusCH14";
constexpr const char* kBrokenName = "klaasiKoht";
constexpr const char* kPaneName = "cabinetPane";
constexpr const char* kSkipName = "skipLevelCH14";

// Neither the pane nor the lighting over the room takes a finger: touches go to what lies
// beneath.
void ignoreTouches(DisplayObject& o) {
    o.setPointerEnabled(false);
    o.setChildrenPointerEnabled(false);
}

class Stage26ThreeFingers final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("cabinet", kCabinet, kCabinetX, L::kFloorY);
        out.item(1, "keyBrass", kKeyX, kKeyY);
        Placement pane = place(kPaneName, kPane, kCabinetX, L::kFloorY);
        pane.init = ignoreTouches;
        out.add(pane);
        Placement broken = place(kBrokenName, kBrokenPane, kCabinetX, L::kFloorY, false);
        broken.init = ignoreTouches;
        out.add(broken);
        out.item(2, "itemHammer", kHammerX, kHammerY);
        out.door("doorPanelGreen", kDoorX, L::kFloorY);
        Placement light = place(kLightingName, kLighting, 0, 0);
        light.init = ignoreTouches;
        out.add(light);
        // The console and its card stand under the hanging lamp, which is always lit, so they
        // lie over the lighting.
        out.add("console", kConsole, kConsoleX, L::kFloorY);
        out.add("handsCard", kHint, kHintX, kHintY);
        for (int k = 1; k <= 3; ++k)
            out.add("sitt" + std::to_string(k), kPlate[k - 1], kPlateX[k - 1], kPlateY);
        out.add(kSkipName, kSkip, kSkipX, kSkipY);
        return out;
    }

    Selection selection() const override { return Selection::Independent; }
    EventType inputEvent() const override { return EventType::TouchBegin; }
    // The takes of this room depend on the lamps: the unit attaches its own.
    std::vector<int> sceneItems() const override { return {}; }

    void initialStates() override {
        if (auto broken = obj(kBrokenName)) {
            broken->setVisible(false);
            ignoreTouches(*broken);
        }
        if (auto light = lighting()) {
            light->showFrame(1);
            ignoreTouches(*light);
        }
        if (auto key = obj(n("it", 1))) key->setAlpha(kKeyBehindGlassAlpha);
    }

    void attachHandlers() override {
        attach(n("it", 1), EventType::TouchBegin, n("v", 1), [this](Event&) { keyTouched(); });
        attach(n("it", 2), EventType::TouchBegin, n("v", 2), [this](Event&) { hammerTouched(); });
        for (int k = 1; k <= 3; ++k) {
            std::string plate = "sitt" + std::to_string(k), pea = "traPea" + std::to_string(k);
            attach(plate, EventType::TouchBegin, pea, [this, k](Event&) { plateDown(k); });
            attach(plate, EventType::TouchEnd, pea + "_", [this, k](Event&) { plateUp(k); });
        }
        // Any finger lifted anywhere puts every lamp out; it runs after a plate's own handler.
        attach(game().runtime().rootPtr(), EventType::TouchEnd, "jopp",
               [this](Event&) { setHeld(0); });
        attach(kSkipName, EventType::Press, "momo", [this](Event&) { startExit(); });
    }

    // fuksCH14: the door answers only while all three plates are held.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (!level) return;
        bool allHeld = lightingFrame() == kAllHeld;
        if (level->currentFrame() == 1 && allHeld && selected(1)) {
            useUp(1);
            playEffect(sfx::uksAvaneb);
            level->showFrame(2);
        } else if (level->currentFrame() == 2 && allHeld) {
            startExit();
        } else if (game().lockedDoorGateFree() && !selected(1)) {
            game().lockedDoorSound();
            if (level->currentFrame() == 1) level->startEffect(kLockedRattle);
        }
    }

  private:
    ClipPtr lighting() const { return clip(kLightingName); }
    int lightingFrame() const {
        auto l = lighting();
        return l ? l->currentFrame() : 1;
    }
    int held() const {
        int f = lightingFrame();
        return f >= 1 && f <= kLightingFrames ? kHeldOnFrame[f] : 0;
    }
    bool lit(int k) const { return (held() & (1 << (k - 1))) != 0; }
    // Shows the lighting of a held set, and each plate sunk while it counts as held.
    void setHeld(int set) {
        if (auto l = lighting()) l->showFrame(frameOfHeld(set));
        for (int k = 1; k <= 3; ++k)
            if (auto plate = clip("sitt" + std::to_string(k)))
                plate->showFrame(set & (1 << (k - 1)) ? kPlateHeld : kPlateUp);
    }

    // traPea1 to traPea3 and traPea1_ to traPea3_: a finger on plate k adds it to the held
    // set, lifting it takes it away.
    void plateDown(int k) {
        if (!lit(k)) setHeld(held() | (1 << (k - 1)));
    }
    void plateUp(int k) {
        if (lit(k)) setHeld(held() & ~(1 << (k - 1)));
    }

    // vCH14_1: with lamp I on, the hammer breaks the glass; once it is broken, the key is taken.
    void keyTouched() {
        auto key = obj(n("it", 1));
        auto broken = obj(kBrokenName);
        if (!key || !broken) return;
        if (broken->visible() && key->visible() && lit(1)) {
            take(1);
        } else if (holding(2) && selected(2) && lit(1)) {
            useUp(2);
            playEffect(sfx::shatter);
            key->setAlpha(1);
            broken->setVisible(true);
            if (auto pane = obj(kPaneName)) pane->setVisible(false);
        }
    }

    // vCH14_2: the hammer is taken from its shelf while lamp II is on.
    void hammerTouched() {
        auto hammer = obj(n("it", 2));
        if (hammer && hammer->visible() && lit(2)) take(2);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage26ThreeFingers>(game, row);
}

}  // namespace kh::stages::three_fingers
