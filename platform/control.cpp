#include "platform/control.hpp"

namespace platform {
namespace {
// How far outside its bounds a lifted finger still counts as inside, as on the phone.
constexpr double kTouchSlop = 70;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    changed();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    changed();
}

void Control::addTarget(LifetimeRef owner, ControlEvent event, Action action) {
    targets_.push_back({std::move(owner), event, std::move(action)});
}

void Control::sendActions(ControlEvent event) {
    const auto targets = targets_;  // an action may add more
    for (const auto& t : targets) {
        if (t.event == event && t.owner.alive() && t.action) t.action(*this);
    }
}

void Control::touchesBegan(const Touches& touches) {
    tracking_ = enabled_;
    if (tracking_ && !touches.empty()) trackBegan(touches.front().locationIn(*this));
}

void Control::touchesMoved(const Touches& touches) {
    if (tracking_ && !touches.empty()) trackMoved(touches.front().locationIn(*this));
}

void Control::touchesEnded(const Touches& touches) {
    if (!tracking_ || touches.empty()) return;
    tracking_ = false;
    const Point p = touches.front().locationIn(*this);
    const Rect& b = bounds();
    const bool inside = p.x >= b.minX() - kTouchSlop && p.x <= b.maxX() + kTouchSlop &&
                        p.y >= b.minY() - kTouchSlop && p.y <= b.maxY() + kTouchSlop;
    trackEnded(p, inside);
}

void Control::touchesCancelled(const Touches&) { tracking_ = false; }

void Control::trackEnded(Point, bool inside) {
    if (inside) sendActions(ControlEvent::TouchUpInside);
}

}  // namespace platform
