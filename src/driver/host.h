#pragma once
// The seam between the automation driver and the game it steers.
//
// The driver knows the platform (the runtime, its display tree, input, links) and nothing of the
// game. What only the game knows (its root's fields, the saved store, the sounds it started, its
// adverts, its own invariants) it asks through a DriverHost. The game implements one and
// provides makeGameHost(); `keyhole --headless` and the monkey build their host through it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/json.h"
#include "platform/runtime.h"
#include "platform/sound/sound.h"

namespace kh::driver {

struct HostOptions {
    // Where the saved store lives; the directory exists.
    std::string storeDir;
    // The processor architecture the platform reports ("" for the real one). Applied before the
    // boot set-up runs, since the boot reads it.
    std::string arch;
};

// A named check of the game's state. `check` returns a text saying what is wrong, or nothing
// when the state is sound. The monkey runs every invariant after every event.
struct Invariant {
    std::string name;
    std::function<std::optional<std::string>()> check;
};

// Saved keys and their values, sorted by key.
using KeyValues = std::map<std::string, JsonValue, std::less<>>;

class DriverHost {
  public:
    virtual ~DriverHost() = default;

    // The runtime the game runs on. When the host is made, the game has booted: the boot screen
    // is entered and its set-up has run, and no tick has passed.
    virtual Runtime& runtime() = 0;

    // A field of the game root (`numberOfButtons`, `gPosition`, `soundOn`, `FXOn`, ...), or
    // nothing if the game has no field of that name. A reference to a cleanup operation is
    // reported by the operation's name, or null when there is none.
    virtual std::optional<JsonValue> field(std::string_view name) = 0;

    // The saved store: the values in memory, and the values read back from storage now.
    virtual KeyValues storeMemory() = 0;
    virtual KeyValues storeDisk() = 0;

    // The sounds started since the last call, oldest first, music included (SoundLog collects
    // them from Mixer::setPlayObserver).
    virtual std::vector<PlayRecord> takeSounds() = 0;

    // Adverts: whether the banner is shown; interstitial show requests since the last call.
    virtual bool bannerShown() = 0;
    virtual int takeInterstitials() = 0;

    // Writes the current picture as a PNG of 800x480 times `scale`. The default draws the
    // runtime's root with the platform's renderer; on failure returns false with `error` set.
    virtual bool screenshot(const std::string& path, double scale, std::string& error);

    // The game's own invariants. The driver adds the platform's (platformInvariants) itself.
    virtual std::vector<Invariant> invariants() { return {}; }
};

// What holds on any game: exactly one screen is shown, no dropped object is still on the root,
// every placement is a finite number, the fingers and the pointer agree.
std::vector<Invariant> platformInvariants(Runtime& rt);

// Collects the sounds a mixer starts, for DriverHost::takeSounds(). The log must outlive the
// mixer's plays, or be detached (Mixer::setPlayObserver(nullptr)) before it goes.
class SoundLog {
  public:
    void attach(Mixer& mixer);
    void add(const PlayRecord& r) { records_.push_back(r); }
    std::vector<PlayRecord> take();
    const std::vector<PlayRecord>& pending() const { return records_; }

  private:
    std::vector<PlayRecord> records_;
};

// The saved store's values as the driver reports them: whole numbers as numbers, the rest as
// texts (SavedStore::values() and readDisk() give them as texts).
KeyValues storeValues(const std::map<std::string, std::string>& values);

// The game's host, with the game booted. Defined by the game (until it exists, by a placeholder
// in src/app).
std::unique_ptr<DriverHost> makeGameHost(const HostOptions& options);

}  // namespace kh::driver
