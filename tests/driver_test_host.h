/*
 * Builds a complete game on the headless runtime and reports its state through the DriverHost
 * interface. The constructor sets up the runtime, sound, art and screens in that order, adds the
 * persistent panel and goes to the boot screen, from which a tick leads to room A. Each room's
 * set-up attaches handlers, and these change the counters and fields that the overrides and the
 * tests read. What room B attaches to the root and the accelerometer is removed by leaveRoomB,
 * since both outlast the room. Sounds and interstitials are emptied by reading them.
 */
#pragma once
// A small game for the driver's tests: two rooms and a persistent panel, with the kinds of
// objects the driver must tell apart (hidden, pointer-disabled, covered, partly covered, off
// screen, answered for by a parent, reached with dots, not unique), fields, a saved store,
// sounds, adverts, lifecycle handlers and an invariant that a test can break on purpose.
#include <cmath>
#include <memory>
#include <string>

#include "driver/host.h"
#include "platform/headless/headless.h"
#include "platform/render/painter.h"

namespace kh::driver::test {

// The handlers and factories capture `this`, so a host has to stay where it was built.
class FakeHost : public DriverHost {
  public:
    // Layout of room A, in root coordinates.
    static constexpr double kDoorX = 60, kDoorY = 100;         // 100 x 160
    // The object here spans x 550 to 610 and y 100 to 160. kate is 100 by 100 from (530, 80), so
    // it reaches past it on all sides.
    static constexpr double kCoveredX = 550, kCoveredY = 100;  // 60 x 60 under "kate"
    static constexpr double kPartlyX = 250, kPartlyY = 300;    // 100 x 100, left 80 covered

    // The architecture decides whether lifecycle handlers exist: they are attached for ARM alone,
    // so the default host lets the back key and activation pass.
    explicit FakeHost(std::string arch = "x86_64") : runtime_(library_) {
        headless::configure(runtime_, arch);
        mixer_ = headless::attachMixer(runtime_);
        sounds_.attach(*mixer_);
        addArt();
        addSounds();
        addScreens();

        // A persistent layer above the screens: a panel with a close button.
        auto panel = DisplayObject::makeContainer("paneel");
        // addArt has to run first, because Box40 is looked up here. The button spans x 740 to 780
        // and y 10 to 50, so (760, 30) is its centre.
        auto close = library_.instantiate({.name = "sulge", .cls = "Box40", .x = 740, .y = 10});
        panel->addChild(close);
        runtime_.root().addChild(panel);
        close->on(EventType::Press, "sulgeVajutus", [this](Event&) { ++panelPresses; });
        // A screen-wide press watcher that lasts the whole run.
        runtime_.root().on(EventType::Press, "koikVajutused", [this](Event&) { ++rootPresses; });

        if (runtime_.lifecycle().architecture() == "ARM") {
            auto& lc = runtime_.lifecycle();
            lc.attach(AppEventType::Deactivate, "handleDeactivate", [this](AppEvent&) {
                runtime_.setTickRate(1);
                soundOn = false;
            });
            lc.attach(AppEventType::Activate, "handleActivate", [this](AppEvent&) {
                runtime_.setTickRate(30);
                soundOn = true;
                ++interstitials;
            });
            // Preventing the default is what marks the key as handled. It happens in room B only;
            // in room A the key passes through.
            lc.attach(AppEventType::KeyDown, "handleKeys", [this](AppEvent& e) {
                if (runtime_.screens().label() == "roomB") {
                    e.preventDefault();
                    leaveRoomB();
                }
            });
        }
        runtime_.screens().goToIndex(1);
    }

    // --- what the tests read and set ---
    int doorPresses = 0, buttonPresses = 0, panelPresses = 0, rootPresses = 0;
    int touchBegins = 0, tiltUpdates = 0, interstitials = 0;
    double gPosition = 0, lastTiltX = 0;
    bool soundOn = true, banner = true;
    std::string cleanup;  // the cleanup of the room shown, by name ("" for none)
    KeyValues memory, disk;
    // The invariant "nupp pressed fewer than this many times"; -1: never broken.
    int buttonLimit = -1;

