// The driver's line protocol: replies, errors, names, hit points and lines that must not hurt.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "driver/driver.h"
#include "driver/protocol.h"
#include "driver_test_host.h"

namespace kh::driver {
namespace {

using test::FakeHost;

// A host booted into room A.
struct RoomA : ::testing::Test {
    // The host has to be declared before the driver: members are built in order, and the driver is
    // given a host that already exists.
    FakeHost host;
    Driver d{host};
    // The host starts on an unlabelled boot screen at index 1. This tick moves it on to room A at
    // index 2, so frame numbers expected below include it.
    void SetUp() override { ASSERT_TRUE(d.tick().ok); }

    // Runs one line and parses the reply's text back, so the comparisons check the JSON a client
    // would read and not just the Reply object. A line that gets no reply counts as a failure
    // here. After a failure it returns a null value, so the test carries on to its other checks.
    JsonValue reply(std::string_view line) {
        std::optional<Reply> r = d.execute(line);
        EXPECT_TRUE(r.has_value()) << line;
        if (!r) return {};
        std::string text = r->json();
        std::string error;
        auto parsed = JsonValue::parse(text, &error);
        EXPECT_TRUE(parsed.has_value()) << "not JSON: " << text << " (" << error << ")";
        return parsed.value_or(JsonValue());
    }
};

// The lines run in order against one game: the tap on uks is what sets doorPresses, the store and
// the door's frame for the replies after it. Comparing whole dumps also fixes the order of the
// keys.
TEST_F(RoomA, RepliesCarryTheProtocolsFields) {
    EXPECT_EQ(reply("screen").dump(), R"({"ok":true,"screen":"roomA","index":2})");
    EXPECT_EQ(reply("tick 4").dump(), R"({"ok":true,"screen":"roomA","frame":5})");
    EXPECT_EQ(reply("tick 0").dump(), R"({"ok":true,"screen":"roomA","frame":5})");
    EXPECT_EQ(reply("tap uks").dump(), R"({"ok":true,"target":"uks"})");
    EXPECT_EQ(reply("tap-at 5 5").dump(),
              R"({"ok":true,"target":null})");  // the backdrop is locked
    EXPECT_EQ(reply("field doorPresses").dump(), R"({"ok":true,"name":"doorPresses","value":1})");
    // A known field with no value replies ok with null, as room A has no clean-up name. An unknown
    // field name is an error instead.
    EXPECT_EQ(reply("field hetkePuhastus").dump(),
              R"({"ok":true,"name":"hetkePuhastus","value":null})");
    EXPECT_EQ(reply("store").dump(),
              R"({"ok":true,"memory":{"levelsUnlocked":3},"disk":{"levelsUnlocked":3}})");
    EXPECT_EQ(reply("ads").dump(), R"({"ok":true,"banner":true,"interstitials":0})");
    // Press handlers on single objects, such as the door's, are not counted: the one press watcher
    // is the handler FakeHost puts on the root.
    EXPECT_EQ(reply("watchers").dump(),
              R"({"ok":true,"tick":0,"press":1,"release":0,"move":0,"touch":0,"accelerometer":0})");
    EXPECT_EQ(reply("key back").dump(), R"({"ok":true,"handled":false})");
    EXPECT_EQ(reply("leave").dump(), R"({"ok":true})");
    EXPECT_EQ(reply("enter").dump(), R"({"ok":true})");
    EXPECT_EQ(reply("tilt 0.5 -0.25 1").dump(), R"({"ok":true})");
    EXPECT_EQ(reply("check").dump(), R"({"ok":true,"checks":5})");

    JsonValue get = reply("get uks");
    std::vector<std::string> keys;
    for (auto& [k, v] : get.asObject()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"ok", "name", "frame", "frames", "playing", "visible",
                                              "alpha", "x", "y", "rotation", "scaleX", "scaleY",
                                              "pointer", "children", "text", "blend", "tinted"}));
    EXPECT_EQ(get["frame"].asNumber(), 2);  // the door opened
    EXPECT_EQ(get["frames"].asNumber(), 2);
    EXPECT_EQ(get["x"].asNumber(), FakeHost::kDoorX);
    EXPECT_TRUE(get["text"].isNull());
    EXPECT_EQ(reply("get silt")["text"].asString(), "tere");
    EXPECT_EQ(reply("get lukus")["pointer"].asBool(), false);
    EXPECT_EQ(reply("get anim")["playing"].asBool(), true);
}

