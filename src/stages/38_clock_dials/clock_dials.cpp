// Stage 38 (puzzle 58): a railway waiting room. The ticket left on the bench is a single to
// Harbourside, and the departures board gives that train's time; the ticket office's "next
// train" board has an hour dial with a 24-hour face and a minute dial in fives. Set the board to
// the train's time and the office's shutter rolls up on the key.
#include "stages/38_clock_dials/clock_dials.h"

#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::clock_dials {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage38ClockDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("timetable", kTimetable, kTimetableX, kTimetableY);
        out.add("bench", kBench, kBenchX, kBenchY);
        out.add("booth", kBooth, kBoothX, kBoothY);
        out.add("tiks", kWindow, kWindowX, kWindowY);
        out.add("padd1", kHourDial, kHourX, kDialsY);
        out.add("padd2", kMinuteDial, kMinuteX, kDialsY);
        out.door("doorPanelGreen", 696, L::kFloorY);
        // The key lies on the office's counter, shown when the shutter rolls up.
        out.item(1, "keyIron", kKeyX, kKeyY, false);
        return out;
    }

    // The key's select also shows frame 1 on slots 2 and 3, which hold nothing here.
    Selection selection() const override { return Selection::Exclusive; }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    FrameDials dials_{*this,
                      {.groups = {{{"padd1"}, "jopx1", kHours}, {{"padd2"}, "jopx2", kMinuteSteps}},
                       .wrapFrame = 1,
                       .watcher = "gss",
                       .lock = Lock::PointerAndChildren,
                       .targets = {kDepartHour + 1, kDepartMinute / 5 + 1}},
                      {},
                      [this] {
                          if (auto window = clip("tiks")) window->showFrame(kShutterUp);
                          if (auto key = obj(n("it", 1))) key->setVisible(true);
                      }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage38ClockDials>(game, row);
}

}  // namespace kh::stages::clock_dials
