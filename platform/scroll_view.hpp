#pragma once
// A scroll view: its bounds origin is the content offset.
//
// Contract:
// - It scrolls along an axis when scrolling is enabled and the content is larger than the view
//   along it. The window decides when a finger drags it (see Window); a drag moves the content
//   with the finger from where the drag began, within the content (no rubber band).
// - Lifting the finger while it moves starts momentum: the content keeps the finger's speed
//   (over its last 0.1 s; none if it did not move in that time) and slows by a factor of 0.998
//   each millisecond, so that it travels speed / −ln(0.998) per ms in all, and stops at the
//   content's edge if that comes first. It ends when less than half a point would remain, on the
//   offset that the whole travel reaches (or the edge).
// - A paging view instead settles on a page in kPageSettleDuration with the ease-out curve: the
//   next page in the direction of a flick faster than kPagingFlickSpeed (at most one page from
//   the one the drag began on), else the page nearest the offset.
// - Both motions are functions of the time passed since the lift (motionOffsetAt), sampled on
//   the run loop every kMotionTick seconds; each sample sets the content offset and tells the
//   scroll observer. A finger down on a moving scroll view stops it there (that touch reaches
//   none of the content).
// - setContentOffset (from code) stops any motion and tells the scroll observer, as a scroll by
//   the finger does.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/lifetime.hpp"
#include "platform/view.hpp"

namespace platform {

class ScrollView : public View {
  public:
    using ScrollObserver = std::function<void(ScrollView&)>;
    ViewKind kind() const override { return ViewKind::ScrollView; }

    static constexpr double kDecelerationPerMs = 0.998;
    static constexpr double kPagingFlickSpeed = 250;  // points a second
    static constexpr double kPageSettleDuration = 0.3;
    static constexpr double kMotionTick = 1.0 / 60;

    Point contentOffset() const { return bounds().origin; }
    void setContentOffset(Point offset);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size s);
    bool isPagingEnabled() const { return paging_; }
    void setPagingEnabled(bool on) { paging_ = on; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool on) { scrollEnabled_ = on; }
    bool showsHorizontalScrollIndicator() const { return hIndicator_; }
    bool showsVerticalScrollIndicator() const { return vIndicator_; }
    void setShowsHorizontalScrollIndicator(bool on) { hIndicator_ = on; }
    void setShowsVerticalScrollIndicator(bool on) { vIndicator_ = on; }
    /// The delegate's scrollViewDidScroll:, called through `owner`'s lifetime.
    void setScrollObserver(LifetimeRef owner, ScrollObserver observer);

    /// The window drives the scrolling; touches that land on the scroll view itself stop here.
    void touchesBegan(const Touches&) override {}
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches&) override {}
    void touchesCancelled(const Touches&) override {}

    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    /// The largest offset the content allows, per axis.
    Point maximumOffset() const;
    /// Moves the offset back within the content where a smaller content (or a larger view) has
    /// left it beyond; an offset still within is left as it is, and nothing is sent.
    void keepOffsetWithinContent();

    // Driven by the window, at window coordinates and run-loop times.
    void beginDragging(Point p, double time);
    void dragTo(Point p, double time);
    void endDragging(Point p, double time);
    /// The touch was taken away: the content stays where the drag left it, without momentum
    /// (a paging view still settles on a page).
    void cancelDragging();
    bool isDragging() const { return dragging_; }
    /// Momentum or a paging settle is under way.
    bool isMoving() const { return motion_.has_value(); }
    void stopMotion();
    /// Where the current motion puts the content at `time` (the offset itself without a motion).
    Point motionOffsetAt(double time) const;
    /// When the current motion ends (now without a motion).
    double motionEnd() const;

    /// Momentum without bounds: where content moving from `offset` at `velocity` (points a
    /// second) is after `seconds`, and how long until less than half a point remains.
    static Point decelerated(Point offset, Point velocity, double seconds);
    static double decelerationDuration(Point velocity);

  private:
    struct Motion {
        enum class Kind { Momentum, Settle } kind;
        Point from, velocity, to;
        double begin, duration;
        long long ticks = 0;  // samples taken so far
    };
    struct Sample {
        Point p;
        double t;
    };
    Point clamp(Point offset) const;
    void apply(Point offset);
    Point releaseVelocity(Point p, double t) const;
    void tick();
    Size contentSize_;
    bool paging_ = false;
    bool scrollEnabled_ = true;
    bool hIndicator_ = true;
    bool vIndicator_ = true;
    LifetimeRef observerOwner_;
    ScrollObserver observer_;
    bool dragging_ = false;
    Point dragOrigin_, dragStartOffset_;
    std::vector<Sample> samples_;
    std::optional<Motion> motion_;
    std::uint64_t motionGeneration_ = 0;
    Lifetime lifetime_;
};

}  // namespace platform
