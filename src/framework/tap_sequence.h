#pragma once
// The tap-sequence lock: a set of clips tapped in one fixed order. Each tap is added to the
// entry; while the entry is a beginning of the target nothing else happens; a tap that leaves the
// sequence is refused and the entry starts again; the last tap of the target solves the lock and
// shows the stage's item.
#include <string>
#include <vector>

#include "assets/sounds/sound_names.h"
#include "framework/mechanism.h"

namespace kh::game {

struct TapSequenceRow {
    std::vector<std::string> clips;
    std::string handler;     // the tap handler every clip shares
    std::string check;       // the check's name (run by the handler)
    std::string entryField;  // the entry's name, for the driver
    std::vector<std::string> target;
    // Tap feedback: the tapped clip shows frame 2, or plays on from its current frame.
    enum class Feedback { ShowFrame2, PlayOn } feedback = Feedback::ShowFrame2;
    SoundName tapSound = sfx::puzzleVahetus;
    // A wrong tap puts every clip back on frame 1 (besides the refusal and the cleared entry).
    bool wrongResetsFrames = true;
    Lock lock = Lock::PointerAndChildren;
};

class TapSequence final : public Mechanism {
  public:
    // `reveal`: what the solved lock shows (none: the scene item itCHn_1).
    TapSequence(StageUnit& stage, TapSequenceRow row, std::function<void()> reveal = {});

    void reset() override;
    void attach() override;
    std::optional<FieldValue> field(std::string_view name) const override;

    // The entry as the game keeps it: the tapped clips' names joined without a separator.
    std::string entry() const;
    bool solved() const { return solved_; }

  private:
    void tap(const std::string& clip);
    void runCheck();

    TapSequenceRow row_;
    std::function<void()> reveal_;
    // The taps of the entry, one name each: compared tap by tap with the target, so that "ga1"
    // is never taken for the start of "ga12".
    std::vector<std::string> taps_;
    bool solved_ = false;
};

}  // namespace kh::game