TEST_F(RoomA, SoundsAndLinksAreReportedOnceThenForgotten) {
    d.tap("uks");
    d.tap("kast.nupp");
    // The records keep the order of the taps. Reading empties the log, which is why the same
    // command then gives an empty list.
    EXPECT_EQ(reply("sounds").dump(),
              R"({"ok":true,"sounds":[{"name":"uksAvaneb","loops":1,"volume":1,"channel":1},)"
              R"({"name":"klikk","loops":2,"volume":0.5,"channel":2}]})");
    EXPECT_EQ(reply("sounds").dump(), R"({"ok":true,"sounds":[]})");
    // Reading a temporary reply in a loop is safe (the sanitizer build checks it).
    d.tap("kast.nupp");
    std::vector<std::string> names;
    for (auto& s : d.sounds()["sounds"].asArray()) names.push_back(s["name"].asString());
    EXPECT_EQ(names, std::vector<std::string>{"klikk"});
    // The door sound's completion comes after its 100 ms: three ticks.
    d.tick(2);
    // At 30 ticks a second, two ticks are about 67 ms, short of the sound's 100 ms, so gPosition
    // keeps the 1 set by the door's press. The third tick reaches 100 ms and the completion
    // handler sets it to 0.
    EXPECT_EQ(reply("field gPosition")["value"].asNumber(), 1);
    d.tick(1);
    EXPECT_EQ(reply("field gPosition")["value"].asNumber(), 0);

    d.tap("uks");  // through the open door
    EXPECT_EQ(d.screenLabel(), "roomB");
    d.tap("link");
    EXPECT_EQ(reply("links").dump(), R"({"ok":true,"links":["https://example.org/more"]})");
    EXPECT_EQ(reply("links").dump(), R"({"ok":true,"links":[]})");
    EXPECT_EQ(reply("watchers").dump(),
              R"({"ok":true,"tick":1,"press":1,"release":0,"move":0,"touch":1,"accelerometer":1})");
    d.tap("tagasi");
    // Pressing tagasi leaves room B, which counts one interstitial; going in counted none. Reading
    // the number resets it, so the second read gives 0.
    EXPECT_EQ(reply("ads")["interstitials"].asNumber(), 1);
    EXPECT_EQ(reply("ads")["interstitials"].asNumber(), 0);
}

TEST_F(RoomA, NamesReachScreenObjectsLayersChildrenAndUniqueDeepObjects) {
    struct Case {
        const char* name;
        const char* target;  // null: an error containing `error`
        const char* error;
    } cases[] = {
        {"uks", "uks", nullptr},
        {"kast.nupp", "nupp", nullptr},
        {"kast.sisu.sygav", "sygav", nullptr},
        {"sygav", "sygav", nullptr},  // not on the screen itself, but only one has the name
        {"sulge", "sulge", nullptr},  // on the persistent panel
        {"paneel.sulge", "sulge", nullptr},
        {"silt", "silt", nullptr},
        {"kaksik", nullptr, "'kaksik' is not unique: 2 objects"},
        {"kast.sisu.kaksik", "kaksik", nullptr},
        {"puudub", nullptr, "no such object: 'puudub'"},
        {"kast.puudub", nullptr, "kast has no child 'puudub'"},
        {"kast..nupp", nullptr, "no such object"},
        {".uks", nullptr, "no such object"},
        {"uks.", nullptr, "no such object"},
    };
    // A dotted name walks from parent to child, and the reply carries the object's own name, so
    // kast.sisu.kaksik answers kaksik. The bare name fails because kaas holds a second one. An
    // empty part at the start, middle or end of a path is refused.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reply r = *d.execute(std::string("get ") + c.name);
        if (c.target) {
            ASSERT_TRUE(r.ok) << r.error;
            EXPECT_EQ(r["name"].asString(), c.target);
        } else {
            ASSERT_FALSE(r.ok);
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
    }
}

TEST_F(RoomA, ObjectsNoFingerCanPressGiveTheReasonAndPressNothing) {
    struct Case {
        const char* name;
        const char* error;
    } cases[] = {
        {"peidus", "peidus is hidden"},
        {"lukus", "lukus does not take presses"},
        {"tausta", "tausta does not take presses"},
        {"all", "all is covered by kate"},
        {"kaugel", "kaugel is off screen"},
        {"tyhi", "tyhi is off screen (it draws nothing)"},
        {"kaas.sees", "does not take presses (kaas takes the presses on its children)"},
        {"puudub", "no such object"},
    };
    // Each verb meets each name, 5 by 8, or 40 lines. The touch verb carries its finger number, as
    // in "touch-begin 3 peidus".
    for (const char* verb : {"tap", "press", "release", "move", "touch-begin 3"}) {
        for (auto& c : cases) {
            std::string line = std::string(verb) + " " + c.name;
            SCOPED_TRACE(line);
            Reply r = *d.execute(line);
            ASSERT_FALSE(r.ok);
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
    }
    // The root's handler also counts presses on the objects below it, so zero shows that no line
    // pressed whatever lies on top instead.
    EXPECT_EQ(host.rootPresses, 0);
    EXPECT_FALSE(d.runtime().pointerPressed());
    EXPECT_TRUE(d.runtime().touches().empty());
    EXPECT_EQ(d.runtime().pointer().x, -1);  // no move either

    // Hidden through an ancestor.
    host.screenObject("kast")->setVisible(false);
    Reply r = d.tap("kast.nupp");
    EXPECT_NE(r.error.find("kast.nupp is hidden (kast is not visible)"), std::string::npos)
        << r.error;
    EXPECT_EQ(host.buttonPresses, 0);
}

TEST_F(RoomA, APartlyCoveredObjectIsPressedWhereItShows) {
    // osaline spans x 250 to 350 and riba covers 250 to 330, so the centre at 300 is under the
    // strip. The hit point must fall in the 20 units left over, from 330 up to but not including
    // 350.
    HitPoint h = d.hitPoint("osaline");
    ASSERT_TRUE(h.ok) << h.error;
    EXPECT_GE(h.point.x, FakeHost::kPartlyX + 80);  // beside the strip that covers the rest
    EXPECT_LT(h.point.x, FakeHost::kPartlyX + 100);
    EXPECT_EQ(d.tap("osaline")["target"].asString(), "osaline");
    // An uncovered object is pressed at its centre.
    h = d.hitPoint("uks");
    EXPECT_DOUBLE_EQ(h.point.x, FakeHost::kDoorX + 50);
    EXPECT_DOUBLE_EQ(h.point.y, FakeHost::kDoorY + 80);
    // A lid that answers for its children is pressed itself.
    EXPECT_EQ(d.tap("kaas")["target"].asString(), "kaas");
    EXPECT_EQ(host.lidPresses, 1);
}

TEST_F(RoomA, BadLinesGetAClearErrorAndChangeNothing) {
    // The last two entries give their lengths, 8 and 6, because a string built from the bare
    // literal would stop at the NUL and become a different line. Among the numbers, 1e400 is
    // beyond a double and 2147483648 is one more than the largest 32-bit int.
    const std::string lines[] = {
        "fly",
        "TICK",
        "tick 1 2",
        "tick abc",
        "tick -1",
        "tick 1.5",
        "tick +3",
        "tick 0x10",
        "tick 99999999999999999999999",
        "tick 1000001",
        "tap",
        "tap uks extra",
        "tap-at 10",
        "tap-at 10 abc",
        "tap-at nan 10",
        "tap-at 10 inf",
        "tap-at -inf 10",
        "tap-at 1e400 10",
        "tap-at 100001 10",
        "press-at 10 10 10",
        "touch-begin-at -1 10 10",
        "touch-begin-at 2147483648 10 10",
        "touch-begin-at x 10 10",
        "touch-begin x uks",
        "touch-move-at 1 10 10",  // no such finger down
        "touch-end 1",
        "touch-end",
        "tilt 1 2",
        "tilt 1 2 nan",
        "tilt 1 2 101",
        "key",
        "key home",
        "key back now",
        "get",
        "field",
        "field noSuchField",
        "screenshot",
        "screenshot /tmp/x.png 0",
        "screenshot /tmp/x.png -1",
        "screenshot /tmp/x.png 9",
        "screenshot /tmp/x.png nan",
        "screenshot /nonexistent-dir/x.png",
        "screen now",
        "sounds please",
        "quit now",
        "tap \xff\xfe\x80",
        "\xc3\x28 \xed\xa0\x80",
        std::string("tap u\0ks", 8),
        std::string("tick \0", 6),
    };
    // This tap accounts for the one root press and one door press expected at the end. Its sound
    // is read out at once, so an empty log afterwards shows that no bad line played anything.
    d.tap("uks");  // the door opens and its sound starts
    d.execute("sounds");
    uint64_t ticks = d.frame();
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::optional<Reply> r = d.execute(line);
        // A bad line must get a reply, unlike a blank one, and the error has to parse as JSON even
        // when the line held bytes that are not UTF-8.
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->ok);
        EXPECT_FALSE(r->error.empty());
        std::string json = r->json();
        auto parsed = JsonValue::parse(json);
        ASSERT_TRUE(parsed.has_value()) << json;
        EXPECT_FALSE((*parsed)["ok"].asBool());
    }
    EXPECT_EQ(d.frame(), ticks);
    EXPECT_EQ(d.screenLabel(), "roomA");
    EXPECT_EQ(host.rootPresses, 1);
    EXPECT_EQ(host.doorPresses, 1);
    EXPECT_TRUE(d.runtime().touches().empty());
    EXPECT_EQ(d.runtime().accelerometer().reading().x, 0);
    EXPECT_FALSE(d.quitRequested());
    EXPECT_EQ(d.execute("sounds")->json(), R"({"ok":true,"sounds":[]})");
}

