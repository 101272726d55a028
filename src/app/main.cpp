// The keyhole executable: the desktop game, the headless game steered by the driver, or one of
// the tools that write the art gallery or the sounds.
#include <cstdio>
#include <string>

#include "app/app.h"
#include "platform/heap.h"

int main(int argc, char** argv) {
    using namespace kh::app;
    kh::keepHeapLean();
    AppOptions opts;
    std::string error;
    if (!parseOptions(argc, argv, opts, error)) {
        std::fprintf(stderr, "keyhole: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (opts.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (opts.version) {
        std::printf("keyhole %s\n", KEYHOLE_VERSION);
        return 0;
    }
    if (!opts.exportSounds.empty()) return runExportSounds(opts);
    if (!opts.gallery.empty()) return runGallery(opts);
    if (opts.headless) return runHeadless(opts);
    return runDesktop(opts);
}
