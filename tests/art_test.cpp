// The shared art as the game relies on it: exit animations that cover the screen at the switch
// and uncover it by their end, sparkles that play once and vanish, slots and doors with their
// frames, tap targets of a usable size clear of the banner, keypads with their named keys, and
// the gallery that shows it all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "assets/gallery.h"
#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/pixel_buffer.h"
#include "stages/rooms.h"

namespace kh {
namespace {

namespace L = art::layout;

// The library is built by the static initialiser on the first call and never deleted, so the tests
// share one instance and no destructor runs at exit. It is handed out as const: a test that needs
// its own set of classes fills a separate ArtLibrary, as the contact sheet test does.
const ArtLibrary& library() {
    static ArtLibrary* lib = [] {
        auto* l = new ArtLibrary;
        registerAllArt(*l);
        return l;
    }();
    return *lib;
}

// The screen as the exit animation's layer shows it: the clip at (400, 240.2).
std::unique_ptr<PixelBuffer> renderOnScreen(std::string_view cls, int frame) {
    return renderArtFrame(library(), cls, frame, 800, 480, {L::kExitX, L::kExitY});
}

// Grid points over the screen, edges and corners included.
template <class F>
void forScreenGrid(F&& f) {
    // Steps of 12 end at x = 792 and y = 468, so the right column 799 and the bottom row 479 would
    // be missed and are visited on their own. That makes 41 rows of 68 points, 2788 calls in all.
    // Without the extra ones, a cover that is a few pixels too small would pass.
    for (int y = 0; y < 480; y += 12) {
        for (int x = 0; x < 800; x += 12) f(x, y);
        f(799, y);
    }
    for (int x = 0; x < 800; x += 12) f(x, 479);
    f(799, 479);
}

// Compares whole pixel values, so any change in a channel counts once. The loops use the size of
// a, so b must be at least as large; the caller renders both at 400 by 400.
int differingPixels(const PixelBuffer& a, const PixelBuffer& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

TEST(ExitAnimations, CoverAtTheSwitchFrameAndUncoverByTheLast) {
    for (int stage = 1; stage <= 60; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        std::string name = art::exitClassName(stage);
        auto cls = library().find(name);
        ASSERT_TRUE(cls) << name;
        // Stage 60 has a switch frame of its own; the other 59 stages share one.
        int sw = stage == 60 ? L::kExitSwitchFrame60 : L::kExitSwitchFrame;
        // The switch has to come before the last frame, or no frame would be left in which to
        // uncover the screen.
        EXPECT_GT(cls->frames, sw);
        // An ASSERT, because the next line reads through the pointer.
        ASSERT_NE(cls->markAt(cls->frames), nullptr);
        EXPECT_EQ(cls->markAt(cls->frames)->kind, TimelineMark::Kind::Stop);
        // A mark on frame 1 could hold the clip at its start; without one it runs as soon as it is
        // created.
        EXPECT_EQ(cls->markAt(1), nullptr);

        auto covered = renderOnScreen(name, sw);
        int holes = 0;
        // Each comparison adds 0 or 1. Only full opacity counts as covered, so a soft edge with
        // alpha 254 on a grid point is a hole through which the change of room would show.
        forScreenGrid([&](int x, int y) { holes += covered->alphaAt(x, y) != 255; });
        EXPECT_EQ(holes, 0) << "points not covered at frame " << sw;

        auto last = renderOnScreen(name, cls->frames);
        int left = 0;
        // The opposite limit: even alpha 1 counts as still covered.
        forScreenGrid([&](int x, int y) { left += last->alphaAt(x, y) != 0; });
        EXPECT_EQ(left, 0) << "points still covered at the last frame";
    }
    // The two names spell their stem differently, "tsioon" and "tisoon". Classes are looked up by
    // these exact strings, so neither may be tidied to match the other.
    EXPECT_EQ(art::exitClassName(1), "animatsioonCH1");
    EXPECT_EQ(art::exitClassName(2), "animatisoonCH2");
}

TEST(ExitAnimations, PlayFromCreationThroughTheSwitchAndStopAtTheEnd) {
    // A sample of stages that includes 60, the one with the different switch frame.
    for (int stage : {1, 2, 3, 4, 5, 37, 59, 60}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        auto clip = library().createClip(art::exitClassName(stage));
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->playing());
        int sw = stage == 60 ? L::kExitSwitchFrame60 : L::kExitSwitchFrame;
        // The first frames already answer the tap: something is drawn from frame 1 on.
        EXPECT_FALSE(clip->art().frameBounds(1).empty());
        while (clip->currentFrame() < sw && clip->playing()) clip->advanceTick();
        // The loop above also ends if the clip stops too early. In that case the frame is still
        // below the switch frame and this check fails.
        EXPECT_EQ(clip->currentFrame(), sw);
        EXPECT_TRUE(clip->playing());
        // The limit of 400 ticks turns a clip that never stops into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 400 && clip->playing(); ++i) clip->advanceTick();
        EXPECT_FALSE(clip->playing());
        EXPECT_TRUE(clip->atLastFrame());
    }
}

TEST(Sparkles, PlayOnceAndRestInvisibleOnTheirLastFrame) {
    for (const char* name : {"siuh", "siuh2", "siuh3"}) {
        SCOPED_TRACE(name);
        auto clip = library().createClip(name);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->playing());
        EXPECT_FALSE(clip->art().frameBounds(1).empty());
        // The ticks run without asking whether the clip still plays. One that ends sooner gets the
        // rest after its end, and must neither start again nor leave its last frame.
        for (int i = 0; i < 200; ++i) clip->advanceTick();
        EXPECT_FALSE(clip->playing());
        EXPECT_TRUE(clip->atLastFrame());
        auto buf = std::make_unique<PixelBuffer>(200, 200);
        // The origin goes to the middle of the buffer, so leftovers up to 100 units away on each
        // side are caught.
        buf->draw(*clip, Matrix::translation(100, 100));
        int painted = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) painted += buf->alphaAt(x, y) != 0;
        EXPECT_EQ(painted, 0);
    }
}

