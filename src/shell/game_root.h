#pragma once
// The game root: the one object that owns the whole game for the whole run. The screen
// sequence, the persistent layers above every screen, the game state shared by the screens, the
// sound bank with its two channels, the saved store, the advert services and the reaction to
// the app's lifecycle. Every handler of the game is an operation of the root (or of a stage
// unit acting on it) and reads and writes the fields below, which keep the game's own names.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "framework/room_services.h"
#include "framework/stage.h"
#include "platform/ads.h"
#include "platform/runtime.h"
#include "platform/sound/sound.h"
#include "platform/sound/sound_bank.h"
#include "platform/store.h"

namespace kh::game {

// The saved keys and their defaults.
inline constexpr const char* kStoreName = "myData";
inline constexpr const char* kLevelsUnlocked = "levelsUnlocked";
inline constexpr const char* kIntroSeen = "kasAlgusJubaOlnud";
inline constexpr const char* kRateBox = "rateBox";
inline constexpr int kFirstCounter = 2, kLastCounter = 61;

// Screens outside the stages.
inline constexpr int kBootScreen = 1, kMenuScreen = 2, kSelectScreen = 3, kFinalScreen = 64;

// What the root is built with; it owns none of these.
struct GameServices {
    Runtime& runtime;
    Mixer& mixer;
    const SoundBank& bank;
    SavedStore& store;
    AdServices* ads = nullptr;  // made by the root when null
    std::string storeDir;       // where the saved store lives
    // Stage N's unit factory from the list of rooms.
    StageFactory (*rooms)(int stage) = nullptr;
};

class GameRoot final : public RoomServices {
  public:
    explicit GameRoot(GameServices services);
    ~GameRoot();
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // Enters the boot screen: its set-up runs at once; the menu follows on the next tick.
    void start();

    // --- Game state shared by the screens ---
    int numberOfButtons = kFirstCounter;
    NamedOperation hetkePuhastus;
    double gPosition = 0;
    bool soundOn = true;
    bool FXOn = true;
    const Sound* myMusic = nullptr;
    std::shared_ptr<SoundChannel> myChannel;
    std::optional<double> myTransform;
    std::shared_ptr<SoundChannel> myFXChan;
    std::optional<double> myFXTransform;
    // Per puzzle number n (index n, 1 to 60).
    std::array<int, 61> kontrollerCH{};
    std::array<ClipPtr, 61> anCH{};
    ClipPtr effektne;

    // --- Persistent layers (never re-created) ---
    ObjPtr esitaust1, esitaust2, konteiner, optionsBut, valikud;
    std::shared_ptr<TextField> mitmesLevel;
    ObjPtr advertLayer;

    // --- Operations every screen uses ---
    // Starts bank sound `name` from its beginning at the effects volume; its channel becomes the
    // effects channel. Earlier effects play on. A name the bank lacks plays nothing (and says so
    // once).
    std::shared_ptr<SoundChannel> playEffect(SoundName name, int loops = 1) override;
    std::shared_ptr<SoundChannel> effectsChannel() const override { return myFXChan; }
    // The locked-door sound: only while the gate is free.
    void lockedDoorSound() override;
    bool lockedDoorGateFree() const override { return gPosition == 0; }
    bool musicOn() const override { return soundOn; }
    // Go to screen `label` (and stay); to the previous screen.
    void goTo(const std::string& label) override;
    void goToPrevious();
    // Opens the link held by a setting: "storeUrlSibling1" .. "storeUrlSibling3",
    // "storeUrlOwn", "storeUrlMaker".
    void openLink(const std::string& setting);
    void showInterstitial() override;

    // --- What a stage's visit asks of the root ---
    void stageEntered(int stage, NamedOperation cleanup) override;
    void setUnlockValue(int puzzle, int value) override { kontrollerCH.at(puzzle) = value; }
    int unlockValue(int puzzle) const override { return kontrollerCH.at(puzzle); }
    int stagesReached() const override { return numberOfButtons; }
    void raiseStagesReached() override;
    DisplayObject& transitionLayer() override { return *konteiner; }
    void setExitAnimation(int puzzle, ClipPtr anim) override { anCH.at(puzzle) = std::move(anim); }
    ClipPtr exitAnimation(int puzzle) const override { return anCH.at(puzzle); }
    void setSparkle(ClipPtr sparkle) override { effektne = std::move(sparkle); }
    // Raises nothing; runs the cleanup of the stage being shown, if any.
    void runCurrentCleanup();

    // The saved store, and flushing it (with a message on failure; the result is not examined
    // further).
    SavedStore& store() { return services_.store; }
    void flushStore();
    // The counter as the store holds it, brought into its range.
    int savedCounter() const;

    // --- Lifecycle (attached on ARM only) ---
    void handleActivate();
    void handleDeactivate();

    // --- Options panel and the Back key (options_panel.cpp) ---
    void opp(Event&);
    void menukas();
    void how(Event&);
    void tagasiHowTost(Event&);
    void backToHome(Event&);
    void backLevel(Event&);
    void toggleSound(Event&);
    void togFX(Event&);
    void moreMore(Event&);
    void handleKeys(AppEvent&);
    // The stage select's way back to the menu (its back button and the Back key).
    void selectBack();

    // --- Looking things up ---
    Runtime& runtime() override { return services_.runtime; }
    const ArtLibrary& library() const { return services_.runtime.library(); }
    Mixer& mixer() { return services_.mixer; }
    AdServices& ads() { return *ads_; }
    StageRegistry& stages() { return *stages_; }
    // An object of the shown screen by name (null if there is none).
    ObjPtr screenObject(std::string_view name) const;
    ClipPtr screenClip(std::string_view name) const;
    // A child of the options panel.
    ObjPtr panel(std::string_view child) const;
    int screenIndex() const;
    const std::string& screenLabel() const;
    bool onStageScreen() const;

    // A field by the game's name (for the driver); nothing if there is no such field.
    std::optional<FieldValue> field(std::string_view name) const;

  private:
    void buildLayers();
    void buildScreens();
    void bootSetup();
    void screenEntered(int index);
    // While a stage is shown, the options panel's pictures are made ahead where it stands once
    // open, so that opening it is no slower than any other frame.
    void preparePanelOpening();

    GameServices services_;
    std::unique_ptr<AdServices> ownAds_;
    AdServices* ads_ = nullptr;
    std::unique_ptr<StageRegistry> stages_;
    std::shared_ptr<SoundChannel> gateChannel_;  // the channel of the locked-door sound
    TimeSubscription gateWatch_;                 // frees the gate when its sound is stopped
};

}  // namespace kh::game
