#include "platform/slider.hpp"

#include <algorithm>
#include <cmath>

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
    setValue(value_);
}

bool Slider::userSlide(double v) {
    if (!isEnabled() || !std::isfinite(v)) return false;
    setValue(v);
    sendActions(ControlEvent::ValueChanged);
    return true;
}

double Slider::valueAt(Point local) const {
    const double w = bounds().size.width;
    if (w <= 0) return value_;
    const double f = std::clamp((local.x - bounds().origin.x) / w, 0.0, 1.0);
    return min_ + f * (max_ - min_);
}

void Slider::trackMoved(Point local) { setValue(valueAt(local)); }

void Slider::trackEnded(Point local, bool) {
    setValue(valueAt(local));
    sendActions(ControlEvent::ValueChanged);
}

}  // namespace platform
