#pragma once
// Stage 50, the card parlour: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::arrow_dials50 {

inline constexpr const char* kRoomShell = "roomShellCH55";  // an amber parlour by a lamp
// A rank dial of the card casket: a brass arrow points at one of thirteen marks round the rim
// and the cap under it names the card, frame f the rank f: 1 the ace, 2 to 10 the numbers,
// 11 the jack, 12 the queen, 13 the king. After the king the ace again.
inline constexpr const char* kRankDial = "rankDialCH55";
inline constexpr int kRanks = 13;
inline constexpr double kDialR = 31;

// The four suits, drawn as shapes (and coloured as on the cards) so that a player tells them
// apart by their outline as well as by their ink.
enum class Suit { Hearts, Spades, Diamonds, Clubs };
// The suit engraved over each dial of the casket, left to right.
inline constexpr Suit kDialSuits[4] = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs};

// The framed winning hand on the wall: four cards, fanned in this order. Each dial wants the
// rank of the card of its suit: hearts 7, spades 4, diamonds 3, clubs 6.
struct Card {
    int rank;
    Suit suit;
};
inline constexpr const char* kWinningHand = "winningHandCH55";
inline constexpr Card kHand[4] = {
    {4, Suit::Spades}, {6, Suit::Clubs}, {7, Suit::Hearts}, {3, Suit::Diamonds}};

// The card table with the casket on it: frame 1 the casket shut, frame 2 its lid up on the key.
inline constexpr const char* kCardTable = "cardTableCH55";
inline constexpr int kCasketShut = 1, kCasketOpen = 2;

// The table's place (the middle of its foot on the floor line) and, from it, the casket's dial
// row and the key on the casket's velvet; the winning hand's centre on the wall.
inline constexpr double kTableX = 412, kTableW = 300, kTableTop = -100;
inline constexpr double kCasketW = 300, kCasketH = 124;
inline constexpr double kDialY = -162, kDialStep = 72;
inline constexpr double kKeyX = 0, kKeyY = -232;
inline constexpr double kHandX = 138, kHandY = 156;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::arrow_dials50
