/*
 * Turns the argument list into an AppOptions in one pass and then checks which options may stand
 * together. Options that take a value fetch it through a shared helper that steps the loop
 * forward, and numbers and sizes go through strict parsers that refuse trailing text. The first
 * problem ends parsing with a message in `error`, and `out` may then be partly filled, so callers
 * must not use it. The store directory is made separately, when a mode that saves the game starts.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/app.h"

namespace kh::app {

const char* const kUsage =
    "usage: keyhole [--fullscreen] [--window WxH] [--store-dir DIR] [--arch NAME]\n"
    "               [--headless [--script FILE] [--monkey N [--seed S]]] [--record FILE]\n"
    "               [--gallery DIR] [--export-sounds DIR] [--help] [--version]\n";

namespace {

// Accepts a string only if strtoll consumes all of it: "12" passes, while "12k" stops at the k and
// fails. `out` is left alone on failure.
bool parseInt(const std::string& s, long long min, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno when a number overflows but does not reset it on success, so an old error
    // would otherwise be taken for a new one.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min) return false;
    out = v;
    return true;
}

bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    long long a, b;
    // Splitting at the first x makes "1200x720" into 1200 and 720. "1200x" fails on its empty
    // right half and "1x2x3" on the x left in "2x3".
    if (!parseInt(s.substr(0, x), 1, a) || !parseInt(s.substr(x + 1), 1, b)) return false;
    // Checked before the casts, so both values fit an int.
    if (a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

bool makeStoreDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // This test alone decides the result, so a directory that already exists is accepted.
    if (!std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "keyhole: --store-dir %s is not a directory that can be made\n",
                     dir.c_str());
        return false;
    }
    return true;
}

bool parseOptions(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            // An empty value is refused because an empty string in AppOptions means that the
            // option was not given.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h")
            out.help = true;
        else if (a == "--version")
            out.version = true;
        else if (a == "--fullscreen")
            out.fullscreen = true;
        else if (a == "--headless")
            out.headless = true;
        else if (a == "--window") {
            if (!value(v)) return false;
            if (!parseSize(v, out.windowW, out.windowH)) {
                error = "--window wants WIDTHxHEIGHT, such as 1200x720, not '" + v + "'";
                return false;
            }
        } else if (a == "--store-dir") {
            if (!value(out.storeDir)) return false;
        } else if (a == "--arch") {
            if (!value(out.arch)) return false;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--record") {
            if (!value(out.record)) return false;
        } else if (a == "--gallery") {
            if (!value(out.gallery)) return false;
        } else if (a == "--export-sounds") {
            if (!value(out.exportSounds)) return false;
        } else if (a == "--monkey") {
            long long n;
            if (!value(v)) return false;
            if (!parseInt(v, 0, n)) {
                error = "--monkey wants a number of events, not '" + v + "'";
                return false;
            }
            out.monkey = n;
        } else if (a == "--seed") {
            long long n;
            if (!value(v)) return false;
            if (!parseInt(v, 0, n)) {
                error = "--seed wants a whole number, not '" + v + "'";
                return false;
            }
            out.seed = static_cast<uint64_t>(n);
            out.seedGiven = true;
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    // These checks wait until the whole line is read, so the order of the options does not matter.
    if (!out.headless && (!out.script.empty() || out.monkey >= 0)) {
        error = "--script and --monkey need --headless";
        return false;
    }
    // Testing the width is enough: parseSize sets both sides together and neither can be 0.
    if (out.headless && (out.fullscreen || out.windowW || !out.record.empty())) {
        error = "--fullscreen, --window and --record are for the desktop, not --headless";
        return false;
    }
    if (out.seedGiven && out.monkey < 0) {
        error = "--seed goes with --monkey";
        return false;
    }
    return true;
}

}  // namespace kh::app
