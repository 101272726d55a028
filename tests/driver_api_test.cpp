// The driver's in-process API, as behaviour tests of screens use it.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "driver_test_host.h"

namespace kh::driver {
namespace {

using test::FakeHost;

// Traces one visit to each room. The frame counts follow from the ticks alone: 1 + 3 + 9 gives
// frame 13, so taps act at once without advancing the clock.
TEST(DriverApi, APlayersMovesReadAsTheyArePlayed) {
    FakeHost host;
    Driver d(host);
    // Turns a refused tap or a failed expectation into a test failure, which is why the taps'
    // replies need no checks of their own.
    d.setFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });

    d.tick();
    d.expectScreen("roomA");
    d.tap("uks");
    d.expectFrame("uks", 2);
    d.expectField("gPosition", 1);
    d.tick(3);
    d.expectField("gPosition", 0);
    d.tap("uks");
    d.expectScreen("roomB");
    d.expectField("hetkePuhastus", "puhastusB");
    d.tap("tagasi");
    d.expectScreen("roomA");
    d.expectFrame("uks", 1);  // entered afresh
    d.expectVisible("peidus", false);
    d.expectText("silt", "tere");
    d.tick(9);
    // On re-entry anim starts again at frame 1, and nine ticks bring it to 10.
    d.expectFrame("anim", 10);
    EXPECT_EQ(d.frame(), 13u);
}

TEST(DriverApi, FailedMovesAndExpectationsAreReportedWithWhatWasMeant) {
    FakeHost host;
    Driver d(host);
    d.tick();
    std::vector<std::string> failures;
    // Set after the first tick, so the list holds just what the moves below report.
    d.setFailureHandler([&](const std::string& m) { failures.push_back(m); });

    EXPECT_FALSE(d.tap("peidus").ok);
    EXPECT_FALSE(d.touchBegin(0, "all").ok);
    EXPECT_FALSE(d.expectScreen("roomB"));
    EXPECT_FALSE(d.expectFrame("uks", 2));
    EXPECT_FALSE(d.expectVisible("puudub", true));
    EXPECT_FALSE(d.expectText("uks", "x"));
    EXPECT_FALSE(d.expectField("doorPresses", 3));
    EXPECT_TRUE(d.expectFrame("uks", 1));
    // Seven failing calls give seven messages in call order. The expectation that held adds none,
    // and refused taps and touches are reported next to failed expectations.
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "tap peidus: peidus is hidden",
                            "touch-begin 0 all: all is covered by kate",
                            "expected the screen 'roomB', but 'roomA' (index 2) is shown",
                            "expected uks on frame 2, but it shows frame 1",
                            "expected puudub visible: no such object: 'puudub'",
                            "uks is not a text field",
                            "expected the field doorPresses to be 3, but it is 0",
                        }));

    // Commands run as protocol lines answer with replies only.
    failures.clear();
    // The same move as the first one above, but sent through execute(), so its refusal comes back
    // in the reply and bypasses the handler.
    EXPECT_FALSE(d.execute("tap peidus")->ok);
    EXPECT_TRUE(failures.empty());
}

TEST(DriverApi, WithoutAFailureHandlerAnExpectationThatFailsThrows) {
    FakeHost host;
    Driver d(host);
    d.tick();
    EXPECT_NO_THROW(d.expectScreen("roomA"));
    EXPECT_THROW(d.expectScreen("roomB"), std::runtime_error);
    // A failed command only replies.
    EXPECT_FALSE(d.tap("lukus").ok);
}

TEST(DriverApi, NamesForObjectsResolveBackToThem) {
    FakeHost host;
    Driver d(host);
    d.tick();
    auto& layer = *d.runtime().screenLayer();
    EXPECT_EQ(d.nameFor(layer.child("uks")), "uks");
    // A name is the shortest path that is still unambiguous. sygav needs no prefix, while kaksik
    // exists under both sisu and kaas and so takes its parent's name along.
    EXPECT_EQ(d.nameFor(layer.find("kast.sisu.sygav")), "sygav");
    EXPECT_EQ(d.nameFor(layer.find("kast.sisu.kaksik")), "sisu.kaksik");
    EXPECT_EQ(d.nameFor(layer.find("kaas.kaksik")), "kaas.kaksik");
    EXPECT_EQ(d.nameFor(d.runtime().root().find("paneel.sulge")), "sulge");
    // The screen layer itself gets an empty name, as does an object made without one.
    EXPECT_EQ(d.nameFor(d.runtime().screenLayer()), "");
    auto unnamed = DisplayObject::makeContainer();
    layer.addChild(unnamed);
    EXPECT_EQ(d.nameFor(unnamed), "");
}

TEST(DriverApi, PlatformInvariantsCatchAStateNoScreenCouldBeIn) {
    FakeHost host;
    Driver d(host);
    d.tick();
    EXPECT_FALSE(d.brokenInvariant());

    auto obj = d.runtime().screenLayer()->child("uks");
    obj->setX(std::nan(""));
    EXPECT_EQ(d.brokenInvariant().value_or(""),
              "finite placements: 'uks' has a placement that is not a number");
    // Each broken state is undone before the next is made, because brokenInvariant() returns a
    // single message and an earlier fault could hide the one under test.
    obj->setX(0);

    auto stale = DisplayObject::makeContainer("vana");
    // Dropped first and added afterwards, which produces the contradiction the invariant looks
    // for.
    stale->drop();
    d.runtime().screenLayer()->addChild(stale);
    EXPECT_EQ(d.brokenInvariant().value_or(""),
              "no dropped object shown: 'vana' was dropped but is still on the screen");
    stale->removeFromParent();

    d.runtime().screenLayer()->removeFromParent();
    EXPECT_EQ(d.brokenInvariant().value_or(""),
              "one screen shown: the screen layer is not a child of the root");
    // check() puts the same finding into a failed reply, prefixed with "invariant broken: ".
    Reply r = d.check();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error,
              "invariant broken: one screen shown: the screen layer is not a child of the root");
}

}  // namespace
}  // namespace kh::driver