    Runtime& runtime() override { return runtime_; }
    // There are two kinds of nothing: no value means the name is unknown, while a JSON null means
    // the field is known but empty, as hetkePuhastus is in room A.
    std::optional<JsonValue> field(std::string_view name) override {
        if (name == "doorPresses") return JsonValue(doorPresses);
        if (name == "gPosition") return JsonValue(gPosition);
        if (name == "soundOn") return JsonValue(soundOn);
        if (name == "lastTiltX") return JsonValue(lastTiltX);
        if (name == "hetkePuhastus") return cleanup.empty() ? JsonValue() : JsonValue(cleanup);
        return std::nullopt;
    }
    KeyValues storeMemory() override { return memory; }
    KeyValues storeDisk() override { return disk; }
    std::vector<PlayRecord> takeSounds() override { return sounds_.take(); }
    bool bannerShown() override { return banner; }
    int takeInterstitials() override { return std::exchange(interstitials, 0); }
    std::vector<Invariant> invariants() override {
        // A string means the invariant is broken, no value that it holds. With buttonLimit 3, two
        // presses pass and the third breaks it; a negative limit turns the check off.
        return {{"nupp pressed fewer times than the limit", [this]() -> std::optional<std::string> {
                     if (buttonLimit >= 0 && buttonPresses >= buttonLimit)
                         return "nupp was pressed " + std::to_string(buttonPresses) + " times";
                     return std::nullopt;
                 }}};
    }

    ObjPtr screenObject(std::string_view name) { return runtime_.screenLayer()->find(name); }
    const SoundLog& soundLog() const { return sounds_; }

  private:
    static ArtClass box(std::string name, double w, double h, int frames = 1) {
        ArtClass a;
        a.name = std::move(name);
        a.frames = frames;
        // The sizes are copied, since the function is called after box has returned. Frames count
        // from 1, and the first has its own colour, so an open door looks different from a closed
        // one.
        a.draw = [w, h](Painter& p, int frame) {
            p.fillRect(0, 0, w, h, Color::rgb(frame == 1 ? 0x336699 : 0x993333));
        };
        return a;
    }

    void addArt() {
        library_.add(box("Backdrop", 800, 480));
        // The stops on both frames hold the door still until the press handler shows frame 2.
        // Without the first stop it would play on and open by itself.
        library_.add(box("Door", 100, 160, 2).stopAt(1).stopAt(2));
        library_.add(box("Box100", 100, 100));
        library_.add(box("Box60", 60, 60));
        library_.add(box("Box40", 40, 40));
        library_.add(box("Box20", 20, 20));
        library_.add(box("Strip", 80, 100));
        library_.add(box("Anim", 30, 30, 10).stopAt(10));
        // The body runs when a Kast is instantiated, not here. sisu starts at x 70, clear of the
        // 60 wide nupp. With kast at (400, 300), sygav lies at (470, 300) and the kaksik beside it
        // at (470, 330).
        library_.addFactory("Kast", [this] {
            auto kast = DisplayObject::makeContainer();
            auto button = library_.instantiate({.name = "nupp", .cls = "Box60"});
            auto inner = DisplayObject::makeContainer("sisu");
            inner->setPosition(70, 0);
            inner->addChild(library_.instantiate({.name = "sygav", .cls = "Box20"}));
            inner->addChild(library_.instantiate({.name = "kaksik", .cls = "Box20", .y = 30}));
            kast->addChild(button);
            kast->addChild(inner);
            return kast;
        });
        library_.addFactory("Kaas", [this] {
            // A lid that answers for its children: a press on them lands on the lid.
            auto lid = DisplayObject::makeContainer();
            lid->setChildrenPointerEnabled(false);
            lid->addChild(library_.instantiate({.name = "sees", .cls = "Box40"}));
            lid->addChild(library_.instantiate({.name = "kaksik", .cls = "Box20", .x = 45}));
            return lid;
        });
    }

    void addSounds() {
        auto tone = [](std::string name, double ms) {
            Sound s;
            s.name = std::move(name);
            size_t n = static_cast<size_t>(s.sampleRate * ms / 1000);
            // The count n is per channel and the list holds two values for each step. At a rate of
            // 44100, 100 ms would give n = 4410 and 8820 values.
            s.samples.assign(2 * n, Sound::toPcm(0.1f));
            return s;
        };
        doorSound_ = tone("uksAvaneb", 100);  // completes on the third tick after it starts
        clickSound_ = tone("klikk", 50);
    }

