/*
 * Turns the passing of game time into evenly spaced updates carrying the latest reading.
 */
#include "platform/accelerometer.h"

namespace kh {

void Accelerometer::setReading(double x, double y, double z) {
    reading_.x = x;
    reading_.y = y;
    reading_.z = z;
}

bool Accelerometer::attach(std::string key, std::function<void(AccelerometerEvent&)> fn) {
    // Updates are counted from the moment the first handler starts listening.
    if (handlers_.empty()) {
        base_ = clock_;
        offsetMs_ = 0;
        delivered_ = 0;
    }
    return handlers_.attach(std::move(key), std::move(fn));
}

void Accelerometer::setRequestedInterval(double ms) {
    // Closes the count at the old interval: after 4 updates at 25 ms the offset is 100, so a new
    // interval of 40 falls due at 140.
    offsetMs_ += static_cast<double>(delivered_) * intervalMs_;
    delivered_ = 0;
    // The minimum of 1 ms keeps the loop in advance() moving forward.
    intervalMs_ = ms > 1 ? ms : 1;
}

bool Accelerometer::detach(std::string_view key) {
    return handlers_.detach(key);
}

void Accelerometer::advance(Tick tick) {
    clock_ += tick;
    if (handlers_.empty()) return;
    double since = (clock_ - base_).ms();
    // Tested again each round, as a handler may detach the last one.
    while (!handlers_.empty()) {
        double due = offsetMs_ + static_cast<double>(delivered_ + 1) * intervalMs_;
        if (due > since) break;
        ++delivered_;
        AccelerometerEvent ev = reading_;
        ev.timestampMs = base_.ms() + due;
        handlers_.dispatch(ev);
    }
}

}  // namespace kh
