// A tap on something locked is seen as well as heard: a locked door and a stage button not yet
// reached rattle, drawn by their art, while the frame and the properties the game set stay as
// they are, and the picture is back as it was once the rattle has died away.
#include "game_test_support.h"
#include "platform/render/pixel_buffer.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

struct LockedRattle : test::GameFixture {
    // The pixels of the whole picture inside `area` (root coordinates), row by row.
    std::vector<uint32_t> pixels(const Rect& area) {
        PixelBuffer b(800, 480, 0xff000000);
        b.draw(host->runtime().root());
        std::vector<uint32_t> out;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x)
                out.push_back(b.pixel(x, y));
        return out;
    }
    // What the driver reports of an object, without the fields an animation may change.
    std::string state(const std::string& name) {
        auto r = d->get(name);
        std::string s;
        for (const char* f : {"frame", "x", "y", "rotation", "scaleX", "scaleY", "alpha"})
            s += std::string(f) + "=" + std::to_string(r[f].asNumber()) + " ";
        for (const char* f : {"playing", "visible", "pointer", "children", "tinted"})
            s += std::string(f) + "=" + (r[f].asBool() ? "1 " : "0 ");
        return s;
    }
};

TEST_F(LockedRattle, ALockedTapShakesThePictureAndLeavesTheObjectAsItWas) {
    struct Case {
        const char* what;
        const char* store;  // the saved store the player comes with
        const char* route;  // driver lines from the menu to the screen
        const char* tapLine;
        const char* object;  // what rattles
        const char* sound;   // the sound the tap plays, or ""
    };
    const Case cases[] = {
        {"stage 2's door with no key selected", "kasAlgusJubaOlnud=1\nlevelsUnlocked=3\n",
         "tap playPanel.playBut", "tap uksCH2", "levelCH2", "uksKinni"},
        {"the stage select's button of stage 4, not yet reached",
         "kasAlgusJubaOlnud=1\nlevelsUnlocked=3\n", "tap levButton", "tap-at 516 142", "levels.lv4",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeStore(c.store);
        boot();
        d->tick();
        ASSERT_TRUE(d->execute(c.route)->ok);
        d->tick(100);  // any transition has cleared
        auto obj = host->runtime().root().findDeep(
            std::string(c.object).substr(std::string(c.object).rfind('.') + 1));
        ASSERT_TRUE(obj);
        Rect area = obj->bounds().intersected({0, 0, 800, 480});
        ASSERT_FALSE(area.empty());
        std::string before = state(c.object);
        auto still = pixels(area);
        soundNames();

        ASSERT_TRUE(d->execute(c.tapLine)->ok);
        std::vector<std::string> expected;
        if (*c.sound) expected.push_back(c.sound);
        EXPECT_EQ(soundNames(), expected);
        EXPECT_NE(pixels(area), still) << "the tap shows on the screen";
        EXPECT_EQ(state(c.object), before);
        d->tick(4);
        EXPECT_NE(pixels(area), still) << "the second knock, four ticks on";
        EXPECT_EQ(state(c.object), before);
        d->tick(30);
        EXPECT_EQ(pixels(area), still) << "the rattle has died away";
        EXPECT_EQ(state(c.object), before);
    }
}

TEST_F(LockedRattle, ADoorOnlyRattlesWhenItsLockedSoundPlays) {
    writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=3\n");
    boot();
    d->tick();
    d->tap("playPanel.playBut");
    d->tick(100);
    auto door = host->runtime().root().findDeep("levelCH2");
    ASSERT_TRUE(door);
    Rect area = door->bounds().intersected({0, 0, 800, 480});
    auto still = pixels(area);
    d->tap("uksCH2");
    d->tick(17);  // the rattle is over, the locked sound still plays
    ASSERT_EQ(pixels(area), still);
    soundNames();
    d->tap("uksCH2");  // the gate is closed: no sound, and so no rattle
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(pixels(area), still);
    // With the key selected the door opens instead: no rattle over the opening.
    d->tick(30);
    d->tap("itCH2_1");
    d->tap("asiCH2_1");
    d->tap("uksCH2");
    EXPECT_EQ(d->get("levelCH2")["frame"].asNumber(), 2);
    auto clip = std::dynamic_pointer_cast<Clip>(door);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->effect(), nullptr);
}

}  // namespace
}  // namespace kh
