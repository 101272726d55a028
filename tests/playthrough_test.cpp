// The whole game as a player plays it from a fresh install: Play on the menu, the intro, every
// room from stage 1 to stage 60 solved by its own solution and left by its own way out, and the
// final screen. Along the way the unlock counter rises on entering each stage and is saved at
// once, and the intro is remembered as seen. A stage that is still a plain room with a key and a
// door is played as one.
#include <functional>
#include <map>
#include <string>

#include "framework/stage_table.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/13_toy_car_safe/toy_car_safe.h"
#include "stages/19_chain/chain.h"
#include "stages/20_ghost_tiles/ghost_tiles.h"
#include "stages/22_fire/fire.h"
#include "stages/24_twelve_tiles/twelve_tiles.h"
#include "stages/29_drums/drums.h"
#include "stages/30_twelve_dials/twelve_dials.h"
#include "stages/48_collapsed_wall/collapsed_wall.h"
#include "stages/49_three_jobs/three_jobs.h"
#include "stages/54_mine_field/mine_field.h"
#include "stages/rooms.h"

namespace kh {
namespace {

struct Playthrough : test::GameFixture {
    // A value of the store as the game holds it ("memory") or as written out ("disk"); -1
    // when it has none.
    double stored(const char* where, const char* key) {
        driver::Reply store = d->store();  // kept: the value found points into it
        const driver::JsonValue* v = store[where].get(key);
        return v ? v->asNumber() : -1;
    }
    double savedCounter() { return stored("disk", "levelsUnlocked"); }

    void taps(std::initializer_list<std::string> names) {
        for (auto& n : names) d->tap(n);
    }
    // Ticks until `done` holds, at most `limit` ticks; false if it never did.
    bool tickUntil(const std::function<bool()>& done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i) d->tick();
        return done();
    }
    void tickUntilFrame(const std::string& name, int f, int limit = 300) {
        EXPECT_TRUE(tickUntil([&] { return frame(name) == f; }, limit)) << name << " " << f;
    }
    // Takes item k of puzzle n from the room and lets its sparkle clear the slot.
    void take(int n, int k) {
        d->tap("itCH" + std::to_string(n) + "_" + std::to_string(k));
        d->tick(20);
    }
    // Selects the icon of item k of puzzle n and uses it on `target`.
    void use(int n, int k, const std::string& target) {
        d->tap("asiCH" + std::to_string(n) + "_" + std::to_string(k));
        d->tap(target);
    }
    // Taps the door of puzzle n twice: the first opens it, the second walks through.
    void throughDoor(int n) { tapTimes("uksCH" + std::to_string(n), 2); }
    // The key lying free in the room opens the door, and through it.
    void keyAndDoor(int n) {
        take(n, 1);
        use(n, 1, "uksCH" + std::to_string(n));
        d->tap("uksCH" + std::to_string(n));
    }
    // The rows of a matching board, pair by pair: row 1's card, then row 2's.
    void matchPairs(const std::string& prefix, int pairs) {
        for (int k = 1; k <= pairs; ++k)
            for (int r : {1, 2}) d->tap(prefix + std::to_string(r) + "_" + std::to_string(k));
    }
    // Dials that each start on frame 1 and step a frame a tap, set to the frames given.
    void setDials(const std::vector<std::pair<std::string, int>>& dials) {
        for (auto& [dial, f] : dials) tapTimes(dial, f - 1);
        d->tick();  // the room's watcher sees the set on the next tick
    }

