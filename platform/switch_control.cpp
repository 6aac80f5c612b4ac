/*
 * Sorts each touch into a tap, a sideways drag or something else as the finger moves, and acts on
 * the result only at the lift. Changes by finger go through userSet(), which holds the enabled and
 * no-change checks.
 */
#include "platform/switch_control.hpp"

#include <cmath>

#include "platform/touch_thresholds.hpp"

namespace platform {

void Switch::setOn(bool on) {
    on_ = on;
    changed();
}

bool Switch::userSet(bool on) {
    if (!isEnabled() || on == on_) return false;
    setOn(on);
    sendActions(ControlEvent::ValueChanged);
    return true;
}

bool Switch::beginTracking(Point) {
    gesture_ = Gesture::Tap;
    return true;
}

void Switch::continueTracking(Point p) {
    // The first verdict stands: a drag that returns to its start is no tap.
    if (gesture_ != Gesture::Tap) return;
    const double dx = p.x - trackStart().x, dy = p.y - trackStart().y;
    if (std::hypot(dx, dy) <= touch::kTapSlop) return;
    // Moving 8 across and 8 down is about 11.3 in all, past the slop, yet counts as Other because
    // neither axis alone exceeds 10.
    gesture_ =
        std::abs(dx) > touch::kTapSlop && std::abs(dx) > std::abs(dy) ? Gesture::Sideways : Gesture::Other;
}

void Switch::endTracking(Point p, bool inside) {
    continueTracking(p);
    if (gesture_ == Gesture::Tap && inside) {
        userSet(!on_);
    } else if (gesture_ == Gesture::Sideways) {
        const double mid = bounds().midX();
        if (p.x != mid) userSet(p.x > mid);
    }
    Control::endTracking(p, inside);
}

}  // namespace platform
