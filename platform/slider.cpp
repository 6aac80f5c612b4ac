/*
 * Turns finger drags, one-shot user slides and accessibility steps into a value held between the
 * minimum and maximum. Every change of the value goes through setValue(), which clamps it and
 * calls changed() but sends no action; the user paths send ValueChanged themselves. A drag starts
 * in beginTracking(), whose saved value continueTracking() measures from and cancelTracking()
 * restores.
 */
#include "platform/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/touch_thresholds.hpp"

namespace platform {

void Slider::setValue(double v) {
    if (!std::isfinite(v)) return;
    value_ = std::clamp(v, min_, max_);
    changed();
}

void Slider::setRange(double minimum, double maximum) {
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || maximum < minimum) return;
    min_ = minimum;
    max_ = maximum;
    // Clamps the old value to the new limits, so both must be stored first: 0.8 becomes 0.5 under
    // a range of 0 to 0.5.
    setValue(value_);
}

bool Slider::userSlide(double v) {
    if (!isEnabled() || !std::isfinite(v)) return false;
    setValue(v);
    sendActions(ControlEvent::ValueChanged);
    return true;
}

double Slider::accessibilityStep() const {
    return step_ > 0 ? step_ : (max_ - min_) / 10;
}

void Slider::setAccessibilityStep(double step) {
    if (std::isfinite(step) && step >= 0) step_ = step;
}

bool Slider::accessibilityAdjust(AccessibilityAdjustment adjustment) {
    const double step = accessibilityStep();
    const double to =
        std::clamp(value_ + (adjustment == AccessibilityAdjustment::Increment ? step : -step), min_, max_);
    if (to == value_) return false;
    return userSlide(to);
}

Rect Slider::thumbRect() const {
    const Rect& b = bounds();
    const double t = touch::kSliderThumbSize;
    // An empty range would divide by zero, so the thumb rests at the left end.
    const double f = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    const double travel = std::max(0.0, b.size.width - t);
    return {b.origin.x + f * travel, b.origin.y + (b.size.height - t) / 2, t, t};
}

bool Slider::beginTracking(Point p) {
    const Rect r = thumbRect();
    const double m = touch::kSliderThumbMargin;
    if (p.x < r.minX() - m || p.x > r.maxX() + m || p.y < r.minY() - m || p.y > r.maxY() + m) return false;
    trackBeginValue_ = lastTracked_ = value_;
    sentWhileTracking_ = false;
    return true;
}

void Slider::continueTracking(Point p) {
    const double travel = bounds().size.width - touch::kSliderThumbSize;
    if (travel <= 0) return;
    // Measured from the starting value, not the current one, so overshoot past an end adds no
    // drift. With 200 points of travel and a range of 0 to 1, 50 points right of a start at 0.5
    // gives 0.75.
    const double v =
        std::clamp(trackBeginValue_ + (p.x - trackStart().x) / travel * (max_ - min_), min_, max_);
    if (v == lastTracked_) return;
    lastTracked_ = v;
    setValue(v);
    if (continuous_) {
        sentWhileTracking_ = true;
        sendActions(ControlEvent::ValueChanged);
    }
}

void Slider::endTracking(Point p, bool inside) {
    // Takes in the lift position first, so the comparison below sees the final value.
    continueTracking(p);
    if (!continuous_ && lastTracked_ != trackBeginValue_) sendActions(ControlEvent::ValueChanged);
    Control::endTracking(p, inside);
}

void Slider::cancelTracking() {
    setValue(trackBeginValue_);
    if (sentWhileTracking_) sendActions(ControlEvent::ValueChanged);
    sentWhileTracking_ = false;
}

}  // namespace platform
