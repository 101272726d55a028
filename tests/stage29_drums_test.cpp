// Stage 29, the drum room, as a player meets it: the sheet's fourteen notes beaten on the drums
// show the key, which opens the way to stage 30; every tap beats its drum, which rings back to
// rest on its own; a wrong drum throws the taps away without stopping any drum; solved drums take
// no more taps; and the room starts afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "framework/stage.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/29_drums/drums.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;
namespace room = kh::stages::drums;

// The sheet on the music stand, note by note.
const std::vector<std::string> kRhythm = {"pa1", "pa2", "pa2", "pa2", "pa4", "pa5", "pa5",
                                          "pa6", "pa6", "pa7", "pa7", "pa8", "pa8", "pa8"};

struct Drums : test::GameFixture {
    void enter() { enterStage(29, 100); }
    game::StageUnit& unit() { return root().stages().stage(29); }
    bool playing(const std::string& name) { return d->get(name)["playing"].asBool(); }
    std::string entry() { return d->field("meieStringCH21")["value"].asString(); }
    // The first `notes` notes of the sheet, one tick apart.
    void playNotes(size_t notes) {
        for (size_t i = 0; i < notes; ++i) {
            d->tap(kRhythm[i]);
            d->tick();
        }
    }
    bool allAtRest() {
        bool rest = true;
        for (int k = 1; k <= room::kDrums; ++k)
            rest = rest && frame(room::drumName(k)) == room::kRest && !playing(room::drumName(k));
        return rest;
    }
    void expectInitialScene(const std::string& why) {
        EXPECT_TRUE(allAtRest()) << why;
        EXPECT_EQ(entry(), "") << why;
        for (int k = 1; k <= room::kDrums; ++k)
            EXPECT_TRUE(d->get(room::drumName(k))["pointer"].asBool()) << why << " " << k;
        EXPECT_FALSE(visible("itCH21_1")) << why;
        EXPECT_FALSE(visible("asiCH21_1")) << why;
        EXPECT_EQ(frame("pesaCH21_1"), 1) << why;
        EXPECT_EQ(frame("levelCH21"), 1) << why;
    }
};

