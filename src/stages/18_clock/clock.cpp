// Stage 18 (puzzle 27): a longcase clock with a 24-hour dial, and a note by the door: one whole
// day opens it. Each tap on the clock moves its hand an hour on, and the sky in the window goes
// with it; when the hand has gone once round, back to midnight, the door swings open by itself.
#include "stages/18_clock/clock.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::clock {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kWindowX = 138, kWindowY = 176;
constexpr double kClockX = 330;
constexpr double kNoteX = 470, kNoteY = 196;
// The door stands far enough right that its leaf, swung open, leaves the note in sight.
constexpr double kDoorX = 672;

class Stage18Clock final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add(n("aken"), kWindow, kWindowX, kWindowY);
        out.add("note", kNote, kNoteX, kNoteY);
        out.add(n("kell"), kClock, kClockX, L::kFloorY);
        out.door("doorPanelBlue", kDoorX, L::kFloorY);
        // No item in this room: the bar stays empty.
        return out;
    }

    void initialStates() override {
        for (auto* name : {"kell", "aken"})
            if (auto c = clip(n(name))) c->showFrame(kMidnight);
    }

    void attachHandlers() override {
        attach(n("kell"), EventType::Press, n("cl"), [this](Event&) { advanceHour(); });
    }

    // fuksCH27: no key here. Once the clock has opened the door it leads out; until then it is
    // locked.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (!level) return;
        if (level->currentFrame() == 2) {
            startExit();
        } else if (game_.lockedDoorGateFree() && !selected(1)) {
            game_.lockedDoorSound();
            level->startEffect(kLockedRattle);
        }
    }

  private:
    // clCH27: the hand moves an hour on, the window's sky with it. The hour that brings the hand
    // back to midnight opens the door; after that the clock is done.
    void advanceHour() {
        auto hand = clip(n("kell"));
        auto sky = clip(n("aken"));
        if (!hand || !sky) return;
        int f = hand->currentFrame();
        if (f >= kDayDone) return;
        if (f < hourFrame(kHours - 1)) {
            playEffect(sfx::loikama);
        } else {
            playEffect(sfx::uksAvaneb);
            if (auto level = clip(n("level"))) level->showFrame(2);
        }
        hand->showFrame(f + 1);
        sky->showFrame(f + 1);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage18Clock>(game, row);
}

}  // namespace kh::stages::clock
