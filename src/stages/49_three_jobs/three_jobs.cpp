// Stage 49 (puzzle 51): a room half done up. The foreman's job sheet on the wall lists three
// jobs and the tool for each: paint over the four scrawls on the wallpaper with the spray can,
// sweep up the three heaps of sawdust with the broom, and drive the six proud nails of the new
// dado rail home with the hammer. A tool works only while it is selected, one coat, one sweep or
// one blow a tap; each finished job ticks its box and puts its tool away. With all three done
// the key lies on the sawhorse, and only then does the door open to it.
#include "stages/49_three_jobs/three_jobs.h"

#include <string>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::three_jobs {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

// The hammer is item 4: its icon sits in slot 1, the key's slot, which it gives up for good
// when the nails are done, before the key is shown.
constexpr int kKey = 1, kBroomItem = 2, kSprayItem = 3, kHammerItem = 4;
constexpr int kHammerSlot = 1;

std::vector<std::string> names(const char* root, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(root + std::to_string(i));
    return out;
}

class Stage49ThreeJobs final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("jobSheet", kJobSheet, kSheetX, kSheetY);
        for (int k = 1; k <= 4; ++k)
            out.add("spray" + std::to_string(k), scrawlClass(k), kScrawlX0 + (k - 1) * kScrawlPitch,
                    kScrawlY);
        out.add("dadoRail", kDadoRail, (kRailX0 + kRailX1) / 2, kRailY);
        for (int k = 1; k <= 6; ++k)
            out.add("nael" + std::to_string(k), kNail, kNailX0 + (k - 1) * kNailPitch, kRailY);
        out.add("sawhorse", kSawhorse, kSawhorseX, L::kFloorY);
        out.door("doorPanel", kDoorX, L::kFloorY);
        for (int k = 1; k <= 3; ++k)
            out.add("v6rk" + std::to_string(k), kHeap, kHeapX0 + (k - 1) * kHeapPitch, kHeapY);
        // The key appears on the sawhorse where the tools lay; the broom leans on the wall.
        out.item(kKey, "keyBrass", kSawhorseX, kSawhorseTop - 12, false);
        out.item(kBroomItem, kBroom, 212, 290);
        out.item(kSprayItem, kSprayCan, 78, kSawhorseTop - 26);
        out.item(kHammerItem, "itemHammer", 146, kSawhorseTop - 12);
        return out;
    }

    // Icons 1 to 3 select through their own slots with the contract's select; the hammer's
    // select (aCH51_4) is the room's own, through slot 1.
    std::vector<int> icons() const override { return {1, 2, 3}; }
    Selection selection() const override { return Selection::Exclusive; }
    int sparkleSlot(int k) const override { return k == kHammerItem ? kHammerSlot : k; }

    void initialStates() override {
        if (auto o = obj(n("asi", kHammerItem))) o->setVisible(false);
        if (auto key = obj(n("it", kKey))) key->setVisible(false);
        if (auto sheet = clip("jobSheet")) sheet->showFrame(1);
        for (bool& done : jobs_) done = false;
    }

    void attachHandlers() override {
        attach(n("asi", kHammerItem), EventType::Press, n("a", kHammerItem),
               [this](Event&) { selectHammer(); });
        watchTicks("goodTimes", [this](Event&) { goodTimes(); });
    }

    // The door opens to the key only once every job is done.
    bool openCondition() override { return jobs_[0] && jobs_[1] && jobs_[2]; }

    std::optional<FieldValue> field(std::string_view name) const override {
        for (int j = 0; j < 3; ++j)
            if (name == "etapp" + std::to_string(j + 1)) return FieldValue(jobs_[j]);
        return std::nullopt;
    }

  private:
    // etapp1 to etapp3: the spray job, the sweep job and the nail job are done.
    bool jobs_[3] = {false, false, false};

    // One coat, one sweep or one blow a tap, while the job's tool is selected.
    ItemStepper spray_{*this, {names("spray", 4), "jou", kSprayItem, false, sfx::spraying}};
    ItemStepper sweep_{*this, {names("v6rk", 3), "jou2", kBroomItem, false, sfx::svaip}};
    ItemStepper nails_{*this, {names("nael", 6), "jou3", kHammerSlot, true, sfx::mcHammer}};

    // aCH51_4: the hammer takes slot 1 and puts the other tools down, or is put down itself.
    void selectHammer() {
        auto slot = clip(n("pesa", kHammerSlot));
        if (!slot) return;
        if (slot->currentFrame() == 1 && holding(kHammerItem)) {
            slot->showFrame(2);
            for (int other : {2, 3})
                if (auto s = clip(n("pesa", other))) s->showFrame(1);
        } else if (slot->currentFrame() == 2) {
            slot->showFrame(1);
        }
    }

    // goodTimes: one finished job a tick ticks its box, puts its tool away and rings; on the
    // tick after the last, the key is shown on the sawhorse.
    void goodTimes() {
        struct Job {
            const ItemStepper& targets;
            int icon, slot, mark;
        };
        const Job jobs[3] = {{spray_, kSprayItem, 3, kSprayDone},
                             {sweep_, kBroomItem, 2, kSweepDone},
                             {nails_, kHammerItem, kHammerSlot, kNailsDone}};
        for (int j = 0; j < 3; ++j) {
            if (jobs_[j] || !jobs[j].targets.done()) continue;
            jobs_[j] = true;
            if (auto icon = obj(n("asi", jobs[j].icon))) icon->setVisible(false);
            if (auto slot = clip(n("pesa", jobs[j].slot))) slot->showFrame(1);
            if (auto sheet = clip("jobSheet"))
                sheet->showFrame(sheet->currentFrame() + jobs[j].mark);
            playEffect(sfx::poss);
            return;
        }
        if (jobs_[0] && jobs_[1] && jobs_[2]) {
            unwatch(EventType::Tick, "goodTimes");
            if (auto key = obj(n("it", kKey))) key->setVisible(true);
        }
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage49ThreeJobs>(game, row);
}

}  // namespace kh::stages::three_jobs
