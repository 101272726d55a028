// Stage 19, the storeroom: the key opens the chest, the dynamite the strongbox, the hammer the
// glass case, the saw the crate, and the cannon from the crate shoots the door open. The chain
// played from entry to stage 20, the containers that ignore the wrong item, the shared slots
// that select only while the chain stands at their item, the door that stays silent with the
// slot 1 item in hand, and a fresh storeroom after leaving through the options panel while the
// cannon is still firing.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/19_chain/chain.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

// The links of the chain, in order: the container, the icon and slot of the item that opens
// it, its sound, and the icon and slot of the item it gives.
struct Link {
    const char* container;
    const char* opener;
    int openerSlot;
    const char* sound;
    const char* gives;
    int givesSlot;
};
const Link kChain[] = {
    {"itCH12_2", "asiCH12_1", 1, "kirstLahti", "asiCH12_2", 2},
    {"itCH12_1_2", "asiCH12_2", 2, "blow", "asiCH12_1_2", 1},
    {"itCH12_2_2", "asiCH12_1_2", 1, "shatter", "asiCH12_2_2", 2},
    {"itCH12_3", "asiCH12_2_2", 2, "raiumine", "asiCH12_3", 3},
};
const char* const kContainers[] = {"itCH12_2", "itCH12_1_2", "itCH12_2_2", "itCH12_3"};
const char* const kIcons[] = {"asiCH12_1", "asiCH12_2", "asiCH12_1_2", "asiCH12_2_2", "asiCH12_3"};

std::string slot(int k) {
    return "pesaCH12_" + std::to_string(k);
}

struct Storeroom : test::GameFixture {
    void enter() { enterStage(19, 100); }
    // Lets a taken item's sparkle play out, so that its slot is free to tap.
    void settle() { d->tick(20); }
    // Plays the chain up to (not including) link `upTo`: the key taken, each earlier container
    // opened and emptied.
    void playChain(int upTo) {
        d->tap("itCH12_1");
        settle();
        for (int i = 0; i < upTo; ++i) {
            d->tap(kChain[i].opener);
            d->tap(kChain[i].container);
            d->tap(kChain[i].container);
            settle();
        }
        soundNames();
    }
    // Everything the chain changes: the containers' frames, the icons shown, the slots' frames.
    std::string scene() {
        std::string s;
        for (const char* c : kContainers) s += std::to_string(frame(c));
        s += " ";
        for (const char* i : kIcons) s += visible(i) ? "1" : "0";
        s += " ";
        for (int k = 1; k <= 3; ++k) s += std::to_string(frame(slot(k)));
        return s;
    }
    // What a press at a point lands on.
    std::string hitAt(Point pt) {
        ObjPtr o = d->runtime().hitTest(pt);
        return o ? o->name() : "";
    }
    // The launcher fired from the door with the cannon selected.
    void fire() {
        playChain(4);
        d->tap("asiCH12_3");
        d->tap("uksCH12");
    }
};

