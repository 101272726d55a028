#pragma once
// Stage 42, the kitchen with cockroaches: its class names and frames, shared by its unit and its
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

namespace kh::stages::cockroaches {

// The kitchen: sage wainscot, a chequered tile floor, the lamp over the counter.
inline constexpr const char* kRoomShell = "roomShellCH37";
// The counter with its sink and cupboards (registration: the middle of its foot on the floor).
inline constexpr const char* kCounter = "kitchenCounterCH37";
// The pedal bin beside the counter (foot on the floor).
inline constexpr const char* kBin = "pedalBinCH37";
// The pest notice on the wall: seven cockroaches and the slipper that deals with them (centre).
inline constexpr const char* kNotice = "pestNoticeCH37";
// The slipper, the squashing tool, and its icon.
inline constexpr const char* kSlipper = "slipperCH37";
inline constexpr const char* kSlipperIcon = "slipperCH37Icon";

// The seven cockroaches: class k (1 to 7) runs its own round, frame by frame, and loops. The
// clip stands still at its registration point; the insect is drawn where it has got to on its
// round, so a press hits it only where it is drawn.
inline constexpr int kCockroaches = 7;
const char* cockroachClass(int k);
// Where cockroach k's clip stands: the middle of its round, in screen units.
struct Spot {
    double x, y;
};
Spot cockroachHome(int k);

// The splat a squashed cockroach leaves: spreads over its first frames, then stays (centre).
inline constexpr const char* kSplat = "mutukas";
inline constexpr int kSplatFrames = 8;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::cockroaches
