#pragma once
// Stage 24, the twelve tiles: its class names, frames and the places of its pieces, shared by
// its unit and its art.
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

namespace kh::stages::twelve_tiles {

// A teal ship's cabin of painted planks under a hanging lamp.
inline constexpr const char* kRoomShell = "roomShellCH11";
inline constexpr double kLampX = 430;

// The twelve glazed tiles set into the wall, `ga1` to `ga12`, tile k of class tileClass(k) with
// picture k (kPictures). Frame 1 untapped: a raised white tile, its picture in blue. Frame 2
// tapped: pressed flat into the wall, its glaze gone gold and a ring drawn round the picture.
// Registration point at the centre; the whole square takes the taps.
inline constexpr int kTiles = 12;
inline constexpr int kUntapped = 1, kTapped = 2;
inline constexpr double kTileSize = 52;
inline constexpr double kTilePitch = 62;
inline std::string tileClass(int k) {
    return "glazedTileCH11_" + std::to_string(k);
}
// The pictures on the tiles, in the order of the tiles: tile k shows kPictures[k - 1].
enum class Picture { Sun, Fish, Anchor, Star, Moon, Shell, Drop, Gull, Leaf, Wheel, Boat, Bell };
inline constexpr Picture kPictures[kTiles] = {
    Picture::Sun,  Picture::Fish, Picture::Anchor, Picture::Star,  Picture::Moon, Picture::Shell,
    Picture::Drop, Picture::Gull, Picture::Leaf,   Picture::Wheel, Picture::Boat, Picture::Bell};
// The panel the tiles are set in (it takes no presses): four across, three down, row by row from
// the top left.
inline constexpr const char* kTilePanel = "tilePanelCH11";
inline constexpr double kPanelX = 160, kPanelY = 196;  // its middle
inline constexpr double tileX(int k) {
    return kPanelX + ((k - 1) % 4 - 1.5) * kTilePitch;
}
inline constexpr double tileY(int k) {
    return kPanelY + ((k - 1) / 4 - 1) * kTilePitch;
}

// The sea chart on the wall: a dotted route with an arrow on every leg past eight islands, each
// marked with a tile's picture and its number along the way. The route's order is the order the
// tiles are pressed in. Registration point at the middle; placed so that it takes no presses.
inline constexpr const char* kSeaChart = "seaChartCH11";
inline constexpr double kChartX = 436, kChartY = 214;
inline constexpr int kRoute[8] = {11, 2, 3, 6, 10, 4, 12, 8};  // tiles, in the route's order

// The sea chest under the chart, where the key shows; registration point at the middle of its
// foot.
inline constexpr const char* kSeaChest = "seaChestCH11";
inline constexpr double kChestX = 436, kChestY = 398;
inline constexpr double kKeyX = 436, kKeyY = 328;

inline constexpr double kDoorX = 692;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::twelve_tiles
