// Stage 51, the optician's shop: the spectacle frame and its two lenses put together in the bar,
// the spectacles worn to read the eye chart, the six number wheels of the drawer lock set to
// it. The whole room played from entry to stage 52; the lenses fitted in either order; what
// wearing and taking off the spectacles does to the wheels and the chart; a setting that only
// counts once the spectacles are complete; the key coming out while the spectacles are worn
// (they can still be taken off, and the view is never in the way of the key or the door); and
// a fresh shop after leaving through the options panel.
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/51_viewer/viewer.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace S = kh::stages::viewer;

const std::vector<std::string> kWheels = {"kas1", "kas2", "kas3", "kas4", "kas5", "kas6"};

std::string slot(int k) {
    return "pesaCH46_" + std::to_string(k);
}
std::string icon(int k) {
    return "asiCH46_" + std::to_string(k);
}

struct OpticiansShop : test::GameFixture {
    void enter() { enterStage(51, 100); }
    double alpha(const std::string& name) { return d->get(name)["alpha"].asNumber(); }
    double slotX(int k) { return root().screenObject(slot(k))->x(); }
    // Lets a sparkle play out, so that its slot is free to tap.
    void settle() { d->tick(20); }
    void takeAll() {
        for (int k = 2; k <= 4; ++k) d->tap("itCH46_" + std::to_string(k));
        settle();
        soundNames();
    }
    // Lens k (3 or 4) selected, then the frame pressed: the lens is fitted.
    void fit(int k) {
        d->tap(icon(k));
        d->tap(icon(2));
        settle();
    }
    void complete() {
        takeAll();
        fit(4);
        fit(3);
        soundNames();
    }
    void setWheels(const std::vector<int>& faces) {
        for (size_t i = 0; i < kWheels.size(); ++i)
            while (frame(kWheels[i]) != faces[i]) d->tap(kWheels[i]);
    }
    void setChart() { setWheels({1, 2, 6, 4, 3, 5}); }
    std::string wheels() {
        std::string s;
        for (auto& w : kWheels) s += std::to_string(frame(w));
        return s;
    }
    // The spectacles as the scene shows them: worn (the view, the sharp chart, faint wheels)
    // or not, and the frame's slot.
    std::string spectacles() {
        bool worn = visible("prillid");
        EXPECT_EQ(frame("yoys"), worn ? S::kSharp : S::kBlurred);
        for (auto& w : kWheels) EXPECT_DOUBLE_EQ(alpha(w), worn ? 0.1 : 1.0) << w;
        return std::string(worn ? "worn" : "off") + " slot2=" + std::to_string(frame(slot(2)));
    }
};

TEST_F(OpticiansShop, TheSpectaclesReadTheChartTheWheelsOpenTheDrawerAndTheKeyOpensTheDoor) {
    enter();
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(visible(icon(k))) << k;
    EXPECT_FALSE(visible("itCH46_1"));
    for (int k = 2; k <= 4; ++k) EXPECT_TRUE(visible("itCH46_" + std::to_string(k))) << k;
    EXPECT_EQ(wheels(), "111111");
    EXPECT_EQ(spectacles(), "off slot2=1");
    double watchers = d->watchers()["tick"].asNumber();

    // Each part goes to its slot with its sparkle; the second lens sits in slot 1's place.
    for (auto [k, s] : {std::pair{2, 2}, {3, 3}, {4, 1}}) {
        d->tap("itCH46_" + std::to_string(k));
        EXPECT_EQ(soundNames(), Sounds{"collectItem"}) << k;
        EXPECT_FALSE(visible("itCH46_" + std::to_string(k))) << k;
        EXPECT_TRUE(visible(icon(k))) << k;
        EXPECT_EQ(root().effektne->x(), slotX(s)) << k;
        EXPECT_EQ(root().screenObject(icon(k))->x(), slotX(s)) << k;
    }
    settle();
    fit(4);
    fit(3);
    EXPECT_EQ(frame(icon(2)), S::kComplete);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "collectItem"}));

    // Worn, the chart reads sharp; the wheels are set with the spectacles off again.
    d->tap(icon(2));
    EXPECT_EQ(soundNames(), Sounds{"lazz"});
    EXPECT_EQ(spectacles(), "worn slot2=2");
    d->tap(icon(2));
    EXPECT_EQ(soundNames(), Sounds{"lazz"});
    EXPECT_EQ(spectacles(), "off slot2=1");
    setChart();
    EXPECT_EQ(soundNames(), Sounds(15, "puzzleVahetus"));
    // hghg sees the setting on the next tick, not before.
    EXPECT_FALSE(visible("itCH46_1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH46_1"));
    EXPECT_FALSE(visible(icon(2)));
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);
    for (auto& w : kWheels) {
        EXPECT_FALSE(d->get(w)["pointer"].asBool()) << w;
        EXPECT_FALSE(d->get(w)["children"].asBool()) << w;
    }
    auto wheel = root().screenObject("kas3");
    d->tapAt(wheel->x(), wheel->y());
    EXPECT_EQ(wheels(), "126435");
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH46_1");
    settle();
    d->tap(icon(1));
    EXPECT_EQ(frame(slot(1)), 2);
    d->tap("uksCH46");
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    EXPECT_EQ(frame("levelCH46"), 2);
    EXPECT_FALSE(visible(icon(1)));
    d->tap("uksCH46");
    EXPECT_GT(tickUntilScreen("lefkalv52", 100), 0);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 53);
}

