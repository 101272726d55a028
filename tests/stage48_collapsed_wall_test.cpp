// Stage 48, the bricked-up archway, as a player meets it: the plaster knocked off, the planks
// prised away and the loose bricks picked out, each with its own tool, until the infill comes
// down; the way through the fallen wall, after one advert, into stage 49; the nailed door that
// never opens; tools that do nothing at the wrong place; every tool and place within a finger's
// reach; and the room starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/48_collapsed_wall/collapsed_wall.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
using Frames = std::vector<int>;
namespace room = kh::stages::collapsed_wall;

// A weak place of the wall, the tool that works it and the blow it answers with.
struct Place {
    std::string target;
    int tool;
    int lastFrame;
    std::string sound;
};
const Place kPlaces[] = {{"lammar1", 1, room::kPlasterFrames, "hamShot"},
                         {"lammar2", 2, room::kPlanksFrames, "hamShot"},
                         {"lammar3", 3, room::kLooseFrames, "hamShot3"}};

struct BrickedArch : test::GameFixture {
    // Boots with stage 48 the highest reached and plays on from the menu into it.
    void enter() {
        enterStage(48, 100);
        d->ads();
    }
    static std::string it(int k) { return "itCH49_" + std::to_string(k); }
    static std::string icon(int k) { return "asiCH49_" + std::to_string(k); }
    static std::string slot(int k) { return "pesaCH49_" + std::to_string(k); }
    Frames slots() { return {frame(slot(1)), frame(slot(2)), frame(slot(3))}; }
    Frames places() { return {frame("lammar1"), frame("lammar2"), frame("lammar3")}; }
    bool watching(EventType type, const std::string& key) {
        return root().runtime().root().hasListener(type, key);
    }
    void takeAll() {
        for (int k = 1; k <= 3; ++k) d->tap(it(k));
        soundNames();
    }
    // Works a place down to its last frame with its own tool.
    void finish(const Place& p) {
        d->tap(icon(p.tool));
        for (int i = 1; i < p.lastFrame; ++i) d->tap(p.target);
    }
    // The scene as every entry finds it: the three tools in the room, the wall whole, the door
    // shut, an empty bar, the watcher on.
    void expectFresh(const std::string& why) {
        EXPECT_EQ(places(), (Frames{1, 1, 1})) << why;
        EXPECT_FALSE(visible("lagunebCH49")) << why;
        EXPECT_EQ(frame("lagunebCH49"), 1) << why;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_TRUE(visible(it(k))) << why << k;
            EXPECT_FALSE(visible(icon(k))) << why << k;
        }
        EXPECT_EQ(slots(), (Frames{1, 1, 1})) << why;
        EXPECT_EQ(frame("levelCH49"), 1) << why;
        EXPECT_TRUE(watching(EventType::Tick, "gege")) << why;
    }
};

TEST_F(BrickedArch, WearingDownAllThreePlacesBringsTheWallDownAndLeadsThroughItIntoStage49) {
    enter();
    expectFresh("entry");
    takeAll();
    for (const Place& p : kPlaces) {
        d->tap(icon(p.tool));
        for (int i = 1; i < p.lastFrame; ++i) {
            d->tap(p.target);
            EXPECT_EQ(frame(p.target), i + 1) << p.target;
            EXPECT_EQ(soundNames(), Sounds{p.sound}) << p.target << " " << i;
            // The tool stays in hand through every blow and is used up by the last.
            bool last = i == p.lastFrame - 1;
            EXPECT_EQ(visible(icon(p.tool)), !last) << p.target << " " << i;
            EXPECT_EQ(frame(slot(p.tool)), last ? 1 : 2) << p.target << " " << i;
        }
        // A finished place takes no more blows, and nothing selects the spent tool.
        auto spent = root().screenObject(slot(p.tool));
        d->tapAt(spent->x(), spent->y());
        d->tap(p.target);
        EXPECT_EQ(frame(p.target), p.lastFrame) << p.target;
        EXPECT_EQ(frame(slot(p.tool)), 1) << p.target;
        EXPECT_TRUE(soundNames().empty()) << p.target;
        if (&p != &kPlaces[2]) {
            d->tick();
            EXPECT_FALSE(visible("lagunebCH49")) << p.target;
        }
    }
    // The watcher sees all three finished on the next tick and brings the wall down.
    EXPECT_FALSE(visible("lagunebCH49"));
    d->tick();
    EXPECT_TRUE(visible("lagunebCH49"));
    EXPECT_EQ(frame("lagunebCH49"), 2);
    EXPECT_EQ(soundNames(), Sounds{"wallDown"});
    EXPECT_FALSE(watching(EventType::Tick, "gege"));
    // While it is still falling the wall is no way through.
    d->tick(10);
    EXPECT_EQ(d->tap("lagunebCH49")["target"].asString(), "lagunebCH49");
    EXPECT_EQ(d->ads()["interstitials"].asNumber(), 0);
    d->tick(room::kCollapseFrames);
    EXPECT_EQ(frame("lagunebCH49"), room::kCollapseFrames);
    EXPECT_EQ(d->screenLabel(), "lefkalv48");
    EXPECT_EQ(frame("levelCH49"), 1);
    // Through the fallen wall: one advert, the exit animation, stage 49.
    d->tap("lagunebCH49");
    EXPECT_EQ(d->ads()["interstitials"].asNumber(), 1);
    EXPECT_TRUE(root().konteiner->numChildren() > 0);
    // The cleanup has taken the wall's handler with it.
    EXPECT_FALSE(root().screenObject("lagunebCH49")->hasListener(EventType::Press, "falla"));
    EXPECT_EQ(tickUntilScreen("lefkalv49", 100), 69);
    EXPECT_EQ(d->ads()["interstitials"].asNumber(), 0);
    EXPECT_EQ(num("numberOfButtons"), 50);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 50);
}

