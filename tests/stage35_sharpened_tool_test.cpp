// Stage 35, the woodshed: the axe head and its haft are fitted together in the bar, the blade
// is sharpened on the grindstone, and three blows chop the boarded hatch open onto the key. The
// whole room played from entry to stage 36; every way of getting a sharpened axe (fitted either
// way round, the head sharpened before or after fitting); what the stone and the hatch refuse
// (the bare haft, a blunt axe, the axe not in hand); the select rules of the bar; and a fresh
// woodshed after leaving through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/35_sharpened_tool/sharpened_tool.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
using Taps = std::vector<std::string>;

namespace S = kh::stages::sharpened_tool;

std::string slot(int k) {
    return "pesaCH33_" + std::to_string(k);
}
std::string icon(int k) {
    return "asiCH33_" + std::to_string(k);
}

struct Woodshed : test::GameFixture {
    void enter() { enterStage(35, 100); }
    bool sharpened() { return flag("teritatudCH33"); }
    size_t sparkles() { return root().screenObject("kogumCH33")->numChildren(); }
    // Lets a sparkle play out, so that its slot is free to tap.
    void settle() { d->tick(20); }
    void takeParts() {
        d->tap("itCH33_2");
        d->tap("itCH33_3");
        settle();
        soundNames();
    }
    void play(const Taps& taps) {
        for (const std::string& t : taps) {
            d->tap(t);
            settle();
        }
    }
    // Everything the room changes: the hatch's frame, the items in the scene, the icons shown
    // (with their frames), the slots' frames and the sharpening.
    std::string scene() {
        std::string s = std::to_string(frame("praguCH33")) + " ";
        for (int k = 1; k <= 3; ++k) s += visible("itCH33_" + std::to_string(k)) ? "1" : "0";
        s += " ";
        for (int k = 1; k <= 3; ++k) s += visible(icon(k)) ? std::to_string(frame(icon(k))) : "-";
        s += " ";
        for (int k = 1; k <= 3; ++k) s += std::to_string(frame(slot(k)));
        return s + (sharpened() ? " sharp" : " blunt");
    }
};

const char* const kFresh = "1 011 --- 111 blunt";

TEST_F(Woodshed, TheAxeIsFittedSharpenedAndChopsTheHatchOpenOntoTheKeyToStageThirtySix) {
    enter();
    EXPECT_EQ(scene(), kFresh);
    EXPECT_EQ(frame("k2i"), 1);
    EXPECT_FALSE(d->get("k2i")["playing"].asBool());

    // The head and the haft go into slots 2 and 3, each with its sparkle.
    d->tap("itCH33_2");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_EQ(root().effektne->x(), root().screenObject(slot(2))->x());
    d->tap("itCH33_3");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_EQ(root().effektne->x(), root().screenObject(slot(3))->x());
    settle();
    EXPECT_EQ(scene(), "1 000 -11 111 blunt");

    // The haft selected, a press on the head fits them together in slot 2.
    d->tap(icon(3));
    EXPECT_EQ(scene(), "1 000 -11 112 blunt");
    size_t before = sparkles();
    d->tap(icon(2));
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_EQ(scene(), "1 000 -2- 111 blunt");
    EXPECT_EQ(sparkles(), before + 1);
    EXPECT_EQ(root().effektne->x(), root().screenObject(slot(2))->x());
    settle();

    // The axe, selected, is sharpened on the stone, which turns and throws sparks.
    d->tap(icon(2));
    before = sparkles();
    d->tap("k2i");
    EXPECT_EQ(soundNames(), Sounds{"drill"});
    EXPECT_EQ(scene(), "1 000 -2- 121 sharp");
    EXPECT_EQ(sparkles(), before + 1);
    EXPECT_EQ(root().effektne->x(), root().screenObject(slot(2))->x());
    EXPECT_TRUE(d->get("k2i")["playing"].asBool());
    d->tick(S::kGrindFrames + 5);
    EXPECT_EQ(frame("k2i"), S::kGrindFrames);
    EXPECT_FALSE(d->get("k2i")["playing"].asBool());

    // Two blows chop the hatch deeper, the axe still in hand; the third opens it onto the key
    // and the axe leaves the bar.
    d->tap("praguCH33");
    EXPECT_EQ(soundNames(), Sounds{"raiumine"});
    EXPECT_EQ(scene(), "2 000 -2- 121 sharp");
    d->tap("praguCH33");
    EXPECT_EQ(soundNames(), Sounds{"raiumine"});
    EXPECT_EQ(scene(), "3 000 -2- 121 sharp");
    d->tap("praguCH33");
    EXPECT_EQ(soundNames(), Sounds{"raiumine"});
    EXPECT_EQ(scene(), "4 100 --- 111 sharp");
    // The open hatch takes no more blows.
    d->tap("praguCH33");
    EXPECT_TRUE(soundNames().empty());

    // The key from the niche opens the door, and through it into stage 36, saved at once.
    auto key = root().screenObject("itCH33_1");
    EXPECT_EQ(d->tapAt(key->x(), key->y())["target"].asString(), "itCH33_1");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    settle();
    d->tap(icon(1));
    EXPECT_EQ(frame(slot(1)), 2);
    d->tap("uksCH33");
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    EXPECT_EQ(frame("levelCH33"), 2);
    EXPECT_FALSE(visible(icon(1)));
    d->tap("uksCH33");
    EXPECT_GT(tickUntilScreen("lefkalv36", 100), 0);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 37);
}

