// Pictures made ahead: the next screen's still art is drawn on workers into kept pictures before
// the change (while an exit animation covers the screen, or while the menu or a stage waits for
// a tap), and the change's first frame copies them. What the window then shows is the picture a
// fresh drawing of the same tree gives.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "game_test_support.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

struct PreparedPictures : test::GameFixture {
    static constexpr int kW = 1600, kH = 960;
    RasterCache& cache = RasterCache::instance();
    std::unique_ptr<FrameRenderer> window;
    size_t shippedBudget = cache.budget();

    // Room for every picture made ahead: what is checked here is that the pictures made ahead
    // are the ones shown, not which of them the budget keeps (the transitions benchmark
    // measures that).
    void SetUp() override { cache.setBudget(size_t(64) << 20); }
    void TearDown() override {
        cache.setBudget(shippedBudget);
        clearRenderCaches();
    }

    // A fresh game on a store with the intro seen, at the menu, its first frame drawn.
    void start(int stagesReached) {
        d.reset();
        host.reset();
        writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=" + std::to_string(stagesReached) + "\n");
        boot();
        clearRenderCaches();
        window = std::make_unique<FrameRenderer>();
        frame();
    }
    void frame() {
        d->tick();
        window->render(host->runtime().root(), kW, kH);
    }
    // The time a player takes before the next tap: the workers finish what is queued (waited
    // for, so that the test does not depend on their speed).
    void waitForTheWorkers() { cache.finishPreparing(); }

    // Walks stage `stage` through its exit, drawing every frame, up to the first frame that
    // shows the next room; returns the cache's figures then.
    RasterCache::Stats exitInto(int stage) {
        root().goTo("lefkalv" + std::to_string(stage));
        frame();
        root().stages().stage(stage).startExit();
        ClipPtr exit = root().exitAnimation(root().stages().stage(stage).row().puzzle);
        EXPECT_TRUE(exit);
        if (!exit) return {};
        const int firstUncovered = exit->art().coverTo + 1;
        int covered = 0;
        for (int i = 1; i <= 96 && exit->currentFrame() + 1 < firstUncovered; ++i) {
            frame();
            // The workers are given the time two covered frames give them, then waited for.
            if (cache.preparing() && ++covered >= 2) waitForTheWorkers();
        }
        EXPECT_GE(covered, 2) << "nothing was being made under the cover";
        return cache.stats();
    }

    // The points of the window's last frame, over the whole picture, unlike a fresh drawing of
    // the same tree (with no picture kept, a first frame draws everything from the art).
    int pointsUnlikeAFreshDrawing() {
        clearRenderCaches();
        FrameRenderer fresh;
        fresh.render(host->runtime().root(), kW, kH);
        int off = 0;
        for (int y = 5; y < kH; y += 37)
            for (int x = 3; x < kW; x += 41) {
                uint32_t a = window->pixel(x, y), b = fresh.pixel(x, y);
                auto ch = [](uint32_t v, int s) { return int((v >> s) & 0xff); };
                for (int s : {0, 8, 16, 24})
                    if (std::abs(ch(a, s) - ch(b, s)) > 8) {
                        ++off;
                        break;
                    }
            }
        return off;
    }
};

TEST_F(PreparedPictures, AChangesFirstFrameCopiesWhatWasMadeAheadAndShowsAsAFreshDrawingWould) {
    struct Case {
        const char* change;
        int stagesReached;
        // Steers the game up to the tick whose frame first shows the change (the tick itself
        // is frame()'s); returns the cache's figures then.
        std::function<RasterCache::Stats(PreparedPictures&)> upTo;
        const char* screen;    // what that frame shows
        unsigned drawnAfresh;  // clips it may draw from their art (they play, or are too big)
    };
    auto tapAfterWaiting = [](const char* button) {
        return [button](PreparedPictures& t) {
            t.waitForTheWorkers();
            t.d->tap(button);
            return t.cache.stats();
        };
    };
    const Case cases[] = {
        // The exit animation itself plays.
        {"stage 4 into stage 5, under its exit's cover", 61,
         [](PreparedPictures& t) { return t.exitInto(4); }, "lefkalv5", 1},
        {"stage 19 into stage 20, whose tiles stand turned away", 61,
         [](PreparedPictures& t) { return t.exitInto(19); }, "lefkalv20", 1},
        // The tutorial's hand plays.
        {"the menu into the room Play leads to", 2, tapAfterWaiting("playPanel.playBut"),
         "lefkalv1", 1},
        // The strip of four pages is too big to keep.
        {"the menu into the stage select", 61, tapAfterWaiting("levButton"), "selectScreen", 1},
        {"the options panel opening on stage 31", 61,
         [](PreparedPictures& t) {
             // Two frames of the room, so that its own pictures are kept (its second frame
             // keeps them), then the time a player takes before the tap.
             t.root().goTo("lefkalv31");
             t.frame();
             t.window->invalidate();
             t.frame();
             t.waitForTheWorkers();
             t.d->tap("optionsBut");
             return t.cache.stats();
         },
         "lefkalv31", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        start(c.stagesReached);
        RasterCache::Stats before = c.upTo(*this);
        frame();
        RasterCache::Stats after = cache.stats();
        ASSERT_TRUE(d->expectScreen(c.screen));
        EXPECT_GT(after.prepared, 0u) << "nothing was made ahead";
        EXPECT_EQ(after.made, before.made) << "a picture was made on the frame, not ahead";
        EXPECT_LE(after.direct - before.direct, c.drawnAfresh) << "drawn from the art";
        EXPECT_GT(after.hits, before.hits);
        EXPECT_EQ(pointsUnlikeAFreshDrawing(), 0);
    }
}

// The backgrounds are not drawn beneath the stage select: its wall hides every pixel of them.
TEST_F(PreparedPictures, TheStageSelectsWallHidesTheBackgroundsEntirely) {
    start(61);
    d->tap("levButton");
    ASSERT_TRUE(d->expectScreen("selectScreen"));
    game::GameRoot& g = root();
    ASSERT_FALSE(g.esitaust1->visible());
    ASSERT_FALSE(g.esitaust2->visible());
    auto drawAfresh = [this](FrameRenderer& into) {
        clearRenderCaches();
        into.render(host->runtime().root(), kW, kH);
    };
    FrameRenderer without, with;
    drawAfresh(without);
    g.esitaust1->setVisible(true);
    g.esitaust2->setVisible(true);
    drawAfresh(with);
    int off = 0;
    for (int y = 0; y < kH; y += 7)
        for (int x = 0; x < kW; x += 7) off += without.pixel(x, y) != with.pixel(x, y);
    EXPECT_EQ(off, 0);
}

}  // namespace
}  // namespace kh