TEST_F(RoomA, ErrorsQuoteTheInputAsValidTextAndCutItShort) {
    // The byte 0xff cannot occur in UTF-8, so the reply carries the replacement character in its
    // place. The name is 501 bytes long, yet the whole reply must stay under 200, so the quoted
    // part has to be cut.
    Reply r = *d.execute("tap \xff" + std::string(500, 'a'));
    std::string json = r.json();
    ASSERT_TRUE(JsonValue::parse(json).has_value()) << json;
    EXPECT_NE(json.find("\xef\xbf\xbd"), std::string::npos);  // the bad byte as U+FFFD
    EXPECT_LT(json.size(), 200u);
}

TEST_F(RoomA, FingersActAsThePointerAndReachTouchHandlersInTouchMode) {
    // The first finger down also presses; a second one does not.
    EXPECT_EQ(d.execute("touch-begin 0 uks")->json(), R"({"ok":true,"target":"uks"})");
    EXPECT_EQ(host.doorPresses, 1);
    EXPECT_TRUE(d.execute("touch-begin-at 1 5 5")->ok);
    EXPECT_EQ(host.rootPresses, 1);
    EXPECT_EQ(d.execute("touch-begin-at 1 5 5")->error, "finger 1 is already down");
    // Finger 0 drives the pointer, so moving it moves the pointer too. The point (340, 340) lies
    // in the part of osaline that riba leaves free, which is why lifting the finger there names
    // osaline and not uks.
    EXPECT_TRUE(d.execute("touch-move-at 0 340 340")->ok);
    EXPECT_EQ(d.runtime().pointer().x, 340);
    EXPECT_EQ(d.execute("touch-end 0")->json(), R"({"ok":true,"target":"osaline"})");
    EXPECT_FALSE(d.runtime().pointerPressed());
    EXPECT_TRUE(d.execute("touch-end 1")->ok);

    d.tap("uks");  // to room B, whose set-up listens to touches at the root
    ASSERT_EQ(d.screenLabel(), "roomB");
    EXPECT_TRUE(d.execute("touch-begin-at 4 10 10")->ok);
    EXPECT_EQ(host.touchBegins, 0);  // not in touch-point mode
    // Finger 4 has to be lifted before it can begin again, as a finger that is already down is
    // refused. With touch-point mode on, fingers 4 and 5 each reach room B's handler, which makes
    // 2.
    d.execute("touch-end 4");
    d.runtime().setTouchPointMode(true);
    EXPECT_TRUE(d.execute("touch-begin-at 4 10 10")->ok);
    EXPECT_TRUE(d.execute("touch-begin-at 5 20 10")->ok);
    EXPECT_EQ(host.touchBegins, 2);
}

