#pragma once
// Controls: target-action for events, enabled, selected and highlighted states, tracking.
//
// Contract:
// - Actions are called through a LifetimeRef (the control never keeps the target alive), in the
//   order they were added.
// - A disabled control does not track: it sends nothing and shows no highlight; one disabled
//   while tracking lets go at the next move or lift as if cancelled. Inside a scroll
//   view the window still gives its drags to the scroll view (see Window).
// - Tracking starts when the control accepts the finger (beginTracking; a slider accepts only on
//   its thumb). While tracking the control is highlighted when the finger is within 70 points
//   of its bounds. Lifting within that reach sends TouchUpInside, beyond it TouchUpOutside.
// - touchesCancelled (the window gave the touch to a scroll view or a recognizer) ends the
//   tracking with TouchCancel and keeps no change: a control that changed its value while
//   tracking puts it back (cancelTracking) and no TouchUpInside is sent.
#include <functional>
#include <vector>

#include "platform/lifetime.hpp"
#include "platform/view.hpp"

namespace platform {

/// The phone toolkit's event bits.
enum class ControlEvent {
    TouchDown = 1,
    TouchUpInside = 64,
    TouchUpOutside = 128,
    TouchCancel = 256,
    ValueChanged = 4096,
};

class Control : public View {
  public:
    Control* asControl() override { return this; }
    using Action = std::function<void(Control& sender)>;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    /// Pressed: a tracking finger is within reach. Drawn by the backends for buttons.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    bool isTracking() const { return tracking_; }

    /// A tap's actions (TouchUpInside) when enabled; a switch flips as a tap flips it.
    bool accessibilityActivate() override;

    void addTarget(LifetimeRef owner, ControlEvent event, Action action);
    void sendActions(ControlEvent event);

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

    /// How far outside its bounds a finger still counts as inside, as on the phone.
    static constexpr double kTouchReach = 70;

  protected:
    /// Whether the control takes a finger that went down at `local` (enabled controls only).
    virtual bool beginTracking(Point /*local*/) { return true; }
    virtual void continueTracking(Point /*local*/) {}
    /// The finger lifted; `inside` is within kTouchReach of the bounds.
    virtual void endTracking(Point local, bool inside);
    /// The touch was taken away: undo whatever tracking changed.
    virtual void cancelTracking() {}
    /// Where the touch went down, in the control's coordinates.
    Point trackStart() const { return trackStart_; }

  private:
    bool within(Point p) const;
    struct Target {
        LifetimeRef owner;
        ControlEvent event;
        Action action;
    };
    std::vector<Target> targets_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    Point trackStart_;
};

}  // namespace platform
