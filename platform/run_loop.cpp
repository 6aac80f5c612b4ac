#include "platform/run_loop.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

namespace platform {
namespace {

// Sums of interval steps may land a hair off the instant a script asked for; work that close
// to the target counts as due.
constexpr double kTimeSlack = 1e-9;

bool later(const auto& l, const auto& r) {
    if (l.due != r.due) return l.due > r.due;
    return l.order > r.order;
}

std::string number(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

void RunLoop::diagnose(const std::string& line) const {
    if (log_ != nullptr) log_->write(line);
}

void RunLoop::push(Item item) {
    heap_.push_back(std::move(item));
    std::push_heap(heap_.begin(), heap_.end(), [](const Item& l, const Item& r) { return later(l, r); });
}

std::shared_ptr<Timer> RunLoop::scheduledTimer(double interval, TimerRepeat repeat, LifetimeRef owner,
                                               std::function<void()> fire) {
    if (!std::isfinite(interval) || !std::isfinite(now() + interval)) {
        // A NaN would sort nowhere in the queue and stall everything behind it: refused, and
        // the handle given back is already stopped.
        diagnose("run loop: a timer with the interval " + number(interval) + " at " + number(now()) +
                 " is refused (not a finite time)");
        auto refused = std::make_shared<Timer>(now(), 1.0, repeat, std::move(fire));
        refused->invalidate();
        return refused;
    }
    // A non-positive interval would make a repeating timer spin; the phone clamps it, so do we.
    if (!(interval > 0.0001)) interval = 0.0001;
    auto timer = std::make_shared<Timer>(now(), interval, repeat, std::move(fire));
    push(Item{timer->nextFireTime(), nextOrder_++, std::move(owner), {}, timer});
    return timer;
}

void RunLoop::dispatchAsync(std::function<void()> block, LifetimeRef owner) {
    push(Item{now(), nextOrder_++, std::move(owner), std::move(block), nullptr});
}

void RunLoop::dispatchAfter(double seconds, std::function<void()> block, LifetimeRef owner) {
    if (!std::isfinite(seconds) || !std::isfinite(now() + seconds)) {
        diagnose("run loop: a block delayed by " + number(seconds) + " at " + number(now()) +
                 " is refused (not a finite time)");
        return;
    }
    if (!(seconds > 0)) seconds = 0;  // negative delays count as none
    push(Item{now() + seconds, nextOrder_++, std::move(owner), std::move(block), nullptr});
}

std::optional<double> RunLoop::nextDeadline() const {
    if (heap_.empty()) return std::nullopt;
    return heap_.front().due;
}

std::size_t RunLoop::liveTimerCount() const {
    return static_cast<std::size_t>(std::count_if(heap_.begin(), heap_.end(), [](const Item& i) {
        return i.timer && i.timer->isValid() && i.owner.alive();
    }));
}

void RunLoop::runDue(double upTo, const std::function<void(double)>& setTime) {
    if (!std::isfinite(upTo)) {
        diagnose("run loop: running up to " + number(upTo) + " is refused (not a finite time)");
        return;
    }
    auto cmp = [](const Item& l, const Item& r) { return later(l, r); };
    while (!heap_.empty() && heap_.front().due <= upTo + kTimeSlack) {
        std::pop_heap(heap_.begin(), heap_.end(), cmp);
        Item item = std::move(heap_.back());
        heap_.pop_back();
        if (!item.owner.alive()) continue;
        if (item.timer && !item.timer->isValid()) continue;
        if (setTime) setTime(std::max(item.due, clock_.now()));
        if (item.timer) {
            auto timer = item.timer;
            // A timer that fires late (the page was suspended, the machine asleep) fires once for
            // all the instants it missed, as the phone's timers do, and keeps its grid: a
            // countdown must not run several ticks at once on return.
            const double late = clock_.now() + kTimeSlack;
            timer->countFiring(late);
            if (timer->repeat() == TimerRepeat::Repeating) {
                if (timer->nextFireTime() > item.due && timer->nextFireTime() > late) {
                    // Rescheduled before firing so that the block may invalidate it; it keeps its order.
                    push(Item{timer->nextFireTime(), item.order, item.owner, {}, timer});
                } else {
                    // At times this large the interval no longer changes the time: it would fire
                    // at the same instant for ever. It fires this once and stops.
                    timer->invalidate();
                    diagnose("run loop: a repeating timer of interval " + number(timer->interval()) + " at " +
                             number(item.due) + " cannot advance its next fire time; it is stopped");
                }
            } else {
                timer->invalidate();
            }
            if (timer->action()) {
                auto fire = timer->action();  // the block may drop the last handle to the timer
                fire();
            }
        } else if (item.block) {
            item.block();
        }
    }
    if (setTime && upTo > clock_.now()) setTime(upTo);
}

}  // namespace platform
