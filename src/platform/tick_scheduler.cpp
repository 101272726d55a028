#include "platform/tick_scheduler.h"

#include <algorithm>

namespace kh {

int TickScheduler::due(double now, int rate) {
    rate = std::max(rate, 1);
    if (rate_ == 0) {
        rate_ = rate;  // the first tick is due at the start
    } else if (rate != rate_) {
        base_ = std::max(last_ + 1.0 / rate, now);
        count_ = 0;
        rate_ = rate;
    }
    int n = 0;
    while (now >= nextAt() && n < kMaxCatchUp) {
        last_ = nextAt();
        ++count_;
        ++n;
    }
    if (now >= nextAt()) {
        // Still behind after the catch-up ticks: start the schedule again from now.
        base_ = now + 1.0 / rate_;
        count_ = 0;
        last_ = now;
    }
    return n;
}

}  // namespace kh
