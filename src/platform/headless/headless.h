#pragma once
// The headless backend: the game without a window or an audio device, for tests, the driver and
// the monkey. Nothing here reads the wall clock: time passes only through Runtime::tick(), so the
// same input gives the same frames and sounds at the same ticks on every run.
#include <memory>
#include <string>

#include "platform/runtime.h"
#include "platform/sound/sound.h"

namespace kh::headless {

// Sets a runtime up for headless running, before the game boots on it: the architecture the
// platform reports (`arch`, or the real one when empty), and links that are logged but handed
// to no browser.
void configure(Runtime& rt, const std::string& arch);

// A silent mixer whose time comes from the runtime's ticks: each tick advances it by the tick's
// game time, so a sound completes after a fixed number of ticks. The runtime shares ownership,
// so the mixer lives as long as either needs it.
std::shared_ptr<Mixer> attachMixer(Runtime& rt);

// A new empty directory under the system's temporary directory, removed with everything in it
// when this goes.
class TempDir {
  public:
    explicit TempDir(const std::string& prefix = "keyhole-");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Empty if the directory could not be made.
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace kh::headless
