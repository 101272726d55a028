// Stage 25, the reading room: the magnifier, the battery and the coin given to the three readers
// who hold out a hand for them, and the music switched off for the lady who covers her ears, in
// any order; the key on the table then opens the door into stage 26. The music already off on
// entry, the app sent to the background, the magnifier at the door, the sparkles over the bar,
// and a fresh room after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct ReadingRoom : test::GameFixture {
    // Boots into stage 25 from the menu; with `musicOff` the music is switched off in the
    // menu's options panel first. The game follows the app's lifecycle on a phone's ARM.
    void enter(bool musicOff = false, const std::string& arch = "x86_64") {
        writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=26\n");
        boot(arch);
        d->tick();
        if (musicOff) {
            d->tap("optButton");
            d->tap("valikud.mySoundButton");
            d->tap("valikud.uusGoTo");
            ASSERT_FALSE(flag("soundOn"));
        }
        d->tap("playPanel.playBut");
        ASSERT_TRUE(d->expectScreen("lefkalv25"));
        soundNames();
    }
    void play(const std::vector<std::string>& taps) {
        for (auto& t : taps) d->tap(t);
    }
    // The options panel's music switch, from the stage; the panel is closed again.
    void toggleMusic() {
        d->tap("optionsBut");
        d->tap("valikud.mySoundButton");
        d->tap("valikud.klose");
    }
};

// Each reader's wish: the taps that content them.
const std::vector<std::string> kMagnifier = {"itCH26_1_2", "asiCH26_1_2", "inim1"};
const std::vector<std::string> kBattery = {"itCH26_2", "asiCH26_2", "inim2"};
const std::vector<std::string> kCoin = {"itCH26_3", "asiCH26_3", "inim3"};

TEST_F(ReadingRoom, FourContentReadersGiveTheKeyThatOpensTheDoorIntoStageTwentySix) {
    enter();
    d->tick(100);
    soundNames();
    EXPECT_FALSE(visible("itCH26_1"));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(frame("inim" + std::to_string(k)), 1);

    play(kMagnifier);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "poss"}));
    EXPECT_EQ(frame("inim1"), 2);
    EXPECT_EQ(frame("kast"), 2);
    EXPECT_FALSE(visible("asiCH26_1_2"));
    EXPECT_EQ(frame("pesaCH26_1"), 1);
    play(kBattery);
    play(kCoin);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "poss", "collectItem", "poss"}));
    EXPECT_EQ(frame("kast"), 4);

    // The music off in the options panel: the lady is content on the next tick.
    d->tap("optionsBut");
    d->tap("valikud.mySoundButton");
    EXPECT_EQ(frame("inim4"), 1);
    soundNames();
    d->tick();
    EXPECT_EQ(frame("inim4"), 2);
    EXPECT_EQ(frame("kast"), 5);
    EXPECT_TRUE(visible("itCH26_1"));  // the same tick, the music watcher having made the step
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    d->tap("valikud.klose");

    play({"itCH26_1", "asiCH26_1", "uksCH26"});
    EXPECT_EQ(frame("levelCH26"), 2);
    EXPECT_FALSE(visible("asiCH26_1"));
    EXPECT_EQ(frame("pesaCH26_1"), 1);
    EXPECT_EQ(soundNames(), (Sounds{"selectah", "collectItem", "uksAvaneb"}));

    d->tap("uksCH26");
    EXPECT_EQ(tickUntilScreen("lefkalv26", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 27);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 27);
    EXPECT_EQ(d->get("mitmesLevel")["text"].asString(), "stage 26");
    for (int i = 0; i < 40 && root().konteiner->numChildren() > 0; ++i) d->tick();
    EXPECT_EQ(root().konteiner->numChildren(), 0u);
}

TEST_F(ReadingRoom, TheReadersAreContentedInAnyOrderAndTheKeyComesWithTheLast) {
    // Each case: the four wishes in order; "music" is the music switched off from the stage.
    const std::vector<std::vector<std::string>> orders = {
        {"music", "magnifier", "battery", "coin"},
        {"coin", "music", "battery", "magnifier"},
        {"battery", "coin", "magnifier", "music"},
    };
    for (auto& order : orders) {
        host.reset();
        enter();
        d->tick(100);
        int step = 1;
        for (auto& wish : order) {
            bool last = step == 4;
            if (wish == "music") {
                toggleMusic();
                d->tick();
                EXPECT_EQ(frame("inim4"), 2) << wish;
                // The music watcher runs before the key watcher: the key with the same tick.
                EXPECT_EQ(visible("itCH26_1"), last) << wish;
            } else {
                play(wish == "magnifier" ? kMagnifier : wish == "battery" ? kBattery : kCoin);
                EXPECT_FALSE(visible("itCH26_1")) << wish;  // the key watcher sees it next tick
                d->tick();
                EXPECT_EQ(visible("itCH26_1"), last) << wish;
            }
            EXPECT_EQ(frame("kast"), ++step) << wish;
        }
        d->tick(30);
        EXPECT_EQ(frame("kast"), 5);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(frame("inim" + std::to_string(k)), 2) << k;
    }
}

