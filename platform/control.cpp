/*
 * Turns the touches a control receives into tracking, highlight and target-action events. An
 * accepted touch sets tracking_, and moves, lifts and cancels do nothing without it. A lift goes
 * through endTracking, which picks the event to send, while a cancel goes through cancelTracking
 * so that a subclass can undo its change first.
 */
#include "platform/control.hpp"

namespace platform {

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Leaves tracking_ set, so the next move or lift still finds the touch and cancels it
    // properly.
    if (!enabled) setHighlighted(false);
    changed();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    changed();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    changed();
}

bool Control::accessibilityActivate() {
    if (!isEnabled()) return false;
    sendActions(ControlEvent::TouchUpInside);
    return true;
}

void Control::addTarget(LifetimeRef owner, ControlEvent event, Action action) {
    targets_.push_back({std::move(owner), event, std::move(action)});
}

void Control::sendActions(ControlEvent event) {
    // Adding to targets_ during the loop could reallocate the vector and invalidate its iterators.
    const auto targets = targets_;  // an action may add more
    for (const auto& t : targets) {
        if (t.event == event && t.owner.alive() && t.action) t.action(*this);
    }
}

bool Control::within(Point p) const {
    // Both edges count: with bounds from x = 0 to 100, a finger from -70 to 170 is within reach.
    const Rect& b = bounds();
    return p.x >= b.minX() - kTouchReach && p.x <= b.maxX() + kTouchReach && p.y >= b.minY() - kTouchReach &&
           p.y <= b.maxY() + kTouchReach;
}

void Control::touchesBegan(const Touches& touches) {
    // Cleared before the checks, so a refused touch cannot continue an earlier one.
    tracking_ = false;
    if (!enabled_ || touches.empty()) return;
    trackStart_ = touches.front().locationIn(*this);
    if (!beginTracking(trackStart_)) return;
    tracking_ = true;
    setHighlighted(true);
    sendActions(ControlEvent::TouchDown);
}

void Control::touchesMoved(const Touches& touches) {
    if (!tracking_ || touches.empty()) return;
    if (!enabled_) {  // disabled under the finger: it lets go, keeping nothing
        touchesCancelled(touches);
        return;
    }
    const Point p = touches.front().locationIn(*this);
    setHighlighted(within(p));
    continueTracking(p);
}

void Control::touchesEnded(const Touches& touches) {
    if (!tracking_ || touches.empty()) return;
    if (!enabled_) {
        touchesCancelled(touches);
        return;
    }
    // Tracking and highlight are cleared before endTracking, so actions run by the lift see the
    // control already at rest.
    tracking_ = false;
    setHighlighted(false);
    const Point p = touches.front().locationIn(*this);
    endTracking(p, within(p));
}

void Control::touchesCancelled(const Touches&) {
    if (!tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    cancelTracking();
    sendActions(ControlEvent::TouchCancel);
}

void Control::endTracking(Point, bool inside) {
    sendActions(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

}  // namespace platform
