// The first four rooms as a player meets them: each solution from entry to the next screen, the
// taps that must do nothing, the sparkle of the key from the mouse hole, the pail that fills once,
// and every room starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct FirstRooms : test::GameFixture {
    // Boots with the intro seen and `counter` saved, and plays on from the menu into the
    // highest stage reached.
    void enterFromMenu(int counter) {
        writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=" + std::to_string(counter) + "\n");
        boot();
        d->tick();
        d->tap("playPanel.playBut");
        ASSERT_TRUE(d->expectScreen("lefkalv" + std::to_string(counter - 1)));
        soundNames();
    }
    bool tapFails(const std::string& name) { return !d->execute("tap " + name)->ok; }

    // The door has been opened: walking through switches to `label` on the exit animation's
    // frame 70, the first entry is saved at once, and the animation is gone by its last frame.
    void walkThrough(const std::string& door, const std::string& label, int counter) {
        d->tap(door);
        EXPECT_EQ(tickUntilScreen(label, 100), 69) << label;
        EXPECT_EQ(num("numberOfButtons"), counter) << label;
        EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), counter) << label;
        EXPECT_EQ(d->get("mitmesLevel")["text"].asString(),
                  "stage " + label.substr(std::string("lefkalv").size()));
        for (int i = 0; i < 40 && root().konteiner->numChildren() > 0; ++i) d->tick();
        EXPECT_EQ(root().konteiner->numChildren(), 0u) << label;
        soundNames();
    }
};

