// The game's spine as a player meets it: boot, saved progress, the locked-door gate, the unlock
// check, exits, the lifecycle and damaged stores.
#include <filesystem>

#include "game_test_support.h"
#include "platform/store.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using test::GameFixture;
namespace fs = std::filesystem;

TEST_F(GameFixture, FreshInstallBootsToTheMenuWithDefaults) {
    boot();
    EXPECT_EQ(d->screenIndex(), 1);
    auto st = d->store();
    EXPECT_EQ(st["memory"].get("levelsUnlocked")->asNumber(), 2);
    EXPECT_EQ(st["memory"].get("kasAlgusJubaOlnud")->asNumber(), 0);
    EXPECT_EQ(st["memory"].get("rateBox")->asNumber(), 0);
    // The boot's flush comes before the defaults: storage has none of them yet.
    EXPECT_EQ(st["disk"].size(), 0u);
    auto sounds = d->sounds()["sounds"].asArray();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].get("name")->asString(), "TitleMusic");
    EXPECT_EQ(sounds[0].get("loops")->asNumber(), 1000);
    EXPECT_TRUE(d->ads()["banner"].asBool());
    d->tick();
    EXPECT_TRUE(d->expectScreen("menuScreen"));
    EXPECT_EQ(num("numberOfButtons"), 2);
    EXPECT_FALSE(d->get("optionsBut")["visible"].asBool());
}

// Play from the menu with progress saved at stage 2 (counter 3) and the intro seen.
struct StageTwo : GameFixture {
    void SetUp() override {
        writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=3\nrateBox=0\n");
        boot();
        d->tick();
        d->tap("playPanel.playBut");
        ASSERT_TRUE(d->expectScreen("lefkalv2"));
        soundNames();
    }
    void takeAndSelectKey() {
        d->tap("itCH2_1");
        d->tap("asiCH2_1");
        ASSERT_TRUE(d->expectFrame("pesaCH2_1", 2));
    }
};

TEST_F(StageTwo, LockedDoorSoundsOnceUntilItsSoundHasEnded) {
    d->tap("uksCH2");
    d->tap("uksCH2");
    d->tap("uksCH2");
    EXPECT_EQ(soundNames(), std::vector<std::string>{"uksKinni"});
    EXPECT_EQ(num("gPosition"), 1);
    // A taken item starts another effect; the gate still waits for the locked sound itself.
    d->tap("itCH2_1");
    EXPECT_EQ(soundNames(), std::vector<std::string>{"collectItem"});
    d->tap("uksCH2");
    EXPECT_TRUE(soundNames().empty());
    int ticks = 0;
    while (num("gPosition") == 1 && ticks < 90) d->tick(), ++ticks;
    EXPECT_GT(ticks, 5);  // about half a second to a second of rattling
    EXPECT_LT(ticks, 40);
    d->tap("uksCH2");
    EXPECT_EQ(soundNames(), std::vector<std::string>{"uksKinni"});
}

TEST_F(StageTwo, TheKeyOpensTheDoorAndTheExitSwitchesAtFrameSeventy) {
    EXPECT_EQ(num("kontrollerCH2"), 3);
    EXPECT_EQ(num("numberOfButtons"), 3);  // stage 2 already reached: no raise
    EXPECT_EQ(d->field("hetkePuhastus")["value"].asString(), "puhastusCH2");
    EXPECT_EQ(d->get("mitmesLevel")["text"].asString(), "stage 2");
    takeAndSelectKey();
    d->tap("uksCH2");
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"collectItem", "uksAvaneb"}));
    EXPECT_TRUE(d->expectFrame("levelCH2", 2));
    EXPECT_FALSE(d->get("asiCH2_1")["visible"].asBool());
    EXPECT_TRUE(d->expectFrame("pesaCH2_1", 1));

    d->tap("uksCH2");  // walk through
    EXPECT_EQ(d->get("konteiner.an2")["frame"].asNumber(), 1);
    EXPECT_EQ(d->field("anCH2")["value"].asString(), "animatisoonCH2");
    // The cleanup took the door's handler, so no second exit can start; the exit watcher is
    // the only watcher on the root.
    EXPECT_EQ(d->watchers()["tick"].asNumber(), 1);
    EXPECT_EQ(driver::gameOf(*host).root().screenObject("uksCH2")->listenerCount(EventType::Press),
              0u);
    d->tick(68);
    EXPECT_TRUE(d->expectScreen("lefkalv2"));
    d->tick();
    EXPECT_TRUE(d->expectScreen("lefkalv3"));
    EXPECT_EQ(d->get("konteiner.an2")["frame"].asNumber(), 70);
    // The first entry into stage 3 raised the counter and saved it at once.
    EXPECT_EQ(num("numberOfButtons"), 4);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 4);
    EXPECT_EQ(d->get("mitmesLevel")["text"].asString(), "stage 3");
    // The animation plays out over stage 3 and is removed at its last frame.
    int frames = static_cast<int>(d->get("konteiner.an2")["frames"].asNumber());
    EXPECT_GT(frames, 70);
    d->tick(frames - 71);
    EXPECT_TRUE(d->get("konteiner.an2").ok);
    d->tick();
    EXPECT_FALSE(d->execute("get konteiner.an2")->ok);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), 0);
}

