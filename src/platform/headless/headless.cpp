/*
 * Prepares a runtime to run without a window or audio device, and makes scratch directories that
 * last as long as the object owning them.
 */
#include "platform/headless/headless.h"

#include "platform/sound/ticked_mixer.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

namespace kh::headless {

void configure(Runtime& rt, const std::string& arch) {
    rt.lifecycle().setArchitecture(arch.empty() ? hostArchitecture() : arch);
    rt.accelerometer().setSupported(true);
    // Links are recorded by Links itself; headless, none goes to a browser.
    rt.links().setOpener([](const std::string&) { return true; });
}

std::shared_ptr<Mixer> attachMixer(Runtime& rt) {
    return tickedMixer(rt, makeHeadlessMixer());
}

TempDir::TempDir(const std::string& prefix) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    // mkdtemp writes the final name over the X's, so it needs a writable copy ending in a null.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) path_ = buf.data();
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    // With ec a failed removal is ignored; an exception leaving a destructor would end the
    // program.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace kh::headless
