// Stage 39, the gear train: the box hands out three stacks, each axle takes only its own kind,
// the press that fits the seventh gear turns the train and opens the door, the train goes on
// turning by its teeth, and the room starts afresh after a detour through the options panel.
#include <cmath>
#include <map>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/display.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/39_gear_train/gear_train.h"

namespace kh {
namespace {

namespace G = kh::stages::gear_train;
using Sounds = std::vector<std::string>;

// The seven axles in the order a player may fit them, with the kind each takes.
const std::pair<const char*, int> kAxles[] = {
    {"wheel1_1", 1}, {"wheel1_2", 1}, {"wheel2_1", 2}, {"wheel2_2", 2},
    {"wheel2_3", 2}, {"wheel3_1", 3}, {"wheel3_2", 3},
};

struct GearTrain : test::GameFixture {
    void enter() { enterStage(39, 100); }
    double rotation(const std::string& name) { return d->get(name)["rotation"].asNumber(); }
    std::string icon(int k) { return "asiCH38_" + std::to_string(k); }
    std::string slot(int k) { return "pesaCH38_" + std::to_string(k); }
    // Sounds since the last call, with their loop counts.
    std::vector<std::pair<std::string, int>> soundsWithLoops() {
        std::vector<std::pair<std::string, int>> out;
        for (auto& s : d->sounds()["sounds"].asArray())
            out.emplace_back(s.get("name")->asString(),
                             static_cast<int>(s.get("loops")->asNumber()));
        return out;
    }
    // Selects stack k and fits one of its gears on `axle`.
    void fit(int kind, const std::string& axle) {
        d->tap(icon(kind));
        d->tap(axle);
    }
    // The angle from a to b, taken the short way round.
    static double turned(double a, double b) { return std::remainder(b - a, 360.0); }
};

TEST_F(GearTrain, FittingTheSevenGearsTurnsTheTrainAndOpensTheDoorIntoStageForty) {
    enter();
    double tickWatchers = d->watchers()["tick"].asNumber();
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(visible(icon(k))) << k;
    for (auto& [axle, kind] : kAxles) EXPECT_EQ(frame(axle), G::kEmpty) << axle;
    EXPECT_EQ(frame("levelCH38"), G::kDoorBarred);

    // The box gives the three stacks at once, each with its own sparkle over its slot.
    d->tap("kastike");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_EQ(frame("levelCH38"), G::kDoorReady);
    EXPECT_EQ(frame("kastike"), G::kBoxOpen);
    auto kogum = root().screenObject("kogumCH38");
    ASSERT_EQ(kogum->numChildren(), 3u);
    const char* sparkles[] = {"siuh", "siuh2", "siuh3"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(visible(icon(k))) << k;
        EXPECT_EQ(frame(icon(k)), 1) << k;
        auto s = std::dynamic_pointer_cast<Clip>(kogum->childAt(k - 1));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->className(), sparkles[k - 1]);
        EXPECT_EQ(s->x(), root().screenObject(slot(k))->x()) << k;
        EXPECT_EQ(s->y(), root().screenObject(slot(k))->y()) << k;
        EXPECT_FALSE(s->pointerEnabled() || s->childrenPointerEnabled()) << k;
    }
    EXPECT_EQ(root().effektne, kogum->childAt(2));
    // The sparkles let the finger through: the icons select at once.
    d->tap(icon(2));
    EXPECT_EQ(frame(slot(2)), 2);
    d->tap(icon(2));
    EXPECT_EQ(frame(slot(2)), 1);

