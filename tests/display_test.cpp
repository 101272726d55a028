// The display tree as the rooms use it: rotation, timelines, frame children, dispatch, hit
// testing, touch points, screens and pixel buffers.
#include <gtest/gtest.h>

#include "platform/render/pixel_buffer.h"
#include "platform/runtime.h"
#include "test_support.h"

namespace kh {
namespace {

using test::boxArt;
using test::discArt;

TEST(Rotation, StaysWithinHalfTurns) {
    struct Case {
        double start, add, expect;
    } cases[] = {{135, 45, 180}, {180, 45, -135},  {-180, 0, 180}, {0, -45, -45},
                 {90, 360, 90},  {-135, -90, 135}, {0, 540, 180},  {-90, -90, 180}};
    for (auto& c : cases) {
        auto o = DisplayObject::makeContainer();
        o->setRotation(c.start);
        o->setRotation(o->rotation() + c.add);
        EXPECT_DOUBLE_EQ(o->rotation(), c.expect) << c.start << " + " << c.add;
    }
}

// ------------------------------------------------------------------ timelines

struct TimelineFixture : ::testing::Test {
    ArtLibrary lib;
    ClipPtr make(ArtClass a) {
        std::string n = a.name;
        lib.add(std::move(a));
        return lib.createClip(n);
    }
    static void ticks(Clip& c, int n) {
        for (int i = 0; i < n; ++i) c.advanceTick();
    }
};

TEST_F(TimelineFixture, MarksLetAnimationsRestStopLoopAndReturn) {
    // Rests on frame 1, played from 2, stops on its last frame.
    auto bucket = make(boxArt("bucket", 10, 10, 6).restAndStopAtEnd());
    EXPECT_EQ(bucket->currentFrame(), 1);
    EXPECT_FALSE(bucket->playing());
    ticks(*bucket, 3);
    EXPECT_EQ(bucket->currentFrame(), 1);
    bucket->playFrom(2);
    ticks(*bucket, 3);
    EXPECT_EQ(bucket->currentFrame(), 5);
    ticks(*bucket, 5);
    EXPECT_EQ(bucket->currentFrame(), 6);
    EXPECT_FALSE(bucket->playing());

    // No marks: plays from creation and loops.
    auto drip = make(boxArt("drip", 10, 10, 4));
    EXPECT_TRUE(drip->playing());
    ticks(*drip, 3);
    EXPECT_EQ(drip->currentFrame(), 4);
    ticks(*drip, 1);
    EXPECT_EQ(drip->currentFrame(), 1);

    // Comes back to rest by itself: at the last frame go to 1 and stop.
    auto lid = make(boxArt("lid", 10, 10, 5).stopAt(1).goToAndStopAt(5, 1));
    lid->playFrom(2);
    ticks(*lid, 3);
    EXPECT_EQ(lid->currentFrame(), 1);
    EXPECT_FALSE(lid->playing());

    // Go to and play on: a loop over frames 2 to 4 after an intro frame.
    auto flame = make(boxArt("flame", 10, 10, 4).goToAndPlayAt(4, 2));
    ticks(*flame, 3);
    EXPECT_EQ(flame->currentFrame(), 2);
    EXPECT_TRUE(flame->playing());
}

TEST_F(TimelineFixture, ShowFrameStaysAndStepsClamp) {
    auto dial = make(boxArt("dial", 10, 10, 5).goToAndStopAt(3, 1));
    dial->showFrame(3);  // showing a frame is not playing into it: its mark does not act
    EXPECT_EQ(dial->currentFrame(), 3);
    ticks(*dial, 2);
    EXPECT_EQ(dial->currentFrame(), 3);
    dial->showFrame(99);
    EXPECT_EQ(dial->currentFrame(), 5);
    dial->nextFrame();
    EXPECT_EQ(dial->currentFrame(), 5);
    dial->prevFrame();
    dial->prevFrame();
    EXPECT_EQ(dial->currentFrame(), 3);
    EXPECT_FALSE(dial->playing());
    dial->showFrame(0);
    EXPECT_EQ(dial->currentFrame(), 1);
}

TEST_F(TimelineFixture, FrameChildrenLiveWhileTheirFramesFollow) {
    lib.add(boxArt("bolt", 5, 5, 3));  // an animated child
    ArtClass door = boxArt("door", 40, 80, 4).stopAt(1);
    door.children.push_back(
        {.name = "uksik", .cls = "bolt", .x = 10, .fromFrame = 3, .toFrame = 4});
    door.children.push_back({.name = "handle", .cls = "bolt", .x = 30});
    auto d = make(door);
    EXPECT_EQ(d->child("uksik"), nullptr);
    ASSERT_NE(d->child("handle"), nullptr);

    d->showFrame(3);
    auto bolt = std::dynamic_pointer_cast<Clip>(d->child("uksik"));
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->currentFrame(), 1);  // created in its initial state
    EXPECT_DOUBLE_EQ(bolt->x(), 10);
    // Art order: the frame child sits below the later placement.
    EXPECT_LT(d->childIndex(bolt.get()), d->childIndex(d->child("handle").get()));
    bolt->advanceTick();
    d->showFrame(4);  // still within its frames: the same child, as it was
    EXPECT_EQ(d->child("uksik"), bolt);
    EXPECT_EQ(bolt->currentFrame(), 2);

