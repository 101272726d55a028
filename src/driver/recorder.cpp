/*
 * Writes the input a Runtime reports as driver script lines that can be replayed. attach()
 * installs an observer that hands each record to the shared State, which counts ticks and writes
 * them as one line ahead of the next input. The recorder owns that State and the observer only
 * watches it, so the recorder may be destroyed before the Runtime. After a failed write, further
 * records are dropped.
 */
#include "driver/recorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "driver/json.h"

namespace kh::driver {

struct InputRecorder::State {
    std::ostream* out = nullptr;
    std::string name = "the recording";  // for messages
    long long pendingTicks = 0;
    long long ticks = 0;  // ticks recorded so far
    bool failed = false;
    std::optional<InputRecord> lastTilt;

    // A write that did not reach the file (a full disk) ends the recording, loudly: a replay
    // cut short would silently stop somewhere else than the game did.
    void check() {
        if (failed || *out) return;
        failed = true;
        std::fprintf(stderr, "keyhole: %s could not be written (%s); it stops after tick %lld\n",
                     name.c_str(), errno ? std::strerror(errno) : "write failed", ticks);
    }

    // Sixty pending ticks become the single line "tick 60".
    void writeTicks() {
        if (pendingTicks == 0) return;
        *out << "tick " << pendingTicks << '\n';
        ticks += pendingTicks;
        pendingTicks = 0;
    }
    void take(const InputRecord& r) {
        if (failed) return;
        if (r.kind == InputRecord::Kind::Tick) {
            ++pendingTicks;
            return;
        }
        if (r.kind == InputRecord::Kind::Tilt) {
            // The same reading again changes nothing; desktops repeat it every frame.
            if (lastTilt && lastTilt->x == r.x && lastTilt->y == r.y && lastTilt->z == r.z) return;
            lastTilt = r;
        }
        // Ticks go first so the input replays at the tick it came in: three ticks, a press and two
        // ticks give "tick 3", the press, then "tick 2" at the next input or flush. A repeated
        // tilt has already returned above, so it does not split a run of ticks.
        writeTicks();
        *out << commandFor(r) << '\n';
        out->flush();
        check();
    }
};

// The stream is borrowed and must outlive the recorder, whose destructor still writes to it.
InputRecorder::InputRecorder(std::ostream& out) : state_(std::make_shared<State>()) {
    state_->out = &out;
}

std::unique_ptr<InputRecorder> InputRecorder::toFile(const std::string& path, std::string* error) {
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*file) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    auto rec = std::make_unique<InputRecorder>(*file);
    // Moving the pointer leaves the stream at the same address, so the one held in the state stays
    // valid.
    rec->owned_ = std::move(file);
    rec->state_->name = "the recording " + path;
    return rec;
}

InputRecorder::~InputRecorder() {
    // Ticks after the last input are still pending, and without this they would be lost.
    flush();
    state_->out = nullptr;
}

void InputRecorder::attach(Runtime& rt) {
    *state_->out << "# keyhole input recording: replay with keyhole --headless --arch "
                 << rt.lifecycle().architecture() << " --script FILE, from the same saved store\n";
    if (rt.ticks() != 0) *state_->out << "# recording started at tick " << rt.ticks() << '\n';
    state_->out->flush();
    state_->check();
    // A strong pointer here would keep the state alive as long as the Runtime keeps its observer.
    std::weak_ptr<State> weak = state_;
    rt.setInputObserver([weak](const InputRecord& r) {
        if (auto s = weak.lock(); s && s->out) s->take(r);
    });
}

void InputRecorder::record(const InputRecord& r) {
    state_->take(r);
}

void InputRecorder::flush() {
    if (!state_->out || state_->failed) return;
    state_->writeTicks();
    state_->out->flush();
    state_->check();
}

bool InputRecorder::failed() const {
    return state_->failed;
}

// Coordinates go through formatNumber, so a replay reads back exactly the same doubles. Ticks give
// an empty string because take() counts them and does not pass them here.
std::string InputRecorder::commandFor(const InputRecord& r) {
    auto n = [](double v) { return formatNumber(v); };
    auto at = [&](const char* cmd) { return std::string(cmd) + " " + n(r.x) + " " + n(r.y); };
    auto finger = [&](const char* cmd) {
        return std::string(cmd) + " " + std::to_string(r.id) + " " + n(r.x) + " " + n(r.y);
    };
    using K = InputRecord::Kind;
    switch (r.kind) {
        case K::PointerDown:
            return at("press-at");
        case K::PointerUp:
            return at("release-at");
        case K::PointerMove:
            return at("move-at");
        case K::PointerLeave:
            return "leave";
        case K::PointerEnter:
            return "enter";
        case K::TouchBegin:
            return finger("touch-begin-at");
        case K::TouchMove:
            return finger("touch-move-at");
        case K::TouchEnd:
            return "touch-end " + std::to_string(r.id);
        case K::Tilt:
            return "tilt " + n(r.x) + " " + n(r.y) + " " + n(r.z);
        case K::Back:
            return "key back";
        case K::Activate:
            return "activate";
        case K::Deactivate:
            return "deactivate";
        case K::Tick:
            return "";
    }
    return "";
}

// Returns null, with nothing attached, if the file cannot be opened. The caller must keep the
// result, since destroying it ends the recording.
std::unique_ptr<InputRecorder> startRecording(Runtime& rt, const std::string& path,
                                              std::string* error) {
    auto rec = InputRecorder::toFile(path, error);
    if (rec) rec->attach(rt);
    return rec;
}

}  // namespace kh::driver
