// Quitting the desktop game with Ctrl+Q is a normal end: the window closes at once and what the
// game had not yet flushed reaches the saved store. Runs the real game and backend on SDL's
// window-less video driver, with the key press put into SDL's own event queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/sound/sound.h"
#include "shell/game.h"

namespace kh {
namespace {

void pushKey(SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

TEST(DesktopQuit, CtrlQEndsTheRunAndTheUnflushedValuesReachTheStore) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct Case {
        const char* what;
        Uint16 mod;
        bool quits;
    };
    const Case cases[] = {
        {"Ctrl+Q", KMOD_LCTRL, true},
        {"the right Ctrl with Q", KMOD_RCTRL, true},
        {"Q alone, as a room might want it", KMOD_NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::TempDir dir{"keyhole-quit-test-"};
        constexpr uint64_t kLimit = 30;  // a second: ends the run if the key does not
        {
            game::Game game({dir.path(), "x86_64"}, [](Runtime&) { return makeHeadlessMixer(); });
            DesktopConfig config;
            config.windowW = 400;
            config.windowH = 240;
            config.quitAfterTicks = kLimit;
            int ticks = 0;
            config.onStart = [&](Runtime& rt) {
                game.start();
                rt.root().on(EventType::Tick, "pressQ", [&](Event&) {
                    if (++ticks != 10) return;
                    // A value the game keeps in memory only, until a flush or a normal end.
                    game.store().setInt("levelsUnlocked", 7);
                    pushKey(SDLK_q, c.mod);
                });
            };
            DesktopBackend desktop(game.runtime(), config);
            ASSERT_EQ(desktop.run(), 0);
            if (c.quits)
                EXPECT_LE(desktop.stats().ticks, 11u) << "the run ends on the press";
            else
                EXPECT_EQ(desktop.stats().ticks, kLimit);
            game.runtime().root().off(EventType::Tick, "pressQ");
        }
        std::ifstream in(std::filesystem::path(dir.path()) / "myData");
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("levelsUnlocked=7"), std::string::npos) << text.str();
    }
}

}  // namespace
}  // namespace kh
