#pragma once
// The whole app launched on its own headless backend, and the scripted moves the benchmarks
// time: a whole performance (start, trigger, countdown, lock, reveal, real card, shake) and the
// menu opened and closed. Everything runs in virtual time; nothing waits on a wall clock.
//
// Contract:
// - The backend's presentation is fixed at construction, before the app is built, so that the
//   app's own records (launch included) go where the chosen presentation sends them.
// - performance() leaves the view waiting for a new trigger (after the shake), so it may be run
//   again on the same app; each run replaces the card, backdrop and real card the one before left.
// - checkPerformance() says in words what went wrong, or nothing when the performance went as
//   scripted; it reads the backend's events, so it must run before anything clears them.
#include <memory>
#include <optional>
#include <string>

#include "platform/sim/sim_backend.hpp"
#include "shell/velkor_app.hpp"

namespace velkor::bench {

/// What the backend does with the toolkit's presentation records.
enum class Presentation {
    /// Sinks set to nothing: no records kept, no events formatted (the baseline).
    Off,
    /// Animation and transition records kept, as every native test has them.
    Records,
    /// Records kept and every animation formatted as an `anim` event (velkor-sim --animations).
    RecordsAndEvents,
};

class ScriptedApp {
  public:
    explicit ScriptedApp(Presentation presentation);
    ~ScriptedApp();
    ScriptedApp(const ScriptedApp&) = delete;
    ScriptedApp& operator=(const ScriptedApp&) = delete;

    platform::sim::SimBackend& sim() { return sim_; }
    VelkorApp& app() { return *app_; }

    /// Zero touch and the real card on, as the Settings page would store them.
    void enableZeroTouchWithRealCard();
    /// Taps btnStart through the window and lets the start animation post "lock".
    void start();
    /// From an armed view waiting for its trigger: a tilt and a turn, cover (the start heading
    /// is noted), the nine countdown ticks to the lock, the reveal and the end of its scale, one
    /// more cover for the real card and its wipe, then a shake.
    void performance();
    /// Opens the menu, lets its springs end, closes it, lets them end.
    void openAndCloseMenu();

    /// Views in the window's tree, the window itself included.
    std::size_t viewCount() const;

    /// What is wrong with the events of start() followed by one performance(), if anything.
    std::optional<std::string> checkPerformance() const;

  private:
    void tapCentreOf(const platform::View& view);

    platform::sim::SimBackend sim_;
    std::unique_ptr<VelkorApp> app_;  // built after the presentation is chosen, gone before sim_
};

}  // namespace velkor::bench
