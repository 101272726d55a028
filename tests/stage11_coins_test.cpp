// Stage 11, the toll guard: ten coins gathered into one purse and paid one at a time. The
// solution from entry to stage 12, the purse's count, the taps the guard and the door ignore, the
// tally targets, and a fresh hall after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct TollHall : test::GameFixture {
    void enter() { enterStage(11, 100); }
    static std::string coin(int k) { return "munt" + std::to_string(k); }
    // Selects the purse and holds it out to the guard.
    void payOne() {
        d->tap("asiCH25_1");
        d->tap("turvamees");
    }
};

TEST_F(TollHall, TenCoinsPaidInAnyInterleavingOpenTheDoorIntoStageTwelve) {
    enter();
    auto kogum = root().screenObject("kogumCH25");
    auto slot1 = root().screenObject("pesaCH25_1");
    ASSERT_TRUE(kogum && slot1);
    EXPECT_FALSE(visible("asiCH25_1"));
    int held = 0, paid = 0;
    auto pickUp = [&](int k) {
        d->tap(coin(k));
        ++held;
        EXPECT_FALSE(visible(coin(k))) << k;
        EXPECT_TRUE(visible("asiCH25_1")) << k;
        EXPECT_EQ(frame("asiCH25_1"), 1 + held) << k;
        EXPECT_EQ(soundNames(), Sounds{"collectItem"}) << k;
        // Every coin's sparkle is at slot 1.
        EXPECT_EQ(root().effektne->x(), slot1->x()) << k;
        EXPECT_EQ(root().effektne->y(), slot1->y()) << k;
    };
    // Three coins, all three paid; the purse empties and goes from the bar.
    for (int k = 1; k <= 3; ++k) pickUp(k);
    for (int i = 0; i < 3; ++i) {
        payOne();
        --held, ++paid;
        EXPECT_EQ(soundNames(), Sounds{"coin"}) << paid;
        EXPECT_EQ(frame("turvamees"), 1 + paid);
        EXPECT_EQ(frame("pesaCH25_1"), 1) << "each payment unselects the purse";
        EXPECT_EQ(visible("asiCH25_1"), held > 0) << paid;
        if (held > 0) {
            EXPECT_EQ(frame("asiCH25_1"), 1 + held);
        }
    }
    // The other seven, paid as they come and at the end.
    for (int k = 4; k <= 10; ++k) {
        pickUp(k);
        if (k == 6) {
            payOne();
            --held, ++paid;
            EXPECT_EQ(soundNames(), Sounds{"coin"});
        }
    }
    EXPECT_EQ(kogum->numChildren(), 10u);
    while (paid < 9) {
        payOne();
        --held, ++paid;
        EXPECT_EQ(soundNames(), Sounds{"coin"}) << paid;
        EXPECT_EQ(frame("levelCH25"), 1) << paid;
    }
    ASSERT_EQ(held, 1);
    EXPECT_EQ(frame("turvamees"), 10);
    // The tenth: no coin sound, the guard salutes and stops taking taps, the door opens.
    payOne();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_EQ(frame("turvamees"), 11);
    EXPECT_FALSE(d->get("turvamees")["pointer"].asBool());
    EXPECT_FALSE(d->get("turvamees")["children"].asBool());
    EXPECT_FALSE(visible("asiCH25_1"));
    EXPECT_EQ(frame("asiCH25_1"), 1);
    EXPECT_EQ(frame("pesaCH25_1"), 1);
    EXPECT_EQ(frame("levelCH25"), 2);

    d->tap("uksCH25");
    EXPECT_EQ(tickUntilScreen("lefkalv12", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 13);
}

TEST_F(TollHall, TheGuardAndTheDoorIgnoreWhatIsNotAFreshlyHeldOutCoin) {
    enter();
    // Nothing held: the guard does nothing.
    d->tap("turvamees");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("turvamees"), 1);
    for (int k = 1; k <= 2; ++k) d->tap(coin(k));
    soundNames();
    // Held but not selected: nothing; paid once, the next tap without a new selection: nothing.
    d->tap("turvamees");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("turvamees"), 1);
    payOne();
    EXPECT_EQ(soundNames(), Sounds{"coin"});
    d->tap("turvamees");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("turvamees"), 2);
    EXPECT_EQ(frame("asiCH25_1"), 2);

    // The closed door: silent with the purse held out, it keeps the coin; rattled otherwise.
    d->tap("asiCH25_1");
    d->tap("uksCH25");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("levelCH25"), 1);
    EXPECT_TRUE(visible("asiCH25_1"));
    EXPECT_EQ(frame("asiCH25_1"), 2);
    EXPECT_EQ(frame("pesaCH25_1"), 2);
    d->tap("asiCH25_1");
    d->tap("uksCH25");
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    EXPECT_EQ(frame("levelCH25"), 1);
}

TEST_F(TollHall, LeavingThroughTheOptionsPanelAndComingBackStartsTheHallAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        for (int k = 1; k <= 4; ++k) d->tap(coin(k));
        payOne();
        payOne();
        d->tap("asiCH25_1");  // left with the purse selected
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv11");
        ASSERT_TRUE(d->expectScreen("lefkalv11")) << way;
        for (int k = 1; k <= 10; ++k) EXPECT_TRUE(visible(coin(k))) << way << k;
        EXPECT_FALSE(visible("asiCH25_1")) << way;
        EXPECT_EQ(frame("asiCH25_1"), 1) << way;
        EXPECT_EQ(frame("pesaCH25_1"), 1) << way;
        EXPECT_EQ(frame("turvamees"), 1) << way;
        EXPECT_EQ(frame("levelCH25"), 1) << way;
        EXPECT_EQ(root().screenObject("kogumCH25")->numChildren(), 0u) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        // One handler each: a coin taken now counts once.
        EXPECT_TRUE(root().screenObject("munt1")->hasListener(EventType::Press, "vCH25_1"));
        soundNames();
        d->tap(coin(1));
        EXPECT_EQ(soundNames(), Sounds{"collectItem"}) << way;
        EXPECT_EQ(frame("asiCH25_1"), 2) << way;
    }
}

TEST_F(TollHall, EveryCoinTheGuardAndTheDoorAreFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    std::vector<std::string> targets{"uksCH25", "turvamees"};
    for (int k = 1; k <= 10; ++k) targets.push_back(coin(k));
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    const Rect options{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                       L::kOptionsSize, L::kOptionsSize};
    std::vector<Rect> coins;
    for (auto& name : targets) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_TRUE(box.intersected(options).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        // Each coin is reached by a tap of its own: the driver finds a point where it is on top.
        if (name.rfind("munt", 0) == 0) {
            EXPECT_TRUE(d->execute("tap " + name)->ok) << name;
            for (auto& other : coins) EXPECT_TRUE(box.intersected(other).empty()) << name;
            coins.push_back(box);
        }
    }
}

}  // namespace
}  // namespace kh