TEST_F(OpticiansShop, TheLensesFitInEitherOrderAndTheFrameOtherwiseOnlySelects) {
    for (int first : {3, 4}) {
        int second = 7 - first;
        host.reset();
        enter();
        takeAll();
        // The bare frame selects alone and unselects, silently.
        d->tap(icon(first));
        d->tap(icon(first));
        d->tap(icon(2));
        EXPECT_EQ(frame(slot(2)), 2) << first;
        d->tap(icon(2));
        EXPECT_EQ(frame(slot(2)), 1) << first;
        EXPECT_TRUE(soundNames().empty()) << first;
        EXPECT_EQ(frame(icon(2)), S::kBare) << first;
        // With a lens selected, the frame takes it.
        fit(first);
        EXPECT_EQ(frame(slot(2)), 1) << first;
        EXPECT_EQ(soundNames(), Sounds{"collectItem"}) << first;
        EXPECT_FALSE(visible(icon(first))) << first;
        EXPECT_EQ(frame(icon(2)), S::kOneLens) << first;
        EXPECT_EQ(root().effektne->x(), slotX(2)) << first;
        EXPECT_EQ(frame(slot(first == 4 ? 1 : 3)), 1) << first;
        d->tap(icon(2));
        EXPECT_EQ(frame(slot(2)), 2) << first;
        d->tap(icon(2));
        EXPECT_EQ(frame(slot(2)), 1) << first;
        EXPECT_TRUE(soundNames().empty()) << first;
        // Selecting the other lens unselects the frame, and fitting it completes the frame.
        d->tap(icon(2));
        d->tap(icon(second));
        EXPECT_EQ(frame(slot(2)), 1) << first;
        d->tap(icon(2));
        EXPECT_EQ(soundNames(), Sounds{"collectItem"}) << first;
        EXPECT_EQ(frame(icon(2)), S::kComplete) << first;
        for (int k : {3, 4}) EXPECT_FALSE(visible(icon(k))) << first;
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(frame(slot(s)), 1) << first << " slot " << s;
        EXPECT_EQ(spectacles(), "off slot2=1") << first;
    }
}

TEST_F(OpticiansShop, WearingTheSpectaclesStartsTheWheelsFromOneAndTheyStillTurnWhileFaint) {
    enter();
    complete();
    setWheels({3, 5, 2, 6, 1, 4});
    soundNames();
    d->tap(icon(2));
    EXPECT_EQ(wheels(), "111111");
    EXPECT_EQ(spectacles(), "worn slot2=2");
    d->tap("kas1");
    d->tap("kas4");
    EXPECT_EQ(soundNames(), (Sounds{"lazz", "puzzleVahetus", "puzzleVahetus"}));
    EXPECT_EQ(wheels(), "211211");
    // Taking them off keeps the digits; wearing them again starts from one.
    d->tap(icon(2));
    EXPECT_EQ(wheels(), "211211");
    EXPECT_EQ(spectacles(), "off slot2=1");
    d->tap(icon(2));
    EXPECT_EQ(wheels(), "111111");
    EXPECT_EQ(spectacles(), "worn slot2=2");
    EXPECT_EQ(soundNames(), (Sounds{"lazz", "lazz"}));
}

TEST_F(OpticiansShop, TheSettingCountsOnlyOnceTheSpectaclesAreComplete) {
    // Each case: how far the frame is put together when the wheels show the chart.
    struct Case {
        const char* what;
        std::vector<int> lensesBefore;
    } cases[] = {{"nothing taken", {}}, {"the bare frame", {}}, {"one lens fitted", {4}}};
    for (auto& c : cases) {
        host.reset();
        enter();
        if (std::string(c.what) != "nothing taken") takeAll();
        for (int k : c.lensesBefore) fit(k);
        setChart();
        d->tick(5);
        EXPECT_FALSE(visible("itCH46_1")) << c.what;
        EXPECT_TRUE(d->get("kas1")["pointer"].asBool()) << c.what;
        soundNames();
        // Completing the frame with the wheels still on the chart opens the drawer.
        if (std::string(c.what) == "nothing taken") takeAll();
        if (c.lensesBefore.empty()) fit(4);
        fit(3);
        EXPECT_EQ(frame(icon(2)), S::kComplete) << c.what;
        EXPECT_TRUE(visible("itCH46_1")) << c.what;
        EXPECT_FALSE(visible(icon(2))) << c.what;
        Sounds sounds = soundNames();
        ASSERT_FALSE(sounds.empty()) << c.what;
        EXPECT_EQ(sounds.back(), "poss") << c.what;
        EXPECT_EQ(wheels(), "126435") << c.what;
    }
}

