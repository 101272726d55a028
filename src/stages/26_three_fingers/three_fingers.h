#pragma once
// Stage 26, the three hand-plates: its class names, places and frames, shared by its unit and
// its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::three_fingers {

// A dark lamp room: the wall carries the three numbered lamps and the cables that run to them
// from the console, and the shelf the hammer lies on.
inline constexpr const char* kRoomShell = "roomShellCH14";
// The glass cabinet on the left (registered at the middle of its foot), its pane (over the key)
// and the pane broken (`klaasiKoht`), both registered at the cabinet's foot as well.
inline constexpr const char* kCabinet = "keyCabinetCH14";
inline constexpr const char* kPane = "cabinetPaneCH14";
inline constexpr const char* kBrokenPane = "brokenPaneCH14";
// The console under the hanging lamp (registered at the middle of its foot) and the card on the
// wall above it that shows how it is worked: three hands on the plates, a fourth finger free.
inline constexpr const char* kConsole = "plateConsoleCH14";
inline constexpr const char* kHint = "handsCardCH14";
// The three brass hand-plates `sitt1` to `sitt3`, marked I, II and III (centre registration):
// frame 1 up, frame 2 held (sunk and glowing), as the lighting's frame has it.
inline constexpr const char* kPlate[3] = {"handPlate1CH14", "handPlate2CH14", "handPlate3CH14"};
// The skip button (centre registration).
inline constexpr const char* kSkip = "skipButtonCH14";

// The lighting (`valgustusCH14`), laid over the room: frame 1 all dark; frames 2 to 8 the lamps
// of the plates held, as the held set below says. Lamp I lights the key's cabinet, lamp II the
// hammer's shelf, lamp III the door's lantern; with all three the door itself is lit.
inline constexpr const char* kLighting = "lightingCH14";
inline constexpr int kLightingFrames = 8;
// The plates held on each frame, as bits (plate I is 1, II is 2, III is 4), and back.
inline constexpr int kHeldOnFrame[kLightingFrames + 1] = {0, 0, 1, 2, 4, 3, 5, 6, 7};
inline constexpr int frameOfHeld(int held) {
    for (int f = 1; f <= kLightingFrames; ++f)
        if (kHeldOnFrame[f] == held) return f;
    return 1;
}
inline constexpr int kAllHeld = 8;
inline constexpr int kPlateUp = 1, kPlateHeld = 2;

// Where the room stands things; the lighting lights them there.
inline constexpr double kCabinetX = 110;
inline constexpr double kKeyX = 110, kKeyY = 224;
inline constexpr double kConsoleX = 350;
inline constexpr double kPlateX[3] = {270, 350, 430};
inline constexpr double kPlateY = 284;
inline constexpr double kHintX = 350, kHintY = 160;
inline constexpr double kHammerX = 535, kHammerY = 262;
inline constexpr double kDoorX = 680;
inline constexpr double kSkipX = 690, kSkipY = 440;
// The lamps on the wall: I over the cabinet, II over the shelf, III over the door.
inline constexpr double kLampX[3] = {110, 535, 680};
inline constexpr double kLampY[3] = {82, 178, 72};
// The key's alpha behind the glass, until the pane is broken.
inline constexpr double kKeyBehindGlassAlpha = 0.55;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::three_fingers
