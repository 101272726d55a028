#pragma once
// The own art of stages 1 to 4: the tutorial card of stage 1 and its tapping hands, the mouse
// hole of stage 3, the hand pump that fills the pail, the fireplace with its flames and smoke of
// stage 4, and the few pieces that make each of the four rooms its own.
namespace kh {

class ArtLibrary;

void registerStageArt01to04(ArtLibrary& lib);

namespace art::stages01to04 {

// The hand pump of stage 4 (`bucket`): rests on frame 1; played from frame 2 it brings the pail
// under the spout, pumps it full and takes it away again, and stops on this, its last frame.
inline constexpr int kPumpFrames = 60;
// Frames of the looping pieces.
inline constexpr int kFlameFrames = 12;
inline constexpr int kSmokeFrames = 45;
inline constexpr int kHandStepFrames = 40;  // the tutorial's hand, on each of five pictures
inline constexpr int kMouseFrames = 96;
// Where the key lies in the embers of `fireplaceCH5`, from the fireplace's registration point
// (the middle of its hearth on the floor line): the stage puts its key there.
inline constexpr double kKeyInFireX = 6, kKeyInFireY = -13;

}  // namespace art::stages01to04
}  // namespace kh
