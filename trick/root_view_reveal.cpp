/*
 * Carries a reveal's single root view from drawing and staging through fading in and out to its
 * removal.
 */
#include "trick/root_view_reveal.hpp"

#include <utility>

namespace velkor {

void RootViewReveal::arm(TriggerKind /*trigger*/) {
    // Each arming draws its reveal afresh.
    clear();
}

void RootViewReveal::reveal(platform::View& stage, const RevealRequest& request, RevealHooks hooks) {
    // Must come before drawRoot(): a style fills its own members while drawing, and forget() would
    // wipe them.
    clear();
    root_ = drawRoot(stage.bounds().size, request);
    stage.addSubview(root_);
    show(stage, request, std::move(hooks));
}

void RootViewReveal::fadeRootIn(double seconds, double delay, RevealHooks& hooks,
                                platform::Completion completion) {
    platform::View::animate(
        seconds, delay, platform::AnimationOption::AllowUserInteraction,
        [&] {
            root_->setAlpha(1);
            if (hooks.alongside) hooks.alongside();
        },
        std::move(completion), hooks.owner);
}

platform::Completion RootViewReveal::shownThenRevealed(RevealHooks& hooks) {
    // Takes only these two hooks; hooks.owner stays for the caller to pass to the same animation.
    return [shown = std::move(hooks.shown), revealed = std::move(hooks.revealed)](platform::Finished) {
        if (shown) shown();
        if (revealed) revealed();
    };
}

void RootViewReveal::hide() {
    fadeOut();
}

void RootViewReveal::fadeOut() {
    // The view stays on the stage, so shownCard() still returns it until clear().
    if (root_) root_->setAlpha(0);
}

void RootViewReveal::clear() {
    if (root_) root_->removeFromSuperview();
    root_.reset();
    // Runs even when nothing was drawn, so a style's forget() must cope with empty members.
    forget();
}

}  // namespace velkor
