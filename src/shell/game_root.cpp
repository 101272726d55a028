/*
 * Wires the game together: the constructor stacks the persistent layers, settles which advert
 * services to use, makes the stage registry and hands the screen sequence a definition for each
 * screen. start() then enters the boot screen, whose set-up starts the music, attaches the panel's
 * handlers and checks the saved store. From there the screens and stages call back into the root,
 * which keeps what they share: the sound channels and volumes, the locked-door gate, the stage
 * counter and the current stage's cleanup. Lifecycle events change the volumes and the tick rate,
 * and field() reads the state by name.
 */
#include "shell/game_root.h"

#include <cstdio>
#include <set>

#include "assets/art/layout.h"
#include "keyhole_settings.h"
#include "shell/screens.h"

namespace kh::game {

namespace L = kh::art::layout;

namespace {

// Only these exact names resolve. Null means an unknown name, which openLink reports instead of
// opening anything.
const char* settingValue(const std::string& name) {
    if (name == "storeUrlSibling1") return settings::storeUrlSibling1;
    if (name == "storeUrlSibling2") return settings::storeUrlSibling2;
    if (name == "storeUrlSibling3") return settings::storeUrlSibling3;
    if (name == "storeUrlOwn") return settings::storeUrlOwn;
    if (name == "storeUrlMaker") return settings::storeUrlMaker;
    return nullptr;
}

// Used only when the root makes its own advert services; services handed in through GameServices
// never see these texts.
HouseAdverts houseAdverts() {
    return {
        "More rooms to escape from",
        {"Lantern House\nA new mystery in every room", "Clock Tower\nStop the clock, open the door",
         "Deep Well\nClimb out before the water rises"},
        {settings::storeUrlSibling1, settings::storeUrlSibling2, settings::storeUrlSibling3}};
}

}  // namespace

GameRoot::GameRoot(GameServices services) : services_(services) {
    // The order of these steps matters: the advert services made below draw into advertLayer, and
    // buildScreens asks stages_ for its units, so both must exist first.
    buildLayers();
    if (services_.ads) {
        ads_ = services_.ads;
    } else {
        ownAds_ = std::make_unique<AdServices>(runtime(), advertLayer, houseAdverts());
        ads_ = ownAds_.get();
    }
    stages_ = std::make_unique<StageRegistry>(*this, services_.rooms);
    buildScreens();
    // The locked-door gate is freed when its sound ends in any way: completion frees it through
    // soundCompleteHandler; a channel stopped before it completes frees it here.
    gateWatch_ = runtime().addTimeSource([this](Tick) {
        // After a normal completion gateChannel_ is already empty, so this does nothing. It acts
        // only on a channel that went silent without its handler running, and detaches that
        // handler so a late call cannot free a gate that a newer sound has taken.
        if (gPosition == 1 && gateChannel_ && !gateChannel_->playing()) {
            gPosition = 0;
            gateChannel_->offComplete("soundCompleteHandler");
            gateChannel_.reset();
        }
    });
}

// gateWatch_ is declared last in the class, so it is destroyed first, before the channel and the
// state its callback reads.
GameRoot::~GameRoot() = default;

void GameRoot::start() {
    runtime().screens().goToIndex(kBootScreen);
}

// ---------------------------------------------------------------------------- layers

void GameRoot::buildLayers() {
    Runtime& rt = runtime();
    const ArtLibrary& lib = library();
    DisplayObject& root = rt.root();
    esitaust1 = lib.create("esitaust1");
    esitaust1->setName("esitaust1");
    esitaust2 = lib.create("esitaust2");
    esitaust2->setName("esitaust2");
    konteiner = DisplayObject::makeContainer("konteiner");
    optionsBut = lib.create("optionsButton");
    optionsBut->setName("optionsBut");
    optionsBut->setPosition(L::kOptions.x, L::kOptions.y);
    valikud = lib.create("optionsPanel");
    valikud->setName("valikud");
    // The panel's resting place above the screen. The menu's tagasi puts the panel back at these
    // same numbers, so change both together.
    valikud->setPosition(397, -160);
    mitmesLevel = std::make_shared<TextField>();
    mitmesLevel->setName("mitmesLevel");
    mitmesLevel->setPosition(L::kCaption.x, L::kCaption.y);
    mitmesLevel->setSize(L::kCaption.w, L::kCaption.h);
    mitmesLevel->setFontSize(L::kCaptionFontSize);
    mitmesLevel->setBold(L::kCaptionBold);
    mitmesLevel->setColor(Color::rgb(0xfbf1d8));
    // Presses pass through the caption to whatever lies beneath it.
    mitmesLevel->setPointerEnabled(false);
    advertLayer = DisplayObject::makeContainer("adverts");

    // Drawing order: backgrounds, the screen, the caption and options button, the panel, the
    // transition layer over all of the game, the adverts over everything.
    root.addChildAt(esitaust1, 0);
    // Fixed places 0 and 1 put the backgrounds beneath whatever the root already holds; the layers
    // in the loop below are appended on top, in list order.
    root.addChildAt(esitaust2, 1);
    for (auto& o : {ObjPtr(mitmesLevel), optionsBut, valikud, konteiner, advertLayer})
        root.addChild(o);
}

void GameRoot::buildScreens() {
    ScreenSequence& seq = runtime().screens();
    // Screen numbers start at 1 and the vector at 0, hence the "- 1" throughout: the final screen,
    // number 64, sits in slot 63. The definitions are added in slot order, so a screen's slot
    // decides its number.
    std::vector<ScreenDef> defs(kScreenCount);
    defs[kBootScreen - 1] = {.label = "", .setup = [this] { bootSetup(); }, .playsOn = true};
    defs[kMenuScreen - 1] = menuScreen(*this);
    defs[kSelectScreen - 1] = selectScreen(*this);
    for (const StageRow& row : stageTable()) {
        // The set-up lambda keeps a reference to this unit, so the registry must hold the unit in
        // place for as long as its screen can be entered.
        StageUnit& unit = stages_->stage(row.stage);
        defs[row.screen - 1] = {
            .label = row.label(), .layout = unit.layout(), .setup = [&unit] { unit.setUp(); }};
    }
    defs[kFinalScreen - 1] = finalScreen(*this);
    for (auto& d : defs) seq.add(std::move(d));
    seq.onEntered = [this](int index) { screenEntered(index); };
}

// Visibility is worked out afresh from the index on each entry, so it does not matter which screen
// the player came from.
void GameRoot::screenEntered(int index) {
    // The caption belongs to the stages: it stands over stage screens only.
    mitmesLevel->setVisible(index >= kFirstStageScreen && index <= kLastStageScreen);
    // The stage select's wall covers the whole screen: the backgrounds beneath it are not drawn
    // for nothing on its first frame, before the window knows the wall hides them.
    for (const ObjPtr& o : {esitaust1, esitaust2}) o->setVisible(index != kSelectScreen);
    if (onStageScreen()) preparePanelOpening();
}

// ---------------------------------------------------------------------------- boot

void GameRoot::bootSetup() {
    Runtime& rt = runtime();
    // 1-2. The advert services.
    ads_->startInterstitial(settings::interstitialAppId, settings::interstitialAppSignature);
    if (ads_->initBanner(settings::bannerPublisherId)) ads_->showBanner();
    // 3. The backgrounds never take a tap.
    esitaust1->lock();
    esitaust2->lock();
    // 4. Hidden at boot.
    optionsBut->setVisible(false);
    for (const char* c : {"uusGoTo", "boxOfHelp", "backster"})
        if (auto o = panel(c)) o->setVisible(false);
    // 5.
    hetkePuhastus = {};
    // 6. There is no platform context menu on this backend to switch off.
    // 7.
    FXOn = true;
    soundOn = true;
    // 8. The sound bank is made before the root (it is handed in).
    // 9. The idle effects channel.
    myFXChan = mixer().idleChannel();
    // 10. The title music, started once for the whole run.
    myMusic = services_.bank.find(sfx::TitleMusic.name);
    // The same track repeats 1000 times from position 0. If the bank lacks it, myChannel stays
    // empty, which is why later code tests the channel before setting its volume.
    if (myMusic) myChannel = mixer().play(*myMusic, 0, 1000, 1.0);
    // 11. The options button and the panel's controls, for the whole run.
    optionsBut->on(EventType::Press, "opp", [this](Event& e) { opp(e); });
    // Each row gives a child of the panel, the key its handler is attached under, and the
    // operation to run. "klose" shares opp with the options button, so both go through the same
    // code.
    struct Control {
        const char* child;
        const char* key;
        void (GameRoot::*fn)(Event&);
    } controls[] = {{"mySoundButton", "toggleSound", &GameRoot::toggleSound},
                    {"mySoundFX", "togFX", &GameRoot::togFX},
                    {"klose", "opp", &GameRoot::opp},
                    {"howTo", "how", &GameRoot::how},
                    {"backster", "tagasiHowTost", &GameRoot::tagasiHowTost},
                    {"goTo", "backToHome", &GameRoot::backToHome},
                    {"levInside", "backLevel", &GameRoot::backLevel},
                    {"moreEsc", "moreMore", &GameRoot::moreMore}};
    for (auto& c : controls) {
        // A child the panel art lacks is skipped. The member pointer is copied into the lambda
        // because the table is local and gone once the boot set-up returns.
        if (auto o = panel(c.child))
            o->on(EventType::Press, c.key, [this, fn = c.fn](Event& e) { (this->*fn)(e); });
    }
    // 12. The gate starts at the idle channel's position, which is 0.
    gPosition = myFXChan ? myFXChan->position() : 0;
    // 13. Open the saved store and flush it.
    SavedStore& s = store();
    if (!s.isOpen()) s.open(services_.storeDir, kStoreName);
    // A value the game cannot use is treated as missing, and the file kept for the player.
    if (s.has(kLevelsUnlocked)) {
        // An unreadable number and one out of range are treated alike: 1 and 62 are dropped, 2 and
        // 61 are kept.
        auto v = s.getInt(kLevelsUnlocked);
        if (!v || *v < kFirstCounter || *v > kLastCounter) {
            std::fprintf(stderr, "keyhole: saved %s '%s' is not a stage counter from %d to %d\n",
                         kLevelsUnlocked, s.get(kLevelsUnlocked)->c_str(), kFirstCounter,
                         kLastCounter);
            // The copy is asked for before the erase, while the store still holds the bad value. A
            // store already marked as damaged gets no further copy.
            if (!s.wasDamaged()) s.keepDamagedCopy("levelsUnlocked out of range");
            s.erase(kLevelsUnlocked);
        }
    }
    if (s.has(kIntroSeen)) {
        auto v = s.getInt(kIntroSeen);
        if (!v || (*v != 0 && *v != 1)) {
            if (!s.wasDamaged()) s.keepDamagedCopy("kasAlgusJubaOlnud is not 0 or 1");
            s.erase(kIntroSeen);
        }
    }
    // Any whole number is accepted here; only a value that does not parse is dropped.
    if (s.has(kRateBox) && !s.getInt(kRateBox)) {
        if (!s.wasDamaged()) s.keepDamagedCopy("rateBox is not a whole number");
        s.erase(kRateBox);
    }
    // This comes before the defaults, so erased keys are flushed now while the defaults wait in
    // memory for a later flush.
    flushStore();
    // 14. Defaults in memory.
    if (!s.has(kLevelsUnlocked)) s.setInt(kLevelsUnlocked, 2);
    if (!s.has(kIntroSeen)) s.setInt(kIntroSeen, 0);
    if (!s.has(kRateBox)) s.setInt(kRateBox, 0);
    // 15. Lifecycle and keys on ARM only.
    if (rt.lifecycle().architecture() == "ARM") {
        // On other architectures these handlers are not attached, so activation there leaves the
        // sound flags, volumes and tick rate alone.
        rt.lifecycle().attach(AppEventType::Activate, "handleActivate",
                              [this](AppEvent&) { handleActivate(); });
        rt.lifecycle().attach(AppEventType::Deactivate, "handleDeactivate",
                              [this](AppEvent&) { handleDeactivate(); });
        rt.lifecycle().attach(AppEventType::KeyDown, "handleKeys",
                              [this](AppEvent& e) { handleKeys(e); });
    }
    // 16. The boot screen plays on to the menu on the next tick.
}

void GameRoot::flushStore() {
    store().flush();
}

int GameRoot::savedCounter() const {
    auto v = services_.store.getInt(kLevelsUnlocked);
    if (!v) return kFirstCounter;
    // Clamped while still a long long, so a huge stored value cannot wrap when narrowed to int:
    // 500 gives 61 and 0 gives 2.
    return static_cast<int>(std::clamp<long long>(*v, kFirstCounter, kLastCounter));
}

// ---------------------------------------------------------------------------- sound

std::shared_ptr<SoundChannel> GameRoot::playEffect(SoundName name, int loops) {
    const Sound* s = services_.bank.find(name.name);
    if (!s) {
        // Static, so each missing name is reported once per process, even if several roots are
        // made.
        static std::set<std::string> reported;
        if (reported.insert(name.str()).second)
            std::fprintf(stderr, "keyhole: no sound named '%s' in the bank\n", name.name);
        return nullptr;
    }
    // FXOn is not consulted: muting works through a volume of 0, so a muted effect still starts.
    // Until myFXTransform is first set, effects play at full volume.
    auto ch = mixer().play(*s, 0, loops, myFXTransform ? *myFXTransform : 1.0);
    // Only the latest effect is remembered, so later volume changes made through myFXChan do not
    // reach effects started earlier.
    myFXChan = ch;
    return ch;
}

void GameRoot::lockedDoorSound() {
    if (gPosition != 0) return;
    gPosition = 1;
    auto ch = playEffect(sfx::uksKinni);
    gateChannel_ = ch;
    // With no channel there would be no completion to free the gate, so it is freed at once;
    // otherwise the sound would stay blocked.
    if (!ch) {
        gPosition = 0;
        return;
    }
    ch->onComplete("soundCompleteHandler", [this](const SoundEvent& e) {
        gPosition = 0;
        // Detached from the channel that completed (the gate's own), so nothing stays behind.
        if (e.channel) e.channel->offComplete("soundCompleteHandler");
        // With the channel forgotten, the gate watch has nothing left to act on until the next
        // locked-door sound.
        gateChannel_.reset();
    });
}

// ---------------------------------------------------------------------------- screens

void GameRoot::goTo(const std::string& label) {
    if (!runtime().screens().goToLabel(label))
        std::fprintf(stderr, "keyhole: there is no screen '%s'\n", label.c_str());
}

void GameRoot::goToPrevious() {
    runtime().screens().goToPrevious();
}

void GameRoot::openLink(const std::string& setting) {
    const char* url = settingValue(setting);
    if (!url) {
        std::fprintf(stderr, "keyhole: no link setting '%s'\n", setting.c_str());
        return;
    }
    runtime().links().open(url);
}

void GameRoot::showInterstitial() {
    ads_->showInterstitial();
}

void GameRoot::stageEntered(int stage, NamedOperation cleanup) {
    if (mitmesLevel) mitmesLevel->setText("stage " + std::to_string(stage));
    if (optionsBut) optionsBut->setVisible(true);
    // The former cleanup is replaced without being run, so runCurrentCleanup has to be called
    // before this if the old stage needs it.
    hetkePuhastus = std::move(cleanup);
}

void GameRoot::raiseStagesReached() {
    // The counter runs one ahead of the stage that Play opens: at 2 the menu goes to "lefkalv1",
    // and after one raise to 3 it goes to "lefkalv2". Each call adds one, so call it once per
    // newly reached stage.
    numberOfButtons += 1;
    store().setInt(kLevelsUnlocked, numberOfButtons);
    flushStore();
}

void GameRoot::runCurrentCleanup() {
    // The operation is not cleared afterwards; a second call runs it again until stageEntered or
    // the boot set-up replaces it.
    if (hetkePuhastus) hetkePuhastus.run();
}

ObjPtr GameRoot::screenObject(std::string_view name) const {
    return services_.runtime.screenLayer()->child(name);
}

ClipPtr GameRoot::screenClip(std::string_view name) const {
    // Null covers two cases: no object of that name, or one that is not a Clip.
    return std::dynamic_pointer_cast<Clip>(screenObject(name));
}

ObjPtr GameRoot::panel(std::string_view child) const {
    return valikud ? valikud->child(child) : nullptr;
}

int GameRoot::screenIndex() const {
    return services_.runtime.screens().index();
}
const std::string& GameRoot::screenLabel() const {
    return services_.runtime.screens().label();
}
bool GameRoot::onStageScreen() const {
    int i = screenIndex();
    return i >= kFirstStageScreen && i <= kLastStageScreen;
}

// ---------------------------------------------------------------------------- lifecycle

void GameRoot::handleActivate() {
    Runtime& rt = runtime();
    esitaust1->lock();
    esitaust2->lock();
    rt.lifecycle().setKeepAwake(true);
    rt.setTickRate(30);
    // Activation turns music and effects on whatever the flags were before, so the two panel
    // buttons are also set back to frame 1.
    FXOn = true;
    soundOn = true;
    for (const char* c : {"mySoundButton", "mySoundFX"}) {
        if (auto o = std::dynamic_pointer_cast<Clip>(panel(c))) {
            o->setAlpha(1);
            o->showFrame(1);
        }
    }
    myTransform = 1.0;
    if (myChannel) myChannel->setVolume(1.0);
    // The stored volume serves effects started later, while the channel call below changes the one
    // already playing; both are needed.
    myFXTransform = 1.0;
    if (myFXChan) myFXChan->setVolume(1.0);
    showInterstitial();
}

void GameRoot::handleDeactivate() {
    // The sounds are silenced rather than stopped, so the channels remain for handleActivate to
    // turn up again.
    runtime().setTickRate(1);
    FXOn = false;
    soundOn = false;
    myTransform = 0.0;
    if (myChannel) myChannel->setVolume(0.0);
    myFXTransform = 0.0;
    if (myFXChan) myFXChan->setVolume(0.0);
}

// ---------------------------------------------------------------------------- fields

std::optional<FieldValue> GameRoot::field(std::string_view name) const {
    // An empty FieldValue means the field exists but holds nothing now; nullopt, at the end, means
    // there is no such field.
    auto num = [](double v) { return FieldValue(v); };
    auto chan = [](const std::shared_ptr<SoundChannel>& c) {
        return c ? FieldValue(double(c->id())) : FieldValue();
    };
    auto vol = [](const std::optional<double>& v) { return v ? FieldValue(*v) : FieldValue(); };
    if (name == "numberOfButtons") return num(numberOfButtons);
    if (name == "hetkePuhastus")
        return hetkePuhastus ? FieldValue(hetkePuhastus.name) : FieldValue();
    if (name == "gPosition") return num(gPosition);
    if (name == "soundOn") return FieldValue(soundOn);
    if (name == "FXOn") return FieldValue(FXOn);
    if (name == "myMusic") return myMusic ? FieldValue(myMusic->name) : FieldValue();
    if (name == "myChannel") return chan(myChannel);
    if (name == "myFXChan") return chan(myFXChan);
    if (name == "myTransform") return vol(myTransform);
    if (name == "myFXTransform") return vol(myFXTransform);
    if (name == "effektne") return effektne ? FieldValue(effektne->className()) : FieldValue();
    // Reads the puzzle number after a prefix; 0 stands for no match, which is unambiguous because
    // puzzles count from 1. "anCH42" gives 4, then 4 * 10 + 2 = 42. "anCH07", "anCH61" and "anCH"
    // all give 0, so the result never indexes outside the 61-element arrays.
    auto suffix = [&](std::string_view prefix) -> int {
        if (name.substr(0, prefix.size()) != prefix) return 0;
        std::string_view rest = name.substr(prefix.size());
        if (rest.empty() || rest.size() > 2 || rest[0] == '0') return 0;
        int n = 0;
        for (char c : rest) {
            if (c < '0' || c > '9') return 0;
            n = n * 10 + (c - '0');
        }
        return n >= 1 && n <= 60 ? n : 0;
    };
    if (int n = suffix("kontrollerCH")) return num(kontrollerCH[n]);
    if (int n = suffix("anCH")) return anCH[n] ? FieldValue(anCH[n]->className()) : FieldValue();
    // A field of the stage being shown.
    if (auto* unit = const_cast<StageRegistry&>(*stages_).byScreen(screenIndex()))
        return unit->anyField(name);
    // Reached only when no root field matched and the current screen has no stage unit. The root's
    // names are tried first, so they win over a stage field of the same name.
    return std::nullopt;
}

}  // namespace kh::game
