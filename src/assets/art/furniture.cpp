#include "assets/art/shared.h"
#include "platform/art.h"
namespace kh::art {
void registerFurnitureArt(ArtLibrary&) {}
}  // namespace kh::art