    d->showFrame(1);  // gone, and dropped
    EXPECT_EQ(d->child("uksik"), nullptr);
    EXPECT_TRUE(bolt->dropped());
    d->showFrame(3);  // back: a fresh one
    ASSERT_NE(d->child("uksik"), nullptr);
    EXPECT_NE(d->child("uksik"), bolt);

    // Two dripping frames, each with its own looping child.
    ArtClass tap = boxArt("tap", 10, 10, 3).stopAt(1);
    tap.children.push_back({.name = "tilgutaja2", .cls = "bolt", .fromFrame = 2, .toFrame = 2});
    tap.children.push_back({.name = "tilgutaja", .cls = "bolt", .fromFrame = 3, .toFrame = 3});
    auto t = make(tap);
    t->showFrame(2);
    EXPECT_NE(t->child("tilgutaja2"), nullptr);
    EXPECT_EQ(t->child("tilgutaja"), nullptr);
    t->showFrame(3);
    EXPECT_EQ(t->child("tilgutaja2"), nullptr);
    EXPECT_NE(t->child("tilgutaja"), nullptr);
}

// ------------------------------------------------------------------ runtime fixture

struct RuntimeFixture : ::testing::Test {
    ArtLibrary lib;
    std::unique_ptr<Runtime> rt;
    std::vector<std::string> log;

    RuntimeFixture() {
        lib.add(boxArt("box", 100, 100));
        lib.add(discArt("disc", 50));
        lib.add(boxArt("anim", 10, 10, 5));
        rt = std::make_unique<Runtime>(lib);
    }
    ObjPtr add(const std::string& cls, const std::string& name, double x, double y,
               DisplayObject* parent = nullptr) {
        ObjPtr o = lib.create(cls);
        o->setName(name);
        o->setPosition(x, y);
        (parent ? *parent : *rt->screenLayer()).addChild(o);
        return o;
    }
    Handler note(std::string what) {
        return [this, what](Event&) { log.push_back(what); };
    }
    std::string hitName(double x, double y) {
        ObjPtr o = rt->hitTest({x, y});
        return o ? o->name() : "-";
    }
};

TEST_F(RuntimeFixture, PressGoesToTargetThenAncestorsThenScreenWideWatchers) {
    auto panel = add("box", "panel", 0, 0);
    auto button = add("box", "button", 10, 10, panel.get());
    button->on(EventType::Press, "b", note("button"));
    panel->on(EventType::Press, "p", note("panel"));
    rt->root().on(EventType::Press, "w", note("watcher"));
    rt->pointerDown(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"button", "panel", "watcher"}));

    log.clear();
    rt->pointerDown(700, 400);  // nothing there: only the screen-wide watcher
    EXPECT_EQ(log, (std::vector<std::string>{"watcher"}));
}

TEST_F(RuntimeFixture, AttachDuringDispatchWaitsAndDetachBeforeTurnIsSkipped) {
    auto b = add("box", "b", 0, 0);
    b->on(EventType::Press, "first", [&](Event&) {
        log.push_back("first");
        b->off(EventType::Press, "second");
        b->on(EventType::Press, "late", note("late"));
    });
    b->on(EventType::Press, "second", note("second"));
    rt->pointerDown(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    rt->pointerDown(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));

    // Attaching the same key twice keeps one listener.
    EXPECT_FALSE(b->on(EventType::Press, "first", note("again")));
    EXPECT_EQ(b->listenerCount(EventType::Press), 2u);
}

TEST_F(RuntimeFixture, TickAdvancesClipsThenRunsListenersInAttachOrder) {
    auto clip = std::dynamic_pointer_cast<Clip>(add("anim", "a", 0, 0));
    auto other = add("box", "o", 200, 0);
    std::vector<int> seen;
    rt->root().on(EventType::Tick, "w1", [&](Event&) { seen.push_back(clip->currentFrame()); });
    other->on(EventType::Tick, "w2", [&](Event&) { seen.push_back(-1); });
    rt->root().on(EventType::Tick, "w3", [&](Event&) {
        seen.push_back(-3);
        // Attached during the tick: first runs on the next one.
        rt->root().on(EventType::Tick, "w4", [&](Event&) { seen.push_back(-4); });
    });
    rt->tick();
    EXPECT_EQ(seen, (std::vector<int>{2, -1, -3}));
    seen.clear();
    rt->tick();
    EXPECT_EQ(seen, (std::vector<int>{3, -1, -3, -4}));
}