    // Each stack counts the gears used on its icon; the last gear of a stack takes the icon.
    std::map<std::string, double> rest;
    for (auto& g : G::kTrain) rest[g.name] = rotation(g.name);
    int used[4] = {};
    for (size_t i = 0; i < std::size(kAxles); ++i) {
        auto [axle, kind] = kAxles[i];
        fit(kind, axle);
        ++used[kind];
        EXPECT_EQ(frame(axle), G::kFitted) << axle;
        EXPECT_EQ(frame(slot(kind)), 1) << axle;
        bool last = used[kind] == G::kStackSize[kind - 1];
        EXPECT_EQ(visible(icon(kind)), !last) << axle;
        if (!last) {
            EXPECT_EQ(frame(icon(kind)), used[kind] + 1) << axle;
        }
        if (i + 1 < std::size(kAxles)) {
            EXPECT_EQ(soundNames(), Sounds{"ratchet"}) << axle;
            EXPECT_EQ(frame("levelCH38"), G::kDoorReady) << axle;
            for (auto& g : G::kTrain) EXPECT_EQ(rotation(g.name), rest[g.name]) << g.name;
        }
    }
    // The press that fits the seventh gear turns every gear 10 degrees, each the other way
    // from its neighbour, and opens the door with it.
    using Loops = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(soundsWithLoops(),
              (Loops{{"ratchet", 1}, {"poss", 1}, {"ratchet", 2}, {"uksAvaneb", 1}}));
    EXPECT_EQ(frame("levelCH38"), G::kDoorOpen);
    for (auto& g : G::kTrain)
        EXPECT_NEAR(turned(rest[g.name], rotation(g.name)), 10 * g.turn, 1e-9) << g.name;
    EXPECT_EQ(G::kTrain[0].turn, +1);
    for (int i = 1; i < G::kTrainLength; ++i)
        EXPECT_EQ(G::kTrain[i].turn, -G::kTrain[i - 1].turn) << G::kTrain[i].name;

    // Then it runs on: each gear a tooth's worth as fast as its neighbour, its own way.
    std::map<std::string, double> before;
    for (auto& g : G::kTrain) before[g.name] = rotation(g.name);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), tickWatchers + 1);
    d->tick(3);
    for (auto& g : G::kTrain) {
        double teethTurned = turned(before[g.name], rotation(g.name)) * G::kTeeth[g.kind] / 360;
        EXPECT_NEAR(teethTurned, 3 * G::kTrainSpeed * G::kTeeth[0] / 360 * g.turn, 1e-9) << g.name;
    }
    EXPECT_TRUE(soundNames().empty());

    // A tap on the open door walks through; the train's watcher goes with the room.
    d->tap("uksCH38");
    EXPECT_EQ(d->watchers()["tick"].asNumber(), tickWatchers + 1);  // the exit's, not the train's
    EXPECT_EQ(tickUntilScreen("lefkalv40", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 41);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 41);
}

TEST_F(GearTrain, PressesThatFitNothingChangeNothing) {
    // Each case: the moves made first, then one press that must leave the room as it was.
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        const char* press;
    } cases[] = {
        {"the box a second time", {"kastike"}, "kastike"},
        {"an axle before the box is opened", {}, "wheel1_1"},
        {"an axle with nothing selected", {"kastike"}, "wheel2_1"},
        {"a kind-1 axle with the kind-2 stack", {"kastike", "asiCH38_2"}, "wheel1_1"},
        {"a kind-3 axle with the kind-1 stack", {"kastike", "asiCH38_1"}, "wheel3_2"},
        {"a fitted axle with its own stack",
         {"kastike", "asiCH38_3", "wheel3_1", "asiCH38_3"},
         "wheel3_1"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& m : c.setup) d->tap(m);
        soundNames();
        std::string scene;
        auto snapshot = [&] {
            std::string s;
            for (auto& [axle, kind] : kAxles) s += std::to_string(frame(axle));
            for (int k = 1; k <= 3; ++k)
                s += " " + std::to_string(visible(icon(k))) + std::to_string(frame(icon(k))) +
                     std::to_string(frame(slot(k)));
            s += " " + std::to_string(frame("levelCH38")) +
                 std::to_string(root().screenObject("kogumCH38")->numChildren());
            return s;
        };
        scene = snapshot();
        d->tap(c.press);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(snapshot(), scene) << c.what;
    }
}

