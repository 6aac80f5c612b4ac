#pragma once
// The lifecycle a reveal style shares with the others when it draws its card as one view of its
// own on the stage (the photo, the scratch card, the slow develop): this base owns that root view.
// A style is then its drawing (drawRoot) and its showing (show); it adds to fadeOut() and clear()
// only what it keeps beside the root view.
//
// Guaranteed (beyond CardReveal's contract):
// - reveal() first clears what the last reveal drew, then puts the new root view on the stage, as
//   the stage's top view, before show() runs: at most one root view of this reveal is ever in the
//   view tree.
// - arm() and clear() take the root view off the stage and forget it, then forget() the rest;
//   fadeOut() makes it transparent; hide() fades out (and a style may stop its touches there).
// - shownCard() is the root view while there is one.
#include <memory>

#include "platform/geometry.hpp"
#include "platform/view.hpp"
#include "trick/card_reveal.hpp"

namespace velkor {

class RootViewReveal : public CardReveal {
  public:
    void arm(TriggerKind trigger) override;
    void reveal(platform::View& stage, const RevealRequest& request, RevealHooks hooks) final;
    void hide() override;
    void fadeOut() override;
    void clear() override;
    platform::View* shownCard() const override { return root_.get(); }

  protected:
    /// The root view that shows `request.card` on a stage of `stageSize`, not yet on the stage,
    /// with nothing in it lit: show() brings it in.
    virtual std::shared_ptr<platform::View> drawRoot(platform::Size stageSize,
                                                     const RevealRequest& request) = 0;
    /// Brings the drawn root view in (it is on `stage` now) from the request's delay on, running
    /// the hooks as CardReveal asks.
    virtual void show(platform::View& stage, const RevealRequest& request, RevealHooks hooks) = 0;
    /// Forgets what the style keeps beside the root view; called by clear() once the root view
    /// has left the stage.
    virtual void forget() {}

    /// Fades the root view in over `seconds` from `delay` on, running `hooks.alongside` inside the
    /// same block; `completion` runs when the fade ends.
    void fadeRootIn(double seconds, double delay, RevealHooks& hooks, platform::Completion completion);
    /// The completion that ends a reveal: `hooks.shown`, then `hooks.revealed` (both taken).
    static platform::Completion shownThenRevealed(RevealHooks& hooks);

    /// The root view of the last reveal; null before the first and after clear().
    const std::shared_ptr<platform::View>& root() const { return root_; }

  private:
    std::shared_ptr<platform::View> root_;
};

}  // namespace velkor