TEST_F(RuntimeFixture, HitsFollowDrawnShapeTopmostFirst) {
    add("box", "back", 0, 0);
    auto disc = add("disc", "disc", 100, 100);  // radius 50 about (100, 100)
    EXPECT_EQ(hitName(100, 100), "disc");
    EXPECT_EQ(hitName(60, 60), "back");  // inside the disc's box, outside its shape
    EXPECT_EQ(hitName(140, 100), "disc");
    EXPECT_EQ(hitName(300, 300), "-");

    // Rotated and scaled objects hit where they are drawn.
    auto bar = add("box", "bar", 400, 100);
    bar->setScaleX(2);
    bar->setRotation(90);  // covers x 300..400, y 100..300
    EXPECT_EQ(hitName(350, 250), "bar");
    EXPECT_EQ(hitName(450, 150), "-");

    disc->setAlpha(0);  // alpha 0 still takes presses
    EXPECT_EQ(hitName(95, 95), "disc");
    disc->setVisible(false);  // hidden never does
    EXPECT_EQ(hitName(95, 95), "back");
}

TEST_F(RuntimeFixture, PointerFlags) {
    auto under = add("box", "under", 0, 0);
    auto parent = add("box", "parent", 0, 0);
    auto kid = add("disc", "kid", 50, 50, parent.get());

    EXPECT_EQ(hitName(50, 50), "kid");
    // The parent's own flag off: its child is still a target, its own shape is not.
    parent->setPointerEnabled(false);
    EXPECT_EQ(hitName(50, 50), "kid");
    EXPECT_EQ(hitName(95, 5), "under");
    // ... and the child's press still bubbles through the parent's handler.
    parent->on(EventType::Press, "p", note("parent"));
    rt->pointerDown(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"parent"}));

    // Children flag off: the parent answers for presses on its children.
    parent->setPointerEnabled(true);
    parent->setChildrenPointerEnabled(false);
    EXPECT_EQ(hitName(50, 50), "parent");
    // Both off (a lock): the whole subtree lets presses through to what lies beneath.
    parent->lock();
    EXPECT_EQ(hitName(50, 50), "under");
    // A hidden parent hides its children from presses.
    parent->setChildrenPointerEnabled(true);
    parent->setVisible(false);
    EXPECT_EQ(hitName(50, 50), "under");
}

TEST_F(RuntimeFixture, MovingOffAnObjectSendsPointerOutAndReleaseGoesUnderThePointer) {
    auto door = add("box", "door", 0, 0);
    auto wall = add("box", "wall", 200, 0);
    door->on(EventType::PointerOut, "out", note("door out"));
    door->on(EventType::PointerOver, "over", note("door over"));
    door->on(EventType::Release, "up", note("door up"));
    wall->on(EventType::Release, "up", note("wall up"));
    rt->pointerDown(50, 50);
    rt->pointerMove(60, 60);
    rt->pointerMove(250, 50);
    rt->pointerUp(250, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"door over", "door out", "wall up"}));

    // Leaving the screen: the object under the pointer is left too, and root watchers hear it.
    log.clear();
    rt->root().on(EventType::ScreenLeave, "l", note("screen left"));
    rt->root().on(EventType::ScreenEnter, "e", note("screen entered"));
    rt->pointerMove(50, 50);
    rt->pointerLeave();
    rt->pointerEnter();
    EXPECT_EQ(log,
              (std::vector<std::string>{"door over", "door out", "screen left", "screen entered"}));
}

TEST_F(RuntimeFixture, TouchPointsWithSeveralFingers) {
    auto a = add("box", "a", 0, 0);
    auto b = add("box", "b", 200, 0);
    auto c = add("box", "c", 400, 0);
    for (auto& o : {a, b, c}) {
        o->on(EventType::TouchBegin, "tb", [this, o](Event& e) {
            log.push_back(o->name() + " begin " + std::to_string(e.touchId));
        });
        o->on(EventType::TouchEnd, "te", [this, o](Event& e) {
            log.push_back(o->name() + " end " + std::to_string(e.touchId));
        });
        o->on(EventType::Press, "p", [this, o](Event&) { log.push_back(o->name() + " press"); });
    }
    // Not in touch-point mode: only the first finger acts, as the pointer.
    rt->touchBegin(1, 50, 50);
    rt->touchBegin(2, 250, 50);
    rt->touchEnd(2);
    rt->touchEnd(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a press"}));

    log.clear();
    rt->setTouchPointMode(true);
    rt->touchBegin(1, 50, 50);
    rt->touchBegin(2, 250, 50);
    rt->touchBegin(3, 450, 50);
    EXPECT_EQ(rt->touches().size(), 3u);
    rt->touchEnd(1);            // the pointer finger lifts; the others stay down
    rt->touchBegin(4, 50, 50);  // others are down: this finger is not the pointer
    rt->touchEnd(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a begin 1", "a press", "b begin 2", "c begin 3",
                                             "a end 1", "a begin 4", "b end 2"}));
}