// Two-frame pieces that rest on frame 1 and show a clearly different frame 2.
TEST(TwoStatePieces, RestOnFrameOneAndLookDifferentOnFrameTwo) {
    const char* names[] = {"inventorySlot", "doorPanel",   "doorPanelBlue", "doorPanelGreen",
                           "doorPlank",     "doorIron",    "doorArched",    "optionsButton",
                           "buttonRound",   "buttonClose", "keypadKey5",    "keypadClose",
                           "safeBox",       "itemBucket",  "itemBucketIcon"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto clip = library().createClip(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->totalFrames(), 2);
        EXPECT_FALSE(clip->playing());
        // One tick tells a resting clip from a playing one: if it were running, it would now be on
        // frame 2.
        clip->advanceTick();
        EXPECT_EQ(clip->currentFrame(), 1);
        // The origin sits low in the picture, with 300 units above it and 100 below, because doors
        // stand on their origin and reach upwards.
        auto one = renderArtFrame(library(), name, 1, 400, 400, {200, 300});
        auto two = renderArtFrame(library(), name, 2, 400, 400, {200, 300});
        // Small pieces (the bucket's water) change less of the picture than a door does.
        EXPECT_GT(differingPixels(*one, *two), 120);
    }
}

TEST(Doors, TheOpenDoorShowsLightWhereTheClosedOneShowsTheLeaf) {
    for (const char* name :
         {"doorPanel", "doorPanelBlue", "doorPanelGreen", "doorPlank", "doorIron", "doorArched"}) {
        SCOPED_TRACE(name);
        // The middle of the doorway, two thirds up.
        Point origin{200, 320};
        // Negative y is up from the foot of the door, so the sample point is found by subtracting
        // from the origin's 320.
        int px = 200, py = static_cast<int>(320 - L::kDoorH * 0.6);
        auto lum = [&](int frame) {
            auto b = renderArtFrame(library(), name, frame, 400, 400, origin);
            uint32_t c = b->pixel(px, py);
            // A weighted brightness from red in bits 16 to 23, green in 8 to 15 and blue in 0 to
            // 7. The weights add up to 1, so the result runs from 0 for black to 255 for white.
            return 0.3 * ((c >> 16) & 0xff) + 0.59 * ((c >> 8) & 0xff) + 0.11 * (c & 0xff);
        };
        EXPECT_GT(lum(2), 200);
        // The gap matters as well as the level: an open door at 210 beside a closed one at 180
        // passes the first check but fails here.
        EXPECT_GT(lum(2), lum(1) + 40);
    }
}

