// Pictures made ahead: while an exit animation covers the screen, the next room's still art is
// drawn on a worker into kept pictures, and the room's first frames copy them. What the window
// then shows is the picture a fresh drawing of the same tree gives.
#include <cstdlib>

#include "game_test_support.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

struct PreparedPictures : test::GameFixture {
    static constexpr int kW = 1600, kH = 960;
};

TEST_F(PreparedPictures, TheNextRoomIsMadeUnderTheCoverAndShowsAsAFreshDrawingWould) {
    writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=61\n");
    boot();
    clearRenderCaches();
    game::GameRoot& root = driver::gameOf(*host).root();
    Runtime& rt = host->runtime();
    FrameRenderer window;
    d->tick();
    root.goTo("lefkalv4");
    RasterCache& cache = RasterCache::instance();
    // Stage 4 walks into stage 5: through the exit's covered frames the worker draws stage 5's
    // art, waited for here so that the test does not depend on the worker's speed.
    root.stages().stage(4).startExit();
    uint64_t preparedBefore = cache.stats().prepared;
    ClipPtr exit = root.exitAnimation(5);  // stage 4 is puzzle 5
    ASSERT_TRUE(exit);
    const int firstUncovered = exit->art().coverTo + 1;
    bool sawCover = false;
    int coveredFrames = 0;
    RasterCache::Stats before, after;
    for (int frame = 1; frame <= 96 && exit->currentFrame() < firstUncovered; ++frame) {
        d->tick();
        if (exit->currentFrame() == firstUncovered) before = cache.stats();
        window.render(rt.root(), kW, kH);
        // The worker is given the time two frames of the window give it (at 30 a second, more
        // than it needs), then waited for.
        if (cache.preparing() && ++coveredFrames >= 2) {
            sawCover = true;
            cache.finishPreparing();
        }
    }
    after = cache.stats();
    ASSERT_TRUE(d->expectScreen("lefkalv5"));
    EXPECT_TRUE(sawCover);
    EXPECT_GT(after.prepared, preparedBefore) << "nothing was made ahead";
    // The first frame that shows the room as the cover opens copies what was made ahead: only
    // the exit animation itself, which plays, is drawn from its art.
    EXPECT_EQ(after.made, before.made) << "a picture was made on the frame, not ahead";
    EXPECT_LE(after.direct - before.direct, 1u) << "the room was drawn from its art";
    EXPECT_GT(after.hits, before.hits);
    // ...and it is the picture of a fresh drawing, point by point: with no picture kept, a
    // first frame draws everything from the art.
    clearRenderCaches();
    FrameRenderer fresh;
    fresh.render(rt.root(), kW, kH);
    int off = 0, checked = 0;
    for (int y = 5; y < kH; y += 37)
        for (int x = 3; x < kW; x += 41) {
            ++checked;
            uint32_t a = window.pixel(x, y), b = fresh.pixel(x, y);
            auto ch = [](uint32_t v, int s) { return int((v >> s) & 0xff); };
            for (int s : {0, 8, 16, 24})
                if (std::abs(ch(a, s) - ch(b, s)) > 8) {
                    ++off;
                    break;
                }
        }
    EXPECT_EQ(off, 0) << "of " << checked << " points";
}

}  // namespace
}  // namespace kh