TEST_F(BrickedArch, AToolWorksOnlyItsOwnPlaceAndTheNailedDoorNeverOpens) {
    struct Case {
        const char* what;
        std::vector<std::string> taps;  // after the three tools are taken
        Frames places;
        Frames slots;
        Sounds sounds;
    } cases[] = {
        {"a place tapped with no tool in hand",
         {"lammar1", "lammar2", "lammar3"},
         {1, 1, 1},
         {1, 1, 1},
         {}},
        {"the crowbar at the plaster, the pickaxe at the planks, the hammer at the bricks",
         {icon(2), "lammar1", icon(3), "lammar2", icon(1), "lammar3"},
         {1, 1, 1},
         {2, 1, 1},
         {}},
        {"another tool chosen in the middle drops the first",
         {icon(1), "lammar1", icon(3), "lammar1", "lammar3"},
         {2, 1, 2},
         {1, 1, 2},
         {"hamShot", "hamShot3"}},
        {"a tool put down again does nothing",
         {icon(2), "lammar2", icon(2), "lammar2"},
         {1, 2, 1},
         {1, 1, 1},
         {"hamShot"}},
        {"the door with no tool in hand only rattles",
         {"uksCH49"},
         {1, 1, 1},
         {1, 1, 1},
         {"uksKinni"}},
        {"the door with the hammer in hand does nothing",
         {icon(1), "uksCH49"},
         {1, 1, 1},
         {2, 1, 1},
         {}},
        {"the door with the crowbar in hand only rattles",
         {icon(2), "uksCH49"},
         {1, 1, 1},
         {1, 2, 1},
         {"uksKinni"}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        takeAll();
        for (auto& t : c.taps) d->tap(t);
        EXPECT_EQ(places(), c.places) << c.what;
        EXPECT_EQ(slots(), c.slots) << c.what;
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        EXPECT_EQ(frame("levelCH49"), 1) << c.what;
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(visible(icon(k))) << c.what << k;
    }
}

TEST_F(BrickedArch, TheWallComesDownOnlyWhenTheLastOfTheThreeGivesInWhateverOrder) {
    const int orders[][3] = {{2, 0, 1}, {1, 2, 0}};
    for (auto& order : orders) {
        host.reset();
        enter();
        takeAll();
        for (int n = 0; n < 3; ++n) {
            const Place& p = kPlaces[order[n]];
            finish(p);
            // The last blow but one of the last place still leaves the wall standing.
            d->tick(5);
            EXPECT_EQ(visible("lagunebCH49"), n == 2) << p.target;
            EXPECT_EQ(watching(EventType::Tick, "gege"), n < 2) << p.target;
        }
        Sounds s = soundNames();
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.back(), "wallDown");
    }
}

TEST_F(BrickedArch, EveryToolAndPlaceIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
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
        // What the player taps in the middle of it is the thing itself.
        EXPECT_EQ(d->tapAt(box.x + box.w / 2, box.y + box.h / 2)["target"].asString(), name);
    };
    for (const char* name : {"lammar1", "lammar2", "lammar3", "uksCH49"}) check(name);
    for (int k = 1; k <= 3; ++k) check(it(k));  // each tap takes the tool
    EXPECT_EQ(soundNames(), (Sounds{"uksKinni", "collectItem", "collectItem", "collectItem"}));
    for (const Place& p : kPlaces) finish(p);
    d->tick();
    d->tick(room::kCollapseFrames);
    check("lagunebCH49");
    EXPECT_EQ(d->ads()["interstitials"].asNumber(), 1);
}

TEST_F(BrickedArch, LeavingThroughTheOptionsPanelAndComingBackStartsTheArchwayAfresh) {
    struct Case {
        const char* way;
        bool fallen;  // the wall brought down before leaving
    } cases[] = {{"valikud.goTo", false}, {"valikud.levInside", true}};
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        takeAll();
        if (c.fallen) {
            for (const Place& p : kPlaces) finish(p);
            d->tick(3);
            ASSERT_TRUE(visible("lagunebCH49")) << c.way;
        } else {
            finish(kPlaces[1]);
            d->tap(icon(1));
            d->tap("lammar1");
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << c.way;
        EXPECT_FALSE(watching(EventType::Tick, "gege")) << c.way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            for (int i = 0; i < 3; ++i) d->tap("nextButton");  // stage 48 is on the last page
            d->tap("levels.lv48");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv48")) << c.way;
        expectFresh(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << c.way;
        // One handler a place and one watcher: each blow sounds once, the wall falls once.
        d->tick(100);
        soundNames();
        takeAll();
        for (const Place& p : kPlaces) finish(p);
        EXPECT_EQ(soundNames().size(), size_t(9 + 14 + 19)) << c.way;
        d->tick();
        EXPECT_EQ(soundNames(), Sounds{"wallDown"}) << c.way;
        d->tick(room::kCollapseFrames);
        d->ads();
        d->tap("lagunebCH49");
        EXPECT_EQ(d->ads()["interstitials"].asNumber(), 1) << c.way;
        EXPECT_EQ(tickUntilScreen("lefkalv49", 100), 69) << c.way;
    }
}

}  // namespace
}  // namespace kh
