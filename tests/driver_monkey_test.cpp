// The monkey: random input, invariants after every command, a script that reproduces a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/monkey.h"
#include "driver/protocol.h"
#include "driver_test_host.h"

namespace kh::driver {
namespace {

using test::FakeHost;

// The driver lives only for this call, while the host belongs to the caller, whose press counters
// can still be read afterwards.
MonkeyResult runMonkey(FakeHost& host, long long events, uint64_t seed,
                       const std::string& path = "") {
    Driver d(host);
    MonkeyOptions o;
    o.events = events;
    o.seed = seed;
    o.scriptPath = path;
    return Monkey(d, o).run();
}

TEST(DriverMonkey, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
    // Each run gets a host of its own, since a host keeps its counters and would carry state from
    // one run into the next.
    FakeHost a, b, c;
    MonkeyResult ra = runMonkey(a, 400, 11), rb = runMonkey(b, 400, 11), rc = runMonkey(c, 400, 12);
    EXPECT_TRUE(ra.ok) << ra.failure;
    EXPECT_EQ(ra.script, rb.script);
    EXPECT_EQ(ra.summary(), rb.summary());
    EXPECT_NE(ra.script, rc.script);
    EXPECT_EQ(ra.events, 400);
}

TEST(DriverMonkey, AHealthyGameSurvivesAndEveryKindOfInputIsSent) {
    FakeHost host("ARM");
    std::string path = ::testing::TempDir() + "driver_monkey_ok.txt";
    MonkeyResult r = runMonkey(host, 2000, 5, path);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(r.events, 2000);
    // An event may advance the game by several frames, so the ticks outnumber the events.
    EXPECT_GT(r.ticks, 2000);
    // Guards against a kind of input silently dropping out of the random choice. If the seed or
    // the event count changes, a rare command may need more events to turn up.
    for (const char* cmd :
         {"tap", "tap-at", "press-at", "release-at", "move-at", "touch-begin", "touch-begin-at",
          "touch-move-at", "touch-end", "tilt", "key", "deactivate", "activate", "tick"})
        EXPECT_GT(r.commands[cmd], 0) << cmd;
    EXPECT_EQ(r.screens, (std::vector<std::string>{"(boot)", "roomA", "roomB"}));
    EXPECT_GT(host.buttonPresses, 0);
    EXPECT_GT(host.panelPresses, 0);
    EXPECT_FALSE(std::filesystem::exists(path));  // a run that passed leaves no script
    EXPECT_NE(r.summary().find("seed 5, 2000 events"), std::string::npos) << r.summary();
}

TEST(DriverMonkey, FindsAnInvariantBrokenOnPurposeAndWritesAScriptThatReproducesIt) {
    std::string path = ::testing::TempDir() + "driver_monkey_fail.txt";
    FakeHost host;
    // The invariant asks for fewer presses than the limit, so two presses pass and the third
    // breaks it, since 3 < 3 is false.
    host.buttonLimit = 3;  // the game "breaks" on the third press of kast.nupp
    MonkeyResult r = runMonkey(host, 5000, 21, path);
    ASSERT_FALSE(r.ok);
    EXPECT_LT(r.events, 5000);
    EXPECT_NE(r.failure.find("nupp pressed fewer times than the limit: nupp was pressed 3 times"),
              std::string::npos)
        << r.failure;
    EXPECT_EQ(r.scriptPath, path);
    // The script ends with the command that exposes the broken state, so a replay needs no
    // knowledge of the monkey.
    EXPECT_EQ(r.script.back(), "check");
    EXPECT_NE(r.summary().find("FAILED"), std::string::npos);
    EXPECT_NE(r.summary().find(path), std::string::npos);

    // The file holds the same commands, and replaying it fails at the final check, the same way.
    std::ifstream f(path);
    // Lines starting with # are notes for the reader and are left out before the comparison with
    // the commands in memory.
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);)
        if (l.rfind("#", 0) != 0) lines.push_back(l);
    EXPECT_EQ(lines, r.script);

    // A new host is needed because the first one has already counted three presses. The limit must
    // be the same for the replay to break at the same place.
    FakeHost fresh;
    fresh.buttonLimit = 3;
    Driver d(fresh);
    std::ifstream again(path);
    std::ostringstream replies;
    EXPECT_EQ(runProtocol(d, again, replies), 1);
    std::vector<std::string> out;
    std::istringstream rs(replies.str());
    for (std::string l; std::getline(rs, l);) out.push_back(l);
    // One reply per command, so the last reply belongs to the final `check`.
    ASSERT_EQ(out.size(), lines.size());
    long long refused = 0;
    // Counts refusals in all replies but the last. Random input may be refused without being a
    // failure, and the replay must refuse as many commands as the original run did.
    for (size_t i = 0; i + 1 < out.size(); ++i)
        refused += out[i].find("\"ok\":false") != std::string::npos ? 1 : 0;
    EXPECT_EQ(refused, r.refused);
    EXPECT_NE(out.back().find("invariant broken: nupp pressed fewer times than the limit"),
              std::string::npos)
        << out.back();
    // Exactly three presses: the replay stopped where the first run broke.
    EXPECT_EQ(fresh.buttonPresses, 3);
    std::filesystem::remove(path);
}

TEST(DriverMonkey, AGameBrokenFromTheStartFailsBeforeAnyEvent) {
    FakeHost host;
    // With no presses made, 0 < 0 is already false, so the check ahead of the first event fails
    // and the event count stays 0.
    host.buttonLimit = 0;
    MonkeyResult r = runMonkey(host, 100, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.events, 0);
    EXPECT_NE(r.failure.find("before the first event"), std::string::npos) << r.failure;
}

}  // namespace
}  // namespace kh::driver
