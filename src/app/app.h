#pragma once
// The command line and the ways the executable can run.
#include <cstdint>
#include <string>

namespace kh::app {

struct AppOptions {
    bool fullscreen = false;
    int windowW = 0, windowH = 0;  // 0: the largest 800x480 multiple that fits
    std::string storeDir;          // empty: the platform's data directory (headless: a temp dir)
    std::string arch;              // empty: the architecture the platform reports
    bool headless = false;
    std::string script;     // headless: commands from this file instead of stdin
    long long monkey = -1;  // headless: number of random events (-1: no monkey run)
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string record;        // desktop: write the player's input as a driver script
    std::string gallery;       // write the art gallery into this directory and exit
    std::string exportSounds;  // write every sound as a WAV file into this directory and exit
    bool help = false, version = false;
};

extern const char* const kUsage;

// Fills `out` from the arguments; on a bad argument returns false with `error` saying why.
bool parseOptions(int argc, const char* const* argv, AppOptions& out, std::string& error);

// Makes the store directory given with --store-dir if it is missing; false (and a message) if
// it is not a directory that can be made.
bool makeStoreDir(const std::string& dir);

// Each returns the process's exit status.
int runDesktop(const AppOptions& opts);
int runHeadless(const AppOptions& opts);
int runGallery(const AppOptions& opts);
int runExportSounds(const AppOptions& opts);

}  // namespace kh::app