TEST_F(Woodshed, EveryWayOfFittingAndSharpeningGivesAnAxeThatChopsTheHatchOpen) {
    // Each case: the taps after both parts are taken, the slot the sharpened axe ends in and
    // the scene then (the axe not yet selected where the last tap fitted it).
    struct Case {
        const char* what;
        Taps taps;
        int axeSlot;
        const char* after;
    } cases[] = {
        {"haft, then head: fitted in slot 2, then sharpened",
         {icon(3), icon(2), icon(2), "k2i"},
         2,
         "1 000 -2- 121 sharp"},
        {"head, then haft: fitted in slot 3, then sharpened",
         {icon(2), icon(3), icon(3), "k2i"},
         3,
         "1 000 --2 112 sharp"},
        {"the head sharpened alone, then the haft selected and the head pressed: slot 2",
         {icon(2), "k2i", icon(2), icon(3), icon(2)},
         2,
         "1 000 -2- 111 sharp"},
        {"the head sharpened alone and still selected, then the haft pressed: slot 3",
         {icon(2), "k2i", icon(3)},
         3,
         "1 000 --2 111 sharp"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        takeParts();
        play(c.taps);
        EXPECT_EQ(scene(), c.after) << c.what;
        if (frame(slot(c.axeSlot)) == 1) d->tap(icon(c.axeSlot));
        soundNames();
        for (int blow = 1; blow <= 3; ++blow) {
            d->tap("praguCH33");
            EXPECT_EQ(soundNames(), Sounds{"raiumine"}) << c.what << " blow " << blow;
            EXPECT_EQ(frame("praguCH33"), blow + 1) << c.what;
        }
        EXPECT_TRUE(visible("itCH33_1")) << c.what;
        EXPECT_FALSE(visible(icon(c.axeSlot))) << c.what;
        EXPECT_EQ(scene(), "4 100 --- 111 sharp") << c.what;
    }
}

TEST_F(Woodshed, TheStoneAndTheHatchRefuseWhatIsNotTheirs) {
    // Each case: the taps after both parts are taken, then the tap that must change nothing,
    // play nothing and add no sparkle.
    struct Case {
        const char* what;
        Taps taps;
        const char* tap;
    } cases[] = {
        {"the stone, nothing selected", {}, "k2i"},
        {"the stone, the bare haft selected", {icon(3)}, "k2i"},
        {"the stone, the axe in slot 3 held not selected", {icon(2), icon(3)}, "k2i"},
        {"the stone a second time", {icon(2), "k2i"}, "k2i"},
        {"the hatch, the blunt axe selected in slot 2", {icon(3), icon(2), icon(2)}, "praguCH33"},
        {"the hatch, the blunt axe selected in slot 3", {icon(2), icon(3), icon(3)}, "praguCH33"},
        {"the hatch, the sharpened head alone", {icon(2), "k2i"}, "praguCH33"},
        {"the hatch, the sharpened axe held not selected",
         {icon(3), icon(2), icon(2), "k2i", icon(2)},
         "praguCH33"},
        {"the hatch, the haft selected after the head was sharpened",
         {icon(2), "k2i", icon(2), icon(3)},
         "praguCH33"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        takeParts();
        play(c.taps);
        std::string before = scene();
        size_t sparklesBefore = sparkles();
        soundNames();
        d->tap(c.tap);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(scene(), before) << c.what;
        EXPECT_EQ(sparkles(), sparklesBefore) << c.what;
    }
    // Only the head has a blade: the bare haft is never sharpened, even on the second try.
    host.reset();
    enter();
    takeParts();
    play({icon(3), "k2i", "k2i"});
    EXPECT_FALSE(sharpened());
    EXPECT_EQ(frame("k2i"), 1);
}

TEST_F(Woodshed, APartSelectsOnlyWhileTheOtherIsNotAndTheKeyLeavesThemAlone) {
    enter();
    takeParts();
    // A selected part is unselected by a second press, silently.
    d->tap(icon(2));
    EXPECT_EQ(frame(slot(2)), 2);
    d->tap(icon(2));
    EXPECT_EQ(frame(slot(2)), 1);
    d->tap(icon(3));
    d->tap(icon(3));
    EXPECT_EQ(scene(), "1 000 -11 111 blunt");
    EXPECT_TRUE(soundNames().empty());
    // The key (shown here in the bar beside the parts) selects and unselects without touching
    // the selected part; a part selected beside the key stays with it.
    root().screenObject(icon(1))->setVisible(true);
    d->tap(icon(2));
    d->tap(icon(1));
    EXPECT_EQ(scene(), "1 000 111 221 blunt");
    d->tap(icon(1));
    EXPECT_EQ(scene(), "1 000 111 121 blunt");
    d->tap(icon(2));
    d->tap(icon(1));
    d->tap(icon(3));
    EXPECT_EQ(scene(), "1 000 111 212 blunt");
    EXPECT_TRUE(soundNames().empty());
    // With the key still selected, the head pressed fits the haft onto it.
    d->tap(icon(2));
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_EQ(scene(), "1 000 12- 211 blunt");
}

TEST_F(Woodshed, LeavingThroughTheOptionsPanelAndComingBackStartsTheShedAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        // The axe fitted and sharpened, the hatch chopped twice, the stone still turning.
        takeParts();
        play({icon(3), icon(2), icon(2)});
        d->tap("k2i");
        d->tap("praguCH33");
        d->tap("praguCH33");
        ASSERT_EQ(scene(), "3 000 -2- 121 sharp") << way;
        ASSERT_TRUE(d->get("k2i")["playing"].asBool()) << way;
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 35 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv35");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv35")) << way;
        d->tick(100);
        EXPECT_EQ(scene(), kFresh) << way;
        EXPECT_EQ(frame("k2i"), 1) << way;
        EXPECT_FALSE(d->get("k2i")["playing"].asBool()) << way;
        EXPECT_EQ(frame("levelCH33"), 1) << way;
        EXPECT_EQ(sparkles(), 0u) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << way;
        // One handler each: the new visit plays as the first, each sound once.
        soundNames();
        takeParts();
        play({icon(2), "k2i", icon(3), icon(3), "praguCH33"});
        EXPECT_EQ(soundNames(), (Sounds{"drill", "collectItem", "raiumine"})) << way;
        EXPECT_EQ(scene(), "2 000 --2 112 sharp") << way;
    }
}

TEST_F(Woodshed, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    auto check = [&](const char* name) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        EXPECT_EQ(box.intersected(screen).h, box.h) << name;
    };
    for (const char* name : {"uksCH33", "itCH33_1", "itCH33_2", "itCH33_3", "k2i", "praguCH33"})
        check(name);
    // The card and the block take no presses: the head on the block is what the finger finds.
    auto head = root().screenObject("itCH33_2");
    EXPECT_EQ(d->tapAt(head->x(), head->y() + 20)["target"].asString(), "itCH33_2");
    EXPECT_EQ(d->tapAt(100, 150)["target"].asString(), "room");
}

}  // namespace
}  // namespace kh
