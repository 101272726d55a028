#pragma once
// The accelerometer: the backend feeds readings (in g along the device's axes); handlers receive
// updates at the requested interval of game time, on the game thread, during the tick.
#include <string>

#include "platform/events.h"
#include "platform/game_time.h"

namespace kh {

struct AccelerometerEvent {
    double x = 0, y = 0, z = 1;  // lying flat, face up: z = +1
    double timestampMs = 0;      // game time
};

class Accelerometer {
  public:
    bool supported() const { return supported_; }
    void setSupported(bool s) { supported_ = s; }

    // The current reading, as the sensor (or its stand-in) reports it.
    void setReading(double x, double y, double z);
    const AccelerometerEvent& reading() const { return reading_; }

    // Takes effect from the last update (or the first handler's attaching, if none came since).
    void setRequestedInterval(double ms);
    double requestedInterval() const { return intervalMs_; }

    bool attach(std::string key, std::function<void(AccelerometerEvent&)> fn);
    bool detach(std::string_view key);
    size_t handlerCount() const { return handlers_.size(); }
    const ListenerList<AccelerometerEvent>& handlers() const { return handlers_; }

    // A tick of game time passes: every interval that has elapsed delivers one update.
    void advance(Tick tick);

  private:
    bool supported_ = true;
    AccelerometerEvent reading_;
    double intervalMs_ = 25;
    // Updates fall due at offsetMs_ plus whole intervals after base_, reckoned afresh from the
    // exact clock each time, so long sessions do not drift.
    GameTime clock_, base_;
    double offsetMs_ = 0;      // where the current interval's counting starts, after base_
    long long delivered_ = 0;  // updates since then
    ListenerList<AccelerometerEvent> handlers_;
};

}  // namespace kh