TEST_F(ReadingRoom, MusicAlreadyOffContentsTheLadyOnTheFirstTickAndMusicBackOnChangesNothing) {
    enter(true);
    EXPECT_EQ(frame("inim4"), 1);
    EXPECT_EQ(frame("kast"), 1);
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_EQ(frame("inim4"), 2);
    EXPECT_EQ(frame("kast"), 2);
    toggleMusic();
    ASSERT_TRUE(flag("soundOn"));
    d->tick(30);
    EXPECT_EQ(frame("inim4"), 2);
    EXPECT_EQ(frame("kast"), 2);
    soundNames();
    toggleMusic();  // off once more: she was already content, nothing counts twice
    d->tick(30);
    EXPECT_EQ(frame("kast"), 2);
    for (auto& s : soundNames()) EXPECT_NE(s, "poss");
}

TEST_F(ReadingRoom, SendingTheGameToTheBackgroundContentsTheLady) {
    enter(false, "ARM");
    d->tick(100);
    play(kMagnifier);
    d->deactivate();
    d->tick(30);  // a second in the background: one tick
    EXPECT_EQ(frame("inim4"), 2);
    EXPECT_EQ(frame("kast"), 3);
    d->activate();  // the music comes back on; she stays content
    ASSERT_TRUE(flag("soundOn"));
    d->tick(10);
    EXPECT_EQ(frame("inim4"), 2);
    EXPECT_EQ(frame("kast"), 3);
}

TEST_F(ReadingRoom, TheDoorAnswersOnlyTheKeyInTheSharedSlot) {
    // Each case: what is done first, and whether the closed door rattles. The magnifier
    // selected in slot 1 neither opens it nor rattles it.
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        bool rattles;
    } cases[] = {
        {"nothing held", {}, true},
        {"magnifier held", {"itCH26_1_2"}, true},
        {"magnifier selected", {"itCH26_1_2", "asiCH26_1_2"}, false},
        {"battery selected", {"itCH26_2", "asiCH26_2"}, true},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        d->tick(100);
        play(c.setup);
        bool magnifier = visible("asiCH26_1_2");
        int slot1 = frame("pesaCH26_1");
        soundNames();
        d->tap("uksCH26");
        EXPECT_EQ(soundNames(), c.rattles ? Sounds{"uksKinni"} : Sounds{}) << c.what;
        d->tick(100);
        EXPECT_EQ(frame("levelCH26"), 1) << c.what;
        EXPECT_EQ(visible("asiCH26_1_2"), magnifier) << c.what;
        EXPECT_EQ(frame("pesaCH26_1"), slot1) << c.what;
        EXPECT_EQ(d->screenLabel(), "lefkalv25") << c.what;
    }
}

