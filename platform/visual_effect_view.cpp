#include "platform/visual_effect_view.hpp"

namespace platform {

void VisualEffectView::setEffect(BlurEffect effect) {
    // Recorded as the blur's strength: 0 for none, 1 for the dark blur.
    AnimationContext::recordViewChange(*this, AnimatedProperty::BlurEffect,
                                       effect_ == BlurEffect::Dark ? 1.0 : 0.0,
                                       effect == BlurEffect::Dark ? 1.0 : 0.0);
    effect_ = effect;
    changed();
}

}  // namespace platform
