/*
 * Brings brightness and edge insets into range before storing them.
 */
#include "platform/screen.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void Screen::setBrightness(double value) {
    if (!std::isfinite(value)) return;
    brightness_ = std::clamp(value, 0.0, 1.0);
    if (sink_) sink_(brightness_);
}

void Screen::setPastWindow(EdgeInsets insets) {
    // These point into the by-value copy, so the caller's insets stay untouched.
    for (double* side : {&insets.top, &insets.left, &insets.bottom, &insets.right}) {
        if (!std::isfinite(*side) || *side < 0) *side = 0;
    }
    pastWindow_ = insets;
}

}  // namespace platform
