#pragma once
// The pre-show check and the trainer: two panels over the Settings page. "PreShowCheck" (posted
// by the Settings page's row) slides the check in; TRAIN slides the trainer in over the check.
// They have no close control of their own: the app's X (and the back) asks closeTop(), which
// takes the trainer back to the check and the check back to Settings. "HideElements" (the
// Settings sub-menu closing) fades both out with the menu and stops every measurement.
//
// Guaranteed: sensors, the proximity monitoring and the refresh timer (twice a second) run only
// while the check is on screen; the trainer's entries go through the performance view itself
// (same trigger, same timers, zero touch as set) with the reveal replaced by the trainer's, which
// shows nothing on the dark screen and hands the card back once its reveal is certain; the
// history is read from the store at most once per opening of the trainer, and not at all when
// its stamp (the count and the newest try, two reads) says it is what was read last time; the
// entries and the reset keep the tries read in step; RESET HISTORY clears only on a second tap
// within kResetConfirm seconds; no setting is ever written here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/preshow_layout.hpp"
#include "platform/environment.hpp"
#include "platform/lifetime.hpp"
#include "platform/timer.hpp"
#include "platform/view_controller_base.hpp"
#include "prefs/settings_store.hpp"
#include "trainer/preshow_check.hpp"
#include "trainer/trainer_session.hpp"
#include "trainer/training_history.hpp"
#include "trick/memorised_deck.hpp"

namespace velkor {

class TrainerRun;

/// What the trainer needs of the performance: start one entry, and be told what was read.
class TrainerPerformance {
  public:
    struct Entry {
        std::optional<std::string> card;
        double x = 0, y = 0, turn = 0, sensitivity = 0;
        /// The performer took the way out (two fingers held): nothing was entered.
        bool left = false;
    };
    using Done = std::function<void(const Entry&)>;
    virtual ~TrainerPerformance() = default;
    /// Opens the dark performance screen for one entry; `done` runs once, at the reveal, after
    /// the screen is handed back.
    virtual void begin(Done done) = 0;
    /// Gives up an entry in progress (the screen is handed back, `done` never runs).
    virtual void cancel() = 0;
    /// Whether the performance view has been armed (it then watches the proximity sensor itself).
    virtual bool performanceArmed() const = 0;
};

class PreShowViewController : public platform::ViewControllerBase {
  public:
    enum class Panel { None, Check, Trainer };

    PreShowViewController(platform::Environment& env, SettingsStore& settings, platform::Size pageSize,
                          TrainerPerformance& performance, std::uint64_t seed);
    ~PreShowViewController() override;

    void viewDidLoad() override;
    /// The page is now `size` (the main screen's container, after a change of window): both
    /// panels laid out again for it, each where the state puts it (in the band while it shows,
    /// out of sight otherwise, at once), the shown one refreshed from its readings; the panel
    /// shown, the measurements and the trainer's session go on as they were.
    void viewWillTransitionToSize(platform::Size size) override;

    void openCheck();
    void closeCheck();
    void openTrainer();
    void closeTrainer();
    void go();
    /// The app's close: the trainer back to the check, the check back to Settings. False when
    /// neither is open (the close is the page's own).
    bool closeTop();
    /// RESET HISTORY: the first tap asks for a second one, which clears within this many seconds.
    static constexpr double kResetConfirm = 3.0;
    void resetTapped();

    Panel panel() const { return panel_; }
    const PreShowCheck& check() const { return check_; }
    PreShowCheck& check() { return check_; }
    const TrainerSession& session() const { return session_; }
    const TrainingHistory& history() const { return history_; }
    /// The kept tries as the trainer shows them (read from the store once per opening at most).
    const std::vector<TrainingTry>& tries() const;
    /// How many times the tries have been read from the store.
    int historyReads() const { return historyReads_; }
    /// Test-only: how many times the memorised deck's stack has been read from the store.
    int stackReads() const { return stackReads_; }
    /// The rows as the screen shows them now.
    std::vector<CheckRow> rows() const;
    const CheckLayout& checkLayout() const { return check_layout_; }
    const TrainerLayout& trainerLayout() const { return trainer_layout_; }
    /// The trainer's lines as velkor-sim prints them.
    std::vector<std::string> trainerReport() const;

  protected:
    std::shared_ptr<platform::View> loadView() override;

  private:
    void refreshCheck();
    /// Reads the tries and fills in the hidden trainer page while the check shows, so that
    /// opening the trainer costs the same however many tries are kept.
    void fillTrainerAhead();
    /// What the trainer asks for: the card, or in the memorised-deck mode its position.
    std::string askText() const;
    /// The memorised deck's stack the trainer names cards from: read at its first use after the
    /// check opens, then kept while the check and the trainer show, where nothing changes it (the
    /// stack is edited from SHOW OPTIONS, beside the check, never over it).
    const MemorisedDeck::Stack& stack() const;
    void refreshTrainer();
    void disarmReset();
    void slide(platform::View& panel, bool in);
    void entered(const TrainerPerformance::Entry& entry);
    void hideAll();

    platform::Environment& env_;
    SettingsStore& settings_;
    platform::Size pageSize_;
    TrainerPerformance& performance_;
    PreShowCheck check_;
    TrainingHistory history_;
    mutable std::vector<TrainingTry> tries_;
    mutable bool triesLoaded_ = false;
    /// The history's stamp when the tries were last read (or kept in step).
    mutable std::optional<TrainingHistory::Stamp> stamp_;
    /// The figures of the tries read, counted again only when they change.
    mutable std::optional<TrainingStats> stats_;
    const TrainingStats& stats() const;
    /// The plotted dots, made once and moved (the grid's and the dial's, kPlotted each).
    std::vector<platform::View*> gridDots_, dialDots_;
    /// The sizes of the grid and the dial the dots were placed for; none once the tries change.
    mutable std::optional<std::pair<double, double>> plottedFor_;
    mutable int historyReads_ = 0;
    mutable std::optional<MemorisedDeck::Stack> stack_;
    mutable int stackReads_ = 0;
    /// While a first tap on RESET HISTORY waits for the second: the tap's count (a later one's
    /// timeout must not disarm a newer tap).
    bool resetArmed_ = false;
    unsigned resetSerial_ = 0;
    TrainerSession session_;
    CheckLayout check_layout_;
    TrainerLayout trainer_layout_;
    std::shared_ptr<platform::View> root_;
    std::shared_ptr<platform::Timer> refresh_;
    Panel panel_ = Panel::None;
    bool entering_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