    void addScreens() {
        ScreenDef boot;
        boot.playsOn = true;
        runtime_.screens().add(std::move(boot));

        ScreenDef a;
        a.label = "roomA";
        // The order matters, as later objects lie over earlier ones. kate must come after the
        // object it hides and riba after osaline, or those two would be open to presses. tausta
        // fills the screen, so it goes first.
        a.layout = {
            {.name = "tausta", .cls = "Backdrop", .init = [](DisplayObject& o) { o.lock(); }},
            {.name = "uks", .cls = "Door", .x = kDoorX, .y = kDoorY},
            {.name = "peidus", .cls = "Box60", .x = 250, .y = 100, .visible = false},
            {.name = "lukus",
             .cls = "Box60",
             .x = 400,
             .y = 100,
             .init = [](DisplayObject& o) { o.lock(); }},
            {.name = "all", .cls = "Box60", .x = kCoveredX, .y = kCoveredY},
            {.name = "kate", .cls = "Box100", .x = kCoveredX - 20, .y = kCoveredY - 20},
            {.name = "osaline", .cls = "Box100", .x = kPartlyX, .y = kPartlyY},
            {.name = "riba", .cls = "Strip", .x = kPartlyX, .y = kPartlyY},
            {.name = "kaugel", .cls = "Box60", .x = 900, .y = 100},
            {.name = "tyhi", .cls = "Container", .x = 10, .y = 10},
            {.name = "kast", .cls = "Kast", .x = 400, .y = 300},
            {.name = "kaas", .cls = "Kaas", .x = 600, .y = 300},
            {.name = "anim", .cls = "Anim", .x = 700, .y = 200},
            {.name = "silt",
             .cls = "TextField",
             .x = 560,
             .y = 420,
             .init = [](DisplayObject& o) { static_cast<TextField&>(o).setText("tere"); }},
        };
        a.setup = [this] { setUpRoomA(); };
        runtime_.screens().add(std::move(a));

        ScreenDef b;
        b.label = "roomB";
        b.layout = {
            {.name = "tagasi", .cls = "Box100", .x = 100, .y = 100},
            {.name = "link", .cls = "Box60", .x = 300, .y = 100},
        };
        b.setup = [this] { setUpRoomB(); };
        runtime_.screens().add(std::move(b));
    }

    void setUpRoomA() {
        cleanup.clear();
        auto door = runtime_.screenLayer()->clip("uks");
        // The door holds this handler, so a strong pointer to the door inside it would form a
        // cycle and keep the clip alive after its screen is gone.
        std::weak_ptr<Clip> weakDoor = door;
        door->on(EventType::Press, "fuks", [this, weakDoor](Event&) {
            auto d = weakDoor.lock();
            if (!d) return;
            ++doorPresses;
            // Frame 2 means the door is open: go to room B and return before the opening steps, so
            // no sound plays and the store is untouched. The press is counted either way.
            if (d->currentFrame() == 2) {
                runtime_.screens().goToLabel("roomB");
                return;
            }
            d->showFrame(2);
            gPosition = 1;
            auto ch = mixer_->play(doorSound_, 0, 1, 1);
            ch->onComplete("soundCompleteHandler", [this](const SoundEvent&) { gPosition = 0; });
            memory["levelsUnlocked"] = JsonValue(3);
            disk = memory;  // the flush
        });
        runtime_.screenLayer()
            ->find("kast.nupp")
            ->on(EventType::Press, "nupuVajutus", [this](Event&) {
                ++buttonPresses;
                mixer_->play(clickSound_, 0, 2, 0.5);
            });
        runtime_.screenLayer()->child("kaas")->on(EventType::Press, "kaaneVajutus",
                                                  [this](Event&) { ++lidPresses; });
    }

    void setUpRoomB() {
        cleanup = "puhastusB";
        auto& layer = *runtime_.screenLayer();
        layer.child("tagasi")->on(EventType::Press, "tagasiVajutus",
                                  [this](Event&) { leaveRoomB(); });
        layer.child("link")->on(EventType::Press, "lingiVajutus", [this](Event&) {
            runtime_.links().open("https://example.org/more");
        });
        // This handler and the two after it are not on the room's own objects, so they do not go
        // away with them. Their names must match the ones leaveRoomB removes.
        runtime_.root().on(EventType::Tick, "loendur", [this](Event&) { ++roomBTicks_; });
        runtime_.root().on(EventType::TouchBegin, "puude", [this](Event&) { ++touchBegins; });
        runtime_.accelerometer().attach("kalle", [this](AccelerometerEvent& e) {
            ++tiltUpdates;
            lastTiltX = e.x;
        });
    }

    void leaveRoomB() {
        // The room's cleanup: what it attached to the root goes with it.
        runtime_.root().off(EventType::Tick, "loendur");
        runtime_.root().off(EventType::TouchBegin, "puude");
        runtime_.accelerometer().detach("kalle");
        // Both ways out, tagasi and the back key, come through here, so each counts one
        // interstitial.
        ++interstitials;
        runtime_.screens().goToLabel("roomA");
    }

    // The order of these members counts: runtime_ is built from library_, so library_ comes first.
    // Destruction runs the other way, so runtime_ and mixer_ are released before the sound log
    // that was attached to the mixer.
    ArtLibrary library_;
    SoundLog sounds_;
    Runtime runtime_;
    std::shared_ptr<Mixer> mixer_;
    Sound doorSound_, clickSound_;
    int roomBTicks_ = 0;

  public:
    int lidPresses = 0;
};

}  // namespace kh::driver::test
