/*
 * Drives the game with random commands and stops at the first failure. run() asks nextEvent() for
 * one command at a time, built from what is on screen and which fingers are down, and passes it to
 * its send step, which logs the line, executes it and tests the invariants. Choices draw on the
 * single generator rng_, so adding, dropping or moving a draw changes what follows for a given
 * seed. Commands are plain driver text, so the log doubles as a script.
 */
#include "driver/monkey.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace kh::driver {

namespace {

// With this many fingers down, a FingerDown event lifts one instead of adding another.
constexpr int kFingers = 5;

// Objects a press could land on by themselves: shown, not answered for by an ancestor, taking
// presses, with something drawn on the screen.
void collect(const ObjPtr& o, std::vector<ObjPtr>& out, const Runtime& rt) {
    // Returning here skips the whole subtree, so children of a hidden object or a mask are never
    // offered.
    if (!o->visible() || o->isMask()) return;
    bool self = !o->isRoot() && o != rt.screenLayer() && o->pointerEnabled();
    // An object that draws nothing itself counts only when its children cannot take presses,
    // because then it answers for them. Otherwise it is a mere container and the children are
    // collected instead.
    if (self && (!o->childrenPointerEnabled() || !o->selfBounds().empty())) {
        Rect b = o->bounds().intersected({0, 0, Runtime::kWidth, Runtime::kHeight});
        if (!b.empty()) out.push_back(o);
    }
    if (!o->childrenPointerEnabled()) return;
    for (auto& c : o->children()) collect(c, out, rt);
}

std::string screenName(const std::string& label) {
    return label.empty() ? "(boot)" : label;
}

}  // namespace

