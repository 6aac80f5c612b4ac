#pragma once
// How a panel over the Settings page comes and goes (the pre-show check, the trainer, SHOW OPTIONS,
// YOUR STACK): it slides in from
// just beyond the band's right edge, or out to it and is hidden at the end, in 0.35 s, easing out.
#include <functional>

#include "platform/animation.hpp"
#include "platform/lifetime.hpp"
#include "platform/view.hpp"

namespace velkor {

/// How long a panel's slide takes.
inline constexpr double kPanelSlide = 0.35;

/// `layoutAt(shown)` lays the panel out in the band (true) or beyond it (false); the hiding at the
/// end of a slide out happens only while `owner` is alive.
inline void slidePanel(platform::View& panel, const std::function<void(bool shown)>& layoutAt, bool in,
                       const platform::Lifetime& owner) {
    if (in) {
        panel.setAlpha(1);
        panel.setHidden(false);
        layoutAt(false);
    }
    platform::View::animate(
        kPanelSlide, 0, platform::AnimationOption::CurveEaseOut, [&] { layoutAt(in); },
        [alive = owner.ref(), target = panel.weak_from_this(), in](platform::Finished) {
            if (alive.expired() || in) return;
            if (const auto v = target.lock()) v->setHidden(true);
        });
}

}  // namespace velkor
