// The rooms as a whole: the list names every stage once; every name a screen, a stage or an art
// class refers to resolves (art classes, frame children, exit animations, sounds) and none is
// registered twice; and what a visit changes in the runtime (touch-point input, the
// accelerometer's interval) it gives back on every way out.
#include <set>
#include <stdexcept>

#include "assets/art/layout.h"
#include "assets/sounds/sound_assets.h"
#include "assets/sounds/sound_names.h"
#include "framework/room_layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/rooms.h"
#include "support/sample_room.h"

namespace kh {
namespace {

// ---------------------------------------------------------------------------- the list

TEST(RoomList, NamesEveryStageOnceWithItsUnitAndArt) {
    EXPECT_TRUE(stages::roomListProblems().empty());
    EXPECT_EQ(stages::roomList().size(), 60u);
    for (const auto& e : stages::roomList()) {
        EXPECT_NE(e.room, nullptr) << e.stage;
        EXPECT_NE(e.make, nullptr) << e.stage;
        EXPECT_NE(e.registerArt, nullptr) << e.stage;
        EXPECT_EQ(stages::roomFactory(e.stage), e.make) << e.stage;
    }
    EXPECT_EQ(stages::roomFactory(61), nullptr);
}

TEST(RoomList, ReportsAStageMissingListedTwiceOrOutOfRange) {
    struct Case {
        const char* what;
        std::vector<int> change;  // stages to drop (negative) or add (positive)
        std::string problem;
    } cases[] = {
        {"missing", {-17}, "stage 17 is not in the list of rooms"},
        {"twice", {5}, "stage 5 is listed twice"},
        {"out of range", {61}, "stage 61 is out of range"},
    };
    for (const Case& c : cases) {
        std::vector<stages::RoomEntry> list = stages::roomList();
        for (int s : c.change) {
            if (s < 0)
                std::erase_if(list, [&](const stages::RoomEntry& e) { return e.stage == -s; });
            else
                list.push_back({s, nullptr, nullptr, nullptr});
        }
        auto problems = stages::roomListProblems(list);
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0], c.problem) << c.what;
    }
}

// ---------------------------------------------------------------------------- names

// Every class a placement names, and every class its frames hold, down the tree.
void expectResolves(const ArtLibrary& lib, const Placement& p, const std::string& where,
                    std::set<std::string>& walked) {
    EXPECT_TRUE(lib.has(p.cls)) << where << ": no art class '" << p.cls << "' for " << p.name;
    if (!walked.insert(p.cls).second) return;
    if (auto cls = lib.find(p.cls))
        for (const Placement& c : cls->children)
            expectResolves(lib, c, where + " > " + p.cls, walked);
}

struct Names : test::GameFixture {};

TEST_F(Names, EveryScreenAndStageLayoutResolvesAndNothingIsRegisteredTwice) {
    boot();
    game::Game& game = driver::gameOf(*host);
    const ArtLibrary& lib = game.library();
    EXPECT_TRUE(lib.duplicates().empty()) << "registered twice: " << lib.duplicates().front();
    std::set<std::string> walked;
    ScreenSequence& seq = game.runtime().screens();
    ASSERT_EQ(seq.count(), 64);
    for (int i = 1; i <= seq.count(); ++i)
        for (const Placement& p : seq.screen(i)->layout)
            expectResolves(lib, p, "screen " + std::to_string(i), walked);
    for (const game::StageRow& row : game::stageTable())
        EXPECT_TRUE(lib.has(row.exitAnimation())) << row.exitAnimation();
    EXPECT_TRUE(lib.has("siuh"));
    // Every class in the library, too: the gallery shows them all.
    for (const std::string& name : lib.classNames())
        expectResolves(lib, place(name, name, 0, 0), "library", walked);
}

TEST_F(Names, EnteringEveryScreenCreatesNothingUnknown) {
    writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=61\n");
    boot();
    game::Game& game = driver::gameOf(*host);
    d->tick();
    for (int i = 2; i <= 64; ++i) {
        game.runtime().screens().goToIndex(i);
        d->tick(3);
    }
    EXPECT_TRUE(game.library().misses().empty())
        << "unknown art class: " << game.library().misses().front();
}

