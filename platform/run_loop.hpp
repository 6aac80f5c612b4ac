#pragma once
// The one main queue: timers, asynchronous and delayed blocks.
//
// Contract:
// - Work due at the same instant runs in the order it was scheduled (a repeating timer keeps the
//   place it got when it was first scheduled).
// - dispatchAsync work is due now; it runs at the next runDue(), never inside the call.
// - Work whose owner (LifetimeRef) has gone is skipped.
// - A repeating timer that runs late (the clock already past several of its instants) fires once
//   and resumes at its next instant still ahead: missed ticks are not replayed.
// - runDue(upTo, setTime) runs everything due at or before `upTo`, in time order, including work
//   scheduled while it runs; before each item it tells the backend the item's instant so that the
//   clock reads that instant while the item runs.
// - Times must be finite: a timer whose interval, or a block whose delay, is not finite (or whose
//   instant would not be) is refused with one line in the log, as is runDue() up to a time that
//   is not finite; nothing else changes. A refused timer's handle is already stopped.
// - A repeating timer whose next instant cannot advance (at times so large that adding its
//   interval no longer changes them) fires once more and stops, with one line in the log.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/lifetime.hpp"
#include "platform/system_log.hpp"
#include "platform/timer.hpp"

namespace platform {

class RunLoop {
  public:
    explicit RunLoop(const Clock& clock) : clock_(clock) {}

    /// Where refused times are reported; not owned, may be null (then they are not reported).
    void setLog(const SystemLog* log) { log_ = log; }

    double now() const { return clock_.now(); }

    std::shared_ptr<Timer> scheduledTimer(double interval, TimerRepeat repeat, LifetimeRef owner,
                                          std::function<void()> fire);
    void dispatchAsync(std::function<void()> block, LifetimeRef owner = {});
    void dispatchAfter(double seconds, std::function<void()> block, LifetimeRef owner = {});

    /// The earliest instant at which work is due, if any.
    std::optional<double> nextDeadline() const;
    void runDue(double upTo, const std::function<void(double)>& setTime);
    /// Timers scheduled and still valid (for invariants and tests).
    std::size_t liveTimerCount() const;

  private:
    struct Item {
        double due;
        std::uint64_t order;
        LifetimeRef owner;
        std::function<void()> block;   // for blocks
        std::shared_ptr<Timer> timer;  // for timers
    };
    void push(Item item);
    void diagnose(const std::string& line) const;
    const Clock& clock_;
    const SystemLog* log_ = nullptr;
    std::vector<Item> heap_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
