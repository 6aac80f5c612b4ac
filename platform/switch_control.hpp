#pragma once
// An on/off switch.
//
// Contract (a finger): a tap (the finger never farther than touch::kTapSlop from where it went
// down, lifted within reach) flips it; a sideways drag (farther than the tap slop across, more
// across than up or down) sets it to the side of the switch's midpoint the finger lifts on,
// nothing if the finger lifts on the side it already shows or exactly on the midpoint; any other
// movement (a mostly vertical drag) changes nothing. ValueChanged is sent only when the value
// changes. setOn() from code sends nothing.
#include "platform/control.hpp"

namespace platform {

class Switch : public Control {
  public:
    ViewKind kind() const override { return ViewKind::Switch; }
    AccessibilityRole defaultAccessibilityRole() const override { return AccessibilityRole::Switch; }
    /// Flips it, as a tap does.
    bool accessibilityActivate() override { return userSet(!on_); }
    bool isOn() const { return on_; }
    void setOn(bool on);
    /// What a finger does: sets the value and, if it changed and the switch is enabled, sends
    /// ValueChanged. Returns whether the action ran.
    bool userSet(bool on);

  protected:
    bool beginTracking(Point local) override;
    void continueTracking(Point p) override;
    void endTracking(Point p, bool inside) override;

  private:
    enum class Gesture { Tap, Sideways, Other };
    bool on_ = false;
    Gesture gesture_ = Gesture::Tap;
};

}  // namespace platform
