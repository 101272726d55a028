// The main menu, the intro, the options panel and the Back key, as a player uses them.
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using test::GameFixture;

struct Menu : GameFixture {
    void start(const std::string& store, const std::string& arch = "x86_64") {
        if (!store.empty()) writeStore(store);
        boot(arch);
        d->tick();
        ASSERT_TRUE(d->expectScreen("menuScreen"));
        soundNames();
    }
};

TEST_F(Menu, FirstPlayRunsTheIntroIntoStageOneAndASecondPlayGoesAtOnce) {
    start("");
    d->tap("playPanel.playBut");
    EXPECT_EQ(soundNames(), std::vector<std::string>{"selectah"});
    EXPECT_TRUE(d->get("videoKlipp")["playing"].asBool());
    // The menu's other buttons lie hidden under the intro and take no presses meanwhile.
    EXPECT_FALSE(d->execute("tap levButton")->ok);
    EXPECT_FALSE(d->execute("tap optButton")->ok);
    EXPECT_EQ(d->get("valikud")["y"].asNumber(), -160);
    // Set in memory only: storage learns it with the next flush.
    EXPECT_EQ(d->store()["memory"].get("kasAlgusJubaOlnud")->asNumber(), 1);
    EXPECT_EQ(d->store()["disk"].get("kasAlgusJubaOlnud"), nullptr);
    EXPECT_EQ(tickUntilScreen("lefkalv1", 200), 91);  // frame 2 to frame 93
    EXPECT_TRUE(d->get("optionsBut")["visible"].asBool());
    // Stage 1's first entry raises nothing; the flag reaches storage with the first raise.
    EXPECT_EQ(d->store()["disk"].get("kasAlgusJubaOlnud"), nullptr);

    host.reset();
    start("kasAlgusJubaOlnud=0\nlevelsUnlocked=5\n");
    d->tap("playPanel.playBut");
    d->tick(10);
    d->tap("playPanel.playBut");  // during the intro: the saved flag is already 1
    EXPECT_TRUE(d->expectScreen("lefkalv4"));
    d->tick(100);
    EXPECT_TRUE(d->expectScreen("lefkalv4"));  // the intro's watcher went with the menu
}

TEST_F(Menu, PlayEntersTheHighestStageReached) {
    start("kasAlgusJubaOlnud=1\nlevelsUnlocked=61\n");
    d->tap("playPanel.playBut");
    EXPECT_TRUE(d->expectScreen("lefkalv60"));
    EXPECT_EQ(num("numberOfButtons"), 61);
}

TEST_F(Menu, TogglesSwitchMusicAndEffectsApart) {
    start("kasAlgusJubaOlnud=1\nlevelsUnlocked=3\n");
    d->tap("optButton");
    EXPECT_EQ(d->get("valikud")["y"].asNumber(), 263);
    EXPECT_EQ(d->get("valikud")["x"].asNumber(), 260);
    soundNames();
    auto& g = root();

    d->tap("valikud.mySoundButton");  // music off, effects untouched
    EXPECT_FALSE(flag("soundOn"));
    EXPECT_EQ(g.myChannel->volume(), 0);
    EXPECT_EQ(d->get("valikud.mySoundButton")["frame"].asNumber(), 2);
    EXPECT_EQ(d->get("valikud.mySoundButton")["alpha"].asNumber(), 0.5);
    EXPECT_TRUE(flag("FXOn"));

    d->tap("valikud.mySoundFX");  // effects off: the click is cut off at once
    auto click = d->sounds()["sounds"].asArray();
    ASSERT_EQ(click.size(), 2u);
    EXPECT_EQ(click[1].get("name")->asString(), "selectah");
    EXPECT_EQ(g.myFXChan->soundName(), "selectah");
    EXPECT_EQ(g.myFXChan->volume(), 0);
    EXPECT_EQ(g.myChannel->volume(), 0);

    d->tap("valikud.mySoundFX");  // effects on: the click starts silent, then is heard
    auto on = d->sounds()["sounds"].asArray();
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on[0].get("volume")->asNumber(), 0);
    EXPECT_EQ(g.myFXChan->volume(), 1);
    EXPECT_TRUE(flag("FXOn"));

    d->tap("valikud.mySoundButton");
    EXPECT_EQ(g.myChannel->volume(), 1);
    EXPECT_EQ(d->get("valikud.mySoundButton")["frame"].asNumber(), 1);
}

