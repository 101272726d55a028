// `keyhole --export-sounds DIR`: synthesizes the sound bank and writes every entry as
// DIR/NAME.wav, so that the sounds can be listened to and measured outside the game.
#include <cstdio>
#include <string>

#include "app/app.h"
#include "assets/sounds/sound_assets.h"

namespace kh::app {

int runExportSounds(const AppOptions& opts) {
    SoundBank bank = buildSoundBank();
    std::string error;
    if (!exportSounds(bank, opts.exportSounds, error)) {
        std::fprintf(stderr, "keyhole: %s\n", error.c_str());
        return 1;
    }
    std::printf("keyhole: wrote %zu sounds to %s\n", bank.size(), opts.exportSounds.c_str());
    return 0;
}

}  // namespace kh::app