    std::map<int, std::function<void()>> solutions();
};

std::map<int, std::function<void()>> Playthrough::solutions() {
    using Dials = std::vector<std::pair<std::string, int>>;
    std::map<int, std::function<void()>> s;
    s[1] = [this] { taps({"closeCH1", "uksCH1", "uksCH1"}); };
    s[2] = [this] { keyAndDoor(2); };
    s[3] = [this] {
        take(3, 2);
        use(3, 2, "hiireAuk");
        use(3, 1, "uksCH3");
        d->tap("uksCH3");
    };
    s[4] = [this] {
        take(5, 2);
        use(5, 2, "bucket");
        tickUntilFrame("asiCH5_2", 2);  // the pail fills at the pump
        use(5, 2, "fireplace");
        keyAndDoor(5);
    };
    s[5] = [this] {
        matchPairs("valik", 4);
        keyAndDoor(4);
    };
    s[6] = [this] {
        take(6, 2);
        use(6, 2, "pall");  // the matches light the ball
        d->tilt(-3, 0, 1);  // it rolls under the grate
        d->tick(3);
        d->tilt(0, 0, 1);
        tickUntilFrame("iceCube", 40);  // the burning ball melts the ice
        EXPECT_TRUE(tickUntil([&] {     // the key drops out and lands
            auto key = d->get("itCH6_1");
            return key["pointer"].asBool() && !key["playing"].asBool();
        }));
        keyAndDoor(6);
    };
    s[7] = [this] {
        setDials({{"r1", 8}, {"r2", 5}, {"r3", 4}, {"r4", 7}});
        keyAndDoor(7);
    };
    s[8] = [this] {
        d->tap("kapiUks");
        take(15, 1);
        d->tap("asiCH15_1");
        d->press("uksCH15");  // the rifle held on the door shoots the padlock away
        EXPECT_TRUE(tickUntil([&] { return !visible("tulista"); }));
        d->release("uksCH15");
        tickUntilFrame("levelCH15.uksik", 44);  // the door gives way by itself
        d->tap("uksCH15");
    };
    s[9] = [this] {
        // Rubbed to and fro across the foil, lower each time, until the key shows.
        d->pressAt(318, 4);
        int m = 0;
        for (double y = 4; y < 80 && !visible("itCH24_1"); y += 6)
            d->moveAt(m++ % 2 ? 318 : 372, y);
        if (!visible("itCH24_1")) d->moveAt(340, 60);
        d->releaseAt(340, 60);
        keyAndDoor(24);
    };
    s[10] = [this] {
        setDials({{"uhu1", 3}, {"uhu2", 2}, {"uhu3", 4}, {"uhu4", 5}});
        keyAndDoor(22);
    };
    s[11] = [this] {
        for (int k = 1; k <= 10; ++k) d->tap("munt" + std::to_string(k));
        for (int k = 1; k <= 10; ++k) use(25, 1, "turvamees");  // the guard takes ten coins
        d->tap("uksCH25");
    };
    s[12] = [this] {
        take(16, 2);
        use(16, 2, "itCH16_1");  // the bottle under the tap
        d->tap("kraan");
        EXPECT_TRUE(
            tickUntil([&] { return d->field("loemeCH16")["value"].asNumber() == 16; }, 600));
        d->tick(60);  // the cork pops and the key floats out
        d->tap("itCH16_1");
        d->tick(20);
        use(16, 1, "uksCH16");
        d->tap("uksCH16");
    };
    s[13] = [this] {
        take(13, 3);
        use(13, 3, "manguAuto");  // the car drives out onto the hands
        d->tick(stages::toy_car_safe::kCarFrames + 5);
        take(13, 2);
        use(13, 2, "kellCH13");
        d->tap("seif");
        for (char c : std::string("7046")) d->tap(std::string("kalkulaator.nm") + c);
        d->tick();
        keyAndDoor(13);
    };
    s[14] = [this] {
        // Five full turns of the phone, face down and back up.
        for (int turn = 0; turn < 5; ++turn)
            for (double z : {-1.0, 1.0}) {
                d->tilt(0, 0, z);
                d->tick(12);
            }
        d->tap("uksCH9");
    };
    s[15] = [this] {
        take(10, 2);
        take(10, 3);
        use(10, 3, "voti_paistab");  // paper under the door
        use(10, 2, "ukseAuk");       // the pencil pushes the key out onto it
        d->tap("voti_paistab");      // pulled back with the key
        d->tick(20);
        use(10, 1, "uksCH10");
        d->tap("uksCH10");
    };
    s[16] = [this] {
        for (int k = 1; k <= 8; ++k) d->tap("sel" + std::to_string(k));
        keyAndDoor(23);
    };
    s[17] = [this] {
        for (int k = 1; k <= 3; ++k) take(29, k);
        use(29, 3, "pauk");
        use(29, 1, "pauk");
        use(29, 2, "pomm");
        d->tap("pomm");
        EXPECT_TRUE(tickUntil([&] { return frame("levelCH29") != 1; }));  // blown open
        d->tap("uksCH29");
    };
    s[18] = [this] {
        tapTimes("kellCH27", 24);
        d->tap("uksCH27");
    };
    s[19] = [this] {
        take(12, 1);
        // Key -> chest, dynamite -> strongbox, hammer -> glass case, saw -> crate.
        const std::pair<const char*, const char*> chain[] = {{"asiCH12_1", "itCH12_2"},
                                                             {"asiCH12_2", "itCH12_1_2"},
                                                             {"asiCH12_1_2", "itCH12_2_2"},
                                                             {"asiCH12_2_2", "itCH12_3"}};
        for (auto [item, container] : chain) {
            taps({item, container, container});
            d->tick(20);
        }
        taps({"asiCH12_3", "uksCH12"});  // the cannon shoots the door open
        tickUntil([&] { return frame("launcher") >= stages::chain::kStrikeFrame; });
        d->tick(5);
        d->tap("uksCH12");
    };
    s[20] = [this] {
        const std::pair<const char*, int> tiles[] = {{"ty1", 3}, {"ty2", 2}, {"ty3", 2},
                                                     {"ty4", 2}, {"ty5", 3}, {"ty6", 2},
                                                     {"ty7", 3}, {"ty8", 2}, {"ty9", 3}};
        for (auto [tile, n] : tiles) tapTimes(tile, n);
        d->tap("lyliti");  // in the dark the lady brings the key
        d->tick(stages::ghost_tiles::kGhostFrames + 5);
        keyAndDoor(8);
    };
    s[21] = [this] {
        take(30, 1);
        take(30, 2);
        use(30, 2, "akenCH30");  // the hammer breaks the pane
        use(30, 1, "akenCH30");  // the glove clears the frame
        d->tick(30);
        d->tap("akenCH30");  // out through the window
    };
    s[22] = [this] {
        taps({"itCH19_1", "kardinad", "kellCH19"});
        tickUntilFrame("aken", stages::fire::kWindowFrames);
        use(19, 1, "loke");
        tickUntilFrame("loke", stages::fire::kHeapFrames);
        d->tick(30);
        d->tap("uksCH19");
    };
    s[23] = [this] {
        setDials({{"nnb1", 5}, {"nnb2", 4}, {"nnb3", 2}, {"nnb4", 3}});
        d->tick(60);
        keyAndDoor(17);
    };
    s[24] = [this] {
        for (int t : stages::twelve_tiles::kRoute) d->tap("ga" + std::to_string(t));
        keyAndDoor(11);
    };
    s[25] = [this] {
        // A magnifier, a battery and a coin for the first three readers.
        taps({"itCH26_1_2", "asiCH26_1_2", "inim1"});
        taps({"itCH26_2", "asiCH26_2", "inim2"});
        taps({"itCH26_3", "asiCH26_3", "inim3"});
        // The music off in the options panel, as the last reader wants.
        taps({"optionsBut", "valikud.mySoundButton"});
        d->tick();
        d->tap("valikud.klose");
        keyAndDoor(26);
    };
    s[26] = [this] {
        auto hold = [&](int id, const std::string& name) { d->touchBegin(id, name); };
        auto touch = [&](const std::string& name) {
            d->touchBegin(9, name);
            d->touchEnd(9);
        };
        auto holdPlates = [&] {
            for (int k = 1; k <= 3; ++k) hold(k, "sitt" + std::to_string(k));
        };
        hold(2, "sitt2");  // the hammer under lamp II
        touch("itCH14_2");
        d->touchEnd(2);
        touch("asiCH14_2");
        for (int i = 0; i < 2; ++i) {  // lamp I: the glass broken, then the key taken
            hold(1, "sitt1");
            touch("itCH14_1");
            d->touchEnd(1);
        }
        touch("asiCH14_1");
        holdPlates();
        hold(4, "uksCH14");  // three lamps lit: the key opens the door
        d->touchEnd(4);      // the lift puts the lamps out
        for (int k = 1; k <= 3; ++k) d->touchEnd(k);
        holdPlates();
        hold(4, "uksCH14");  // lit afresh: through the door
        EXPECT_GT(tickUntilScreen("lefkalv27", 100), 0);
        for (int k = 1; k <= 4; ++k) d->touchEnd(k);
    };
    s[27] = [this] {
        Dials grid;
        const int faces[] = {6, 2, 7, 4, 9, 10, 3, 5, 8};
        for (int k = 1; k <= 9; ++k) grid.push_back({"con" + std::to_string(k), faces[k - 1]});
        setDials(grid);
        keyAndDoor(28);
    };
    s[28] = [this] {
        setDials({{"l1", 3}, {"l2", 2}, {"l3", 5}, {"l4", 5}});
        keyAndDoor(20);
    };
    s[29] = [this] {
        for (const char* drum : {"pa1", "pa2", "pa2", "pa2", "pa4", "pa5", "pa5", "pa6", "pa6",
                                 "pa7", "pa7", "pa8", "pa8", "pa8"}) {
            d->tap(drum);
            d->tick();
        }
        d->tick(stages::drums::kBeatFrames);
        keyAndDoor(21);
    };
    s[30] = [this] {
        Dials clocks;
        for (int k = 1; k <= 12; ++k)
            clocks.push_back(
                {"pl" + std::to_string(k), stages::twelve_dials::kOrderedHours[k - 1]});
        setDials(clocks);
        d->tick(5);
        keyAndDoor(18);
    };
    s[31] = [this] {
        matchPairs("valikCH36", 4);
        keyAndDoor(36);
    };
    s[32] = [this] {
        setDials({{"mmB1", 4}, {"mmB2", 4}, {"mmB3", 5}, {"mmB4", 6}});
        d->tick(60);
        keyAndDoor(40);
    };
    s[33] = [this] {
        for (int k = 1; k <= 3; ++k) take(31, k);
        use(31, 3, "asiCH31_1");  // the bullet into its case: a round
        d->tick(20);
        use(31, 1, "asiCH31_2");      // the round into the revolver
        tapTimes("tulistaLukku", 2);  // the padlock shot off, then the door open
        d->tap("uksCH31");
    };
    s[34] = [this] {
        setDials(
            {{"numi1", 3}, {"numi2", 2}, {"numi3", 5}, {"numi4", 6}, {"numi5", 4}, {"numi6", 2}});
        d->tick(30);
        keyAndDoor(59);
    };
    s[35] = [this] {
        take(33, 2);
        take(33, 3);
        use(33, 3, "asiCH33_2");  // the haft on the head: an axe
        d->tick(20);
        use(33, 2, "k2i");  // sharpened on the stone
        d->tick(25);
        tapTimes("praguCH33", 3);  // three blows open the hatch onto the key
        keyAndDoor(33);
    };
    s[36] = [this] {
        take(44, 2);
        d->tap("asiCH44_2");  // the pistol's first selection starts the clock
        d->tick(30);
        for (int i = 1; i <= 10; ++i) d->tap("tuli" + std::to_string(i));
        d->tick(40);
        d->tap("uksCH44");
    };
    s[37] = [this] {
        setDials({{"kaar1", 3}, {"kaar2", 4}, {"kaar3", 2}, {"kaar4", 2}});
        keyAndDoor(32);
    };
    s[38] = [this] {
        setDials({{"padd1", 14}, {"padd2", 10}});
        keyAndDoor(58);
    };
    s[39] = [this] {
        d->tap("kastike");  // the box gives the three stacks of gears
        d->tick(20);
        const std::pair<const char*, int> axles[] = {
            {"wheel1_1", 1}, {"wheel1_2", 1}, {"wheel2_1", 2}, {"wheel2_2", 2},
            {"wheel2_3", 2}, {"wheel3_1", 3}, {"wheel3_2", 3},
        };
        for (auto [axle, stack] : axles) use(38, stack, axle);
        d->tap("uksCH38");  // the seventh gear turned the train and opened the door
    };
    s[40] = [this] {
        for (int k = 2; k <= 4; ++k) take(54, k);
        taps({"asiCH54_3", "asiCH54_2", "asiCH54_4", "asiCH54_2"});  // bar fitted, fuel poured
        for (const char* chain : {"kett1", "kett2"}) {               // held until each chain is cut
            auto h = d->hitPoint(chain);
            d->pressAt(h.point.x, h.point.y);
            d->tick(149);
            d->releaseAt(h.point.x, h.point.y);
        }
        tickUntilFrame("kett2", 180);
        tickUntil([&] { return d->field("gPosition")["value"].asNumber() == 0; });
        throughDoor(54);
    };
    s[41] = [this] {
        matchPairs("valikCH39", 9);
        keyAndDoor(39);
    };
    s[42] = [this] {
        take(37, 2);
        d->tap("asiCH37_2");  // the slipper
        for (int k = 1; k <= 7; ++k) {
            d->tick(7);
            auto h = d->hitPoint("prussakasCH37_" + std::to_string(k));
            d->tapAt(h.point.x, h.point.y);
        }
        d->tap("uksCH37");
    };
    s[43] = [this] {
        d->press("pultCH42");  // held until the remote's ring is full
        d->tick(59);
        d->release("pultCH42");
        d->tick(5);
        d->tap("uksCH42");
    };
    s[44] = [this] {
        // The ball rolled straight to x: four accelerometer updates over three ticks.
        auto rollTo = [&](double x) {
            d->tilt((d->get("pall")["x"].asNumber() - x) / 60, 0, 1);
            d->tick(3);
            d->tilt(0, 0, 1);
            d->tick();
        };
        // The chart's order of ends: left, right, right, right, left, left, right.
        for (bool right : {false, true, true, true, false, false}) {
            rollTo(right ? 1200 : -400);
            d->tick(10);
            rollTo(345);
            d->tick(5);
        }
        rollTo(637);
        keyAndDoor(50);
    };
    s[45] = [this] {
        setDials({{"must2", 2},
                  {"must3", 2},
                  {"must6", 3},
                  {"must9", 2},
                  {"must11", 2},
                  {"must12", 3},
                  {"must15", 3},
                  {"must17", 3},
                  {"must18", 2}});
        keyAndDoor(34);
    };
    s[46] = [this] {
        matchPairs("valikCH41", 9);
        keyAndDoor(41);
    };
    s[47] = [this] {
        taps({"bal2", "bal3", "bal4"});
        d->tick(6);
        keyAndDoor(43);
    };
    s[48] = [this] {
        namespace W = stages::collapsed_wall;
        for (int k = 1; k <= 3; ++k) take(49, k);
        // Each place worn down with its own tool, blow by blow.
        const std::pair<const char*, int> places[] = {{"lammar1", W::kPlasterFrames},
                                                      {"lammar2", W::kPlanksFrames},
                                                      {"lammar3", W::kLooseFrames}};
        int tool = 1;
        for (auto [place, last] : places) {
            d->tap("asiCH49_" + std::to_string(tool++));
            tapTimes(place, last - 1);
            d->tick();
        }
        d->tick(W::kCollapseFrames + 10);
        d->tap("lagunebCH49");  // through the fallen wall
    };
    s[49] = [this] {
        namespace J = stages::three_jobs;
        for (int k : {4, 3, 2}) take(51, k);
        const struct {
            const char* target;
            int count, tool, presses;
        } jobs[] = {{"spray", 4, 3, J::kScrawlFrames - 1},
                    {"v6rk", 3, 2, J::kHeapFrames - 1},
                    {"nael", 6, 4, 1}};
        for (auto& j : jobs) {
            d->tap("asiCH51_" + std::to_string(j.tool));
            for (int i = 1; i <= j.count; ++i) tapTimes(j.target + std::to_string(i), j.presses);
            d->tick();
        }
        d->tick();
        keyAndDoor(51);
    };
    s[50] = [this] {
        setDials({{"arro1", 7}, {"arro2", 4}, {"arro3", 3}, {"arro4", 6}});
        d->tick(30);
        keyAndDoor(55);
    };
    s[51] = [this] {
        for (int k = 2; k <= 4; ++k) take(46, k);
        use(46, 4, "asiCH46_2");  // both lenses into the frame
        d->tick(20);
        use(46, 3, "asiCH46_2");
        d->tick(20);
        tapTimes("asiCH46_2", 2);  // the spectacles on to read the chart, and off
        const int chart[] = {1, 2, 6, 4, 3, 5};
        for (int k = 1; k <= 6; ++k) {
            std::string wheel = "kas" + std::to_string(k);
            for (int i = 0; i < 6 && frame(wheel) != chart[k - 1]; ++i) d->tap(wheel);
        }
        d->tick();
        keyAndDoor(46);
    };
    s[52] = [this] {
        // Each block k shows the k beads of its rod.
        for (int k = 2; k <= 9; ++k) tapTimes("kg" + std::to_string(k), k);
        d->tick();
        keyAndDoor(47);
    };
    s[53] = [this] {
        matchPairs("valikCH53", 9);
        keyAndDoor(53);
    };
    s[54] = [this] {
        take(56, 2);
        take(56, 3);
        use(56, 3, "asiCH56_2");  // the coil on the handle: a detector
        d->tick(20);
        use(56, 2, "miin" + std::to_string(stages::mine_field::kRightMine));  // it pings
        d->tick(20);
        keyAndDoor(56);
    };
    s[55] = [this] {
        setDials({{"zumi1", 5}, {"zumi2", 2}, {"zumi3", 2}, {"zumi4", 2}, {"zumi5", 4}});
        keyAndDoor(60);
    };
    s[56] = [this] {
        d->tap("seifCH35");
        for (char c : std::string("318")) d->tap(std::string("kalkulaatorCH35.nmz") + c);
        d->tick();
        keyAndDoor(35);
    };
    s[57] = [this] {
        setDials({{"moh1", 7}, {"moh2", 3}, {"moh3", 4}, {"moh4", 9}});
        d->tick(30);
        keyAndDoor(45);
    };
    s[58] = [this] {
        for (int k = 1; k <= 12; ++k) d->tap("tas" + std::to_string(k));  // one dot to twelve
        keyAndDoor(48);
    };
    s[59] = [this] {
        setDials({{"mes1", 5}, {"mes2", 6}, {"mes3", 3}, {"mes4", 2}, {"mes5", 4}});
        d->tick(30);
        keyAndDoor(52);
    };
    s[60] = [this] {
        for (int k : {3, 4, 8, 9, 11, 14, 16, 17, 18, 19, 24, 25})
            d->tap("kalaCH57_" + std::to_string(k));
        d->tick();  // the watcher sees every goldfish netted and lays out the key
        keyAndDoor(57);
    };
    return s;
}

TEST_F(Playthrough, AFreshInstallPlaysEveryRoomThroughToTheFinalScreen) {
    boot();
    d->tick();
    d->tap("playPanel.playBut");  // the first Play runs the intro, then stage 1
    ASSERT_GT(tickUntilScreen("lefkalv1", 400), 0);
    EXPECT_EQ(stored("memory", "kasAlgusJubaOlnud"), 1);  // written out with the next save

    auto solved = solutions();
    for (const stages::RoomEntry& room : stages::roomList()) {
        const game::StageRow& row = *game::stageByNumber(room.stage);
        SCOPED_TRACE("stage " + std::to_string(row.stage));
        ASSERT_EQ(d->screenLabel(), row.label());
        EXPECT_EQ(num("numberOfButtons"), row.stage + 1);
        // Stage 1 from the intro raises nothing over a fresh install's counter of 2.
        EXPECT_EQ(savedCounter(), row.stage > 1 ? row.stage + 1 : -1);
        // The way in has cleared before the first tap.
        tickUntil([&] { return root().konteiner->numChildren() == 0; }, 100);

        ASSERT_TRUE(solved.count(row.stage)) << "no solution for the room " << room.room;
        solved[row.stage]();
        ASSERT_GT(tickUntilScreen(row.nextLabel(), 200), 0) << "still on " << d->screenLabel();
        // The stages that show an advert on the way out show it now, over the next screen: the
        // player closes it with its button.
        bool advert = d->resolve("closeAdvert") != nullptr;
        EXPECT_EQ(advert, row.advert != game::ExitAdvert::None);
        if (advert) d->tap("closeAdvert");
    }

    EXPECT_EQ(d->screenLabel(), "l6pp");
    d->tick(30);  // stage 60's exit plays out over the final screen and its way back
    EXPECT_TRUE(visible("tagasi_alguses"));
    EXPECT_EQ(num("numberOfButtons"), 61);
    EXPECT_EQ(savedCounter(), 61);
    EXPECT_EQ(stored("disk", "kasAlgusJubaOlnud"), 1);
}

}  // namespace
}  // namespace kh