TEST_F(RuntimeFixture, LeavingAScreenDropsItsHandlersButKeepsRootOnes) {
    std::shared_ptr<DisplayObject> kept;
    rt->screens().add({.label = "one",
                       .layout = {{.name = "door", .cls = "box"}, {.name = "spin", .cls = "anim"}},
                       .setup = [&] {
                           kept = rt->screenLayer()->child("door");
                           kept->on(EventType::Press, "fuks", note("door"));
                           kept->on(EventType::Tick, "own", note("door tick"));
                           rt->root().on(EventType::Tick, "watch", note("root tick"));
                       }});
    rt->screens().add({.label = "two", .layout = {{.name = "door", .cls = "box"}}});
    ASSERT_TRUE(rt->screens().goToLabel("one"));
    rt->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"door tick", "root tick"}));
    ASSERT_TRUE(rt->screens().goToLabel("two"));
    EXPECT_TRUE(kept->dropped());
    EXPECT_EQ(kept->listenerCount(), 0u);
    EXPECT_EQ(kept->parent(), nullptr);
    // Using the old handle is harmless.
    kept->setX(5);
    EXPECT_FALSE(kept->on(EventType::Press, "late", note("late")));
    log.clear();
    rt->tick();
    rt->pointerDown(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"root tick"}));
    EXPECT_NE(rt->screenLayer()->child("door"), kept);  // a fresh one
    EXPECT_EQ(rt->screens().label(), "two");
    EXPECT_FALSE(rt->screens().goToLabel("nowhere"));
    EXPECT_EQ(rt->screens().label(), "two");
    EXPECT_TRUE(rt->screens().goToPrevious());
    EXPECT_EQ(rt->screens().index(), 1);
}

TEST_F(RuntimeFixture, BootScreenPlaysOnToTheNextOnTheNextTick) {
    int setups = 0;
    rt->screens().add({.setup = [&] { ++setups; }, .playsOn = true});
    rt->screens().add({.label = "menuScreen"});
    rt->screens().goToIndex(1);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(rt->screens().index(), 1);
    rt->tick();
    EXPECT_EQ(rt->screens().label(), "menuScreen");
    rt->tick();
    EXPECT_EQ(rt->screens().label(), "menuScreen");
}

TEST_F(RuntimeFixture, AccelerometerDeliversAtItsIntervalOfGameTime) {
    int updates = 0;
    double lastX = 0;
    rt->accelerometer().setRequestedInterval(25);
    rt->accelerometer().attach("tilt", [&](AccelerometerEvent& e) {
        ++updates;
        lastX = e.x;
    });
    rt->tilt(0.5, 0, 1);
    for (int i = 0; i < 3; ++i) rt->tick();  // 100 ms at 30 a second
    EXPECT_EQ(updates, 4);
    EXPECT_DOUBLE_EQ(lastX, 0.5);
    rt->setTickRate(1);
    rt->tick();  // a whole second in the background
    EXPECT_EQ(updates, 44);
}

TEST(PixelBuffer, EraseBlendingLowersAlphaUnderThePath) {
    PixelBuffer surface(59, 69, 0xFFFFFFFF);
    Drawing path;
    path.lineStyle(30, Color::rgb(0xFF0000));
    path.moveTo(0, 0);
    path.lineTo(58, 68);
    PixelBuffer drawn(59, 69, 0);
    drawn.draw(path);
    BitmapView view(std::shared_ptr<PixelBuffer>(&drawn, [](PixelBuffer*) {}));
    surface.draw(view, {}, DrawBlend::Erase);
    EXPECT_EQ(surface.alphaAt(29, 34), 0);   // on the path: erased
    EXPECT_EQ(surface.alphaAt(58, 0), 255);  // far from it: whole
    EXPECT_EQ(surface.pixel(58, 0), 0xFFFFFFFFu);
    Rect erased = surface.colorBoundsRect(0xFF000000, 0);
    EXPECT_GT(erased.w * erased.h, 3000);
    // A buffer filled again is whole.
    surface.fill(0xFFFFFFFF);
    EXPECT_TRUE(surface.colorBoundsRect(0xFF000000, 0).empty());
}

}  // namespace
}  // namespace kh