TEST_F(ReadingRoom, EachReaderTakesOnlyTheItemTheyHoldOutAHandFor) {
    // Each case: what is done first, then the reader tapped, who must stay waiting.
    struct Case {
        std::vector<std::string> setup;
        const char* reader;
    } cases[] = {
        {{}, "inim1"},
        {{"itCH26_1_2"}, "inim1"},  // held but not selected
        {{"itCH26_2", "asiCH26_2"}, "inim1"},
        {{"itCH26_1_2", "asiCH26_1_2"}, "inim2"},
        {{"itCH26_3", "asiCH26_3"}, "inim2"},
        {{"itCH26_2", "asiCH26_2"}, "inim3"},
        {{"itCH26_1_2", "asiCH26_1_2"}, "inim4"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        d->tick(100);
        play(c.setup);
        soundNames();
        std::vector<int> slots;
        for (int k = 1; k <= 3; ++k) slots.push_back(frame("pesaCH26_" + std::to_string(k)));
        d->tap(c.reader);
        EXPECT_TRUE(soundNames().empty()) << c.reader;
        EXPECT_EQ(frame(c.reader), 1) << c.reader;
        EXPECT_EQ(frame("kast"), 1) << c.reader;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(frame("pesaCH26_" + std::to_string(k)), slots[k - 1]) << c.reader;
    }
}

TEST_F(ReadingRoom, SparklesShowOverTheirSlotsTheCoinsOverSlotTwo) {
    enter();
    d->tick(100);
    auto kogum = root().screenObject("kogumCH26");
    ASSERT_TRUE(kogum);
    struct Case {
        std::vector<std::string> taps;
        const char* icon;
        int sparkleSlot, iconSlot;
    } cases[] = {
        {{"itCH26_3"}, "asiCH26_3", 2, 3},
        {{"itCH26_2"}, "asiCH26_2", 2, 2},
        {{"itCH26_1_2"}, "asiCH26_1_2", 1, 1},
        {{"asiCH26_1_2", "inim1", "asiCH26_2", "inim2", "asiCH26_3", "inim3"}, nullptr, 0, 0},
        {{"optionsBut", "valikud.mySoundButton", "valikud.klose"}, nullptr, 0, 0},
        {{"itCH26_1"}, "asiCH26_1", 1, 1},
    };
    for (auto& c : cases) {
        play(c.taps);
        d->tick();
        if (!c.icon) continue;  // the readers are given their items, the key is laid out
        EXPECT_TRUE(visible(c.icon)) << c.icon;
        auto slot = root().screenObject("pesaCH26_" + std::to_string(c.sparkleSlot));
        auto icon = root().screenObject(c.icon);
        auto iconSlot = root().screenObject("pesaCH26_" + std::to_string(c.iconSlot));
        ASSERT_TRUE(root().effektne && slot && icon && iconSlot) << c.icon;
        EXPECT_EQ(root().effektne->parent(), kogum.get()) << c.icon;
        EXPECT_EQ(root().effektne->x(), slot->x()) << c.icon;
        EXPECT_EQ(root().effektne->y(), slot->y()) << c.icon;
        EXPECT_EQ(icon->x(), iconSlot->x()) << c.icon;
    }
    EXPECT_EQ(kogum->numChildren(), 4u);
}

TEST_F(ReadingRoom, TheMagnifierTheBatteryAndTheCoinAreSelectedOneAtATime) {
    enter();
    play({"itCH26_1_2", "itCH26_2", "itCH26_3", "asiCH26_1_2", "asiCH26_3"});
    EXPECT_EQ(frame("pesaCH26_1"), 1);
    EXPECT_EQ(frame("pesaCH26_3"), 2);
    d->tap("asiCH26_2");
    EXPECT_EQ(frame("pesaCH26_2"), 2);
    EXPECT_EQ(frame("pesaCH26_3"), 1);
    d->tap("asiCH26_2");  // tapped again: unselected
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH26_" + std::to_string(k)), 1) << k;
}

TEST_F(ReadingRoom, LeavingThroughTheOptionsPanelAndComingBackStartsAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        d->tick(100);
        auto watchers = d->watchers();
        play(kMagnifier);
        play({"itCH26_2", "asiCH26_2", "itCH26_3"});
        d->tick(5);
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 25 is on the select's second page
            d->tap("levels.lv25");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv25")) << way;
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(frame("inim" + std::to_string(k)), 1) << way;
        EXPECT_EQ(frame("kast"), 1) << way;
        EXPECT_EQ(frame("levelCH26"), 1) << way;
        for (const char* item : {"itCH26_1_2", "itCH26_2", "itCH26_3"})
            EXPECT_TRUE(visible(item)) << way << " " << item;
        EXPECT_FALSE(visible("itCH26_1")) << way;
        for (const char* icon : {"asiCH26_1", "asiCH26_1_2", "asiCH26_2", "asiCH26_3"})
            EXPECT_FALSE(visible(icon)) << way << " " << icon;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH26_" + std::to_string(k)), 1) << way;
        EXPECT_EQ(root().screenObject("kogumCH26")->numChildren(), 0u) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        // The new visit's readers answer once, as on a first entry.
        soundNames();
        play(kMagnifier);
        EXPECT_EQ(soundNames(), (Sounds{"collectItem", "poss"})) << way;
        EXPECT_EQ(frame("kast"), 2) << way;
    }
}

TEST_F(ReadingRoom, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"uksCH26", "inim1", "inim2", "inim3", "inim4", "itCH26_1",
                             "itCH26_1_2", "itCH26_2", "itCH26_3"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
}

}  // namespace
}  // namespace kh
