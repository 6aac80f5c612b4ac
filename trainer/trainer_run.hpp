#pragma once
// The trainer's way into the performance: one entry is a real performance of the performance
// view (its trigger, its timers, zero touch as set, practice mode as set), with the reveal
// replaced by this one, which shows nothing and hands back the card read with the tilt and the
// turn it came from.
//
// An entry counts only once its reveal is certain, as a spectator would see the card: after a
// tap, when that finger lifts (or, if a second finger took it, once a hold begun with it could
// have ended and has not); after a zero-touch lock, when the card would start to show (the reveal
// delay less one second). Until then the dark screen stays, and the way out (a two-finger hold,
// the back), a restart (a shake) or cancel() drop the reading: nothing is scored in any phase.
//
// Guaranteed: between begin() and the certain reveal (or cancel(), or the way out) the
// performance view covers the screen as in a show, dark; then the screen gets its launch
// brightness back, the performance view is hidden again and takes no touches, and `done` runs
// once on the next pass of the queue. The entry's tilt and turn are the performance's own reading
// (Draw::lastReading), whatever the card source. The next performance started from the main
// screen reveals with the reveal chosen for the show, as before the entry. The real-card effect is
// never armed by a training entry (this reveal has none).
#include <functional>
#include <optional>

#include "platform/environment.hpp"
#include "platform/lifetime.hpp"
#include "prefs/settings_store.hpp"
#include "trainer/preshow_view_controller.hpp"
#include "trick/card_reveal.hpp"
#include "trick/draw.hpp"

namespace velkor {

class TrainerRun final : public TrainerPerformance, public CardReveal {
  public:
    TrainerRun(platform::Environment& env, SettingsStore& settings, Draw& draw);
    ~TrainerRun() override;

    // TrainerPerformance
    void begin(Done done) override;
    void cancel() override;
    bool performanceArmed() const override { return draw_.isArmed(); }
    /// Whether an entry is under way (the performance view is the trainer's).
    bool inEntry() const { return active_; }
    /// The show's reveal changed during an entry: the one given back when the entry ends.
    void setShowReveal(CardReveal* reveal) { showReveal_ = reveal; }
    /// The way out during an entry: the performance ends (the view disarmed), the screen is handed
    /// back and `done` hears that nothing was entered.
    void leave();

    // CardReveal
    void arm(TriggerKind /*trigger*/) override {}
    void reveal(platform::View& stage, const RevealRequest& request, RevealHooks hooks) override;
    /// A "lock" stopping the performance, and a restart: a reading not yet certain is dropped.
    void hide() override { drop(); }
    void fadeOut() override { drop(); }
    void revealTouchEnded(RevealTouch how) override;

    /// Whether a reading waits for its reveal to become certain.
    bool isPending() const { return pending_.has_value(); }

  private:
    void handBack();
    void finish(const TrainerPerformance::Entry& entry);
    /// The pending reading becomes certain when this runs, unless it has been dropped since.
    void settleAfter(double seconds);
    void settle();
    void drop();
    platform::Environment& env_;
    SettingsStore& settings_;
    Draw& draw_;
    Done done_;
    bool active_ = false;
    std::optional<TrainerPerformance::Entry> pending_;
    /// Counts the readings, so that a settling scheduled for one dropped since does nothing.
    unsigned pendingSerial_ = 0;
    /// The show's reveal, put back when the entry hands the screen back.
    CardReveal* showReveal_ = nullptr;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
