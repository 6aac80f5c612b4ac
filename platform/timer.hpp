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
    friend class RunLoop;
    double start_;
    double interval_;
    TimerRepeat repeat_;
    std::function<void()> fire_;
    long long fired_ = 0;
    bool valid_ = true;
};

}  // namespace platform
