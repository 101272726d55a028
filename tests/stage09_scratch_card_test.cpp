// Stage 9, the scratch card: the foil scratched off from entry to the next screen, the key shown
// on the move after the scratched box passes its size, the strokes that must not finish it or
// must erase nothing, separate strokes with no line between them (after a lift or a trip off
// the screen), and the room starting afresh after a detour through the options panel. The
// surface is read back pixel by pixel, not from the room's own bookkeeping.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/render/pixel_buffer.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/09_scratch_card/scratch_card.h"

namespace kh {
namespace {

namespace S = kh::stages::scratch_card;
using Sounds = std::vector<std::string>;

struct ScratchCard : test::GameFixture {
    void enter() { enterStage(9); }
    Runtime& rt() { return driver::gameOf(*host).runtime(); }
    // The scratch surface on the display root, or null when it is not there.
    std::shared_ptr<PixelBuffer> surface() {
        auto view = std::dynamic_pointer_cast<BitmapView>(rt().root().child("erasableBitmap"));
        return view ? view->buffer() : nullptr;
    }
    // Pixels of the surface not fully opaque, and the box of the fully scratched ones in square
    // units of the screen.
    int notOpaque() {
        auto s = surface();
        int n = 0;
        for (int y = 0; y < s->height(); ++y)
            for (int x = 0; x < s->width(); ++x) n += s->alphaAt(x, y) != 255;
        return n;
    }
    double scratchedBox() {
        Rect r = surface()->colorBoundsRect(0xff000000, 0);
        double k = S::kSurfaceDetail;
        return r.empty() ? 0 : (r.w / k) * (r.h / k);
    }
    // The surface's alpha under a point of the screen.
    int alphaAt(double x, double y) {
        double k = S::kSurfaceDetail;
        return surface()->alphaAt(int((x - S::kSurfaceX) * k), int((y - S::kSurfaceY) * k));
    }
};

TEST_F(ScratchCard, ScratchingTheFoilOffUncoversTheKeyThatOpensTheDoor) {
    enter();
    ASSERT_TRUE(surface());
    EXPECT_EQ(surface()->width(), S::kSurfaceW * S::kSurfaceDetail);
    EXPECT_EQ(surface()->height(), S::kSurfaceH * S::kSurfaceDetail);
    EXPECT_EQ(notOpaque(), 0);
    EXPECT_TRUE(visible("maskee"));
    EXPECT_FALSE(visible("vihk"));
    EXPECT_FALSE(visible("itCH24_1"));
    EXPECT_EQ(num("lineSize"), 30);
    EXPECT_FALSE(flag("doDraw"));

    // Rub to and fro across the window, lower each time, until the scratched box is big enough.
    d->pressAt(318, 4);
    EXPECT_TRUE(flag("doDraw"));
    int moves = 0;
    for (double y = 4; scratchedBox() <= S::kDoneArea && y < 80; y += 6) {
        d->moveAt(moves % 2 ? 318 : 372, y);
        ++moves;
        EXPECT_TRUE(visible("maskee")) << moves;  // nothing shows during the move that passes it
    }
    ASSERT_GT(scratchedBox(), S::kDoneArea);
    EXPECT_GT(moves, 2);
    // The move that passed the size did not finish it; the next one does.
    EXPECT_TRUE(visible("maskee"));
    EXPECT_FALSE(visible("itCH24_1"));
    EXPECT_TRUE(soundNames().empty());
    d->moveAt(340, 60);
    EXPECT_FALSE(visible("maskee"));
    EXPECT_TRUE(visible("vihk"));
    EXPECT_TRUE(visible("itCH24_1"));
    EXPECT_FALSE(d->get("vihk")["pointer"].asBool());
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    auto w = d->watchers();
    EXPECT_EQ(w["move"].asNumber(), 0);
    EXPECT_EQ(w["press"].asNumber(), 0);
    EXPECT_EQ(w["release"].asNumber(), 0);
    // From now on the finger erases nothing; the surface stays on the root until the exit.
    uint64_t version = surface()->version();
    d->moveAt(330, 20);
    d->releaseAt(330, 20);
    d->pressAt(150, 300);  // on the wall, clear of the key
    d->moveAt(320, 40);
    d->moveAt(370, 60);
    d->releaseAt(370, 60);
    EXPECT_EQ(surface()->version(), version);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH24_1");
    d->tap("asiCH24_1");
    d->tap("uksCH24");
    EXPECT_EQ(d->get("levelCH24")["frame"].asNumber(), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH24");
    EXPECT_FALSE(surface());  // the cleanup took it off the root
    EXPECT_EQ(tickUntilScreen("lefkalv10", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 11);
}

TEST_F(ScratchCard, StrokesThatDoNotFinishTheFoil) {
    struct Case {
        const char* what;
        bool press;
        std::vector<Point> path;  // the press (if any) at the first point, then moves
        bool erases;
    } cases[] = {
        {"moving without a press", false, {{314, 2}, {374, 70}, {314, 70}, {374, 2}}, false},
        {"a stroke beside the card", true, {{100, 200}, {250, 250}, {200, 120}, {280, 90}}, false},
        // Along the top edge: a long box, but a flat one.
        {"a stroke along one side", true, {{315, 3}, {373, 3}, {315, 3}, {373, 3}, {315, 3}}, true},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        uint64_t version = surface()->version();
        if (c.press) d->pressAt(c.path[0].x, c.path[0].y);
        for (size_t i = 1; i < c.path.size(); ++i) d->moveAt(c.path[i].x, c.path[i].y);
        if (c.press) d->releaseAt(c.path.back().x, c.path.back().y);
        for (int i = 0; i < 3; ++i) d->moveAt(340, 30);  // further moves test it again
        EXPECT_EQ(notOpaque() > 0, c.erases) << c.what;
        if (!c.press) {
            EXPECT_EQ(surface()->version(), version) << c.what;
        }
        EXPECT_LE(scratchedBox(), S::kDoneArea) << c.what;
        EXPECT_TRUE(visible("maskee")) << c.what;
        EXPECT_FALSE(visible("itCH24_1")) << c.what;
        EXPECT_TRUE(soundNames().empty()) << c.what;
    }
    // A press on the door starts a stroke too, and corner to corner is enough.
    host.reset();
    enter();
    d->tap("uksCH24");
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    d->pressAt(S::kSurfaceX + 1, S::kSurfaceY + 1);
    d->moveAt(S::kSurfaceX + S::kSurfaceW - 1, S::kSurfaceY + S::kSurfaceH - 1);
    EXPECT_GT(scratchedBox(), S::kDoneArea);
    d->moveAt(340, 30);
    EXPECT_TRUE(visible("itCH24_1"));
}

TEST_F(ScratchCard, SeparateStrokesLeaveTheFoilBetweenThemWhole) {
    // Two short strokes at the top corners, parted by a lift of the finger or by a trip off
    // the screen: the foil between them stays whole.
    for (bool offScreen : {false, true}) {
        host.reset();
        enter();
        d->pressAt(318, 6);
        d->moveAt(322, 6);
        if (offScreen) {
            d->leave();
            EXPECT_TRUE(flag("resumeDrawing"));
            d->enter();
            EXPECT_FALSE(flag("resumeDrawing"));
            EXPECT_TRUE(flag("doDraw"));
        } else {
            d->releaseAt(322, 6);
            EXPECT_FALSE(flag("doDraw"));
            d->moveAt(368, 6);
            d->pressAt(368, 6);
        }
        d->moveAt(369, 7);
        d->moveAt(370, 6);
        for (double x : {341.0, 345.0, 349.0})
            EXPECT_EQ(alphaAt(x, 6), 255) << x << " " << offScreen;
        EXPECT_EQ(alphaAt(320, 6), 0) << offScreen;
        EXPECT_EQ(alphaAt(369, 6), 0) << offScreen;
        // The stroke goes on from where the finger is now.
        d->moveAt(370, 30);
        EXPECT_EQ(alphaAt(370, 20), 0) << offScreen;
        EXPECT_LE(scratchedBox(), S::kDoneArea);
        d->releaseAt(370, 30);
        EXPECT_FALSE(flag("doDraw"));
        EXPECT_FALSE(flag("resumeDrawing"));
    }
}

TEST_F(ScratchCard, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    for (bool done : {false, true}) {
        host.reset();
        enter();
        auto before = d->watchers();
        d->pressAt(S::kSurfaceX + 1, S::kSurfaceY + 1);
        d->moveAt(S::kSurfaceX + S::kSurfaceW - 1, S::kSurfaceY + S::kSurfaceH - 1);
        if (done) d->moveAt(340, 30);
        EXPECT_EQ(visible("itCH24_1"), done);
        d->releaseAt(340, 30);
        d->tap("optionsBut");
        d->tap(done ? "valikud.levInside" : "valikud.goTo");
        EXPECT_FALSE(surface()) << done;
        auto away = d->watchers();
        for (const char* kind : {"move", "press", "release"})
            EXPECT_EQ(away[kind].asNumber(), 0) << kind << " " << done;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv9");
        ASSERT_TRUE(d->expectScreen("lefkalv9"));
        ASSERT_TRUE(surface());
        EXPECT_EQ(notOpaque(), 0) << done;
        EXPECT_TRUE(visible("maskee")) << done;
        EXPECT_FALSE(visible("vihk")) << done;
        EXPECT_FALSE(visible("itCH24_1")) << done;
        EXPECT_FALSE(visible("asiCH24_1")) << done;
        EXPECT_FALSE(flag("doDraw")) << done;
        auto again = d->watchers();
        for (const char* kind : {"tick", "move", "press", "release"})
            EXPECT_EQ(again[kind].asNumber(), before[kind].asNumber()) << kind << " " << done;
        // One surface on the root, masking the foil of this visit.
        int surfaces = 0;
        for (auto& c : rt().root().children()) surfaces += c->name() == "erasableBitmap";
        EXPECT_EQ(surfaces, 1);
        EXPECT_EQ(driver::gameOf(*host).root().screenObject("maskee")->mask(),
                  rt().root().child("erasableBitmap"));
    }
}

TEST_F(ScratchCard, TheKeyIsFingerSizedAndClearOfTheHud) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name : {"uksCH24", "itCH24_1"}) {
        auto o = root.screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        for (Rect hud :
             {L::kBanner, L::kTray, L::kCaptionPlate,
              Rect{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                   L::kOptionsSize, L::kOptionsSize}})
            EXPECT_TRUE(box.intersected(hud).empty()) << name;
    }
}

}  // namespace
}  // namespace kh
