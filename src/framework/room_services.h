#pragma once
// What a room may ask of the game: the small set of services a stage unit uses. The shell's game
// root provides them; a room never sees the root itself, so a room's unit builds against this
// header, the stage contract and the platform alone.
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "assets/sounds/sound_names.h"
#include "platform/display.h"

namespace kh {
class Runtime;
class SoundChannel;
}  // namespace kh

namespace kh::game {

// A field's value as the driver reports it: none, a flag, a number or a name.
using FieldValue = std::variant<std::monostate, bool, double, std::string>;

// A reference to an operation, with the name it is known by (the driver reports the name).
struct NamedOperation {
    std::string name;
    std::function<void()> run;
    explicit operator bool() const { return static_cast<bool>(run); }
};

class RoomServices {
  public:
    virtual ~RoomServices() = default;

    // The display tree, the screen being shown, the art library, ticks and the accelerometer.
    virtual Runtime& runtime() = 0;

    // --- Sound ---
    // Starts bank sound `name` from its beginning at the effects volume; its channel becomes the
    // effects channel. Earlier effects play on.
    virtual std::shared_ptr<SoundChannel> playEffect(SoundName name, int loops = 1) = 0;
    // The channel of the effect last started (the idle channel before any).
    virtual std::shared_ptr<SoundChannel> effectsChannel() const = 0;
    // The locked-door sound, played only while the gate is free; the gate closes until it ends.
    virtual void lockedDoorSound() = 0;
    virtual bool lockedDoorGateFree() const = 0;
    // The options panel's music switch: true while the title music is on.
    virtual bool musicOn() const = 0;

    // --- Screens and adverts ---
    virtual void goTo(const std::string& label) = 0;
    virtual void showInterstitial() = 0;

    // --- The visit of a stage ---
    // Entering stage `stage`: its caption is shown, the options button too, and `cleanup` becomes
    // the cleanup that leaving through the options panel runs.
    virtual void stageEntered(int stage, NamedOperation cleanup) = 0;
    // The unlock check: the value a stage's puzzle n sets on entry (kontrollerCHn), and the
    // counter of stages reached, raised by one and saved at once.
    virtual void setUnlockValue(int puzzle, int value) = 0;
    virtual int unlockValue(int puzzle) const = 0;
    virtual int stagesReached() const = 0;
    virtual void raiseStagesReached() = 0;
    // The transition layer over the whole game, where exit animations play, and the record of a
    // stage's exit animation (anCHn).
    virtual DisplayObject& transitionLayer() = 0;
    virtual void setExitAnimation(int puzzle, ClipPtr anim) = 0;
    virtual ClipPtr exitAnimation(int puzzle) const = 0;
    // The sparkle last shown (effektne).
    virtual void setSparkle(ClipPtr sparkle) = 0;
};

}  // namespace kh::game