TEST_F(RoomA, TiltReachesHandlersEvery25MsOfGameTime) {
    d.tap("uks");
    d.tap("uks");
    ASSERT_EQ(d.screenLabel(), "roomB");
    d.execute("tilt 0.75 0 1");
    // Three ticks at 30 a second are 100 ms, and 100 / 25 gives the 4 updates.
    d.tick(3);  // 100 ms of game time
    EXPECT_EQ(host.tiltUpdates, 4);
    EXPECT_EQ(d.execute("field lastTiltX")->json(),
              R"({"ok":true,"name":"lastTiltX","value":0.75})");
}

TEST(DriverLifecycle, BackAndActivationReachTheGameOnArm) {
    FakeHost host("ARM");
    Driver d(host);
    d.tick();
    d.tap("uks");
    d.tap("uks");
    ASSERT_EQ(d.screenLabel(), "roomB");
    // Room B's key handler prevents the default action, which the reply reports as handled, and
    // goes back to room A. There the same handler does nothing, so the next back key is not
    // handled.
    EXPECT_EQ(d.execute("key back")->json(), R"({"ok":true,"handled":true})");
    EXPECT_EQ(d.screenLabel(), "roomA");
    EXPECT_EQ(d.execute("key back")->json(), R"({"ok":true,"handled":false})");
    // Leaving room B counted an interstitial. Reading it here resets the count, so the 1 at the
    // end comes from activation alone.
    d.execute("ads");
    EXPECT_TRUE(d.execute("deactivate")->ok);
    EXPECT_EQ(d.runtime().tickRate(), 1);
    EXPECT_EQ(d.execute("field soundOn")->json(), R"({"ok":true,"name":"soundOn","value":false})");
    EXPECT_TRUE(d.execute("activate")->ok);
    EXPECT_EQ(d.runtime().tickRate(), 30);
    EXPECT_EQ(d.execute("ads")->json(), R"({"ok":true,"banner":true,"interstitials":1})");
}

