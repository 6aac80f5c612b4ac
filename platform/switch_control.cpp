#include "platform/switch_control.hpp"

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

void Switch::trackEnded(Point, bool inside) {
    if (inside) userSet(!on_);
}

}  // namespace platform
