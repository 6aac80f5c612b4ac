#pragma once
// Recognizes a hold of exactly two fingers kept still: the deliberate press that no one-finger
// touch, tap, drag or grip makes by chance.
//
// Contract:
// - update() is given every finger on the glass (in a stable order) whenever one lands, moves or
//   lifts. A hold begins when the second finger lands on a glass that had only the first; it is
//   broken for good, until every finger has lifted, by a third finger, by a finger lifting, or by
//   either finger moving more than kSlop points from where it was when the hold began.
// - update() answers the time at which the hold completes when one has just begun, and nothing
//   otherwise; complete(now) is true once per hold, at or after that time, while it is unbroken.
// - Time is passed in; nothing here reads a clock or schedules work.
#include <optional>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {

class TwoFingerHold {
  public:
    /// How long both fingers must stay down, in seconds.
    static constexpr double kSeconds = 1.5;
    /// How far either finger may drift from where it landed, in points.
    static constexpr double kSlop = 10.0;

    std::optional<double> update(double now, const std::vector<Point>& fingers);
    bool complete(double now);
    /// Whether a hold is under way (begun, unbroken, not yet complete).
    bool isHolding() const { return phase_ == Phase::Holding; }

  private:
    enum class Phase { Idle, Holding, Spent };
    Phase phase_ = Phase::Idle;
    std::vector<Point> start_;
    double began_ = 0;
    std::size_t lastCount_ = 0;
};

}  // namespace platform
