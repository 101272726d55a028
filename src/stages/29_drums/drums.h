#pragma once
// Stage 29, the drum room: its class names, frames and the places of its pieces, shared by its
// unit and its art.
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

namespace kh::stages::drums {

// A rose music room with striped walls, lit by a candle sconce at the upper left.
inline constexpr const char* kRoomShell = "roomShellCH21";
inline constexpr double kSconceX = 190;

// The eight drums `pa1` to `pa8`, drum k of class drumClass(k). Each carries its own symbol on a
// cream badge (star, moon, heart, triangle, diamond, square, ring, cross for drums 1 to 8) in a
// colour of its own. A drum rests on frame 1; played, it beats: the head gives, the drum jolts
// and rings of sound spread from it, and on its last frame it goes back to rest on frame 1.
// Registration point: the middle of the drum's foot (the frame drum on the wall: its centre).
inline constexpr int kDrums = 8;
inline constexpr int kRest = 1;
inline constexpr int kBeatFrames = 12;
inline std::string drumClass(int k) {
    return "drumCH21_" + std::to_string(k);
}
inline std::string drumName(int k) {
    return "pa" + std::to_string(k);
}

// The music stand in the middle of the room: its sheet reads the rhythm as fourteen notes whose
// heads are the drums' symbols, in two lines of seven. Registration point at the middle of its
// foot on the floor; it takes no presses.
inline constexpr const char* kMusicStand = "musicStandCH21";
// The shelf on the wall under the bongos (a still, no presses); registration point at the
// middle of its top.
inline constexpr const char* kShelf = "drumShelfCH21";

struct Spot {
    double x, y;
};
// Where each drum stands (its registration point), by drum number.
inline constexpr Spot kDrumSpot[kDrums] = {
    {95, 372},   // 1 bass drum, on the floor at the left
    {220, 394},  // 2 snare drum on its stand
    {312, 394},  // 3 floor tom
    {548, 187},  // 4 bongos, on the shelf on the wall
    {398, 394},  // 5 conga
    {82, 160},   // 6 frame drum, hanging on the wall
    {495, 382},  // 7 kettle drum
    {586, 394},  // 8 djembe
};
inline constexpr Spot kStandSpot{345, 362};
inline constexpr Spot kShelfSpot{548, 187};
// The key, shown on the stand's ledge once the rhythm has been played.
inline constexpr Spot kKeySpot{300, 196};
inline constexpr double kDoorX = 710;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::drums
