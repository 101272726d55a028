// Replays: input recorded from the runtime, written as driver commands, played back headless.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "driver/driver.h"
#include "driver/protocol.h"
#include "driver/recorder.h"
#include "driver_test_host.h"

namespace kh::driver {
namespace {

using test::FakeHost;

// Everything a replay must reproduce: the screen, the time, every object's look and the
// game's fields.
std::string snapshot(FakeHost& host) {
    Runtime& rt = host.runtime();
    std::ostringstream s;
    s << "screen " << rt.screens().index() << " '" << rt.screens().label() << "' tick "
      << rt.ticks() << " rate " << rt.tickRate() << "\n";
    // The tree is walked with an explicit stack, and children are pushed last to first so that
    // they come off in their own order. Order and indent are part of the text, so hosts that
    // differ only in nesting give different snapshots.
    std::vector<std::pair<const DisplayObject*, int>> stack{{&rt.root(), 0}};
    while (!stack.empty()) {
        auto [o, depth] = stack.back();
        stack.pop_back();
        s << std::string(depth * 2, ' ') << o->name() << " v" << o->visible() << " x" << o->x()
          << " y" << o->y();
        if (auto* c = dynamic_cast<const Clip*>(o)) s << " f" << c->currentFrame();
        s << "\n";
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
            stack.push_back({it->get(), depth + 1});
    }
    // The host gives no value for a name it does not know, and the result is used unchecked here,
    // so a name added to this list has to be one that FakeHost answers.
    for (const char* f : {"doorPresses", "gPosition", "soundOn", "lastTiltX", "hetkePuhastus"})
        s << f << "=" << host.field(f)->dump() << "\n";
    s << "presses " << host.rootPresses << " " << host.buttonPresses << " " << host.panelPresses
      << " touches " << host.touchBegins << " tilts " << host.tiltUpdates << " pointer "
      << rt.pointer().x << "," << rt.pointer().y << " inside " << rt.pointerInside() << "\n";
    return s.str();
}

std::string soundsOf(FakeHost& host) {
    std::string s;
    // Taking the sounds empties the host's log, so a second call for the same host gives an empty
    // string unless more has played. The text keeps the order of play.
    for (auto& p : host.takeSounds())
        s += p.name + "/" + std::to_string(p.loops) + "/" + formatNumber(p.volume) + "/" +
             std::to_string(p.channel) + " ";
    return s;
}

// A session as the desktop backend feeds it: straight into the runtime, ticks between inputs.
void playSession(Runtime& rt) {
    auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) rt.tick();
    };
    ticks(2);
    rt.pointerMove(110.25, 180.5);
    rt.pointerDown(110.25, 180.5);  // the door opens
    ticks(1);
    rt.pointerUp(110.25, 180.5);
    ticks(5);
    rt.pointerDown(430, 330);  // kast.nupp
    rt.pointerMove(431.125, 331);
    rt.pointerUp(431.125, 331);
    ticks(1);
    // The door shows frame 2 by now, so this finger's press leads to room B. Finger 1 comes down
    // second and does not press.
    rt.touchBegin(0, 110, 180);  // through the door, with a finger
    rt.touchBegin(1, 50, 50);
    ticks(2);
    rt.touchMove(1, 60, 55);
    rt.touchEnd(0);
    rt.touchEnd(1);
    rt.tilt(0.5, -0.125, 0.875);
    rt.tilt(0.5, -0.125, 0.875);  // the same reading again
    ticks(7);
    rt.backKey();  // handled on ARM: back to room A
    ticks(1);
    rt.deactivate();
    ticks(3);
    rt.activate();
    rt.pointerLeave();
    ticks(1);
    rt.pointerEnter();
    rt.pointerDown(760, 30);  // the panel's close button
    rt.pointerUp(760, 30);
    ticks(4);
}