TEST_F(GameFixture, TheUnlockCheckRaisesOnlyOnTheFirstEntry) {
    writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=3\n");
    boot();
    d->tick();
    d->tap("levButton");
    ASSERT_TRUE(d->expectScreen("selectScreen"));
    d->tap("levels.lv2");
    ASSERT_TRUE(d->expectScreen("lefkalv2"));
    EXPECT_EQ(num("numberOfButtons"), 3);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 3);
}

TEST_F(GameFixture, ValuesNotYetFlushedAreWrittenWhenTheGameEnds) {
    boot();
    d->tick();
    d->tap("playPanel.playBut");  // the intro starts: the flag is set without a flush
    EXPECT_EQ(d->store()["disk"].get("kasAlgusJubaOlnud"), nullptr);
    d.reset();
    host.reset();  // the game quits normally
    SavedStore again;
    again.open(dir.path(), "myData");
    EXPECT_EQ(again.getInt("kasAlgusJubaOlnud"), 1);
    EXPECT_EQ(again.getInt("levelsUnlocked"), 2);
}

TEST(GateChannel, AStoppedLockedSoundFreesTheGate) {
    headless::TempDir dir;
    game::Game g({dir.path(), "x86_64"}, [](Runtime& rt) { return headless::attachMixer(rt); });
    g.start();
    g.runtime().tick();
    auto& root = g.root();
    root.lockedDoorSound();
    ASSERT_EQ(root.gPosition, 1);
    // Several rooms stop "the effect last started"; here that is the locked sound.
    root.myFXChan->stop();
    g.runtime().tick();
    EXPECT_EQ(root.gPosition, 0);
    root.lockedDoorSound();
    EXPECT_EQ(root.gPosition, 1);
    EXPECT_EQ(root.myFXChan->soundName(), "uksKinni");
}

TEST_F(GameFixture, LifecycleIsHandledOnArmOnly) {
    boot("ARM");
    d->tick();
    d->deactivate();
    EXPECT_FALSE(flag("soundOn"));
    EXPECT_FALSE(flag("FXOn"));
    EXPECT_EQ(num("myTransform"), 0);
    EXPECT_EQ(d->runtime().tickRate(), 1);
    d->ads();
    d->activate();
    EXPECT_TRUE(flag("soundOn"));
    EXPECT_TRUE(flag("FXOn"));
    EXPECT_EQ(num("myFXTransform"), 1);
    EXPECT_EQ(d->runtime().tickRate(), 30);
    EXPECT_EQ(d->ads()["interstitials"].asNumber(), 1);
    EXPECT_EQ(d->get("valikud.mySoundButton")["frame"].asNumber(), 1);

    host.reset();
    boot("x86_64");
    d->tick();
    d->deactivate();
    EXPECT_TRUE(flag("soundOn"));
    EXPECT_EQ(d->runtime().tickRate(), 30);
    d->activate();
    EXPECT_EQ(d->ads()["interstitials"].asNumber(), 0);
    EXPECT_FALSE(d->keyBack()["handled"].asBool());
}

TEST_F(GameFixture, DamagedStoresBootWithDefaultsAndAreKeptAside) {
    struct Case {
        const char* text;
        double counter;  // what the menu then holds
    } cases[] = {
        {"levelsUnlocked=99\nkasAlgusJubaOlnud=1\n", 2},
        {"levelsUnlocked=1\n", 2},
        {"levelsUnlocked=three\n", 2},
        {"levelsUnlocked=7.5\n", 2},
        {"\x01\x02 garbage\nlevelsUnlocked=9\n", 9},  // the readable line is kept
        {"kasAlgusJubaOlnud=5\nlevelsUnlocked=12\n", 12},
    };
    for (auto& c : cases) {
        host.reset();
        for (auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        writeStore(c.text);
        boot();
        d->tick();
        EXPECT_TRUE(d->expectScreen("menuScreen")) << c.text;
        EXPECT_EQ(num("numberOfButtons"), c.counter) << c.text;
        EXPECT_TRUE(fs::exists(fs::path(dir.path()) / "myData.damaged")) << c.text;
        // Play goes to a stage that exists.
        d->tap("playPanel.playBut");
        d->tick(100);
        EXPECT_EQ(d->screenLabel().rfind("lefkalv", 0), 0u) << c.text << d->screenLabel();
    }
}

}  // namespace
}  // namespace kh