TEST(Doors, TheDoorButtonDrawsNothingAndTakesPressesOverTheDoor) {
    auto cls = library().find("doorButton");
    ASSERT_TRUE(cls);
    auto buf = renderArtFrame(library(), "doorButton", 1, 300, 320, {150, 300});
    int painted = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 300; ++x) painted += buf->alphaAt(x, y) != 0;
    EXPECT_EQ(painted, 0);
    EXPECT_TRUE(cls->frameHits(1, {0, -L::kDoorH / 2}));
    // Just inside the right edge, 10 units above the floor, so the corners of the doorway take
    // presses as well as its middle.
    EXPECT_TRUE(cls->frameHits(1, {L::kDoorW / 2 - 4, -10}));
    // The hit area also has an upper limit: 60 units above the doorway is no longer the door.
    EXPECT_FALSE(cls->frameHits(1, {0, -L::kDoorH - 60}));
    // It covers the doorway and its frame.
    Rect hit = cls->frameBounds(1);
    EXPECT_LE(hit.x, -(L::kDoorW / 2 + L::kDoorFrame));
    EXPECT_GE(hit.right(), L::kDoorW / 2 + L::kDoorFrame);
    EXPECT_LE(hit.y, -(L::kDoorH + L::kDoorFrame));
    EXPECT_GE(hit.bottom(), 0);
}

TEST(TapTargets, EveryPieceThePlayerTapsIsAtLeastFortySquare) {
    std::vector<std::string> names = {
        "inventorySlot",   "optionsButton",    "doorButton",  "buttonRound", "buttonClose",
        "buttonArrowLeft", "buttonArrowRight", "buttonPlate", "dialDigits",  "dialSymbols",
        "dialColours",     "dialPictures",     "dialArrow",   "keypadKeyC",  "keypadBack",
        "keypadClose",     "safeBox"};
    for (int d = 0; d <= 9; ++d) names.push_back("keypadKey" + std::to_string(d));
    for (int k = 1; k <= art::kTilePictures; ++k) names.push_back("pairTile" + std::to_string(k));
    for (const char* item :
         {"keyBrass", "keyIron", "keySilver", "itemCoin", "itemCheese", "itemBucket", "itemHammer",
          "itemScrewdriver", "itemNote", "itemBattery", "itemMagnifier"}) {
        names.push_back(item);
        // Each item is checked twice, as the piece itself and as its icon: itemCoin and
        // itemCoinIcon.
        names.push_back(std::string(item) + "Icon");
    }
    for (auto& n : names) {
        SCOPED_TRACE(n);
        auto cls = library().find(n);
        ASSERT_TRUE(cls);
        // The doorButton paints nothing yet must pass here too, so these bounds have to include an
        // unpainted hit area, not just visible pixels.
        Rect b = cls->frameBounds(1);
        EXPECT_GE(b.w, L::kMinTap);
        EXPECT_GE(b.h, L::kMinTap);
    }
}

TEST(FixedPlaces, NothingTappableOfTheSampleRoomLiesUnderTheBanner) {
    for (const char* room : {"sampleRoom", "sampleRoomOpen"}) {
        SCOPED_TRACE(room);
        auto clip = library().createClip(room);
        ASSERT_TRUE(clip);
        int tappable = 0;
        for (auto& c : clip->children()) {
            // Children that are not clips give null here and are skipped.
            auto child = std::dynamic_pointer_cast<Clip>(c);
            if (!child) continue;
            const std::string& cls = child->className();
            // The search with rfind at position 0 is a prefix test: itemCoin and keyBrass match,
            // while a class with "item" further along in its name does not.
            bool tap = cls == "doorButton" || cls == "inventorySlot" || cls == "optionsButton" ||
                       cls.rfind("item", 0) == 0 || cls.rfind("key", 0) == 0;
            if (!tap) continue;
            ++tappable;
            Rect b = child->bounds();
            EXPECT_TRUE(b.intersected(L::kBanner).empty()) << child->name() << " (" << cls << ")";
        }
        // Without this minimum, renamed classes that no longer match the filter would leave
        // nothing to check, and the test would still pass.
        EXPECT_GE(tappable, 5);
    }
    // The HUD's own places stay clear of the banner too.
    for (auto s : L::kSlot)
        EXPECT_TRUE(
            Rect({s.x - L::kSlotSize / 2, s.y - L::kSlotSize / 2, L::kSlotSize, L::kSlotSize})
                .intersected(L::kBanner)
                .empty());
    EXPECT_TRUE(L::kTray.intersected(L::kBanner).empty());
}

