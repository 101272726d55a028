#pragma once
// Stage 25, the reading room: its class names, frames and places, shared by its unit and its
// art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::music_switch {

// A sage reading room: wainscot, a wall of books, a lamp over the table, the sign asking for
// quiet.
inline constexpr const char* kRoomShell = "roomShellCH26";
// The long reading table with an open book at each reader's place (drawn at screen places).
inline constexpr const char* kTable = "readingTableCH26";
// The four readers (`inim1` to `inim4`), seated behind the table, registered at the middle of
// their waist on the table top: frame 1 waiting, frame 2 satisfied. Readers 1 to 3 hold out a
// hand under a thought bubble of the item they want; reader 4 covers her ears under a bubble of
// a crossed-out note and an arrow to the options button.
inline constexpr const char* kReader[4] = {"readerCH26_1", "readerCH26_2", "readerCH26_3",
                                           "readerCH26_4"};
inline constexpr int kWaiting = 1, kSatisfied = 2;
// The thanks board (`kast`, centre registration): four faces, frame f shows f - 1 of them
// smiling; frame 5, all four.
inline constexpr const char* kThanksBoard = "thanksBoardCH26";
inline constexpr int kBoardFrames = 5;

// Where the readers sit and the table top they sit at.
inline constexpr double kTableTop = 296;
inline constexpr double kReaderX[4] = {300, 420, 540, 660};

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::music_switch
