#pragma once
// The monkey: random input through the driver, checking the game's invariants after every
// command. The same seed gives the same run. On a failure it keeps the driver script of the
// run, ending with `check`, so `keyhole --headless --script FILE` reproduces it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace kh::driver {

struct MonkeyOptions {
    long long events = 1000;  // input events to send (the ticks between them are extra)
    uint64_t seed = 1;
    // Where the commands are written as they run ("" for nowhere). The file is removed after a
    // run that passed unless keepScript is set, and kept after a failure (even a crash, since it
    // is written line by line).
    std::string scriptPath;
    bool keepScript = false;
};

struct MonkeyResult {
    bool ok = true;
    uint64_t seed = 0;
    long long events = 0;   // input events sent
    long long ticks = 0;    // ticks run between them
    long long refused = 0;  // commands the driver refused (harmless: an object moved first)
    std::map<std::string, long long> commands;  // how many of each command ran
    std::vector<std::string> screens;           // every screen shown, in order of first visit
    std::string failure;                        // what broke, after which command
    std::vector<std::string> script;            // the commands sent (with `check` on failure)
    std::string scriptPath;                     // where the script was kept, if it was

    // A few lines for a person: the seed, the counts, the screens and the outcome.
    std::string summary() const;
};

class Monkey {
  public:
    Monkey(Driver& driver, MonkeyOptions options);
    MonkeyResult run();

  private:
    struct Rng {
        uint64_t state;
        uint64_t next();
        uint64_t below(uint64_t n) { return n ? next() % n : 0; }
        bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }
    };

    std::string nextEvent();
    std::string objectCommand(const char* verb);
    std::string randomPointWords();
    std::vector<ObjPtr> candidates();

    Driver& driver_;
    MonkeyOptions options_;
    Rng rng_;
};

}  // namespace kh::driver
