#pragma once
// A timer scheduled on the run loop. Contract: a repeating timer fires on the instants
// start + k·interval (k = 1, 2, ...) without drift until invalidated; when it fires late (the
// page suspended, the machine asleep), it fires once for all the instants it missed and goes on
// from the next instant of its grid after now, never several ticks at once. An interval under
// 0.1 ms counts as 0.1 ms; a timer whose next instant cannot be told from the current one (times
// too large for the interval) fires once more and stops. invalidate() on a stopped timer does
// nothing.
// The run loop keeps a scheduled timer; the holder of the handle may drop it without stopping it,
// as with the phone's timers.
#include <cmath>
#include <functional>

namespace platform {

enum class TimerRepeat { Once, Repeating };

class Timer {
  public:
    Timer(double start, double interval, TimerRepeat repeat, std::function<void()> fire)
        : start_(start), interval_(interval), repeat_(repeat), fire_(std::move(fire)) {}

    void invalidate() { valid_ = false; }
    bool isValid() const { return valid_; }
    double interval() const { return interval_; }
    TimerRepeat repeat() const { return repeat_; }
    /// The instant of the next firing.
    double nextFireTime() const { return start_ + interval_ * static_cast<double>(fired_ + 1); }

  private:
    // The run loop fires timers through these two alone.
    friend class RunLoop;
    /// Counts this firing, then, when the timer is late (its next instant is not after `late`,
    /// the present with the run loop's slack), every instant of its grid up to `late` as fired
    /// too: it fires once for all it missed. The missed instants are counted at once, not one by
    /// one, so a long gap costs nothing.
    void countFiring(double late) {
        ++fired_;
        if (nextFireTime() > late) return;
        const double missed = std::floor((late - start_) / interval_) - 1.0;
        if (missed > static_cast<double>(fired_))
            fired_ = missed < 4e18 ? static_cast<long long>(missed) : 4'000'000'000'000'000'000LL;
        for (int step = 0; step < 4 && nextFireTime() <= late; ++step) ++fired_;
    }
    const std::function<void()>& action() const { return fire_; }

    double start_;
    double interval_;
    TimerRepeat repeat_;
    std::function<void()> fire_;
    long long fired_ = 0;
    bool valid_ = true;
};

}  // namespace platform