TEST_F(GearTrain, TheBarredDoorRattlesOnlyWhileSlotOneIsFree) {
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        Sounds heard;
    } cases[] = {
        {"box shut", {}, {"uksKinni"}},
        {"stacks held", {"kastike"}, {"uksKinni"}},
        {"stack 1 selected", {"kastike", "asiCH38_1"}, {}},
        {"stack 2 selected", {"kastike", "asiCH38_2"}, {"uksKinni"}},
        {"six gears fitted",
         {"kastike", "asiCH38_1", "wheel1_1", "asiCH38_1", "wheel1_2", "asiCH38_2", "wheel2_1",
          "asiCH38_2", "wheel2_2", "asiCH38_2", "wheel2_3", "asiCH38_3", "wheel3_1"},
         {"uksKinni"}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& m : c.setup) d->tap(m);
        soundNames();
        int doorFrame = frame("levelCH38");
        d->tap("uksCH38");
        EXPECT_EQ(soundNames(), c.heard) << c.what;
        EXPECT_EQ(frame("levelCH38"), doorFrame) << c.what;
        EXPECT_EQ(tickUntilScreen("lefkalv40", 100), -1) << c.what;
    }
}

TEST_F(GearTrain, LeavingThroughTheOptionsPanelStartsTheRoomAfresh) {
    // Left half-way, and left with the train turning: nothing of the visit stays attached.
    for (bool solved : {false, true}) {
        for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
            host.reset();
            enter();
            auto watchers = d->watchers();
            std::map<std::string, double> rest;
            for (auto& g : G::kTrain) rest[g.name] = rotation(g.name);
            d->tap("kastike");
            for (auto& [axle, kind] : kAxles) {
                if (!solved && kind == 3) continue;
                fit(kind, axle);
            }
            d->tick(5);
            EXPECT_EQ(frame("levelCH38"), solved ? G::kDoorOpen : G::kDoorReady) << way;
            d->tap("optionsBut");
            d->tap(way);
            EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
            EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << way;
            if (d->screenLabel() == "menuScreen")
                d->tap("playPanel.playBut");
            else {
                d->tap("nextButton");  // stage 39 is on the select's third page
                d->tap("nextButton");
                d->tap("levels.lv39");
            }
            ASSERT_TRUE(d->expectScreen("lefkalv39")) << way;
            EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
            EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << way;
            EXPECT_EQ(frame("levelCH38"), G::kDoorBarred) << way;
            EXPECT_EQ(frame("kastike"), G::kBoxShut) << way;
            for (auto& [axle, kind] : kAxles) EXPECT_EQ(frame(axle), G::kEmpty) << axle;
            for (int k = 1; k <= 3; ++k) {
                EXPECT_FALSE(visible(icon(k))) << k;
                EXPECT_EQ(frame(icon(k)), 1) << k;
                EXPECT_EQ(frame(slot(k)), 1) << k;
            }
            EXPECT_EQ(root().screenObject("kogumCH38")->numChildren(), 0u) << way;
            d->tick(10);
            for (auto& g : G::kTrain) EXPECT_EQ(rotation(g.name), rest[g.name]) << g.name;
            // The box hands its stacks out again.
            soundNames();
            d->tap("kastike");
            EXPECT_EQ(soundNames(), Sounds{"collectItem"}) << way;
            EXPECT_TRUE(visible(icon(2))) << way;
        }
    }
}

TEST_F(GearTrain, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    std::vector<std::string> targets = {"uksCH38", "kastike"};
    for (auto& [axle, kind] : kAxles) targets.push_back(axle);
    for (auto& name : targets) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kPlayArea).w == box.w) << name;
        // Its own middle takes the press, not a neighbour's.
        Point mid{box.x + box.w / 2, box.y + box.h / 2};
        if (name != "uksCH38") {
            ObjPtr hit = d->runtime().hitTest(mid);
            EXPECT_EQ(hit ? hit->name() : "", name);
        }
    }
}

}  // namespace
}  // namespace kh
