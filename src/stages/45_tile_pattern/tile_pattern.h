#pragma once
// Stage 45, the tiled bathroom: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::tile_pattern {

inline constexpr const char* kRoomShell = "roomShellCH34";  // a bathroom with striped walls

// The splashback over the bath: seven columns by three rows of glazed tiles. Columns 1, 4 and 7
// are plain white tiles of the wall; the twelve tiles between them are the room's named tiles
// `mustN`, numbered six to a row: row r (0 to 2), column c (2, 3, 5 or 6) holds must(6r + c).
inline constexpr const char* kSplashback = "splashbackCH34";
// The tiles that turn (`ma1`, frames 1 to 3) and the two that turn through four (`ma2`).
inline constexpr const char* kTile = "glazedTileCH34";
inline constexpr const char* kTileFour = "glazedTileFourCH34";
// The two tiles set in the wall for good (`must5`, `must14`): the brass keyhole tile.
inline constexpr const char* kTileFixed = "keyholeTileCH34";
inline constexpr int kTileFaces = 3, kTileFourFaces = 4;

// What a tile's face shows on frame f: each design has a shape of its own as well as a colour.
enum class Motif { Star = 1, Flower = 2, Diamond = 3, Moon = 4, Keyhole = 5, Plain = 0 };

// The tiler's plan pinned on the wall: the finished splashback drawn small, the pattern the
// tiles must copy.
inline constexpr const char* kPlan = "tilerPlanCH34";
// The bath on its feet under the splashback.
inline constexpr const char* kBath = "bathCH34";

// Places. The splashback's registration point is its centre; the tiles' theirs.
inline constexpr double kPanelX = 244, kPanelY = 176, kCell = 48;
inline constexpr int kCols = 7, kRows = 3;
inline constexpr double kTileSize = 44;
inline constexpr double kPlanX = 522, kPlanY = 178;
inline constexpr double kBathX = 244, kBathY = 362;
inline constexpr double kKeyX = 276, kKeyY = 284;
inline constexpr double kDoorX = 704;

// The centre of the cell in column c (1 to 7) and row r (0 to 2) of the splashback.
inline constexpr double cellX(int c) {
    return kPanelX + (c - 4) * kCell;
}
inline constexpr double cellY(int r) {
    return kPanelY + (r - 1) * kCell;
}

// The finished pattern, row by row and column by column, as the plan shows it and the tiles'
// frames must copy it (the fixed tiles show the keyhole, the plain columns nothing).
inline constexpr Motif kPattern[kRows][kCols] = {
    {Motif::Plain, Motif::Flower, Motif::Flower, Motif::Plain, Motif::Keyhole, Motif::Diamond,
     Motif::Plain},
    {Motif::Plain, Motif::Star, Motif::Flower, Motif::Plain, Motif::Flower, Motif::Diamond,
     Motif::Plain},
    {Motif::Plain, Motif::Keyhole, Motif::Diamond, Motif::Plain, Motif::Diamond, Motif::Flower,
     Motif::Plain},
};

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::tile_pattern
