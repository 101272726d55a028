#include "assets/art/shared.h"
#include "platform/art.h"
namespace kh::art {
void registerKeypadArt(ArtLibrary&) {}
}  // namespace kh::art
