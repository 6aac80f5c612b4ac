#pragma once
// A slider between a minimum and a maximum. A drag moves it and sends ValueChanged when the
// finger lifts (the app's sliders are not continuous); setValue() from code sends nothing.
#include "platform/control.hpp"

namespace platform {

class Slider : public Control {
public:
    ViewKind kind() const override { return ViewKind::Slider; }
    double value() const { return value_; }
    /// Clamped to [minimum, maximum]; a non-number is ignored.
    void setValue(double v);
    double minimumValue() const { return min_; }
    double maximumValue() const { return max_; }
    void setRange(double minimum, double maximum);
    /// What a finger does: drags to `v` and releases; sends ValueChanged once if enabled.
    bool userSlide(double v);

protected:
    void trackMoved(Point local) override;
    void trackEnded(Point local, bool inside) override;

private:
    double valueAt(Point local) const;
    double value_ = 0;
    double min_ = 0;
    double max_ = 1;
};

}  // namespace platform
