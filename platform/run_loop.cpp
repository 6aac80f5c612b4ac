#include "platform/run_loop.hpp"

#include <algorithm>

namespace platform {
namespace {

// Sums of interval steps may land a hair off the instant a script asked for; work that close
// to the target counts as due.
constexpr double kTimeSlack = 1e-9;

bool later(const auto& l, const auto& r) {
    if (l.due != r.due) return l.due > r.due;
    return l.order > r.order;
}

}  // namespace

void RunLoop::push(Item item) {
    heap_.push_back(std::move(item));
    std::push_heap(heap_.begin(), heap_.end(), [](const Item& l, const Item& r) { return later(l, r); });
}

std::shared_ptr<Timer> RunLoop::scheduledTimer(double interval, TimerRepeat repeat, LifetimeRef owner,
                                               std::function<void()> fire) {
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
    if (!(seconds > 0)) seconds = 0;  // negative or NaN delays count as none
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
            ++timer->fired_;
            // A timer that fires late (the page was suspended, the machine asleep) fires once for
            // all the instants it missed, as the phone's timers do, and keeps its grid: a
            // countdown must not run several ticks at once on return.
            while (timer->nextFireTime() <= clock_.now() + kTimeSlack) ++timer->fired_;
            if (timer->repeat_ == TimerRepeat::Repeating) {
                // Rescheduled before firing so that the block may invalidate it; it keeps its order.
                push(Item{timer->nextFireTime(), item.order, item.owner, {}, timer});
            } else {
                timer->valid_ = false;
            }
            if (timer->fire_) {
                auto fire = timer->fire_;  // the block may drop the last handle to the timer
                fire();
            }
        } else if (item.block) {
            item.block();
        }
    }
    if (setTime && upTo > clock_.now()) setTime(upTo);
}

}  // namespace platform