TEST(DriverReplay, ARecordedSessionReplaysToTheSameState) {
    FakeHost live("ARM");
    std::ostringstream script;
    {
        // The recorder holds ticks back to join them into one line, and writes the last run when
        // it is destroyed. The block ends its life before the script is read; otherwise the
        // closing "tick 4" would be missing.
        InputRecorder rec(script);
        rec.attach(live.runtime());
        playSession(live.runtime());
    }
    // These checks show that the session did something, as two hosts that ignored all input would
    // also match. Of the two door presses, the first opens the door and the second goes through
    // it.
    ASSERT_EQ(live.runtime().screens().label(), "roomA");
    ASSERT_EQ(live.doorPresses, 2);
    ASSERT_EQ(live.panelPresses, 1);

    // The replay needs the same architecture: without ARM, FakeHost attaches no handler for the
    // back key, and the states would part at "key back".
    FakeHost replayed("ARM");
    Driver d(replayed);
    std::istringstream in(script.str());
    std::ostringstream replies;
    EXPECT_EQ(runProtocol(d, in, replies), 0) << replies.str() << "\n" << script.str();
    EXPECT_EQ(snapshot(replayed), snapshot(live));
    EXPECT_EQ(soundsOf(replayed), soundsOf(live));
    // Both are 2, one from leaving room B and one from activation. The snapshot does not cover
    // this count.
    EXPECT_EQ(replayed.takeInterstitials(), live.takeInterstitials());
}

TEST(DriverReplay, TheRecordingIsDriverCommandsWithTicksCollapsed) {
    FakeHost live("ARM");
    std::ostringstream script;
    {
        InputRecorder rec(script);
        rec.attach(live.runtime());
        playSession(live.runtime());
    }
    std::vector<std::string> lines;
    std::istringstream in(script.str());
    for (std::string l; std::getline(in, l);)
        if (l.rfind("#", 0) != 0) lines.push_back(l);
    // Ticks between two inputs become one line with their sum, and the second, equal tilt reading
    // leaves no line. Fractions such as 431.125 are written in full, so the replay presses the
    // same points.
    EXPECT_EQ(lines, (std::vector<std::string>{"tick 2",
                                               "move-at 110.25 180.5",
                                               "press-at 110.25 180.5",
                                               "tick 1",
                                               "release-at 110.25 180.5",
                                               "tick 5",
                                               "press-at 430 330",
                                               "move-at 431.125 331",
                                               "release-at 431.125 331",
                                               "tick 1",
                                               "touch-begin-at 0 110 180",
                                               "touch-begin-at 1 50 50",
                                               "tick 2",
                                               "touch-move-at 1 60 55",
                                               "touch-end 0",
                                               "touch-end 1",
                                               "tilt 0.5 -0.125 0.875",
                                               "tick 7",
                                               "key back",
                                               "tick 1",
                                               "deactivate",
                                               "tick 3",
                                               "activate",
                                               "leave",
                                               "tick 1",
                                               "enter",
                                               "press-at 760 30",
                                               "release-at 760 30",
                                               "tick 4"}));
    // The exact list above leaves out the lines that begin with # and has no such text, so the
    // architecture stands in a comment, which the protocol skips on replay.
    EXPECT_NE(script.str().find("--arch ARM"), std::string::npos);
}

TEST(DriverReplay, StartRecordingWritesAFileThatOutlivesEitherSide) {
    std::string path = ::testing::TempDir() + "driver_recording.txt";
    {
        // The host sits behind a pointer so that it can be destroyed while rec is still alive.
        auto host = std::make_unique<FakeHost>();
        auto rec = startRecording(host->runtime(), path);
        ASSERT_TRUE(rec);
        host->runtime().tick();
        host->runtime().pointerDown(1, 2);
        host->runtime().tick();
        host.reset();  // the runtime goes first; the recorder still writes its pending tick
    }
    // The file is read after the block, when the recorder is gone too. The last "tick 1" expected
    // here is the one that was still pending when the runtime went.
    std::ifstream f(path);
    std::stringstream text;
    text << f.rdbuf();
    EXPECT_NE(text.str().find("tick 1\npress-at 1 2\ntick 1\n"), std::string::npos) << text.str();
    std::remove(path.c_str());

    std::string error;
    // When the file cannot be opened, the result is empty and the error names the path.
    EXPECT_FALSE(startRecording(FakeHost().runtime(), "/nonexistent-dir/rec.txt", &error));
    EXPECT_NE(error.find("/nonexistent-dir/rec.txt"), std::string::npos);
}

}  // namespace
}  // namespace kh::driver