TEST(SoundNames, TheListAndTheBankHoldTheSameNames) {
    std::vector<std::string> listed;
    for (SoundName s : sfx::kEffects) listed.push_back(s.str());
    EXPECT_EQ(listed, effectNames());
    SoundBank bank = buildSoundBank();
    for (SoundName s : sfx::kEffects) EXPECT_NE(bank.find(s.name), nullptr) << s.name;
    EXPECT_NE(bank.find(sfx::TitleMusic.name), nullptr);
}

// ---------------------------------------------------------------------------- visit state

// The smallest room: a door, a key on the floor and the bar.
class KeyRoom : public game::StageUnit {
  public:
    using StageUnit::StageUnit;
    std::vector<Placement> layout() const override {
        game::RoomLayout out(*this);
        out.add("room", "roomShellAmber", 0, 0);
        out.door("doorPanel", art::layout::kDoorSpot.x, art::layout::kDoorSpot.y);
        out.item(1, "keyBrass", 300, art::layout::kFloorY + 10);
        return out;
    }
};

// A room whose door, take and select handlers answer touches, and which tilts.
class TouchRoom final : public KeyRoom {
  public:
    using KeyRoom::KeyRoom;
    EventType inputEvent() const override { return EventType::TouchBegin; }
    void attachHandlers() override {
        watchAccelerometer("tiltCH4", 100, [this](AccelerometerEvent&) { ++tilts; });
    }
    int tilts = 0;
};

struct VisitState : test::SampleRoom {};

TEST_F(VisitState, TouchPointsAndTheIntervalAreTheVisitsAndGivenBackOnEveryWayOut) {
    enum class Out { Panel, Door };
    for (Out way : {Out::Panel, Out::Door}) {
        enter<TouchRoom>();
        Runtime& rt = host->runtime();
        EXPECT_TRUE(rt.touchPointMode());
        EXPECT_EQ(rt.accelerometer().requestedInterval(), 100);
        // A finger on the key takes it: the handlers answer touches.
        d->touchBegin(1, "itCH4_1");
        d->touchEnd(1);
        EXPECT_FALSE(host->obj("itCH4_1")->visible());
        if (way == Out::Panel) {
            host->leaveThroughPanel();
        } else {
            d->touchBegin(1, "asiCH4_1");
            d->touchEnd(1);
            d->touchBegin(1, "uksCH4");
            d->touchEnd(1);
            EXPECT_EQ(frame("levelCH4"), 2);
            d->touchBegin(1, "uksCH4");
            d->touchEnd(1);
        }
        EXPECT_FALSE(rt.touchPointMode());
        EXPECT_EQ(rt.accelerometer().requestedInterval(), 25);
        EXPECT_EQ(rt.accelerometer().handlerCount(), 0u);
        EXPECT_EQ(unit().attachedCount(), 0u);
    }
}

// A build whose list leaves a stage without a room does not boot: the stage is named at once,
// not found blank when the player walks into it.
struct Registry : test::SampleRoom {};

TEST_F(Registry, RefusesAStageWithoutARoom) {
    enter<KeyRoom>();
    auto all = [](int stage) { return stages::roomFactory(stage); };
    EXPECT_NO_THROW(game::StageRegistry(*host, +all));
    auto lacking17 = [](int stage) {
        return stage == 17 ? game::StageFactory{} : stages::roomFactory(stage);
    };
    try {
        game::StageRegistry registry(*host, +lacking17);
        ADD_FAILURE() << "a registry without stage 17 was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "stage 17 has no room in the list of rooms");
    }
}

struct TakenItems : test::SampleRoom {};

TEST_F(TakenItems, AnIconTakesItsTapAtOnceThroughTheSparkleOverIt) {
    enter<KeyRoom>();
    d->tap("itCH4_1");
    ASSERT_TRUE(host->obj("asiCH4_1")->visible());
    // The sparkle grows over the slot for half a second; the icon beneath still takes the tap,
    // wherever on it the finger lands.
    d->tick(5);
    for (int t = 0; t < 3; ++t) {
        d->tapAt(44, 437);  // slot 1's middle
        EXPECT_EQ(frame("pesaCH4_1"), 2) << "tick " << 5 + 3 * t;
        d->tapAt(44, 437);
        EXPECT_EQ(frame("pesaCH4_1"), 1);
        d->tick(3);
    }
    d->tapAt(44, 437);
    EXPECT_EQ(frame("pesaCH4_1"), 2);
}

}  // namespace
}  // namespace kh
