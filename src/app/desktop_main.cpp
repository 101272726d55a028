// Placeholder until this way of running is written.
#include <cstdio>

#include "app/app.h"

namespace kh::app {

int runDesktop(const AppOptions&) {
    std::fputs("keyhole: this is not available in this build yet\n", stderr);
    return 1;
}

}  // namespace kh::app
