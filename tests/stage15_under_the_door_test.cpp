// Stage 15, under the door, as a player meets it: the key pushed out of the lock onto the paper
// slid under the door, in either order, from entry to stage 16; the taps that must do nothing;
// the key coming back without a sparkle; and the room starting afresh after a detour through the
// options panel.
#include "assets/art/layout.h"
#include "framework/stage.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/15_under_the_door/under_the_door.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;
namespace room = kh::stages::under_the_door;

struct UnderTheDoor : test::GameFixture {
    void enter() { enterStage(15, 100); }
    game::StageUnit& unit() { return root().stages().stage(15); }
    bool pointer(const std::string& name) { return d->get(name)["pointer"].asBool(); }
    size_t sparkles() { return root().screenObject("kogumCH10")->numChildren(); }
    void taps(const std::vector<std::string>& names) {
        for (auto& n : names) d->tap(n);
    }
    // The initial scene: both items on the table, the key's end in the lock, nothing at the
    // foot of the door, an empty bar.
    void expectInitialScene(const std::string& why) {
        EXPECT_TRUE(visible("itCH10_2")) << why;
        EXPECT_TRUE(visible("itCH10_3")) << why;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_FALSE(visible("asiCH10_" + std::to_string(k))) << why << " " << k;
            EXPECT_EQ(frame("pesaCH10_" + std::to_string(k)), 1) << why << " " << k;
        }
        EXPECT_EQ(frame("ukseAuk"), room::kKeyIn) << why;
        EXPECT_EQ(frame("voti_paistab"), room::kGapEmpty) << why;
        EXPECT_EQ(frame("ukseAll"), room::kPaperAway) << why;
        for (const char* name : {"ukseAuk", "voti_paistab", "ukseAll"}) {
            EXPECT_TRUE(visible(name)) << why << " " << name;
            EXPECT_TRUE(pointer(name)) << why << " " << name;
        }
        EXPECT_EQ(frame("levelCH10"), 1) << why;
        EXPECT_EQ(sparkles(), 0u) << why;
    }
    // The key is back in slot 1 and the foot of the door has nothing more to give.
    void expectKeyFetched(const std::string& why) {
        EXPECT_TRUE(visible("asiCH10_1")) << why;
        EXPECT_FALSE(visible("asiCH10_2")) << why;
        EXPECT_FALSE(visible("asiCH10_3")) << why;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(frame("pesaCH10_" + std::to_string(k)), 1) << why << " " << k;
        EXPECT_FALSE(visible("voti_paistab")) << why;
        EXPECT_EQ(frame("ukseAll"), room::kPaperAway) << why;
        for (const char* name : {"ukseAuk", "voti_paistab", "ukseAll"})
            EXPECT_FALSE(pointer(name)) << why << " " << name;
        EXPECT_EQ(sparkles(), 2u) << why;  // the two takes' only: the key came without one
    }
};

TEST_F(UnderTheDoor, PaperUnderTheDoorThenThePencilBringsTheKeyAndTheDoorLeadsToStageSixteen) {
    enter();
    expectInitialScene("entry");
    taps({"itCH10_2", "itCH10_3"});
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "collectItem"}));

    d->tap("asiCH10_3");
    d->tap("voti_paistab");
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_EQ(frame("ukseAll"), room::kPaperUnderDoor);
    EXPECT_FALSE(visible("asiCH10_3"));
    EXPECT_EQ(frame("pesaCH10_3"), 1);
    EXPECT_EQ(frame("voti_paistab"), room::kGapEmpty);

    d->tap("asiCH10_2");
    d->tap("ukseAuk");
    EXPECT_EQ(soundNames(), Sounds{"votiKukub"});
    EXPECT_EQ(frame("voti_paistab"), room::kGapKey);
    EXPECT_EQ(frame("ukseAuk"), room::kKeyOut);
    EXPECT_FALSE(visible("asiCH10_2"));
    EXPECT_EQ(frame("pesaCH10_2"), 1);
    EXPECT_FALSE(visible("asiCH10_1"));

    // Nothing selected: pulling the paper back brings the key with it.
    d->tap("voti_paistab");
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    expectKeyFetched("paper first");

    // The door opens with the key and the paper is gone from under it.
    d->tap("asiCH10_1");
    d->tap("uksCH10");
    EXPECT_EQ(frame("levelCH10"), 2);
    EXPECT_FALSE(visible("asiCH10_1"));
    EXPECT_FALSE(visible("ukseAll"));
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});

    d->tap("uksCH10");
    EXPECT_EQ(tickUntilScreen("lefkalv16", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 17);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 17);
    EXPECT_EQ(unit().attachedCount(), 0u);
}

