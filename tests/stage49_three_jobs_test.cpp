// Stage 49, the room being done up, as a player meets it: the three jobs of the foreman's sheet
// done with their three tools from entry to stage 50, each ticking its box and putting its tool
// away, the key shown on the sawhorse the tick after the last; the jobs done in any order; what a
// tool refuses (the wrong tool, no tool, finished work) and the door that stays shut until every
// job is done; the hammer sharing the key's slot; every target within a finger's reach; and the
// room starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/49_three_jobs/three_jobs.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace room = kh::stages::three_jobs;

std::string slot(int k) {
    return "pesaCH51_" + std::to_string(k);
}
std::string icon(int k) {
    return "asiCH51_" + std::to_string(k);
}
std::string item(int k) {
    return "itCH51_" + std::to_string(k);
}

// One job: its targets, the icon of its tool and the presses each target takes.
struct Job {
    const char* name;
    const char* target;
    int count;
    int tool;
    int presses;
    const char* sound;
};
const Job kSpray{"spray", "spray", 4, 3, room::kScrawlFrames - 1, "spraying"};
const Job kSweep{"sweep", "v6rk", 3, 2, room::kHeapFrames - 1, "svaip"};
const Job kNails{"nails", "nael", 6, 4, 1, "mcHammer"};

struct DoneUpRoom : test::GameFixture {
    void enter() { enterStage(49, 100); }
    static std::string target(const Job& j, int i) { return j.target + std::to_string(i); }
    void takeTools() {
        for (int k : {2, 3, 4}) d->tap(item(k));
        soundNames();
    }
    // Selects the job's tool and works every target to its end; the tool stays selected.
    void work(const Job& j) {
        d->tap(icon(j.tool));
        for (int i = 1; i <= j.count; ++i)
            for (int p = 0; p < j.presses; ++p) d->tap(target(j, i));
    }
    std::string jobs() {
        std::string s;
        for (int k = 1; k <= 3; ++k) s += flag("etapp" + std::to_string(k)) ? "1" : "0";
        return s;
    }
    // The icons held and the slots' frames: "-234 111" holds the three tools, none selected.
    std::string bar() {
        std::string s;
        for (int k = 1; k <= 4; ++k) s += visible(icon(k)) ? std::to_string(k) : "-";
        s += " ";
        for (int k = 1; k <= 3; ++k) s += std::to_string(frame(slot(k)));
        return s;
    }
    std::vector<int> frames(const Job& j) {
        std::vector<int> out;
        for (int i = 1; i <= j.count; ++i) out.push_back(frame(target(j, i)));
        return out;
    }
    void expectFresh(const std::string& why) {
        EXPECT_EQ(jobs(), "000") << why;
        EXPECT_EQ(bar(), "---- 111") << why;
        for (const Job* j : {&kSpray, &kSweep, &kNails})
            EXPECT_EQ(frames(*j), std::vector<int>(j->count, 1)) << why << j->name;
        for (int k : {2, 3, 4}) EXPECT_TRUE(visible(item(k))) << why << k;
        EXPECT_FALSE(visible(item(1))) << why;
        EXPECT_EQ(frame("jobSheet"), 1) << why;
        EXPECT_EQ(frame("levelCH51"), 1) << why;
        EXPECT_TRUE(root().runtime().root().hasListener(EventType::Tick, "goodTimes")) << why;
    }
};

