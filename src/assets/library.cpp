#include "assets/library.h"

#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh {

void registerAllArt(ArtLibrary& lib) {
    registerSharedArt(lib);
    // Each room's own art is registered below, after the shared pieces it builds on.
}

}  // namespace kh