TEST_F(Storeroom, TheChainOpensInOrderAndTheCannonShootsTheDoorOpenIntoStageTwenty) {
    enter();
    double tickWatchers = d->watchers()["tick"].asNumber();
    EXPECT_EQ(scene(), "1111 00000 111");
    EXPECT_FALSE(visible("launcher"));
    d->tap("itCH12_1");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_FALSE(visible("itCH12_1"));
    EXPECT_TRUE(visible("asiCH12_1"));
    settle();
    auto kogum = root().screenObject("kogumCH12");
    for (const Link& l : kChain) {
        d->tap(l.opener);
        EXPECT_EQ(frame(slot(l.openerSlot)), 2) << l.container;
        d->tap(l.container);
        EXPECT_EQ(soundNames(), Sounds{l.sound}) << l.container;
        EXPECT_EQ(frame(l.container), 2) << l.container;
        EXPECT_FALSE(visible(l.opener)) << l.container;
        EXPECT_EQ(frame(slot(l.openerSlot)), 1) << l.container;
        EXPECT_FALSE(visible(l.gives)) << l.container;
        // The item inside is taken by a second tap, with its sparkle over its own slot.
        size_t sparkles = kogum->numChildren();
        d->tap(l.container);
        EXPECT_EQ(soundNames(), Sounds{"collectItem"}) << l.container;
        EXPECT_EQ(frame(l.container), 3) << l.container;
        EXPECT_TRUE(visible(l.gives)) << l.container;
        EXPECT_EQ(frame(slot(l.givesSlot)), 1) << l.container;
        ASSERT_EQ(kogum->numChildren(), sparkles + 1) << l.container;
        EXPECT_EQ(root().effektne->x(), root().screenObject(slot(l.givesSlot))->x());
        // Emptied, it gives nothing more.
        d->tap(l.container);
        EXPECT_TRUE(soundNames().empty()) << l.container;
        EXPECT_EQ(kogum->numChildren(), sparkles + 1) << l.container;
        settle();
    }
    EXPECT_EQ(scene(), "3333 00001 111");

    // The cannon, selected, fires at the door with a bang; the door is still shut.
    d->tap("asiCH12_3");
    d->tap("uksCH12");
    EXPECT_EQ(soundNames(), Sounds{"plahvatus"});
    EXPECT_TRUE(visible("launcher"));
    EXPECT_TRUE(d->get("launcher")["playing"].asBool());
    EXPECT_EQ(frame("launcher"), 2);
    EXPECT_FALSE(visible("asiCH12_3"));
    EXPECT_EQ(frame(slot(3)), 1);
    EXPECT_EQ(frame("levelCH12"), 1);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), tickWatchers + 1);  // jessCH12

    // The ball strikes on the cannon's frame 9, which opens the door without a sound; the
    // cannon and its smoke never stand between the finger and the door.
    namespace C = kh::stages::chain;
    const Point strike{C::kLauncherX + C::kStrikeDx, C::kLauncherY + C::kStrikeDy};
    int ticks = 0;
    while (frame("launcher") < C::kStrikeFrame && ticks < 20) {
        EXPECT_EQ(frame("levelCH12"), 1) << frame("launcher");
        EXPECT_EQ(hitAt(strike), "uksCH12") << frame("launcher");
        d->tick(), ++ticks;
    }
    EXPECT_EQ(ticks, C::kStrikeFrame - 2);
    EXPECT_EQ(frame("levelCH12"), 2);
    EXPECT_TRUE(soundNames().empty());
    d->tick(5);
    EXPECT_EQ(hitAt(strike), "uksCH12");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("levelCH12"), 2);

    // Through the door into stage 20, saved at once; nothing of the room stays attached.
    d->tapAt(strike.x, strike.y);
    EXPECT_EQ(tickUntilScreen("lefkalv20", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 21);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 21);
    EXPECT_FALSE(root().runtime().root().hasListener(EventType::Tick, "jessCH12"));
}

