#pragma once
// How a performance shows the card: the seam between the performance (triggers, timers, the
// card) and the reveal style. Today's style is VeilReveal: the card fades in under a veil that
// grows over the screen, and on one more trigger a real card is wiped in that the performer can
// drag off the screen.
//
// Guaranteed by the performance (Draw) to a reveal, all on the main queue:
// - arm() on every "lock", before any other call of that arming.
// - reveal() once per reveal (tap, or the end of the countdown), with one of the 52 card names;
//   after a tap's, revealTouchEnded() once, when that finger lifts or is taken away.
// - showRealCard() only after the reveal's `revealed` hook has run (the real-card effect is
//   armed there) and only on the real-card trigger.
// - hide() when a "lock" stops a performance; fadeOut() then resetTransforms() inside the
//   restart's cross-dissolve (or at once when shownCard() is none).
// Asked of a reveal:
// - The hooks run only while their owner is alive, each at most once;
//   `alongside` inside the block that shows the card, so what the performance fades with it
//   shares that block.
// - Nothing appears on the stage but what the reveal was asked to show.
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.hpp"
#include "platform/lifetime.hpp"
#include "platform/view.hpp"

namespace velkor {

struct RevealRequest {
    std::string card;
    /// Seconds before the card starts to show.
    double delay = 0;
    /// How far the veil grows (it is larger where the trigger is a finger than a cover).
    double overlayScale = 1;
    /// Where the veil opens, in the stage's coordinates; none keeps it where it was.
    std::optional<platform::Point> origin;
};

struct RevealHooks {
    /// The hooks call back into the performance: they run only while it is alive.
    platform::LifetimeRef owner;
    /// Runs inside the block that shows the card.
    std::function<void()> alongside;
    /// Runs once the card has shown.
    std::function<void()> shown;
    /// Runs once the whole reveal has ended.
    std::function<void()> revealed;
};

/// How the finger that revealed (a tap on the dark screen) left the glass: lifted, or taken
/// away (a second finger landed for the way out, or the system took the touch).
enum class RevealTouch { Lifted, Cancelled };

/// Whether the real card's wipe runs; it is skipped when the performance has been restarted.
enum class RealCardWipe { Run, Skip };

class CardReveal {
  public:
    virtual ~CardReveal() = default;

    /// A new arming: what the next reveal shows is made afresh (an old veil goes).
    virtual void arm() = 0;
    /// Shows `request.card` on `stage`.
    virtual void reveal(platform::View& stage, const RevealRequest& request, RevealHooks hooks) = 0;
    /// The real-card effect for `card` on `stage`.
    virtual void showRealCard(platform::View& stage, const std::string& card, RealCardWipe wipe) = 0;
    /// Hides what this reveal shows at once and takes no more touches on it.
    virtual void hide() = 0;
    /// Makes what this reveal shows transparent (inside the caller's animation block, if any).
    virtual void fadeOut() = 0;
    /// Gives what this reveal shows back its untransformed geometry.
    virtual void resetTransforms() = 0;
    /// The performance has been left (the way out): take everything this reveal put on the stage
    /// off it, so that nothing of it shows when the stage is shown again. Hides by default.
    virtual void clear() { hide(); }
    /// The revealed card's view, while there is one (the restart dissolves over it).
    virtual platform::View* shownCard() const = 0;
    /// After a reveal by a tap: how that finger left the glass. Nothing by default.
    virtual void revealTouchEnded(RevealTouch /*how*/) {}
};

}  // namespace velkor
