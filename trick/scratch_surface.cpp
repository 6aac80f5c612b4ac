/*
 * Turns finger touches into strokes for the rub handler, each from one point to another.
 */
#include "trick/scratch_surface.hpp"

namespace velkor {

void ScratchSurface::touchesBegan(const platform::Touches& touches) {
    for (const auto& touch : touches) {
        const platform::Point at = touch.locationIn(*this);
        // A stroke of no length, so a finger that never moves still rubs.
        if (rub_) rub_(at, at);
    }
    View::touchesBegan(touches);
}

void ScratchSurface::touchesMoved(const platform::Touches& touches) {
    for (const auto& touch : touches) {
        if (rub_) rub_(touch.previousLocationIn(*this), touch.locationIn(*this));
    }
}

}  // namespace velkor
