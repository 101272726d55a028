#include "assets/art/shared.h"
#include "platform/art.h"
namespace kh::art {
void registerControlArt(ArtLibrary&) {}
}  // namespace kh::art
