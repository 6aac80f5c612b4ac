#pragma once
// An on/off switch. A tap flips it and sends ValueChanged; setOn() from code sends nothing.
#include "platform/control.hpp"

namespace platform {

class Switch : public Control {
public:
    ViewKind kind() const override { return ViewKind::Switch; }
    bool isOn() const { return on_; }
    void setOn(bool on);
    /// What a finger does: sets the value and, if it changed and the switch is enabled, sends
    /// ValueChanged. Returns whether the action ran.
    bool userSet(bool on);

protected:
    void trackEnded(Point local, bool inside) override;

private:
    bool on_ = false;
};

}  // namespace platform