uint64_t Monkey::Rng::next() {
    // splitmix64: small, fast, and the same on every platform and standard library.
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    // The products wrap modulo 2^64, which unsigned arithmetic defines.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// rng_ reads its seed from options_, which works because the class declares options_ before rng_.
Monkey::Monkey(Driver& driver, MonkeyOptions options)
    : driver_(driver), options_(std::move(options)), rng_{options_.seed} {}

std::vector<ObjPtr> Monkey::candidates() {
    std::vector<ObjPtr> out;
    collect(driver_.runtime().rootPtr(), out, driver_.runtime());
    return out;
}

// Whole coordinates, x from 0 to 799 and y from 0 to 479.
std::string Monkey::randomPointWords() {
    return std::to_string(rng_.below(800)) + " " + std::to_string(rng_.below(480));
}

// Tries up to four random candidates, perhaps the same one twice, and takes the first with a
// usable hit point. For "tap" the result is "tap NAME" if the object has a name, "tap-at X Y" at
// its hit point if not, and "tap-at" with a random point when no try succeeds.
std::string Monkey::objectCommand(const char* verb) {
    std::vector<ObjPtr> objs = candidates();
    for (int attempt = 0; attempt < 4 && !objs.empty(); ++attempt) {
        const ObjPtr& o = objs[rng_.below(objs.size())];
        HitPoint h = driver_.hitPointOf(o);
        if (!h.ok) continue;
        std::string name = driver_.nameFor(o);
        if (!name.empty()) return std::string(verb) + " " + name;
        return std::string(verb) + "-at " + formatNumber(h.point.x) + " " + formatNumber(h.point.y);
    }
    return std::string(verb) + "-at " + randomPointWords();
}

std::string Monkey::nextEvent() {
    Runtime& rt = driver_.runtime();
    std::vector<int> down;
    for (auto& [id, p] : rt.touches()) down.push_back(id);
    // Moves a coordinate by -40 to 40 and keeps it on the screen: with v = 10 and a draw of 5, d
    // is -35 and the sum -25 becomes 0.
    auto near = [&](double v, double limit) {
        double d = static_cast<double>(rng_.below(81)) - 40;
        return std::to_string(static_cast<long long>(std::clamp(v + d, 0.0, limit - 1)));
    };

    // The app in the background mostly comes back soon.
    if (!rt.lifecycle().active() && rng_.chance(0.5)) return "activate";

    enum Kind {
        TapObject,
        OtherObject,
        TapAt,
        PressOrRelease,
        Move,
        FingerDown,
        FingerMove,
        FingerUp,
        Tilt,
        Back,
        Lifecycle,
        LeaveEnter
    };
    // The weights add up to 87, so TapObject comes up about one time in four.
    static const std::pair<Kind, int> kWeights[] = {
        {TapObject, 22}, {OtherObject, 6}, {TapAt, 8},      {PressOrRelease, 10},
        {Move, 10},      {FingerDown, 8},  {FingerMove, 8}, {FingerUp, 7},
        {Tilt, 3},       {Back, 2},        {Lifecycle, 2},  {LeaveEnter, 1}};
    int total = 0;
    for (auto& w : kWeights) total += w.second;
    int pick = static_cast<int>(rng_.below(total));
    Kind kind = TapObject;
    // Walks the table, taking off each weight passed. A pick of 30 leaves 8 after TapObject and 2
    // after OtherObject, which is below 8, so it lands on TapAt.
    for (auto& w : kWeights) {
        if (pick < w.second) {
            kind = w.first;
            break;
        }
        pick -= w.second;
    }

    switch (kind) {
        case TapObject:
            return objectCommand("tap");
        case OtherObject: {
            static const char* const verbs[] = {"press", "release", "move"};
            return objectCommand(verbs[rng_.below(3)]);
        }
        case TapAt:
            return "tap-at " + randomPointWords();
        case PressOrRelease:
            return std::string(rt.pointerPressed() ? "release-at " : "press-at ") +
                   randomPointWords();
        case Move:
            // While the pointer is pressed, most moves are short steps from where it is, which
            // makes drags; the rest jump anywhere.
            if (rt.pointerPressed() && rng_.chance(0.7)) {
                Point p = rt.pointer();
                return "move-at " + near(p.x, Runtime::kWidth) + " " + near(p.y, Runtime::kHeight);
            }
            return "move-at " + randomPointWords();
        case FingerDown: {
            if (static_cast<int>(down.size()) >= kFingers)
                return "touch-end " + std::to_string(down[0]);
            // The lowest free id: with 0 and 2 down this gives 1.
            int id = 0;
            while (rt.touches().count(id)) ++id;
            if (rng_.chance(0.5)) {
                std::string cmd = objectCommand("tap");
                // Only the named form "tap NAME" matches, and its name is reused. "tap-at X Y" has
                // a dash in fourth place, so it falls through to a random point.
                if (cmd.rfind("tap ", 0) == 0)
                    return "touch-begin " + std::to_string(id) + " " + cmd.substr(4);
            }
            return "touch-begin-at " + std::to_string(id) + " " + randomPointWords();
        }
        case FingerMove: {
            if (down.empty()) return "move-at " + randomPointWords();
            int id = down[rng_.below(down.size())];
            Point p = rt.touches().at(id);
            return "touch-move-at " + std::to_string(id) + " " + near(p.x, Runtime::kWidth) + " " +
                   near(p.y, Runtime::kHeight);
        }
        case FingerUp:
            if (down.empty()) return "tap-at " + randomPointWords();
            return "touch-end " + std::to_string(down[rng_.below(down.size())]);
        case Tilt: {
            // One reading from -1.5 to 1.5 in steps of 0.01.
            auto g = [&] {
                return formatNumber((static_cast<double>(rng_.below(301)) - 150) / 100);
            };
            // Separate declarators are evaluated left to right, so the draws for x, y and z have a
            // fixed order.
            std::string ax = g(), ay = g(), az = g();
            return "tilt " + ax + " " + ay + " " + az;
        }
        case Back:
            return "key back";
        case Lifecycle:
            return rt.lifecycle().active() ? "deactivate" : "activate";
        case LeaveEnter:
            return rt.pointerInside() ? "leave" : "enter";
    }
    return "tick";
}

MonkeyResult Monkey::run() {
    MonkeyResult res;
    res.seed = options_.seed;
    Runtime& rt = driver_.runtime();

    std::ofstream file;
    if (!options_.scriptPath.empty()) {
        file.open(options_.scriptPath, std::ios::out | std::ios::trunc);
        if (!file)
            std::fprintf(stderr, "keyhole: monkey: cannot write %s; the script is kept in memory\n",
                         options_.scriptPath.c_str());
        // Writing to a stream that failed to open does nothing, so the run goes on without a file.
        file << "# keyhole monkey, seed " << options_.seed << ": replay with keyhole --headless"
             << " --arch " << rt.lifecycle().architecture() << " --script FILE\n";
        file.flush();
    }
    auto seen = [&] {
        std::string s = screenName(rt.screens().label());
        if (std::find(res.screens.begin(), res.screens.end(), s) == res.screens.end())
            res.screens.push_back(s);
    };
    // Callers build the message before "check" is added, so the command number in it is that of
    // the failing line, counting ticks as commands too.
    auto fail = [&](std::string why) {
        res.ok = false;
        res.failure = std::move(why);
        res.script.push_back("check");
        if (file) file << "check\n";
    };
    // Sends one command; false once the run has failed.
    auto send = [&](const std::string& line) {
        // The line is logged and flushed before it is executed, so a crash inside execute() still
        // leaves the guilty command in the file.
        res.script.push_back(line);
        if (file) {
            file << line << '\n';
            file.flush();
        }
        std::optional<Reply> reply = driver_.execute(line);
        // Counts by first word: "tick 5" goes under "tick", and "leave", having no space, is taken
        // whole.
        std::string cmd = line.substr(0, line.find(' '));
        ++res.commands[cmd];
        seen();
        if (reply && !reply->ok) {
            // The start of the error text tells a failure inside the game, which ends the run,
            // from a plain refusal, which is counted and still followed by the invariant check.
            if (reply->error.rfind("the command failed inside the game", 0) == 0) {
                fail("command " + std::to_string(res.script.size()) + " '" + line +
                     "': " + reply->error);
                return false;
            }
            ++res.refused;
        }
        if (auto broken = driver_.brokenInvariant()) {
            fail("after command " + std::to_string(res.script.size()) + " '" + line +
                 "': invariant broken: " + *broken);
            return false;
        }
        return true;
    };

    seen();
    // Checked once before any input, so a state that is already broken is not blamed on the first
    // event.
    if (auto broken = driver_.brokenInvariant()) {
        fail("before the first event: invariant broken: " + *broken);
    } else {
        for (long long i = 0; i < options_.events; ++i) {
            ++res.events;
            if (!send(nextEvent())) break;
            long long ticks = 0;
            // About 5% of events are followed by a long wait of 30 to 150 ticks, about 52% by 1 to
            // 8, and the rest by none, so the next event comes in the same tick.
            if (rng_.chance(0.05))
                ticks = 30 + static_cast<long long>(rng_.below(121));
            else if (rng_.chance(0.55))
                ticks = 1 + static_cast<long long>(rng_.below(8));
            if (ticks) {
                res.ticks += ticks;
                // Ticks go through send() as well, so they are in the script; the invariants are
                // tested after the whole batch, not after each tick.
                if (!send("tick " + std::to_string(ticks))) break;
            }
        }
    }

    // Closed before the removal below, since some platforms refuse to delete an open file.
    if (file) file.close();
    if (!options_.scriptPath.empty()) {
        if (res.ok && !options_.keepScript) {
            // With an error code, a failed removal does not throw and a passed run stays passed.
            std::error_code ec;
            std::filesystem::remove(options_.scriptPath, ec);
        } else {
            res.scriptPath = options_.scriptPath;
        }
    }
    return res;
}

std::string MonkeyResult::summary() const {
    std::string s = "monkey: seed " + std::to_string(seed) + ", " + std::to_string(events) +
                    " events, " + std::to_string(ticks) + " ticks between them, " +
                    std::to_string(refused) + " refused: " + (ok ? "passed" : "FAILED") + "\n";
    s += "  commands:";
    for (auto& [cmd, n] : commands) s += " " + cmd + " " + std::to_string(n) + ",";
    // Drops the last comma; with no commands it would eat the colon of the heading instead.
    if (!commands.empty()) s.pop_back();
    s += "\n  screens:";
    for (auto& sc : screens) s += " " + sc;
    s += "\n";
    if (!ok) s += "  failure: " + failure + "\n";
    if (!scriptPath.empty()) s += "  script: " + scriptPath + "\n";
    return s;
}

}  // namespace kh::driver
