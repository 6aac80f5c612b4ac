#include "platform/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui_context.hpp"

namespace platform {
namespace {
// −ln of the slowing per millisecond: speed (points a ms) / kDecay is the whole travel.
const double kDecay = -std::log(ScrollView::kDecelerationPerMs);
constexpr double kVelocityWindow = 0.1;
constexpr double kRestDistance = 0.5;

/// Milliseconds until a speed (points a ms) leaves less than half a point to travel.
double restTimeMs(double speed) {
    speed = std::abs(speed);
    if (speed / kDecay <= kRestDistance) return 0;
    return std::log(kRestDistance * kDecay / speed) / std::log(ScrollView::kDecelerationPerMs);
}

/// Milliseconds until an axis moving at `speed` (points a ms, signed) from `from` meets `limit`
/// (an edge in the direction of travel), or infinity if it stops before.
double edgeTimeMs(double from, double speed, double low, double high) {
    if (speed == 0) return 0;
    const double distance = speed > 0 ? high - from : from - low;
    if (distance <= 0) return 0;
    const double left = 1 - kDecay * distance / std::abs(speed);
    if (left <= 0) return INFINITY;
    return std::log(left) / std::log(ScrollView::kDecelerationPerMs);
}
}  // namespace

void ScrollView::setContentOffset(Point offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
    stopMotion();
    apply(offset);
}

void ScrollView::apply(Point offset) {
    setBounds({offset, bounds().size});
    if (observer_ && observerOwner_.alive()) observer_(*this);
}

void ScrollView::setContentSize(Size s) {
    contentSize_ = s;
    changed();
}

void ScrollView::setScrollObserver(LifetimeRef owner, ScrollObserver observer) {
    observerOwner_ = std::move(owner);
    observer_ = std::move(observer);
}

bool ScrollView::scrollsHorizontally() const {
    return scrollEnabled_ && contentSize_.width > bounds().size.width;
}
bool ScrollView::scrollsVertically() const {
    return scrollEnabled_ && contentSize_.height > bounds().size.height;
}

Point ScrollView::maximumOffset() const {
    return {std::max(0.0, contentSize_.width - bounds().size.width),
            std::max(0.0, contentSize_.height - bounds().size.height)};
}

void ScrollView::keepOffsetWithinContent() {
    const Point offset = contentOffset();
    const Point kept = clamp(offset);
    if (kept.x != offset.x || kept.y != offset.y) setContentOffset(kept);
}

Point ScrollView::clamp(Point offset) const {
    const Point m = maximumOffset();
    return {std::clamp(offset.x, 0.0, m.x), std::clamp(offset.y, 0.0, m.y)};
}

void ScrollView::beginDragging(Point p, double time) {
    stopMotion();
    dragging_ = true;
    dragOrigin_ = p;
    dragStartOffset_ = contentOffset();
    samples_.assign(1, {p, time});
}

void ScrollView::dragTo(Point p, double time) {
    if (!dragging_) return;
    samples_.push_back({p, time});
    // Keep what the velocity needs: the samples of the last window and the one just before it.
    while (samples_.size() > 2 && samples_[1].t <= time - kVelocityWindow) samples_.erase(samples_.begin());
    Point o = contentOffset();
    if (scrollsHorizontally()) o.x = dragStartOffset_.x - (p.x - dragOrigin_.x);
    if (scrollsVertically()) o.y = dragStartOffset_.y - (p.y - dragOrigin_.y);
    o = clamp(o);
    if (o != contentOffset()) apply(o);
}

void ScrollView::cancelDragging() {
    if (!dragging_ || samples_.empty()) {
        dragging_ = false;
        return;
    }
    // A lift where the finger last was, as if it had rested there: no speed to carry on.
    const Sample last = samples_.back();
    samples_.assign(1, last);
    endDragging(last.p, last.t + 1);
}

Point ScrollView::releaseVelocity(Point p, double t) const {
    // From the newest sample at least a window old (else the oldest) to the lift.
    const Sample* anchor = &samples_.front();
    for (const auto& s : samples_) {
        if (s.t <= t - kVelocityWindow) anchor = &s;
    }
    const double dt = t - anchor->t;
    if (!(dt > 0)) return {0, 0};
    // The content moves against the finger.
    return {scrollsHorizontally() ? -(p.x - anchor->p.x) / dt : 0,
            scrollsVertically() ? -(p.y - anchor->p.y) / dt : 0};
}

void ScrollView::endDragging(Point p, double time) {
    if (!dragging_) return;
    dragTo(p, time);
    dragging_ = false;
    const Point v = releaseVelocity(p, time);
    samples_.clear();
    const Point o = contentOffset();
    if (paging_) {
        auto settleAxis = [](double offset, double start, double page, double speed, double max) {
            if (page <= 0) return offset;
            const double pos = offset / page;
            const double startPage = std::round(start / page);
            double target = std::round(pos);
            if (speed > kPagingFlickSpeed)
                target = std::min(std::floor(pos) + 1, startPage + 1);
            else if (speed < -kPagingFlickSpeed)
                target = std::max(std::ceil(pos) - 1, startPage - 1);
            return std::clamp(target * page, 0.0, std::round(max / page) * page);
        };
        const Point m = maximumOffset();
        const Point to{
            scrollsHorizontally() ? settleAxis(o.x, dragStartOffset_.x, bounds().size.width, v.x, m.x) : o.x,
            scrollsVertically() ? settleAxis(o.y, dragStartOffset_.y, bounds().size.height, v.y, m.y) : o.y};
        if (to == o) return;
        motion_ = Motion{Motion::Kind::Settle, o, v, to, time, kPageSettleDuration};
    } else {
        const double vx = v.x / 1000, vy = v.y / 1000;  // points a ms
        const Point m = maximumOffset();
        const double tx = std::min(restTimeMs(vx), edgeTimeMs(o.x, vx, 0, m.x));
        const double ty = std::min(restTimeMs(vy), edgeTimeMs(o.y, vy, 0, m.y));
        const double duration = std::max(tx, ty) / 1000;
        if (!(duration > 0)) return;
        motion_ = Motion{
            Motion::Kind::Momentum, o, v, clamp({o.x + vx / kDecay, o.y + vy / kDecay}), time, duration};
    }
    ++motionGeneration_;
    const std::uint64_t generation = motionGeneration_;
    UiContext::current().runLoop().dispatchAfter(
        std::min(kMotionTick, motion_->duration),
        [this, generation] {
            if (generation == motionGeneration_) tick();
        },
        lifetime_);
}

void ScrollView::tick() {
    if (!motion_) return;
    const double now = UiContext::current().now();
    const double end = motionEnd();
    // The run loop runs work due within a nanosecond as due: the end counts as reached then too.
    const bool done = now >= end - 1e-9;
    const Point o = done ? motion_->to : motionOffsetAt(now);
    if (done) motion_.reset();
    if (o != contentOffset()) apply(o);
    if (!motion_) return;
    // The next sample on the motion's own grid of ticks (or its end), so that how late a tick
    // runs never changes where the content is.
    double next = motion_->begin + static_cast<double>(++motion_->ticks) * kMotionTick;
    while (next <= now + 1e-9) next = motion_->begin + static_cast<double>(++motion_->ticks) * kMotionTick;
    next = std::min(next, end);
    const std::uint64_t generation = motionGeneration_;
    UiContext::current().runLoop().dispatchAfter(
        std::max(0.0, next - now),
        [this, generation] {
            if (generation == motionGeneration_) tick();
        },
        lifetime_);
}

void ScrollView::stopMotion() {
    if (!motion_) return;
    motion_.reset();
    ++motionGeneration_;
}

double ScrollView::motionEnd() const {
    return motion_ ? motion_->begin + motion_->duration : UiContext::current().now();
}

Point ScrollView::motionOffsetAt(double time) const {
    if (!motion_) return contentOffset();
    const Motion& m = *motion_;
    if (time >= m.begin + m.duration) return m.to;
    const double s = std::max(0.0, time - m.begin);
    if (m.kind == Motion::Kind::Settle) {
        const double f = bezierProgress(Curve::EaseOut, s / m.duration);
        return {m.from.x + (m.to.x - m.from.x) * f, m.from.y + (m.to.y - m.from.y) * f};
    }
    return clamp(decelerated(m.from, m.velocity, s));
}

Point ScrollView::decelerated(Point offset, Point velocity, double seconds) {
    const double gone = 1 - std::pow(kDecelerationPerMs, seconds * 1000);
    return {offset.x + velocity.x / 1000 * gone / kDecay, offset.y + velocity.y / 1000 * gone / kDecay};
}

double ScrollView::decelerationDuration(Point velocity) {
    return std::max(restTimeMs(velocity.x / 1000), restTimeMs(velocity.y / 1000)) / 1000;
}

}  // namespace platform