TEST(DriverProtocol, StreamsGetOneReplyPerCommandAndTheExitStatusSaysIfAllSucceeded) {
    struct Case {
        const char* input;
        std::vector<std::string> replies;
        int status;
    } cases[] = {
        {"screen\n\n# a comment\n   \n\t# indented comment\ntick 2\n",
         {R"({"ok":true,"screen":"","index":1})", R"({"ok":true,"screen":"roomA","frame":2})"},
         0},
        {"tick\r\ntap uks\r\n",
         {R"({"ok":true,"screen":"roomA","frame":1})", R"({"ok":true,"target":"uks"})"},
         0},
        {"tick\nbogus\ntick",
         {R"({"ok":true,"screen":"roomA","frame":1})",
          R"({"ok":false,"error":"unknown command 'bogus'"})",
          R"({"ok":true,"screen":"roomA","frame":2})"},
         1},
        {"screen\nquit\nscreen\ntick\n",
         {R"({"ok":true,"screen":"","index":1})", R"({"ok":true})"},
         0},
        {"bogus\nquit\n",
         {R"({"ok":false,"error":"unknown command 'bogus'"})", R"({"ok":true})"},
         1},
        {"", {}, 0},
    };
    // Blank lines and comments get no reply, a carriage return before the newline is ignored, and
    // a last line without a newline still runs. An error does not stop the stream but makes the
    // status 1, even when quit follows. Lines after quit are not run.
    for (auto& c : cases) {
        SCOPED_TRACE(c.input);
        FakeHost host;
        Driver d(host);
        std::istringstream in(c.input);
        std::ostringstream out;
        EXPECT_EQ(runProtocol(d, in, out), c.status);
        std::vector<std::string> lines;
        std::istringstream got(out.str());
        for (std::string l; std::getline(got, l);) lines.push_back(l);
        EXPECT_EQ(lines, c.replies);
    }
}

TEST(DriverProtocol, AnOverlongLineIsRefusedWholeAndTheNextLineRuns) {
    FakeHost host;
    Driver d(host);
    // The refusal must swallow the long line up to its newline. If the remainder were read as a
    // line of its own there would be a third reply, and frame 1 in the second reply shows that
    // only the plain tick ran.
    std::string input = "tick " + std::string(kMaxLineBytes + 10, '1') + "\ntick\n";
    std::istringstream in(input);
    std::ostringstream out;
    EXPECT_EQ(runProtocol(d, in, out), 1);
    std::istringstream got(out.str());
    std::string first, second, third;
    std::getline(got, first);
    std::getline(got, second);
    EXPECT_NE(first.find("longer than"), std::string::npos) << first;
    EXPECT_EQ(second, R"({"ok":true,"screen":"roomA","frame":1})");
    EXPECT_FALSE(std::getline(got, third));
}

TEST(DriverProtocol, ScreenshotsArePngsOfTheAskedSize) {
    FakeHost host;
    Driver d(host);
    d.tick();
    std::string path = ::testing::TempDir() + "driver_shot.png";
    for (auto [scale, w, h] : {std::tuple{"", 800, 480}, {" 0.5", 400, 240}, {" 2", 1600, 960}}) {
        Reply r = *d.execute("screenshot " + path + scale);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r["path"].asString(), path);
        std::ifstream f(path, std::ios::binary);
        // A PNG opens with an 8-byte signature that holds the letters PNG at bytes 1 to 3. The
        // header chunk's length and type take 4 bytes each, which puts the width at byte 16 and
        // the height at byte 20, both big-endian.
        unsigned char head[24] = {};
        f.read(reinterpret_cast<char*>(head), sizeof head);
        ASSERT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
        auto be32 = [&](int at) {
            return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
        };
        EXPECT_EQ(be32(16), w);
        EXPECT_EQ(be32(20), h);
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace kh::driver