TEST_F(FirstRooms, TheFourSolutionsPlayFromStageOneIntoStageFive) {
    // A fresh install: the first Play runs the intro into stage 1, which raises nothing.
    boot();
    d->tick();
    d->tap("playPanel.playBut");
    ASSERT_GT(tickUntilScreen("lefkalv1", 200), 0);
    EXPECT_EQ(num("numberOfButtons"), 2);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked"), nullptr);
    soundNames();

    // Stage 1: close the card, the door opens without a key, walk through.
    d->tap("closeCH1");
    d->tap("uksCH1");
    EXPECT_EQ(frame("levelCH1"), 2);
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    walkThrough("uksCH1", "lefkalv2", 3);

    // Stage 2: take the key from the floor, select it, open the door.
    d->tap("itCH2_1");
    d->tap("asiCH2_1");
    d->tap("uksCH2");
    EXPECT_EQ(frame("levelCH2"), 2);
    EXPECT_FALSE(visible("asiCH2_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    walkThrough("uksCH2", "lefkalv3", 4);

    // Stage 3: the cheese lures the key out of the mouse hole.
    d->tap("itCH3_2");
    d->tap("asiCH3_2");
    d->tap("hiireAuk");
    d->tap("asiCH3_1");
    d->tap("uksCH3");
    EXPECT_EQ(frame("levelCH3"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "magneto", "uksAvaneb"}));
    walkThrough("uksCH3", "lefkalv4", 5);

    // Stage 4: fill the pail at the pump, put the fire out, take the key from the ashes.
    d->tap("itCH5_2");
    d->tap("asiCH5_2");
    d->tap("bucket");
    int ticks = 0;
    while (frame("asiCH5_2") != 2 && ticks < 120) d->tick(), ++ticks;
    EXPECT_EQ(ticks, 58);  // the pump plays on from frame 2 to its last, frame 60
    d->tap("asiCH5_2");
    d->tap("fireplace");
    EXPECT_EQ(frame("fireplace"), 2);
    d->tap("itCH5_1");
    d->tap("asiCH5_1");
    d->tap("uksCH5");
    EXPECT_EQ(frame("levelCH5"), 2);
    EXPECT_EQ(soundNames(),
              (Sounds{"collectItem", "voolab", "kustuta", "collectItem", "uksAvaneb"}));
    walkThrough("uksCH5", "lefkalv5", 6);
}

TEST_F(FirstRooms, StageOneShowsItsCardOnEveryEntryAndClosingItIsSilent) {
    enterFromMenu(2);
    for (int entry = 1; entry <= 2; ++entry) {
        EXPECT_TRUE(visible("tutCH1")) << entry;
        EXPECT_TRUE(visible("closeCH1")) << entry;
        // The card covers the room: the door cannot be reached while it is up.
        EXPECT_TRUE(tapFails("uksCH1")) << entry;
        d->tapAt(600, 240);
        EXPECT_EQ(frame("levelCH1"), 1) << entry;
        d->tap("closeCH1");
        EXPECT_FALSE(visible("tutCH1"));
        EXPECT_FALSE(visible("closeCH1"));
        EXPECT_TRUE(soundNames().empty()) << entry;
        EXPECT_FALSE(root().screenObject("closeCH1")->hasListener(EventType::Press, "ignarCH1"));
        // Back to the menu and in again.
        d->tap("optionsBut");
        d->tap("valikud.goTo");
        d->tap("playPanel.playBut");
        ASSERT_TRUE(d->expectScreen("lefkalv1"));
        soundNames();
    }
}

TEST_F(FirstRooms, StageTwoLocksTheDoorSoundOnceUnderQuickTaps) {
    // Whether the key is still on the floor or held but not selected, the closed door rattles
    // once and stays silent until that sound has ended.
    for (bool holding : {false, true}) {
        host.reset();
        enterFromMenu(3);
        if (holding) d->tap("itCH2_1");
        soundNames();
        for (int i = 0; i < 4; ++i) d->tap("uksCH2");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << holding;
        EXPECT_EQ(frame("levelCH2"), 1);
        int ticks = 0;
        while (num("gPosition") == 1 && ticks < 90) d->tick(), ++ticks;
        d->tap("uksCH2");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << holding;
    }
}

TEST_F(FirstRooms, StageThreesMouseHoleWantsTheCheeseAndSparklesAtSlotOne) {
    enterFromMenu(4);
    auto kogum = root().screenObject("kogumCH3");
    auto slot1 = root().screenObject("pesaCH3_1");
    auto slot2 = root().screenObject("pesaCH3_2");
    ASSERT_TRUE(kogum && slot1 && slot2);
    // Nothing taken, then the cheese held but not selected: the hole does nothing.
    for (bool held : {false, true}) {
        if (held) {
            d->tap("itCH3_2");
            soundNames();
        }
        size_t sparkles = kogum->numChildren();
        d->tap("hiireAuk");
        EXPECT_TRUE(soundNames().empty()) << held;
        EXPECT_FALSE(visible("asiCH3_1")) << held;
        EXPECT_EQ(visible("asiCH3_2"), held);
        EXPECT_EQ(kogum->numChildren(), sparkles) << held;
    }
    // The cheese's own sparkle stood at slot 2.
    ASSERT_EQ(kogum->numChildren(), 1u);
    EXPECT_EQ(kogum->childAt(0)->x(), slot2->x());

    EXPECT_TRUE(visible("hiireAuk.key"));
    d->tap("asiCH3_2");
    d->tap("hiireAuk");
    EXPECT_EQ(soundNames(), Sounds{"magneto"});
    EXPECT_TRUE(visible("asiCH3_1"));
    EXPECT_FALSE(visible("hiireAuk.key"));  // it left the hole for the bar
    EXPECT_FALSE(visible("asiCH3_2"));
    EXPECT_EQ(frame("pesaCH3_2"), 1);
    EXPECT_EQ(frame("pesaCH3_1"), 1);
    // The key's sparkle is the newest one, in the sparkle container, at slot 1, not at slot 2.
    EXPECT_EQ(d->field("effektne")["value"].asString(), "siuh");
    ASSERT_EQ(kogum->numChildren(), 2u);
    EXPECT_EQ(root().effektne, kogum->childAt(1));
    EXPECT_EQ(root().effektne->x(), slot1->x());
    EXPECT_EQ(root().effektne->y(), slot1->y());
    EXPECT_NE(root().effektne->x(), slot2->x());
    // With the cheese gone the hole is quiet again.
    d->tap("hiireAuk");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(kogum->numChildren(), 2u);
}

TEST_F(FirstRooms, StageFourIgnoresTheWrongTaps) {
    // Each case: what is set up first, then one tap that must change nothing.
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        const char* tap;
    } cases[] = {
        {"pump, nothing selected", {}, "bucket"},
        {"fire, nothing selected", {}, "fireplace"},
        {"pump, pail held not selected", {"itCH5_2"}, "bucket"},
        {"fire, the empty pail selected", {"itCH5_2", "asiCH5_2"}, "fireplace"},
    };
    for (auto& c : cases) {
        host.reset();
        enterFromMenu(5);
        for (auto& t : c.setup) d->tap(t);
        soundNames();
        d->tap(c.tap);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(frame("bucket"), 1) << c.what;
        EXPECT_FALSE(d->get("bucket")["playing"].asBool()) << c.what;
        EXPECT_EQ(frame("fireplace"), 1) << c.what;
        EXPECT_FALSE(visible("itCH5_1")) << c.what;
        EXPECT_EQ(frame("asiCH5_2"), 1) << c.what;
    }
}

