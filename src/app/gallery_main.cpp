// keyhole --gallery DIR: writes a contact sheet of every art class and an index page.
#include <cstdio>
#include <string>

#include "app/app.h"
#include "assets/gallery.h"
#include "platform/art.h"
#include "stages/rooms.h"

namespace kh::app {

int runGallery(const AppOptions& opts) {
    ArtLibrary lib;
    registerAllArt(lib);
    std::string error;
    if (!writeGallery(lib, opts.gallery, error)) {
        std::fprintf(stderr, "keyhole: %s\n", error.c_str());
        return 1;
    }
    std::printf("keyhole: wrote %zu contact sheets and index.html to %s\n", lib.classNames().size(),
                opts.gallery.c_str());
    return 0;
}

}  // namespace kh::app
