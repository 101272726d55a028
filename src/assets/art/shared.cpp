/*
 * Gathers the registration of all shared art into one call, and builds hit shapes as closures that
 * an art class can keep and run later.
 */
#include "assets/art/shared.h"

#include "assets/art/layout.h"
#include "assets/art/palette.h"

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

namespace art {

std::function<void(Painter&, int frame)> hitBox(double x, double y, double w, double h,
                                                double radius) {
    // Captures by value because the function outlives this call.
    return [=](Painter& p, int) {
        p.newPath();
        p.roundRect(x, y, w, h, radius);
        p.setColor(col(pal::kInk));
        p.fill();
    };
}

std::function<void(Painter&, int frame)> slotHit() {
    // The box runs from -h to h both ways, centred on the icon's origin.
    double h = layout::kSlotSize / 2;
    return hitBox(-h, -h, 2 * h, 2 * h, 10);
}

}  // namespace art

}  // namespace kh