TEST(Keypads, HoldTheirNamedKeysAndDisplay) {
    struct Case {
        // Both pads have the same parts under different instance names. The digit is appended to
        // the prefix, so 7 is nm7 on the first pad and nmz7 on the second, while both use the art
        // class keypadKey7.
        const char *cls, *prefix, *clear, *closeX, *closeBack, *display;
    } cases[] = {{"keypad", "nm", "nmC", "cSule", "cTagasi", "cArv"},
                 {"keypadCH35", "nmz", "nmzC", "caSule", "caTagasi", "cArvCH35"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.cls);
        auto pad = library().createClip(c.cls);
        ASSERT_TRUE(pad);
        for (int d = 0; d <= 9; ++d) {
            auto key = pad->clip(c.prefix + std::to_string(d));
            ASSERT_TRUE(key) << d;
            EXPECT_EQ(key->className(), "keypadKey" + std::to_string(d));
        }
        for (const char* n : {c.clear, c.closeX, c.closeBack}) EXPECT_TRUE(pad->clip(n)) << n;
        auto display = pad->childAs<TextField>(c.display);
        ASSERT_TRUE(display);
        EXPECT_EQ(display->text(), "");
        // Keys lie on the panel, apart from each other.
        Rect k1 = pad->clip(std::string(c.prefix) + "1")->bounds(pad.get());
        Rect k2 = pad->clip(std::string(c.prefix) + "2")->bounds(pad.get());
        EXPECT_TRUE(k1.intersected(k2).empty());
    }
}

TEST(Gallery, FramesAreSampledEvenlyWithFirstLastAndMarkedFrames) {
    // Ten frames are few enough to be shown whole, and the marked frame 1 is already among them,
    // so it must not add an eleventh.
    auto all = galleryFrames(10, {1});
    EXPECT_EQ(all.size(), 10u);
    // The marks come out of order, and 96 is also the last frame. The result still has to be
    // sorted, hold 96 once and stay within 24 entries.
    auto some = galleryFrames(96, {96, 40});
    EXPECT_LE(some.size(), 24u);
    EXPECT_EQ(some.front(), 1);
    EXPECT_EQ(some.back(), 96);
    EXPECT_NE(std::find(some.begin(), some.end(), 40), some.end());
    // Strictly smaller rules out duplicates as well as a wrong order.
    for (size_t i = 1; i < some.size(); ++i) EXPECT_LT(some[i - 1], some[i]);
    EXPECT_EQ(galleryFileName("animatisoonCH2"), "animatisoonCH2");
    // The two dots, the slash and the space become one underscore each, so the result holds no
    // path separator.
    EXPECT_EQ(galleryFileName("../x y"), "___x_y");
}

TEST(Gallery, WritesAContactSheetPerClassAndAnIndex) {
    ArtLibrary lib;
    for (const char* n : {"inventorySlot", "doorPlank", "doorButton", "siuh", "animatisoonCH2"}) {
        auto cls = library().find(n);
        ASSERT_TRUE(cls);
        lib.add(*cls);
    }
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time apart, and the next line clears what an earlier
    // run with the same id may have left.
    fs::path dir = fs::temp_directory_path() / ("keyhole-gallery-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string error;
    // Neither dir nor sub exists at this point, so writeGallery has to create both levels.
    ASSERT_TRUE(writeGallery(lib, (dir / "sub").string(), error)) << error;
    std::ifstream index(dir / "sub" / "index.html");
    // The empty braces are the end-of-stream iterator, so the whole file is read.
    std::string html((std::istreambuf_iterator<char>(index)), {});
    for (auto& n : lib.classNames()) {
        fs::path png = dir / "sub" / (n + ".png");
        ASSERT_TRUE(fs::exists(png)) << n;
        std::ifstream f(png, std::ios::binary);
        char sig[8] = {};
        f.read(sig, 8);
        // A PNG file starts with one non-text byte and then these three letters, hence the offset
        // of 1. The buffer starts zeroed, so a file that is too short fails the comparison.
        EXPECT_EQ(std::string(sig + 1, 3), "PNG");
        EXPECT_NE(html.find("src=\"" + n + ".png\""), std::string::npos) << n;
    }
    // A path that cannot be a directory is reported, not ignored.
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(writeGallery(lib, (dir / "file").string(), error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

TEST(Library, EveryRegisteredClassMakesAnInstance) {
    auto names = library().classNames();
    // A lower limit, not an exact count, so new classes can be added without changing the test.
    EXPECT_GE(names.size(), 140u);
    for (auto& n : names) {
        auto clip = library().createClip(n);
        ASSERT_TRUE(clip) << n;
        EXPECT_GE(clip->totalFrames(), 1);
    }
}

}  // namespace
}  // namespace kh
