// Stage 56 (puzzle 35): a parlour with a safe. Three counting pictures hang on the wall (eight
// stars, three apples, one moon) and the safe's door is engraved with an apple, a moon and a
// star: counted in that order they give the code 318 for the keypad. The safe gives the key to
// the door.
#include "stages/56_keypad/keypad56.h"

#include "assets/art/layout.h"
#include "framework/keypad.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::keypad56 {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage56Keypad final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        for (int i = 0; i < 3; ++i) {
            Placement pic =
                place("pilt" + std::to_string(i + 1), kPicture, kPictureX[i], kPictureY);
            pic.init = [frame = kPictureOrder[i]](DisplayObject& o) {
                if (auto* c = dynamic_cast<Clip*>(&o)) c->showFrame(frame);
            };
            out.add(std::move(pic));
        }
        out.add("seifCH35", kSafe, kSafeX, L::kFloorY);
        // The key lies in the safe, shown when it opens.
        out.item(1, "keyBrass", kSafeX, kSafeKeyY, false);
        out.door(kDoor, kDoorX, L::kFloorY);
        out.add("kalkulaatorCH35", "keypadCH35", kKeypadX, kKeypadY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto safe = clip("seifCH35")) safe->showFrame(kSafeShut);
    }

    // fuksCH35: the door moves on from frame 2 (the safe opened) to 3 (open) with the key, and
    // the open door leads on; otherwise it is locked.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (!level) return;
        if (level->currentFrame() == kCodeEntered && selected(1)) {
            useUp(1);
            playEffect(sfx::uksAvaneb);
            level->showFrame(kDoorOpen);
        } else if (level->currentFrame() == kDoorOpen) {
            startExit();
        } else if (game_.lockedDoorGateFree() && !selected(1)) {
            game_.lockedDoorSound();
            level->startEffect(kLockedRattle);
        }
    }

  private:
    // The keypad on the safe: 318 opens it.
    Keypad keypad_{*this,
                   {.keypad = "kalkulaatorCH35",
                    .digitPrefix = "nmz",
                    .handlerPrefix = "liNm",
                    .clearKey = "nmzC",
                    .clearHandler = "liNmC",
                    .closeKeys = {"caSule", "caTagasi"},
                    .closeHandler = "paneKinnis",
                    .display = "cArvCH35",
                    .entryField = "vastusCH35",
                    .safe = "seifCH35",
                    .safeHandler = "lahtistaCH35",
                    .watcher = "answerCH35",
                    .combination = "318",
                    .doorFrame = kCodeEntered},
                   {},
                   [this] { openSafe(); }};

    // The safe's door swings open on the key.
    void openSafe() {
        if (auto key = obj(n("it", 1))) key->setVisible(true);
        if (auto safe = clip("seifCH35")) safe->showFrame(kSafeOpen);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage56Keypad>(game, row);
}

}  // namespace kh::stages::keypad56