TEST_F(Drums, TheSheetsRhythmBeatenOnTheDrumsShowsTheKeyThatOpensTheWayToStageThirty) {
    enter();
    expectInitialScene("entry");
    std::string expected;
    for (size_t i = 0; i < kRhythm.size(); ++i) {
        const std::string& drum = kRhythm[i];
        bool last = i + 1 == kRhythm.size();
        d->tap(drum);
        EXPECT_EQ(soundNames(), last ? (Sounds{"drum", "poss"}) : Sounds{"drum"}) << i;
        expected += drum;
        EXPECT_EQ(entry(), expected) << i;
        EXPECT_EQ(visible("itCH21_1"), last) << i;
        // The tap beats the drum: it plays on from where it was.
        EXPECT_TRUE(playing(drum)) << i;
        d->tick();
        EXPECT_GT(frame(drum), room::kRest) << i;
    }
    // Solved: the drums take no more taps, yet hold nothing that would take one for them.
    for (int k = 1; k <= room::kDrums; ++k) {
        const std::string drum = room::drumName(k);
        EXPECT_FALSE(d->get(drum)["pointer"].asBool()) << k;
        EXPECT_TRUE(root().screenObject(drum)->childrenPointerEnabled()) << k;
        EXPECT_EQ(root().screenObject(drum)->numChildren(), 0u) << k;
        EXPECT_FALSE(d->execute("tap " + drum)->ok) << k;
    }
    EXPECT_TRUE(soundNames().empty());
    // The last beats ring out and every drum comes back to rest.
    d->tick(room::kBeatFrames);
    EXPECT_TRUE(allAtRest());

    d->tap("itCH21_1");
    d->tap("asiCH21_1");
    d->tap("uksCH21");
    EXPECT_EQ(frame("levelCH21"), 2);
    EXPECT_FALSE(visible("asiCH21_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH21");
    EXPECT_EQ(tickUntilScreen("lefkalv30", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 31);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 31);
    EXPECT_EQ(unit().attachedCount(), 0u);
}

TEST_F(Drums, AWrongDrumThrowsTheTapsAwayButEveryDrumRingsOn) {
    // Each case: the first `right` notes of the sheet, then a drum the sheet does not ask for.
    struct Case {
        const char* what;
        size_t right;
        const char* wrong;
    } cases[] = {
        {"the floor tom, which the sheet never asks for", 0, "pa3"},
        {"a fourth snare", 4, "pa2"},
        {"the bongos after only two snares", 3, "pa4"},
        {"the bass drum again: it does not begin a new run", 2, "pa1"},
        {"the kettle drum instead of the last djembe", 13, "pa7"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        playNotes(c.right);
        soundNames();
        d->tap(c.wrong);
        EXPECT_EQ(soundNames(), (Sounds{"drum", "negative"})) << c.what;
        EXPECT_EQ(entry(), "") << c.what;
        EXPECT_FALSE(visible("itCH21_1")) << c.what;
        // Nothing is put back to rest: the wrong drum beats, and so does the one before it.
        EXPECT_TRUE(playing(c.wrong)) << c.what;
        if (c.right > 0) {
            EXPECT_TRUE(playing(kRhythm[c.right - 1])) << c.what;
        }
        // Going on where the run broke off is wrong too: the sheet starts again from its first
        // note, and the wrong tap is not that note.
        if (c.right > 0 && c.right < kRhythm.size()) {
            d->tap(kRhythm[c.right]);
            EXPECT_EQ(soundNames(), (Sounds{"drum", "negative"})) << c.what;
        }
        playNotes(kRhythm.size());
        EXPECT_TRUE(visible("itCH21_1")) << c.what;
    }
}

TEST_F(Drums, ADrumTappedMidBeatBeatsOnAndComesBackToRest) {
    enter();
    d->tap("pa2");
    d->tick(4);
    int mid = frame("pa2");
    EXPECT_GT(mid, room::kRest);
    d->tap("pa2");
    d->tap("pa2");
    EXPECT_EQ(entry(), "");  // two snares first is not the sheet's start
    d->tick();
    EXPECT_EQ(frame("pa2"), mid + 1);  // played on, not started again
    d->tick(room::kBeatFrames);
    EXPECT_TRUE(allAtRest());
}

TEST_F(Drums, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* what;
        size_t notes;     // notes of the sheet played before leaving
        bool takeKey;     // and the key taken and selected
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {
        {"halfway through the rhythm, drums still ringing, by the menu", 7, false, "valikud.goTo"},
        {"solved with the key selected, by the stage select", kRhythm.size(), true,
         "valikud.levInside"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        playNotes(c.notes);
        if (c.takeKey) {
            d->tap("itCH21_1");
            d->tap("asiCH21_1");
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(unit().attachedCount(), 0u) << c.what;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 29 is on the select's second page
            d->tap("levels.lv29");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv29")) << c.what;
        expectInitialScene(c.what);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.what;
        EXPECT_EQ(root().screenObject("kogumCH21")->numChildren(), 0u) << c.what;
        // The first note of the new visit begins a new run, not the old one's.
        d->tap("pa1");
        EXPECT_EQ(entry(), "pa1") << c.what;
        d->tick();
        for (size_t i = 1; i < kRhythm.size(); ++i) d->tap(kRhythm[i]);
        EXPECT_TRUE(visible("itCH21_1")) << c.what;
    }
}

TEST_F(Drums, EveryTapTargetIsFingerSizedClearOfTheFixedPlacesAndOfEachOther) {
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    const Rect options{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                       L::kOptionsSize, L::kOptionsSize};
    std::vector<std::string> names = {"uksCH21", "itCH21_1"};
    for (int k = 1; k <= room::kDrums; ++k) names.push_back(room::drumName(k));
    std::vector<Rect> drums;
    for (auto& name : names) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        // Every frame of a drum's beat keeps the same target.
        for (int f = 1; f <= (name.rfind("pa", 0) == 0 ? room::kBeatFrames : 1); ++f) {
            if (name.rfind("pa", 0) == 0) std::static_pointer_cast<Clip>(o)->showFrame(f);
            Rect box = o->worldMatrix().applyToRect(o->selfBounds());
            EXPECT_GE(box.w, L::kMinTap) << name << " " << f;
            EXPECT_GE(box.h, L::kMinTap) << name << " " << f;
            EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
            EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
            EXPECT_TRUE(box.intersected(L::kCaptionPlate).empty()) << name;
            EXPECT_TRUE(box.intersected(options).empty()) << name;
            EXPECT_EQ(box.intersected(screen).w, box.w) << name;
            if (name.rfind("pa", 0) == 0 && f == 1) drums.push_back(box);
        }
    }
    // Each drum's own target: no finger lands on two drums.
    for (size_t i = 0; i < drums.size(); ++i)
        for (size_t j = i + 1; j < drums.size(); ++j)
            EXPECT_TRUE(drums[i].intersected(drums[j]).empty()) << i + 1 << " and " << j + 1;
}

}  // namespace
}  // namespace kh
