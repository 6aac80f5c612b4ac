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
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.hpp"
#include "platform/lifetime.hpp"
#include "platform/timer.hpp"

namespace platform {

class RunLoop {
public:
    explicit RunLoop(const Clock& clock) : clock_(clock) {}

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
        std::function<void()> block;      // for blocks
        std::shared_ptr<Timer> timer;     // for timers
    };
    void push(Item item);
    const Clock& clock_;
    std::vector<Item> heap_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