TEST_F(DoneUpRoom, TheThreeJobsDoneWithTheirToolsShowTheKeyThatOpensTheDoorToStage50) {
    enter();
    expectFresh("entry");
    // The hammer's sparkle plays over slot 1, where its icon sits.
    d->tap(item(4));
    EXPECT_EQ(root().effektne->x(), root().screenObject(slot(1))->x());
    EXPECT_EQ(root().effektne->y(), root().screenObject(slot(1))->y());
    EXPECT_EQ(root().screenObject(icon(4))->x(), root().screenObject(slot(1))->x());
    d->tap(item(3));
    EXPECT_EQ(root().effektne->x(), root().screenObject(slot(3))->x());
    d->tap(item(2));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "collectItem", "collectItem"}));
    EXPECT_EQ(bar(), "-234 111");

    const struct {
        const Job& job;
        const char* jobsAfter;
        const char* barAfter;
        int sheetAfter;
    } steps[] = {{kSpray, "100", "-2-4 111", 1 + room::kSprayDone},
                 {kSweep, "110", "---4 111", 1 + room::kSprayDone + room::kSweepDone},
                 {kNails, "111", "---- 111", room::kJobSheetFrames}};
    for (auto& s : steps) {
        work(s.job);
        Sounds expected(s.job.count * s.job.presses, s.job.sound);
        EXPECT_EQ(soundNames(), expected) << s.job.name;
        EXPECT_EQ(frames(s.job), std::vector<int>(s.job.count, s.job.presses + 1)) << s.job.name;
        d->tick();
        EXPECT_EQ(soundNames(), Sounds{"poss"}) << s.job.name;
        EXPECT_EQ(jobs(), s.jobsAfter) << s.job.name;
        EXPECT_EQ(bar(), s.barAfter) << s.job.name;
        EXPECT_EQ(frame("jobSheet"), s.sheetAfter) << s.job.name;
        EXPECT_FALSE(visible(item(1))) << s.job.name;
    }
    // The key is shown on the tick after the third job, without a sound, and the watcher goes.
    d->tick();
    EXPECT_TRUE(visible(item(1)));
    EXPECT_TRUE(soundNames().empty());
    EXPECT_FALSE(root().runtime().root().hasListener(EventType::Tick, "goodTimes"));

    d->tap(item(1));
    d->tap(icon(1));
    EXPECT_EQ(bar(), "1--- 211");
    d->tap("uksCH51");
    EXPECT_EQ(frame("levelCH51"), 2);
    EXPECT_EQ(bar(), "---- 111");
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH51");
    EXPECT_GT(tickUntilScreen("lefkalv50", 100), 0);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 51);
}

