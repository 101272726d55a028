#include "platform/accelerometer.h"

namespace kh {

void Accelerometer::setReading(double x, double y, double z) {
    reading_.x = x;
    reading_.y = y;
    reading_.z = z;
}

bool Accelerometer::attach(std::string key, std::function<void(AccelerometerEvent&)> fn) {
    // Updates are counted from the moment the first handler starts listening.
    if (handlers_.empty()) sinceUpdate_ = 0;
    return handlers_.attach(std::move(key), std::move(fn));
}

bool Accelerometer::detach(std::string_view key) { return handlers_.detach(key); }

void Accelerometer::advance(double ms) {
    clockMs_ += ms;
    if (handlers_.empty()) return;
    sinceUpdate_ += ms;
    while (sinceUpdate_ + 1e-9 >= intervalMs_ && !handlers_.empty()) {
        sinceUpdate_ -= intervalMs_;
        AccelerometerEvent ev = reading_;
        ev.timestampMs = clockMs_ - sinceUpdate_;
        handlers_.dispatch(ev);
    }
}

}  // namespace kh
