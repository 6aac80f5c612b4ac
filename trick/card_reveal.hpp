#pragma once
// How a performance shows the card: the seam between the performance (triggers, timers, the
// card) and the reveal style. The default style is VeilReveal: the card fades in under a veil
// that grows over the screen, and on one more trigger a real card is wiped in that the performer
// can drag off the screen. Other styles live beside it (a photo, a scratch card, a slow develop).
//
// Guaranteed by the performance (Draw) to a reveal, all on the main queue:
// - arm() on every "lock", before any other call of that arming, with the trigger in use.
// - reveal() once per reveal (tap, or the end of the countdown), with one of the 52 card names;
//   after a tap's, revealTouchEnded() once, when that finger lifts or is taken away.
// - hide() when a "lock" stops a performance; fadeOut() then resetTransforms() inside the
//   restart's cross-dissolve (or at once when shownCard() is none); clear() on the way out.
// - The real card only where realCard() offers one: armed after the reveal's `revealed` hook
//   and shown on the next trigger. A reveal without one never takes a trigger for it.
// Asked of a reveal:
// - The hooks run only while their owner is alive, each at most once;
//   `alongside` inside the block that shows the card, so what the performance fades with it
//   shares that block.
// - Nothing appears on the stage but what the reveal was asked to show, and nothing is lit
//   before reveal() is called.
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.hpp"
#include "platform/lifetime.hpp"
#include "platform/view.hpp"
#include "trick/trigger.hpp"

namespace velkor {

/// What every reveal is asked to show: the card, when, and where the finger was.
struct RevealRequest {
    std::string card;
    /// Seconds before the card starts to show.
    double delay = 0;
    /// Where the finger touched to reveal, in the stage's coordinates; none for a lock.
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

/// Whether the real card's wipe runs; it is skipped for a reveal made after a restart without a
/// new start.
enum class RealCardWipe { Run, Skip };

/// The real-card effect a reveal may offer: a real-looking card shown on one more trigger.
class RealCard {
  public:
    virtual ~RealCard() = default;
    /// The real card for `card` on `stage`.
    virtual void showRealCard(platform::View& stage, const std::string& card, RealCardWipe wipe) = 0;
};

class CardReveal {
  public:
    virtual ~CardReveal() = default;

    /// A new arming: what the next reveal shows is made afresh. `trigger` is the one that starts
    /// the performances of this arming.
    virtual void arm(TriggerKind trigger) = 0;
    /// Shows `request.card` on `stage`.
    virtual void reveal(platform::View& stage, const RevealRequest& request, RevealHooks hooks) = 0;
    /// Hides what this reveal shows at once and takes no more touches on it.
    virtual void hide() = 0;
    /// Makes what this reveal shows transparent (inside the caller's animation block, if any).
    virtual void fadeOut() = 0;
    /// Gives what this reveal shows back its untransformed geometry; nothing for a reveal that
    /// transforms nothing.
    virtual void resetTransforms() {}
    /// The performance has been left (the way out): take everything this reveal put on the stage
    /// off it, so that nothing of it shows when the stage is shown again. Hides by default.
    virtual void clear() { hide(); }
    /// The revealed card's view, while there is one (the restart dissolves over it); none by
    /// default (the restart's changes then apply at once).
    virtual platform::View* shownCard() const { return nullptr; }
    /// The real-card effect, where this reveal has one; none by default.
    virtual RealCard* realCard() { return nullptr; }
    /// After a reveal by a tap: how that finger left the glass. Nothing by default.
    virtual void revealTouchEnded(RevealTouch /*how*/) {}
};

}  // namespace velkor
