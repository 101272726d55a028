#pragma once
// Stage 5, the laser board: its class names and frames, shared by its unit and its art.
#include <memory>
#include <string>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::laser_board {

inline constexpr int kPairs = 4;
// The pictures of the four pairs, in the order of the pairs: pair 1 the star, 2 the heart,
// 3 the drop, 4 the leaf. A pair's two tiles and its beam's plate show the same picture.
enum class Picture { Star, Heart, Drop, Leaf };

inline constexpr const char* kRoomShell = "roomShellCH4";  // dusk wallpaper under a lamp
// The board on the wall that holds the two rows of tiles, with the cable to the laser post.
inline constexpr const char* kBoard = "pairBoardCH4";
// The post beside the door that carries the beams' emitters.
inline constexpr const char* kPost = "laserPostCH4";
// A tile of pair k (1 to 4): 1 face up, 2 chosen (glowing), 3 matched (settled, a check mark).
inline std::string tileClass(int pair) {
    return "pictureTileCH4_" + std::to_string(pair);
}
inline constexpr int kTileFaceUp = 1, kTileChosen = 2, kTileMatched = 3;
// The beam of pair k across the doorway: 1 on, 2 off. Its registration point is the middle of
// the doorway at the beam's height; it draws its emitter (with the pair's picture) on the right
// jamb and its receiver inside the left one, and takes no presses, so the door takes them.
inline std::string beamClass(int pair) {
    return "laserBeamCH4_" + std::to_string(pair);
}
inline constexpr int kBeamOn = 1, kBeamOff = 2;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::laser_board
