#pragma once
// Stage 1, the first room: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::first_room {

inline constexpr const char* kTutorialCard = "tutorialCH1";  // the card over the whole room
inline constexpr const char* kTutorialHand = "tutorialHandCH1";
inline constexpr const char* kDoorMat = "doorMatCH1";
inline constexpr const char* kVase = "vaseCH1";
// The tutorial's hand rests this many frames on each of its five pictures.
inline constexpr int kHandStepFrames = 40;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::first_room
