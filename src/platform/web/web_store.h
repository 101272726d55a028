#pragma once
// The saved store in the browser: the page's local storage keeps the store's text under
// "keyhole/NAME" (the same `key=value` lines as the desktop's file). A flush is one setItem of the
// whole text, which the browser applies at once, so storage never holds half a save. A damaged
// text is copied aside to "keyhole/NAME.damaged" (".damaged.2", ...), as the desktop keeps a
// damaged file. Storage the browser refuses (private modes, a full quota) is said on the console
// and the game plays on with what it has in memory.
#include <memory>
#include <string>

#include "platform/store.h"

namespace kh::web {

std::unique_ptr<StoreMedium> localStorageMedium(const std::string& name);

}  // namespace kh::web
