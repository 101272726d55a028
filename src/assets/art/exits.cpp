#include "assets/art/shared.h"
#include "platform/art.h"
namespace kh::art {
void registerExitArt(ArtLibrary&) {}
}  // namespace kh::art