TEST_F(OpticiansShop, SpectaclesWornWhenTheKeyComesOutCanStillBeTakenOff) {
    enter();
    complete();
    d->tap(icon(2));
    setChart();
    d->tick();
    EXPECT_EQ(soundNames().back(), "poss");
    EXPECT_TRUE(visible("itCH46_1"));
    // Still worn, still in the bar, so that the player can take them off.
    EXPECT_TRUE(visible(icon(2)));
    EXPECT_EQ(spectacles(), "worn slot2=2");
    // The view takes no presses: the key and the door are reached through it.
    auto key = root().screenObject("itCH46_1");
    EXPECT_EQ(d->tapAt(key->x(), key->y())["target"].asString(), "itCH46_1");
    settle();
    d->tap(icon(1));
    EXPECT_EQ(frame(slot(1)), 2);
    EXPECT_EQ(frame(slot(2)), 1);
    auto door = root().screenObject("uksCH46");
    EXPECT_EQ(d->tapAt(door->x(), door->y() - 120)["target"].asString(), "uksCH46");
    EXPECT_EQ(frame("levelCH46"), 2);
    soundNames();
    // The key selected took the frame's slot, yet one press takes the spectacles off, and they
    // leave the bar with the wheels as they were set.
    d->tap(icon(2));
    EXPECT_EQ(soundNames(), Sounds{"lazz"});
    EXPECT_EQ(spectacles(), "off slot2=1");
    EXPECT_FALSE(visible(icon(2)));
    EXPECT_EQ(wheels(), "126435");
    d->tap("uksCH46");
    EXPECT_GT(tickUntilScreen("lefkalv52", 100), 0);

    // Taken off straight after the key comes out, nothing of the view stays either.
    host.reset();
    enter();
    complete();
    d->tap(icon(2));
    setChart();
    d->tick();
    d->tap(icon(2));
    EXPECT_EQ(spectacles(), "off slot2=1");
    EXPECT_FALSE(visible(icon(2)));
    EXPECT_FALSE(d->execute("tap " + icon(2))->ok);
}

TEST_F(OpticiansShop, LeavingThroughTheOptionsPanelAndComingBackStartsTheShopAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        complete();
        d->tap(icon(2));
        d->tap("kas2");
        ASSERT_EQ(spectacles(), "worn slot2=2") << way;
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            for (int i = 0; i < 3; ++i) d->tap("nextButton");  // stage 51 is on the fourth page
            d->tap("levels.lv51");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv51")) << way;
        d->tick(100);
        for (int k = 1; k <= 4; ++k) EXPECT_FALSE(visible(icon(k))) << way << k;
        for (int k = 2; k <= 4; ++k) EXPECT_TRUE(visible("itCH46_" + std::to_string(k))) << way;
        EXPECT_FALSE(visible("itCH46_1")) << way;
        EXPECT_EQ(wheels(), "111111") << way;
        EXPECT_EQ(spectacles(), "off slot2=1") << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << way;
        // One handler each: the new visit plays as the first, each sound once.
        soundNames();
        complete();
        setChart();
        d->tick();
        Sounds expected(15, "puzzleVahetus");
        expected.push_back("poss");
        EXPECT_EQ(soundNames(), expected) << way;
        EXPECT_TRUE(visible("itCH46_1")) << way;
    }
}

TEST_F(OpticiansShop, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    std::vector<std::string> names = {"uksCH46", "itCH46_1", "itCH46_2", "itCH46_3", "itCH46_4"};
    names.insert(names.end(), kWheels.begin(), kWheels.end());
    for (const std::string& name : names) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(L::kPlayArea).h, box.h) << name;
    }
    // The chart, the counter and the shelf are only to look at: the lens on the shelf and the
    // frame on the counter are what the finger finds.
    for (const char* name : {"itCH46_2", "itCH46_3"}) {
        auto o = root().screenObject(name);
        EXPECT_EQ(d->tapAt(o->x(), o->y() + 18)["target"].asString(), name);
    }
}

}  // namespace
}  // namespace kh
