#pragma once
// The app's life on the device: activation and deactivation, the hardware Back key, keeping the
// screen awake and the processor architecture the platform reports.
#include <string>

#include "platform/events.h"

namespace kh {

enum class AppEventType { Activate, Deactivate, KeyDown };
enum class Key { Back, Menu, Other };

struct AppEvent {
    AppEventType type = AppEventType::Activate;
    Key key = Key::Other;
    bool defaultPrevented = false;
    // Stops the platform's own action for a key (on a phone, Back would leave the app).
    void preventDefault() { defaultPrevented = true; }
};

class Lifecycle {
  public:
    ListenerList<AppEvent>& handlers(AppEventType t) { return lists_[static_cast<int>(t)]; }
    const ListenerList<AppEvent>& handlers(AppEventType t) const {
        return lists_[static_cast<int>(t)];
    }
    bool attach(AppEventType t, std::string key, std::function<void(AppEvent&)> fn) {
        return handlers(t).attach(std::move(key), std::move(fn));
    }
    bool detach(AppEventType t, std::string_view key) { return handlers(t).detach(key); }

    // The backend reports these.
    void activate();
    void deactivate();
    // Returns true if a handler stopped the default action.
    bool keyDown(Key k);

    bool active() const { return active_; }
    bool keepAwake() const { return keepAwake_; }
    void setKeepAwake(bool v) { keepAwake_ = v; }
    const std::string& architecture() const { return architecture_; }
    void setArchitecture(std::string a) { architecture_ = std::move(a); }

  private:
    ListenerList<AppEvent> lists_[3];
    bool active_ = true;
    bool keepAwake_ = false;
    std::string architecture_;
};

// The name the platform gives the processor: "ARM" on ARM processors, the real name elsewhere.
std::string hostArchitecture();

}  // namespace kh