TEST_F(FirstRooms, StageFoursPailFillsOnceAndItsIconWaitsWhileItFills) {
    enterFromMenu(5);
    d->tap("itCH5_2");
    d->tap("asiCH5_2");
    double watchersBefore = d->watchers()["tick"].asNumber();
    d->tap("bucket");
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "voolab"}));
    EXPECT_TRUE(d->get("bucket")["playing"].asBool());
    d->tap("bucket");  // the pump is used once
    EXPECT_TRUE(soundNames().empty());

    // While it fills, the icon takes no press: a finger on slot 2 leaves it selected.
    d->tick(10);
    EXPECT_FALSE(d->get("asiCH5_2")["pointer"].asBool());
    d->tapAt(110, 437);
    EXPECT_EQ(frame("pesaCH5_2"), 2);
    EXPECT_EQ(frame("asiCH5_2"), 1);
    d->tap("fireplace");  // not full yet
    EXPECT_EQ(frame("fireplace"), 1);
    EXPECT_TRUE(soundNames().empty());

    // The fill ends on the pump's last frame: the pail full in the bar, unselected, pressable.
    while (frame("bucket") != 60) d->tick();
    EXPECT_EQ(frame("asiCH5_2"), 2);
    EXPECT_EQ(frame("pesaCH5_2"), 1);
    EXPECT_TRUE(d->get("asiCH5_2")["pointer"].asBool());
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchersBefore - 1);  // ufo detached itself
    d->tick(30);
    EXPECT_EQ(frame("bucket"), 60);  // it stays on its last frame

    // The full pail selected: the pump still does nothing, the fire goes out.
    d->tap("asiCH5_2");
    d->tap("bucket");
    EXPECT_TRUE(soundNames().empty());
    d->tap("fireplace");
    EXPECT_EQ(soundNames(), Sounds{"kustuta"});
    EXPECT_EQ(frame("fireplace"), 2);
    EXPECT_TRUE(visible("itCH5_1"));
    EXPECT_FALSE(visible("asiCH5_2"));
    EXPECT_EQ(frame("pesaCH5_2"), 1);
}

TEST_F(FirstRooms, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        int stage;
        const char* ch;                  // the suffix of its names
        std::vector<std::string> moves;  // progress made before leaving
        const char* way;                 // valikud.goTo (menu) or valikud.levInside (select)
        // The initial scene: objects and whether they are shown, frames of the clips.
        std::vector<std::pair<std::string, bool>> shown;
        std::vector<std::pair<std::string, int>> frames;
    } cases[] = {
        {1,
         "CH1",
         {"closeCH1", "uksCH1"},
         "valikud.goTo",
         {{"tutCH1", true}, {"closeCH1", true}},
         {{"levelCH1", 1}}},
        {2,
         "CH2",
         {"itCH2_1", "asiCH2_1"},
         "valikud.levInside",
         {{"itCH2_1", true}, {"asiCH2_1", false}},
         {{"pesaCH2_1", 1}, {"levelCH2", 1}}},
        {3,
         "CH3",
         {"itCH3_2", "asiCH3_2", "hiireAuk", "asiCH3_1"},
         "valikud.goTo",
         {{"itCH3_2", true}, {"asiCH3_1", false}, {"asiCH3_2", false}},
         {{"pesaCH3_1", 1}, {"pesaCH3_2", 1}}},
        // Left while the pail fills: its watcher must go with the visit.
        {4,
         "CH5",
         {"itCH5_2", "asiCH5_2", "bucket"},
         "valikud.levInside",
         {{"itCH5_2", true}, {"itCH5_1", false}, {"asiCH5_1", false}, {"asiCH5_2", false}},
         {{"bucket", 1}, {"fireplace", 1}, {"asiCH5_2", 1}, {"pesaCH5_2", 1}}},
    };
    for (auto& c : cases) {
        std::string label = "lefkalv" + std::to_string(c.stage);
        host.reset();
        enterFromMenu(c.stage + 1);
        auto watchers = d->watchers();
        for (auto& m : c.moves) d->tap(m);
        d->tick(5);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << label;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv" + std::to_string(c.stage));
        ASSERT_TRUE(d->expectScreen(label));
        for (auto& [name, shown] : c.shown) EXPECT_EQ(visible(name), shown) << label << " " << name;
        for (auto& [name, f] : c.frames) EXPECT_EQ(frame(name), f) << label << " " << name;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(frame("pesa" + std::string(c.ch) + "_" + std::to_string(k)), 1) << label;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << label;
        EXPECT_EQ(root().screenObject("kogum" + std::string(c.ch))->numChildren(), 0u) << label;
        if (c.stage == 4) {
            EXPECT_TRUE(d->get("asiCH5_2")["pointer"].asBool());
            EXPECT_FALSE(d->get("bucket")["playing"].asBool());
            d->tick(80);
            EXPECT_EQ(frame("asiCH5_2"), 1);  // no watcher of the old visit fills the new pail
        }
    }
}

TEST_F(FirstRooms, EveryTapTargetIsFingerSizedAndClearOfTheBanner) {
    namespace L = kh::art::layout;
    struct Case {
        int stage;
        std::vector<std::string> targets;
    } cases[] = {
        {1, {"uksCH1", "closeCH1"}},
        {2, {"uksCH2", "itCH2_1"}},
        {3, {"uksCH3", "itCH3_2", "hiireAuk"}},
        {4, {"uksCH5", "itCH5_1", "itCH5_2", "bucket", "fireplace"}},
    };
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (auto& c : cases) {
        host.reset();
        enterFromMenu(c.stage + 1);
        for (auto& name : c.targets) {
            auto o = root().screenObject(name);
            ASSERT_TRUE(o) << name;
            // What takes the presses, on screen, whether or not it is shown yet.
            Rect box = o->worldMatrix().applyToRect(o->selfBounds());
            EXPECT_GE(box.w, L::kMinTap) << name;
            EXPECT_GE(box.h, L::kMinTap) << name;
            EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
            EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
            EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        }
    }
}

}  // namespace
}  // namespace kh
