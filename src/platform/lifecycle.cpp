/*
 * Passes the backend's reports to the attached handlers as events, and names the processor.
 */
#include "platform/lifecycle.h"

#include <sys/utsname.h>

namespace kh {

void Lifecycle::activate() {
    // Set before the dispatch, so a handler asking active() sees the new state.
    active_ = true;
    AppEvent ev{AppEventType::Activate};
    handlers(AppEventType::Activate).dispatch(ev);
}

void Lifecycle::deactivate() {
    active_ = false;
    AppEvent ev{AppEventType::Deactivate};
    handlers(AppEventType::Deactivate).dispatch(ev);
}

bool Lifecycle::keyDown(Key k) {
    AppEvent ev{AppEventType::KeyDown, k};
    handlers(AppEventType::KeyDown).dispatch(ev);
    return ev.defaultPrevented;
}

std::string hostArchitecture() {
    utsname u{};
    if (uname(&u) != 0) return "unknown";
    std::string m = u.machine;
    // rfind at position 0 matches only a prefix: "armv7l" gives "ARM", "x86_64" stays as it is.
    if (m.rfind("arm", 0) == 0 || m.rfind("aarch64", 0) == 0) return "ARM";
    return m;
}

}  // namespace kh