TEST_F(Storeroom, AContainerTappedWithoutItsOpeningItemDoesNothing) {
    // Each case: how far the chain is played, what is selected then, and the tap that must
    // change nothing and play nothing.
    struct Case {
        const char* what;
        int played;
        std::vector<std::string> select;
        const char* tap;
    } cases[] = {
        {"chest, the key still on the crate", -1, {}, "itCH12_2"},
        {"chest, the key held not selected", 0, {}, "itCH12_2"},
        {"strongbox, the key selected", 0, {"asiCH12_1"}, "itCH12_1_2"},
        {"glass case, the key selected", 0, {"asiCH12_1"}, "itCH12_2_2"},
        {"strongbox, the dynamite held not selected", 1, {}, "itCH12_1_2"},
        {"glass case, the dynamite selected", 1, {"asiCH12_2"}, "itCH12_2_2"},
        {"crate, the hammer selected", 2, {"asiCH12_1_2"}, "itCH12_3"},
        {"crate, the saw held not selected", 3, {}, "itCH12_3"},
        {"chest again, the saw selected", 3, {"asiCH12_2_2"}, "itCH12_2"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        if (c.played >= 0) playChain(c.played);
        for (auto& s : c.select) d->tap(s);
        std::string before = scene();
        size_t sparkles = root().screenObject("kogumCH12")->numChildren();
        soundNames();
        d->tap(c.tap);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(scene(), before) << c.what;
        EXPECT_EQ(root().screenObject("kogumCH12")->numChildren(), sparkles) << c.what;
    }
}

TEST_F(Storeroom, TheSharedSlotsSelectOnlyWhileTheChainStandsAtTheirItem) {
    // Each case: an icon shown in its slot, the container that tells where the chain stands
    // put on a frame, and whether a tap on the icon toggles its slot. The other slots are
    // selected beforehand and must stay so.
    struct Case {
        const char* icon;
        int slot;
        const char* container;
        int containerFrame;
        bool toggles;
    } cases[] = {
        {"asiCH12_1", 1, "itCH12_2", 1, true},     {"asiCH12_1", 1, "itCH12_2", 2, false},
        {"asiCH12_1_2", 1, "itCH12_2", 1, false},  {"asiCH12_1_2", 1, "itCH12_2", 2, true},
        {"asiCH12_1_2", 1, "itCH12_2", 3, true},   {"asiCH12_2", 2, "itCH12_1_2", 1, true},
        {"asiCH12_2", 2, "itCH12_1_2", 3, false},  {"asiCH12_2_2", 2, "itCH12_1_2", 1, false},
        {"asiCH12_2_2", 2, "itCH12_1_2", 2, true}, {"asiCH12_3", 3, "itCH12_2", 1, true},
        {"asiCH12_3", 3, "itCH12_2", 3, true},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        std::string what = std::string(c.icon) + " with " + c.container + " on frame " +
                           std::to_string(c.containerFrame);
        root().screenObject(c.icon)->setVisible(true);
        std::dynamic_pointer_cast<Clip>(root().screenObject(c.container))
            ->showFrame(c.containerFrame);
        for (int k = 1; k <= 3; ++k)
            if (k != c.slot)
                std::dynamic_pointer_cast<Clip>(root().screenObject(slot(k)))->showFrame(2);
        // Select, then unselect: both only while the chain stands at the item.
        d->tap(c.icon);
        EXPECT_EQ(frame(slot(c.slot)), c.toggles ? 2 : 1) << what;
        std::dynamic_pointer_cast<Clip>(root().screenObject(slot(c.slot)))->showFrame(2);
        d->tap(c.icon);
        EXPECT_EQ(frame(slot(c.slot)), c.toggles ? 1 : 2) << what;
        for (int k = 1; k <= 3; ++k) {
            if (k == c.slot) continue;
            EXPECT_EQ(frame(slot(k)), 2) << what << " slot " << k;
        }
        EXPECT_TRUE(soundNames().empty()) << what;
    }
}

TEST_F(Storeroom, TheShutDoorRattlesUnlessTheSlotOneItemIsInHand) {
    struct Case {
        const char* what;
        int played;
        std::vector<std::string> select;
        bool rattles;
    } cases[] = {
        {"nothing held", -1, {}, true},
        {"the key held", 0, {}, true},
        {"the key selected", 0, {"asiCH12_1"}, false},
        {"the dynamite selected", 1, {"asiCH12_2"}, true},
        {"the hammer selected", 2, {"asiCH12_1_2"}, false},
        {"the cannon held not selected", 4, {}, true},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        if (c.played >= 0) playChain(c.played);
        for (auto& s : c.select) d->tap(s);
        std::string before = scene();
        soundNames();
        d->tap("uksCH12");
        EXPECT_EQ(soundNames(), c.rattles ? Sounds{"uksKinni"} : Sounds{}) << c.what;
        EXPECT_EQ(frame("levelCH12"), 1) << c.what;
        EXPECT_FALSE(visible("launcher")) << c.what;
        EXPECT_EQ(scene(), before) << c.what;
    }
}

TEST_F(Storeroom, LeavingWhileTheCannonFiresAndComingBackStartsTheRoomAfresh) {
    namespace C = kh::stages::chain;
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        double tickWatchers = d->watchers()["tick"].asNumber();
        fire();
        d->tick(3);
        ASSERT_LT(frame("launcher"), C::kStrikeFrame) << way;
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        EXPECT_FALSE(root().runtime().root().hasListener(EventType::Tick, "jessCH12")) << way;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("nextButton"), d->tap("levels.lv19");  // stage 19 is on the second page
        ASSERT_TRUE(d->expectScreen("lefkalv19")) << way;
        EXPECT_EQ(scene(), "1111 00000 111") << way;
        EXPECT_TRUE(visible("itCH12_1")) << way;
        EXPECT_FALSE(visible("launcher")) << way;
        EXPECT_FALSE(d->get("launcher")["playing"].asBool()) << way;
        EXPECT_EQ(frame("levelCH12"), 1) << way;
        EXPECT_EQ(root().screenObject("kogumCH12")->numChildren(), 0u) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), tickWatchers) << way;
        // The new visit plays as the first did: the key opens the chest.
        d->tick(30);
        EXPECT_EQ(frame("levelCH12"), 1) << way;
        soundNames();
        d->tap("itCH12_1");
        settle();
        d->tap("asiCH12_1");
        d->tap("itCH12_2");
        EXPECT_EQ(soundNames(), (Sounds{"collectItem", "kirstLahti"})) << way;
        EXPECT_EQ(frame("itCH12_2"), 2) << way;
    }
}

TEST_F(Storeroom, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name :
         {"uksCH12", "itCH12_1", "itCH12_2", "itCH12_1_2", "itCH12_2_2", "itCH12_3"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
    // The key lies on the crate and is taken before the crate is touched.
    EXPECT_EQ(d->tap("itCH12_1")["target"].asString(), "itCH12_1");
}

}  // namespace
}  // namespace kh
