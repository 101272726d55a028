// `keyhole --headless`: the game without a window or sound device, steered by the driver's line
// protocol from standard input or a script, or by the monkey.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "app/app.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/protocol.h"
#include "platform/headless/headless.h"

namespace kh::app {

namespace {

int runMonkey(driver::Driver& d, const AppOptions& opts) {
    uint64_t seed = opts.seed;
    if (!opts.seedGiven) {
        // Two 32-bit draws make the high and low halves. Dropping the top bit caps the seed at
        // 9223372036854775807, the largest value strtoll can read back in parseInt.
        std::random_device rd;
        // Within what --seed takes back, so that any run can be repeated.
        seed = ((static_cast<uint64_t>(rd()) << 32) | rd()) & 0x7fffffffffffffffULL;
    }
    driver::MonkeyOptions mo;
    mo.events = opts.monkey;
    mo.seed = seed;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    // Seed and process id together keep two runs with the same seed from writing to one file.
    mo.scriptPath = (dir / ("keyhole-monkey-seed" + std::to_string(seed) + "-" +
                            std::to_string(getpid()) + ".txt"))
                        .string();
    std::printf("monkey: seed %llu, %lld events\n", static_cast<unsigned long long>(seed),
                opts.monkey);
    // Flushed before the run so that the seed is already out if the process dies, and so that it
    // precedes the stderr line when both go to one terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "keyhole: monkey: writing the commands to %s (kept if the run fails)\n",
                 mo.scriptPath.c_str());
    driver::MonkeyResult res = driver::Monkey(d, mo).run();
    std::fputs(res.summary().c_str(), stdout);
    if (!res.ok) {
        // The architecture is read from the runtime because opts.arch may be empty, and a repeat
        // on another machine has to name the one really used.
        std::printf("monkey: to reproduce: keyhole --headless --arch %s --script %s\n",
                    d.runtime().lifecycle().architecture().c_str(), res.scriptPath.c_str());
    }
    std::fflush(stdout);
    return res.ok ? 0 : 1;
}

}  // namespace

int runHeadless(const AppOptions& opts) {
    // Only a negative count means no monkey, so --monkey 0 is a monkey run and clashes with
    // --script too.
    if (!opts.script.empty() && opts.monkey >= 0) {
        std::fputs("keyhole: --script and --monkey do not go together\n", stderr);
        return 2;
    }
    // The script is opened before any store is made, so a bad path exits with 2 and leaves no new
    // directory behind.
    std::ifstream script;
    if (!opts.script.empty()) {
        std::error_code ec;
        // Opening a directory as a stream can succeed on some systems and fail only at the first
        // read, hence the test for a regular file.
        if (!std::filesystem::is_regular_file(opts.script, ec)) {
            std::fprintf(stderr, "keyhole: the script %s is not a file that can be read\n",
                         opts.script.c_str());
            return 2;
        }
        script.open(opts.script);
        if (!script) {
            std::fprintf(stderr, "keyhole: cannot read the script %s\n", opts.script.c_str());
            return 2;
        }
    }

    // The saved store: the given directory (made if missing), else a fresh one removed at exit.
    std::unique_ptr<headless::TempDir> temp;
    std::string storeDir = opts.storeDir;
    if (storeDir.empty()) {
        temp = std::make_unique<headless::TempDir>();
        if (temp->path().empty()) {
            std::fputs("keyhole: cannot make a temporary directory for the saved store\n", stderr);
            return 1;
        }
        storeDir = temp->path();
    } else if (!makeStoreDir(storeDir)) {
        return 2;
    }

    int status;
    {
        // The inner block destroys the driver and then the host while temp still holds the store
        // directory they work in.
        std::unique_ptr<driver::DriverHost> host = driver::makeGameHost({storeDir, opts.arch});
        driver::Driver d(*host);
        if (opts.monkey >= 0)
            status = runMonkey(d, opts);
        else if (!opts.script.empty())
            status = driver::runProtocol(d, script, std::cout);
        else
            status = driver::runProtocol(d, std::cin, std::cout);
    }
    return status;
}

}  // namespace kh::app