TEST_F(UnderTheDoor, TheKeyPushedOutFirstIsFetchedWithThePaperInOneTap) {
    enter();
    taps({"itCH10_2", "itCH10_3", "asiCH10_2", "ukseAuk"});
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "collectItem", "votiKukub"}));
    EXPECT_EQ(frame("voti_paistab"), room::kGapKey);
    EXPECT_EQ(frame("ukseAll"), room::kPaperAway);
    // The key lies beyond on the bare floor: the gap alone gives nothing.
    d->tap("voti_paistab");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_FALSE(visible("asiCH10_1"));
    d->tap("asiCH10_3");
    d->tap("voti_paistab");
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    expectKeyFetched("pencil first");
    // The lock and the gap are done with: a tap there now lands on the door behind them.
    EXPECT_FALSE(d->execute("tap ukseAuk")->ok);
    EXPECT_FALSE(d->execute("tap voti_paistab")->ok);
}

TEST_F(UnderTheDoor, TapsThatMustChangeNothing) {
    // Each case: the moves made first, then one tap that must play nothing and leave the foot
    // of the door and the items as they were.
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        const char* tap;
    } cases[] = {
        {"lock, nothing held", {}, "ukseAuk"},
        {"gap, nothing held", {}, "voti_paistab"},
        {"lock, pencil held not selected", {"itCH10_2"}, "ukseAuk"},
        {"lock, the paper selected", {"itCH10_3", "asiCH10_3"}, "ukseAuk"},
        {"gap, the pencil selected", {"itCH10_2", "asiCH10_2"}, "voti_paistab"},
        {"gap, paper under the door, key still in the lock",
         {"itCH10_3", "asiCH10_3", "voti_paistab"},
         "voti_paistab"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        taps(c.setup);
        soundNames();
        int paper = frame("ukseAll"), gap = frame("voti_paistab"), lock = frame("ukseAuk");
        bool pencil = visible("asiCH10_2"), news = visible("asiCH10_3");
        int slot2 = frame("pesaCH10_2"), slot3 = frame("pesaCH10_3");
        d->tap(c.tap);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(frame("ukseAll"), paper) << c.what;
        EXPECT_EQ(frame("voti_paistab"), gap) << c.what;
        EXPECT_EQ(frame("ukseAuk"), lock) << c.what;
        EXPECT_EQ(visible("asiCH10_2"), pencil) << c.what;
        EXPECT_EQ(visible("asiCH10_3"), news) << c.what;
        EXPECT_EQ(frame("pesaCH10_2"), slot2) << c.what;
        EXPECT_EQ(frame("pesaCH10_3"), slot3) << c.what;
        EXPECT_FALSE(visible("asiCH10_1")) << c.what;
    }
}

TEST_F(UnderTheDoor, SelectingOneItemUnselectsTheOther) {
    enter();
    taps({"itCH10_2", "itCH10_3", "asiCH10_2", "asiCH10_3"});
    EXPECT_EQ(frame("pesaCH10_2"), 1);
    EXPECT_EQ(frame("pesaCH10_3"), 2);
    // With the paper selected the lock does nothing; the pencil, selected again, pushes.
    d->tap("ukseAuk");
    EXPECT_EQ(frame("voti_paistab"), room::kGapEmpty);
    d->tap("asiCH10_2");
    EXPECT_EQ(frame("pesaCH10_3"), 1);
    d->tap("ukseAuk");
    EXPECT_EQ(frame("voti_paistab"), room::kGapKey);
}

TEST_F(UnderTheDoor, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* what;
        std::vector<std::string> moves;
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {
        {"paper under the door, key fallen, by the menu",
         {"itCH10_2", "itCH10_3", "asiCH10_3", "voti_paistab", "asiCH10_2", "ukseAuk"},
         "valikud.goTo"},
        {"key fetched and selected, by the stage select",
         {"itCH10_2", "itCH10_3", "asiCH10_2", "ukseAuk", "asiCH10_3", "voti_paistab", "asiCH10_1"},
         "valikud.levInside"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        taps(c.moves);
        d->tick(3);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(unit().attachedCount(), 0u) << c.what;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.what;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv15");
        ASSERT_TRUE(d->expectScreen("lefkalv15")) << c.what;
        expectInitialScene(c.what);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.what;
        // The new visit plays through as the first did.
        taps({"itCH10_2", "itCH10_3", "asiCH10_2", "ukseAuk", "asiCH10_3", "voti_paistab"});
        EXPECT_TRUE(visible("asiCH10_1")) << c.what;
    }
}

TEST_F(UnderTheDoor, EveryTapTargetIsFingerSizedAndClearOfTheBanner) {
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"uksCH10", "itCH10_2", "itCH10_3", "ukseAuk", "voti_paistab"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
    // The items on the table do not overlap, so each takes its own taps.
    auto a = root().screenObject("itCH10_2"), b = root().screenObject("itCH10_3");
    EXPECT_TRUE(a->worldMatrix()
                    .applyToRect(a->selfBounds())
                    .intersected(b->worldMatrix().applyToRect(b->selfBounds()))
                    .empty());
}

}  // namespace
}  // namespace kh
