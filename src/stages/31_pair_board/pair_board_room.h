#pragma once
// Stage 31, the nursery's memory cabinet: its class names and frames, shared by its unit and its
// art.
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

namespace kh::stages::pair_board_room {

inline constexpr int kPairs = 4;
// The cards of the four pairs: the top row shows a picture, the bottom row its word. Pair k's
// picture is the shared tile picture kPicture[k - 1] and its word kWord[k - 1].
inline constexpr int kPicture[kPairs] = {4, 2, 5, 0};  // cat, fish, bird, sun
inline constexpr const char* kWord[kPairs] = {"CAT", "FISH", "BIRD", "SUN"};
// The crest of the cabinet shows how a pair goes together with a card that is not on the board.
inline constexpr int kCrestPicture = 3;  // the tree
inline constexpr const char* kCrestWord = "TREE";

inline constexpr const char* kRoomShell = "nurseryCH36";  // rose stripes by a window
// The painted toy cabinet whose front holds the two rows of cards, its crest on top.
inline constexpr const char* kCabinet = "toyCabinetCH36";
// A picture card of pair k is the shared tile of its picture; a word card is the room's own.
inline std::string pictureTileClass(int pair) {
    return "pairTile" + std::to_string(kPicture[pair - 1] + 1);
}
inline std::string wordTileClass(int pair) {
    return "wordTileCH36_" + std::to_string(pair);
}
inline constexpr int kFaceDown = 1, kChosen = 2, kMatched = 3;
// The music box on the cabinet that keeps the key: 1 shut, 2 open. Registration point at the
// middle of its foot.
inline constexpr const char* kMusicBox = "musicBoxCH36";
inline constexpr int kBoxShut = 1, kBoxOpen = 2;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::pair_board_room
