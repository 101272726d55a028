// The built executable, steered through the line protocol on its standard input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/json.h"

namespace kh::driver {
namespace {

struct GameRun {
    // Stays -1 unless the run ended with a normal exit.
    int status = -1;
    std::vector<std::string> out;  // stdout lines
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the game with `args`, feeding `input` on standard input.
GameRun runGame(const std::string& args, const std::string& input) {
    // Tests run in parallel processes: each run gets files of its own.
    std::string dir = ::testing::TempDir() + "driver_e2e_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_";
    // The process id and test name keep parallel tests apart. Two runs within one test share these
    // files, which works because runGame reads the output back before it returns.
    std::string in = dir + "in.txt", out = dir + "out.txt", err = dir + "err.txt";
    // The temporary stream closes at the end of this statement, so the input is fully on disk
    // before the shell opens it.
    std::ofstream(in) << input;
    // The file paths are quoted here, but `args` goes in as it is so that the shell splits it into
    // options. Callers must quote any path they put in it.
    std::string cmd = std::string("'") + KEYHOLE_BINARY + "' " + args + " < '" + in + "' > '" +
                      out + "' 2> '" + err + "'";
    GameRun r;
    int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code: the code has to be unpacked, and an
    // abnormal end becomes -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(readFile(out));
    for (std::string l; std::getline(lines, l);) r.out.push_back(l);
    r.err = readFile(err);
    return r;
}

TEST(DriverEndToEnd, TheHeadlessGameAnswersEveryCommandLineWithOneJsonReply) {
    GameRun r = runGame("--headless",
                        "screen\n# the boot screen plays on\n\ntick\nscreen\nbogus\nwatchers\n"
                        "tap-at 400 nan\nstore\nquit\nscreen\n");
    EXPECT_EQ(r.status, 1) << r.err;  // two commands failed
    // Eleven lines go in and eight replies come out: the comment and the blank line get none, and
    // the `screen` after `quit` is not run. This must be an ASSERT, since the lines below index
    // into the output.
    ASSERT_EQ(r.out.size(), 8u) << r.err;
    EXPECT_EQ(r.out[0], R"({"ok":true,"screen":"","index":1})");
    auto tick = JsonValue::parse(r.out[1]);
    ASSERT_TRUE(tick);
    EXPECT_TRUE((*tick)["ok"].asBool());
    EXPECT_EQ((*tick)["frame"].asNumber(), 1);
    auto screen = JsonValue::parse(r.out[2]);
    ASSERT_TRUE(screen);
    EXPECT_EQ((*screen)["index"].asNumber(), 2);  // the boot screen does not hold the sequence
    EXPECT_EQ(r.out[3], R"({"ok":false,"error":"unknown command 'bogus'"})");
    for (auto& line : r.out) {
        auto v = JsonValue::parse(line);
        ASSERT_TRUE(v) << line;
        EXPECT_TRUE((*v)["ok"].isBool()) << line;
    }
    // The last reply is the one to `quit`.
    EXPECT_EQ(r.out.back(), R"({"ok":true})");
}

TEST(DriverEndToEnd, AScriptFileOfGoodCommandsExitsZeroAndTheStoreDirIsMade) {
    std::string store = ::testing::TempDir() + "driver_e2e_store/nested";
    // Clears what an earlier run may have left, so that finding the directory later proves this
    // run made it, parent included.
    std::filesystem::remove_all(::testing::TempDir() + "driver_e2e_store");
    std::string script = ::testing::TempDir() + "driver_e2e_script.txt";
    std::ofstream(script) << "tick 3\nsounds\nads\nlinks\nscreen\n";
    // Five commands in the script give five replies. Had the `bogus` on standard input been read,
    // there would be a sixth reply and a failing status.
    GameRun r =
        runGame("--headless --store-dir '" + store + "' --script '" + script + "'", "bogus\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.size(), 5u);  // standard input is not read
    EXPECT_TRUE(std::filesystem::is_directory(store));
    std::filesystem::remove_all(::testing::TempDir() + "driver_e2e_store");

    GameRun missing = runGame("--headless --script /nonexistent-dir/none.txt", "");
    // Status 2 sets a script that cannot be opened apart from status 1, which means that a command
    // failed.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("/nonexistent-dir/none.txt"), std::string::npos);
}

TEST(DriverEndToEnd, TheMonkeyPrintsItsSeedAndRepeatsItself) {
    GameRun a = runGame("--headless --monkey 300 --seed 9", "");
    GameRun b = runGame("--headless --monkey 300 --seed 9", "");
    EXPECT_EQ(a.status, 0) << a.err;
    ASSERT_FALSE(a.out.empty());
    EXPECT_EQ(a.out[0], "monkey: seed 9, 300 events");
    // The whole output is compared, so anything that varies between runs, such as a time or a
    // path, must stay out of standard output.
    EXPECT_EQ(a.out, b.out);
}

}  // namespace
}  // namespace kh::driver
