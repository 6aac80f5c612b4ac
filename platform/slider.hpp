#pragma once
// A slider between a minimum and a maximum, drawn as a track with a round thumb
// (touch::kSliderThumbSize wide) whose centre runs from half a thumb inside the left end to half a
// thumb inside the right end.
//
// Contract:
// - A finger picks the slider up only on its thumb, or within touch::kSliderThumbMargin points of
//   it (inclusive); anywhere else on the track it does nothing (no jump to the finger).
// - While tracking, the value follows the finger's sideways movement from where it went down
//   (one track length of travel is the whole range), clamped, and each change sends
//   ValueChanged at once when continuous (the default), else once at the lift. The lift sends
//   TouchUpInside or TouchUpOutside.
// - A cancelled track puts the value back where the touch found it; if value-changed was sent
//   on the way it is sent once more for the value put back, so that whoever followed the value
//   follows it back, then TouchCancel. Nothing of the cancelled drag is kept.
// - setValue() from code sends nothing.
#include "platform/control.hpp"

namespace platform {

class Slider : public Control {
  public:
    ViewKind kind() const override { return ViewKind::Slider; }
    AccessibilityRole defaultAccessibilityRole() const override { return AccessibilityRole::Slider; }
    /// A tap on a slider does nothing.
    bool accessibilityActivate() override { return false; }
    /// Moves the value one step (userSlide), clamped; nothing at the end it is already at.
    bool accessibilityAdjust(AccessibilityAdjustment adjustment) override;
    /// The step of accessibilityAdjust; a tenth of the range unless set (a stepped slider sets
    /// its own, so that one step reaches the next stop).
    double accessibilityStep() const;
    void setAccessibilityStep(double step);
    double value() const { return value_; }
    /// Clamped to [minimum, maximum]; a non-number is ignored.
    void setValue(double v);
    double minimumValue() const { return min_; }
    double maximumValue() const { return max_; }
    void setRange(double minimum, double maximum);
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }
    /// What a finger does: drags to `v` and releases; sends ValueChanged once if enabled.
    bool userSlide(double v);
    /// The thumb's rectangle in the slider's coordinates, for the current value.
    Rect thumbRect() const;

  protected:
    bool beginTracking(Point p) override;
    void continueTracking(Point p) override;
    void endTracking(Point p, bool inside) override;
    void cancelTracking() override;

  private:
    double value_ = 0;
    double min_ = 0;
    double max_ = 1;
    bool continuous_ = true;
    double step_ = 0;  // 0: a tenth of the range
    double trackBeginValue_ = 0;
    double lastTracked_ = 0;
    bool sentWhileTracking_ = false;
};

}  // namespace platform
