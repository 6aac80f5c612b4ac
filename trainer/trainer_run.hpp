#pragma once
// The trainer's way into the performance: one entry is a real performance of the performance
// view (its trigger, its timers, zero touch as set, practice mode as set), with the reveal
// replaced by this one, which shows nothing and hands back the card read with the tilt and the
// turn it came from.
//
// Guaranteed: between begin() and the reveal (or cancel()) the performance view covers the screen
// as in a show, dark; at the reveal the screen gets its launch brightness back, the performance
// view is hidden again and takes no touches, and `done` runs once on the next pass of the queue.
// The entry's tilt and turn are the performance's own reading (Draw::lastReading), whatever the
// card source. The next performance started from the main screen reveals with the reveal chosen
// for the show, as before the entry. The real-card effect is never armed by a training entry
// (this reveal has none).
#include <functional>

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
    void hide() override {}
    void fadeOut() override {}

  private:
    void handBack();
    void finish(const TrainerPerformance::Entry& entry);
    platform::Environment& env_;
    SettingsStore& settings_;
    Draw& draw_;
    Done done_;
    bool active_ = false;
    /// The show's reveal, put back when the entry hands the screen back.
    CardReveal* showReveal_ = nullptr;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
