#include "assets/library.h"

#include "assets/art/shared.h"
#include "assets/shell_art/shell_art.h"
#include "assets/stages/stages_01_04.h"
#include "platform/art.h"

namespace kh {

void registerAllArt(ArtLibrary& lib) {
    registerSharedArt(lib);
    registerShellArt(lib);
    // Each room's own art is registered below, after the shared pieces it builds on.
    registerStageArt01to04(lib);
}

}  // namespace kh
