#pragma once
// A room of the tests' own, played on the real art and the real stage contract without the rest
// of the game: the host gives the room's services itself and records what the room asks of them
// (effects, the locked-door gate, screens, adverts, the counter), and the driver taps its
// objects as a finger would. Two screens: the room, labelled as its stage row says, and the
// screen its exit leads to.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/host.h"
#include "framework/room_services.h"
#include "framework/stage.h"
#include "platform/headless/headless.h"
#include "platform/runtime.h"
#include "platform/sound/sound.h"
#include "stages/rooms.h"

namespace kh::test {

class SampleRoomHost final : public driver::DriverHost, public game::RoomServices {
  public:
    using MakeUnit =
        std::function<std::unique_ptr<game::StageUnit>(game::RoomServices&, const game::StageRow&)>;

    // The room made by `make` for the row of stage `stage`.
    SampleRoomHost(int stage, const MakeUnit& make) : runtime_(library()) {
        headless::configure(runtime_, "x86_64");
        mixer_ = headless::attachMixer(runtime_);
        transition_ = DisplayObject::makeContainer("konteiner");
        runtime_.root().addChild(transition_);
        row_ = game::stageByNumber(stage);
        unit_ = make(*this, *row_);
        runtime_.screens().add({.label = row_->label(), .layout = unit_->layout(), .setup = [this] {
                                    unit_->setUp();
                                }});
        runtime_.screens().add({.label = row_->nextLabel()});
        runtime_.screens().add({.label = "elsewhere"});
        runtime_.screens().goToIndex(1);
    }

    game::StageUnit& unit() { return *unit_; }
    ObjPtr obj(const std::string& name) { return runtime_.screenLayer()->child(name); }
    ClipPtr clip(const std::string& name) { return std::dynamic_pointer_cast<Clip>(obj(name)); }
    // Leaves the room as the options panel does (its cleanup, then another screen), and enters
    // it again.
    void leaveThroughPanel() {
        if (cleanup_) cleanup_.run();
        cleanup_ = {};
        runtime_.screens().goToLabel("elsewhere");
    }
    void reenter() { runtime_.screens().goToIndex(1); }
    // Effects played since the last call.
    std::vector<std::string> takeEffects() { return std::exchange(effects_, {}); }

    // --- DriverHost ---
    Runtime& runtime() override { return runtime_; }
    std::optional<driver::JsonValue> field(std::string_view name) override {
        if (auto v = unit_->anyField(name)) {
            if (auto* b = std::get_if<bool>(&*v)) return driver::JsonValue(*b);
            if (auto* d = std::get_if<double>(&*v)) return driver::JsonValue(*d);
            if (auto* s = std::get_if<std::string>(&*v)) return driver::JsonValue(*s);
            return driver::JsonValue();
        }
        return std::nullopt;
    }
    driver::KeyValues storeMemory() override { return {}; }
    driver::KeyValues storeDisk() override { return {}; }
    std::vector<PlayRecord> takeSounds() override { return {}; }
    bool bannerShown() override { return false; }
    int takeInterstitials() override { return std::exchange(interstitials_, 0); }

    // --- RoomServices ---
    std::shared_ptr<SoundChannel> playEffect(SoundName name, int loops) override {
        effects_.push_back(name.str());
        return nullptr;
    }
    std::shared_ptr<SoundChannel> effectsChannel() const override { return nullptr; }
    void lockedDoorSound() override {
        if (gateFree_) effects_.push_back("uksKinni");
    }
    bool lockedDoorGateFree() const override { return gateFree_; }
    bool musicOn() const override { return musicOn_; }
    void goTo(const std::string& label) override { runtime_.screens().goToLabel(label); }
    void showInterstitial() override { ++interstitials_; }
    void stageEntered(int, game::NamedOperation cleanup) override { cleanup_ = std::move(cleanup); }
    void setUnlockValue(int puzzle, int value) override { unlock_ = value; }
    int unlockValue(int) const override { return unlock_; }
    int stagesReached() const override { return reached_; }
    void raiseStagesReached() override { ++reached_; }
    DisplayObject& transitionLayer() override { return *transition_; }
    void setExitAnimation(int, ClipPtr anim) override { exit_ = std::move(anim); }
    ClipPtr exitAnimation(int) const override { return exit_; }
    void setSparkle(ClipPtr sparkle) override { sparkle_ = std::move(sparkle); }

    bool musicOn_ = true;
    bool gateFree_ = true;

  private:
    static const ArtLibrary& library() {
        static const ArtLibrary lib = [] {
            ArtLibrary l;
            registerAllArt(l);
            return l;
        }();
        return lib;
    }

    Runtime runtime_;
    std::shared_ptr<Mixer> mixer_;
    ObjPtr transition_;
    const game::StageRow* row_ = nullptr;
    std::unique_ptr<game::StageUnit> unit_;
    game::NamedOperation cleanup_;
    std::vector<std::string> effects_;
    int interstitials_ = 0, unlock_ = 0, reached_ = 2;
    ClipPtr exit_, sparkle_;
};

// A fixture that plays one sample room through the driver.
struct SampleRoom : ::testing::Test {
    std::unique_ptr<SampleRoomHost> host;
    std::unique_ptr<driver::Driver> d;

    template <class Unit>
    void enter(int stage = 5) {
        host = std::make_unique<SampleRoomHost>(stage,
                                                [](game::RoomServices& g, const game::StageRow& r) {
                                                    return std::make_unique<Unit>(g, r);
                                                });
        d = std::make_unique<driver::Driver>(*host);
        d->setFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    }
    game::StageUnit& unit() { return host->unit(); }
    int frame(const std::string& name) { return host->clip(name)->currentFrame(); }
};

}  // namespace kh::test