TEST_F(DoneUpRoom, TheJobsCanBeDoneInAnyOrderAndEachPutsItsOwnToolAway) {
    const struct {
        const Job* order[3];
        const char* bars[3];  // the bar after each job
    } cases[] = {
        {{&kNails, &kSpray, &kSweep}, {"-23- 111", "-2-- 111", "---- 111"}},
        {{&kSweep, &kNails, &kSpray}, {"--34 111", "--3- 111", "---- 111"}},
        {{&kNails, &kSweep, &kSpray}, {"-23- 111", "--3- 111", "---- 111"}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        takeTools();
        int poss = 0;
        for (int i = 0; i < 3; ++i) {
            work(*c.order[i]);
            d->tick();
            for (auto& s : soundNames()) poss += s == "poss";
            EXPECT_EQ(bar(), c.bars[i]) << c.order[0]->name << " " << i;
            EXPECT_FALSE(visible(item(1))) << c.order[0]->name << " " << i;
        }
        EXPECT_EQ(poss, 3) << c.order[0]->name;
        EXPECT_EQ(jobs(), "111") << c.order[0]->name;
        EXPECT_EQ(frame("jobSheet"), room::kJobSheetFrames) << c.order[0]->name;
        d->tick();
        EXPECT_TRUE(visible(item(1))) << c.order[0]->name;
    }
}

TEST_F(DoneUpRoom, ATargetReactsOnlyToItsOwnToolAndNotOnceItsWorkIsFinished) {
    const struct {
        const char* what;
        std::vector<std::string> taps;  // after taking the three tools
        const char* pressed;            // the target looked at
        int frame;                      // its frame after the taps
        Sounds sounds;
    } cases[] = {
        {"a scrawl with no tool selected", {"spray1"}, "spray1", 1, {}},
        {"a scrawl with the broom", {icon(2), "spray1"}, "spray1", 1, {}},
        {"a scrawl with the hammer", {icon(4), "spray2"}, "spray2", 1, {}},
        {"a heap with the spray can", {icon(3), "v6rk1"}, "v6rk1", 1, {}},
        {"a nail with the broom", {icon(2), "nael1"}, "nael1", 1, {}},
        {"a nail with the spray can", {icon(3), "nael2"}, "nael2", 1, {}},
        {"a nail struck twice goes home once",
         {icon(4), "nael3", "nael3"},
         "nael3",
         2,
         {"mcHammer"}},
        {"a heap swept beyond clean",
         {icon(2), "v6rk2", "v6rk2", "v6rk2", "v6rk2", "v6rk2", "v6rk2"},
         "v6rk2",
         room::kHeapFrames,
         Sounds(5, "svaip")},
        {"the tool put down again",
         {icon(3), "spray4", icon(3), "spray4"},
         "spray4",
         2,
         {"spraying"}},
        {"the spray can after choosing the hammer", {icon(3), icon(4), "spray3"}, "spray3", 1, {}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        takeTools();
        for (auto& t : c.taps) d->tap(t);
        EXPECT_EQ(frame(c.pressed), c.frame) << c.what;
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        d->tick();
        EXPECT_EQ(jobs(), "000") << c.what;
    }
}

TEST_F(DoneUpRoom, TheDoorStaysShutUntilTheJobsAreDoneAndIgnoresTheHammer) {
    enter();
    takeTools();
    // Nothing selected: the locked rattle.
    d->tap("uksCH51");
    EXPECT_EQ(soundNames().size(), 1u);
    EXPECT_EQ(frame("levelCH51"), 1);
    // The hammer selected in the key's slot: the door does nothing at all.
    d->tick(60);
    d->tap(icon(4));
    EXPECT_EQ(bar(), "-234 211");
    d->tap("uksCH51");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("levelCH51"), 1);
    EXPECT_EQ(bar(), "-234 211");
    // The hammer and the other tools select exclusively, through their own slots.
    d->tap(icon(2));
    EXPECT_EQ(bar(), "-234 121");
    d->tap(icon(4));
    EXPECT_EQ(bar(), "-234 211");
    d->tap(icon(4));
    EXPECT_EQ(bar(), "-234 111");
}

TEST_F(DoneUpRoom, EveryTargetToolAndTheKeyAreFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    std::vector<std::string> targets{"uksCH51", item(2), item(3), item(4)};
    for (const Job* j : {&kSpray, &kSweep, &kNails})
        for (int i = 1; i <= j->count; ++i) targets.push_back(target(*j, i));
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    const Rect options{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                       L::kOptionsSize, L::kOptionsSize};
    auto check = [&](const std::string& name) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_TRUE(box.intersected(options).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        EXPECT_EQ(box.intersected(screen).h, box.h) << name;
        // Nothing lies over it: a press at its middle reaches it.
        if (name != "uksCH51") {
            EXPECT_EQ(d->tapAt(o->x(), o->y())["target"].asString(), name) << name;
        }
    };
    for (auto& name : targets) check(name);
    soundNames();
    for (const Job* j : {&kSpray, &kSweep, &kNails}) work(*j);
    d->tick(4);
    check(item(1));
}

TEST_F(DoneUpRoom, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* way;
        int jobsDone;  // progress made before leaving
    } cases[] = {{"valikud.goTo", 1}, {"valikud.levInside", 3}};
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        takeTools();
        const Job* order[] = {&kSpray, &kSweep, &kNails};
        for (int i = 0; i < c.jobsDone; ++i) work(*order[i]);
        d->tap(icon(2));
        d->tap("v6rk1");
        d->tick(3);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << c.way;
        EXPECT_FALSE(root().runtime().root().hasListener(EventType::Tick, "goodTimes")) << c.way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            for (int page = 1; page < 4; ++page) d->tap("nextButton");  // on the fourth page
            d->tap("levels.lv49");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv49")) << c.way;
        expectFresh(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << c.way;
        // One handler a target and one watcher: a job done again rings once.
        takeTools();
        work(kNails);
        EXPECT_EQ(soundNames(), Sounds(6, "mcHammer")) << c.way;
        d->tick();
        EXPECT_EQ(soundNames(), Sounds{"poss"}) << c.way;
    }
}

}  // namespace
}  // namespace kh
