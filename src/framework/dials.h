#pragma once
// Dials: the frame-cycling dials and their combination watcher, the item-driven stepper, and the
// rotating dials. A room declares the row of its dials and their targets; the mechanism taps,
// watches, locks, tints and reveals.
//
//     FrameDials dials_{*this, {.groups = {{{"uhu1", "uhu2", "uhu3", "uhu4"}, "jascCH22", 5}},
//                               .watcher = "joxxCH22",
//                               .targets = {3, 1, 4, 2}}};
#include <functional>
#include <string>
#include <vector>

#include "assets/sounds/sound_names.h"
#include "framework/mechanism.h"
#include "platform/color.h"

namespace kh::game {

// ---------------------------------------------------------------------------- frame-cycling

struct DialGroup {
    std::vector<std::string> dials;  // clip names of the screen
    std::string handler;             // the tap handler every dial of the group shares
    int lastFrame = 10;              // N: the last frame the game shows
};

struct FrameDialRow {
    // Most stages have one group; a few have two with their own handler and N.
    std::vector<DialGroup> groups;
    int wrapFrame = 1;  // after N the dial shows this frame (1 or 2)
    SoundName tapSound = sfx::puzzleVahetus;
    std::string watcher;  // the combination watcher's name
    Lock lock = Lock::Pointer;
    bool tinted = false;  // solved dials are painted in one colour (FFCC00)
    // The target frame of every dial, in the order of the groups' dials.
    std::vector<int> targets;
};

class FrameDials final : public Mechanism {
  public:
    static constexpr uint32_t kSolvedTint = 0xffcc00;

    // `further`: the row's further conditions of the watcher (none: always true). `reveal`: what
    // solving shows (none: the stage's scene item itCHn_1 becomes visible).
    FrameDials(StageUnit& stage, FrameDialRow row, std::function<bool()> further = {},
               std::function<void()> reveal = {});

    void reset() override;
    void attach() override;
    bool solved() const { return solved_; }
    const FrameDialRow& row() const { return row_; }
    // The tint solving paints a tinted row with: the first dial's colour setting of this visit,
    // its colour FFCC00.
    const ColorTransform& tint() const { return tint_; }
    // Every dial's name, in the order of the targets.
    std::vector<std::string> dialNames() const;

  private:
    void tap(const std::string& dial, int lastFrame);
    void watch();

    FrameDialRow row_;
    std::function<bool()> further_;
    std::function<void()> reveal_;
    bool solved_ = false;
    ColorTransform tint_;  // taken from the first dial at set-up, painted FFCC00
};

// ---------------------------------------------------------------------------- item-driven

struct StepperRow {
    std::vector<std::string> clips;
    std::string handler;
    int slot = 1;       // the slot (pesaCHn_k) that must be selected
    bool once = false;  // steps once, from frame 1 to 2; else one frame a tap to the last
    SoundName stepSound = sfx::spraying;
};

class ItemStepper final : public Mechanism {
  public:
    ItemStepper(StageUnit& stage, StepperRow row);
    void attach() override;
    const StepperRow& row() const { return row_; }
    // Every clip has come to the end of its steps.
    bool done() const;

  private:
    bool atEnd(const Clip& c) const;
    void tap(const std::string& clip);
    StepperRow row_;
};

// ---------------------------------------------------------------------------- rotating

struct RotatingGroup {
    std::vector<std::string> dials;
    std::string handler;
    double step = 45;  // degrees a tap adds
};

struct RotatingRow {
    std::vector<RotatingGroup> groups;
    // The start angle of every dial, in the order of the groups' dials (multiples of the step).
    std::vector<double> startAngles;
    Lock lock = Lock::PointerAndChildren;
    bool overlayWhenSolved = false;  // solved dials take the blend mode "overlay"
};

class RotatingDials final : public Mechanism {
  public:
    // `reveal`: what solving shows besides the lock and the sound (none: itCHn_1 is shown).
    RotatingDials(StageUnit& stage, RotatingRow row, std::function<void()> reveal = {});
    void reset() override;
    void attach() override;
    bool solved() const { return solved_; }

  private:
    void tap(const std::string& dial, double step);
    std::vector<std::string> dialNames() const;

    RotatingRow row_;
    std::function<void()> reveal_;
    bool solved_ = false;
};

}  // namespace kh::game
