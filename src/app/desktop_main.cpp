// `keyhole` on the desktop: the game in a window, with sound, saved in the user's data directory.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "driver/recorder.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sound/ticked_mixer.h"
#include "shell/game.h"

namespace kh::app {

int runDesktop(const AppOptions& opts) {
    std::string storeDir = opts.storeDir;
    if (storeDir.empty()) {
        storeDir = desktopDataDirectory();
        if (storeDir.empty()) {
            std::fputs(
                "keyhole: there is no data directory to keep the saved game in; "
                "give one with --store-dir DIR\n",
                stderr);
            return 1;
        }
    } else if (!makeStoreDir(storeDir)) {
        return 2;
    }

    game::Game game({storeDir, opts.arch},
                    [](Runtime& rt) { return tickedMixer(rt, makeSdlMixer()); });

    DesktopConfig config;
    config.fullscreen = opts.fullscreen;
    config.windowW = opts.windowW;
    config.windowH = opts.windowH;
    config.arch = opts.arch;
    std::unique_ptr<driver::InputRecorder> recorder;
    bool recordFailed = false;
    // Set once the backend exists: the start callback needs it to quit, yet the backend is built
    // from the config that holds that callback. Capturing the pointer by reference lets it be
    // filled in just before run().
    DesktopBackend* backend = nullptr;
    config.onStart = [&](Runtime& rt) {
        // The game starts before the recorder attaches, and it starts whether or not --record was
        // given.
        game.start();
        if (opts.record.empty()) return;
        std::string error;
        recorder = driver::startRecording(rt, opts.record, &error);
        if (!recorder) {
            std::fprintf(stderr, "keyhole: cannot record to %s: %s\n", opts.record.c_str(),
                         error.c_str());
            recordFailed = true;
            backend->requestQuit();
        }
    };
    config.onStop = [&](Runtime&) {
        // Flushing comes first so that a write error it brings up is seen by failed().
        if (recorder) recorder->flush();
        if (recorder && recorder->failed()) recordFailed = true;
    };
    // Declared last, so it is destroyed before the recorder and the game that the callbacks refer
    // to.
    DesktopBackend desktop(game.runtime(), config);
    backend = &desktop;
    int status = desktop.run();
    // A failed recording turns even a run that ended with status 0 into exit status 1.
    return recordFailed ? 1 : status;
}

}  // namespace kh::app