TEST_F(Menu, HelpInBothModesAndClosingThePanelKeepsIt) {
    start("kasAlgusJubaOlnud=1\nlevelsUnlocked=3\n");
    d->tap("optButton");
    d->tap("valikud.howTo");
    EXPECT_TRUE(d->expectVisible("valikud.boxOfHelp", true));
    EXPECT_TRUE(d->expectVisible("valikud.uusGoTo", false));
    d->tap("valikud.backster");
    EXPECT_TRUE(d->expectVisible("valikud.boxOfHelp", false));
    EXPECT_TRUE(d->expectVisible("valikud.uusGoTo", true));
    d->tap("valikud.uusGoTo");  // menu mode closed
    EXPECT_EQ(d->get("valikud")["y"].asNumber(), -160);
    EXPECT_EQ(d->get("valikud")["x"].asNumber(), 397);
    EXPECT_TRUE(d->expectVisible("playPanel", true));

    d->tap("playPanel.playBut");
    ASSERT_TRUE(d->expectScreen("lefkalv2"));
    d->tap("optionsBut");
    EXPECT_TRUE(d->expectVisible("valikud.klose", true));
    EXPECT_TRUE(d->expectVisible("valikud.goTo", true));
    d->tap("valikud.howTo");
    EXPECT_TRUE(d->expectVisible("valikud.goTo", false));
    EXPECT_TRUE(d->expectVisible("valikud.klose", true));
    d->tap("valikud.klose");  // closed while the help is shown
    EXPECT_EQ(d->get("valikud")["y"].asNumber(), -160);
    d->tap("optionsBut");  // opens again in the help
    EXPECT_TRUE(d->expectVisible("valikud.boxOfHelp", true));
    d->tap("valikud.backster");
    EXPECT_TRUE(d->expectVisible("valikud.goTo", true));
}

TEST_F(Menu, BackKeyOnAStageTheSelectAndTheMenu) {
    start("kasAlgusJubaOlnud=1\nlevelsUnlocked=3\n", "ARM");
    EXPECT_FALSE(d->keyBack()["handled"].asBool());  // the menu leaves Back to the platform
    d->tap("levButton");
    ASSERT_TRUE(d->expectScreen("selectScreen"));
    EXPECT_TRUE(d->keyBack()["handled"].asBool());
    EXPECT_TRUE(d->expectScreen("menuScreen"));
    d->tap("playPanel.playBut");
    ASSERT_TRUE(d->expectScreen("lefkalv2"));
    EXPECT_TRUE(d->keyBack()["handled"].asBool());
    EXPECT_EQ(d->get("valikud")["y"].asNumber(), 263);
    EXPECT_TRUE(d->keyBack()["handled"].asBool());
    EXPECT_EQ(d->get("valikud")["y"].asNumber(), -160);
}

TEST_F(Menu, LeavingAStageThroughThePanelRunsItsCleanup) {
    start("kasAlgusJubaOlnud=1\nlevelsUnlocked=61\n");
    d->tap("playPanel.playBut");
    auto before = d->watchers();
    ASSERT_TRUE(d->expectScreen("lefkalv60"));
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_FALSE(d->get("optionsBut")["visible"].asBool());
        EXPECT_EQ(d->get("valikud")["y"].asNumber(), -160);
        auto w = d->watchers();
        for (const char* kind : {"tick", "press", "release", "move", "touch", "accelerometer"})
            EXPECT_EQ(w[kind].asNumber(), 0) << way << " " << kind;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            EXPECT_TRUE(d->expectScreen("selectScreen"));
        }
    }
}

}  // namespace
}  // namespace kh
