#include "assets/art/shared.h"

namespace kh {

void registerSharedArt(ArtLibrary& lib) {
    art::registerHudArt(lib);
    art::registerRoomArt(lib);
    art::registerDoorArt(lib);
    art::registerItemArt(lib);
    art::registerControlArt(lib);
    art::registerKeypadArt(lib);
    art::registerExitArt(lib);
    art::registerFurnitureArt(lib);
}

}  // namespace kh
