#pragma once
// The game's whole art library: every art class of every screen, registered by name.
namespace kh {

class ArtLibrary;

// Registers every art class of the game: the shared pieces first, then each room's own art.
void registerAllArt(ArtLibrary& lib);

}  // namespace kh
