/*
 * Runs two stacked panels, a readiness check and a card-entry trainer, as one state machine over
 * panel_. Notifications and buttons move panel_ between None, Check and Trainer, and the trainer
 * is reached through the check. While the check is on top a repeating timer redraws its rows;
 * opening the trainer stops that timer and the measurements. An entry goes from go() through the
 * performance to entered(), which hands it to the session and brings the cached tries, stamp,
 * statistics and plot up to date before a redraw. Most drawing goes through refreshCheck() and
 * refreshTrainer(), which do nothing until the view is loaded.
 */
#include "trainer/preshow_view_controller.hpp"

#include <algorithm>
#include <cstdio>

#include "layout/layout_metrics.hpp"
#include "platform/button.hpp"
#include "platform/pan_gesture_recognizer.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_keys.hpp"
#include "prefs/show_options.hpp"
#include "screens/panel_slide.hpp"
#include "strings/card_words.hpp"
#include "strings/string_table.hpp"
#include "trainer/entry_advice.hpp"
#include "trick/card_selection.hpp"
#include "trick/memorised_deck.hpp"
#include "trick/reading_geometry.hpp"
#include "trick/tilt_compass_source.hpp"

namespace velkor {
namespace {

using platform::Color;

constexpr Color kGreen = Color::rgb255(52, 199, 89);
constexpr Color kAmber = Color::rgb255(255, 159, 10);
constexpr Color kRed = Color::rgb255(255, 59, 48);
constexpr double kRefreshInterval = 0.5;
// Upper limit on the dots shown in the tilt plot, and likewise on the turn dial.
constexpr std::size_t kPlotted = 20;

// The order matters: refreshCheck() pairs these rows with the check's results by index, not by
// key. The titles here are the first ones shown, and refreshCheck() overwrites them with the
// titles the check returns.
std::vector<std::pair<std::string, std::string>> rowTitles() {
    const auto t = [](TextKey key) { return std::string(text(key)); };
    return {
        {"motion", t(TextKey::RowMotion)},
        {"accelerometer", t(TextKey::RowAccelerometer)},
        {"calibration", t(TextKey::RowCalibration)},
        {"compass", t(TextKey::RowCompass)},
        {"trigger", t(TextKey::RowTrigger)},
        {"wakelock", t(TextKey::RowWakeLock)},
        {"installed", t(TextKey::RowInstalled)},
        {"offline", t(TextKey::RowOffline)},
        {"persist", t(TextKey::RowPersist)},
        {"storage", t(TextKey::RowStorage)},
        {"vibration", t(TextKey::RowVibration)},
        {"authenticator", t(TextKey::RowAuthenticatorIos)},  // retitled per machine
    };
}

Color colourOf(check::Verdict v) {
    switch (v) {
        case check::Verdict::Green:
            return kGreen;
        case check::Verdict::Amber:
            return kAmber;
        case check::Verdict::Red:
            return kRed;
    }
    // Reached only by a value outside the three enumerators; it shows as the worst colour rather
    // than as a pass.
    return kRed;
}

// The format must consume exactly one double. Text beyond 63 characters is cut off by snprintf,
// not written past the buffer.
std::string fmt(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// An index out of range is pulled to the nearest end: -1 names card 0 and 60 names card 51.
const std::string& nameOf(int card) {
    return cards::allCardNames()[static_cast<std::size_t>(std::clamp(card, 0, 51))];
}

}  // namespace

// Members are built in the order the class declares them, so history_ must stay declared ahead of
// session_, which is constructed from it. The log callback holds env by reference, so the
// environment has to outlive this controller.
PreShowViewController::PreShowViewController(platform::Environment& env, SettingsStore& settings,
                                             platform::Size pageSize, TrainerPerformance& performance,
                                             std::uint64_t seed)
    : env_(env),
      settings_(settings),
      pageSize_(pageSize),
      performance_(performance),
      check_(env, settings),
      history_(env.store, [&env](const std::string& line) { env.log.write(line); }),
      session_(history_, seed) {}

PreShowViewController::~PreShowViewController() {
    // refresh_ is null until the check has been opened once.
    if (refresh_) refresh_->invalidate();
}

// Both layouts are built for the same band, so the trainer exactly covers the check when it slides
// in. The check's root serves as the controller's view.
std::shared_ptr<platform::View> PreShowViewController::loadView() {
    const platform::Rect band = layout_metrics::subMenuContentBand(pageSize_);
    check_layout_ = CheckLayout::build(pageSize_, band, rowTitles());
    trainer_layout_ = TrainerLayout::build(pageSize_, band);
    root_ = check_layout_.root;
    // The trainer's panel joins the check's root, above it.
    root_->addSubview(trainer_layout_.viewTrainer->shared_from_this());
    // Closed, the panels' root takes no touches: the Settings page under it gets them all.
    root_->setUserInteractionEnabled(false);
    return root_;
}

void PreShowViewController::viewDidLoad() {
    platform::ViewControllerBase::viewDidLoad();
    // Wires one button to one action. The actions capture this, so the registrations are tied to
    // lifetime_, as are the observers below.
    const auto onTap = [this](platform::Button* button, const auto& action) {
        button->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                          [action](platform::Control&) { action(); });
    };
    onTap(check_layout_.btnTrain, [this] { openTrainer(); });
    onTap(check_layout_.btnAllowMotion, [this] {
        check_.requestMotionAccess();
        refreshCheck();
    });
    onTap(trainer_layout_.btnTrainerGo, [this] { go(); });
    onTap(trainer_layout_.btnTrainerNew, [this] {
        session_.drawRandomCard();
        refreshTrainer();
    });
    onTap(trainer_layout_.btnTrainerReset, [this] { resetTapped(); });
    for (int i = 0; i < 4; ++i) {
        // i is captured by value; by reference, the handlers would share a loop variable that is
        // gone by the time of a tap.
        onTap(trainer_layout_.btnTrainerSuit[static_cast<std::size_t>(i)], [this, i] {
            session_.pickSuit(i);
            refreshTrainer();
        });
    }
    // A tap on a cell of the trainer's grid picks that value.
    for (int i = 0; i < 13; ++i) {
        auto tap = std::make_shared<platform::TapGestureRecognizer>();
        tap->addTarget(lifetime_, [this, i](platform::GestureRecognizer&) {
            session_.pickValue(i);
            refreshTrainer();
        });
        trainer_layout_.grid.cells[static_cast<std::size_t>(i)]->addGestureRecognizer(tap);
    }

    auto pan = std::make_shared<platform::PanGestureRecognizer>();
    // The redraw follows the finger at once instead of waiting up to half a second for the timer.
    pan->addTarget(lifetime_, [this](platform::GestureRecognizer&) {
        check_.fingerMoved();
        refreshCheck();
    });
    check_layout_.viewCheckTriggerBox->addGestureRecognizer(pan);

    env_.notifications.addObserver(lifetime_, notifications::kPreShowCheck, nullptr,
                                   [this](const platform::Notification&) { openCheck(); });
    // A performance opened while a panel is up (a home-screen quick action) closes the panels;
    // the trainer's own entries post "lock" too and keep them.
    env_.notifications.addObserver(lifetime_, notifications::kLock, nullptr,
                                   [this](const platform::Notification&) {
                                       if (!entering_) hideAll();
                                   });
    env_.notifications.addObserver(lifetime_, notifications::kHideElements, nullptr,
                                   [this](const platform::Notification&) { hideAll(); });
    env_.notifications.addObserver(lifetime_, platform::kReadinessDidChangeNotification, &env_.readiness,
                                   [this](const platform::Notification&) {
                                       // With the trainer on top the check is stopped, and
                                       // closeTrainer() redraws the rows anyway on the way back.
                                       if (panel_ == Panel::Check) refreshCheck();
                                   });
}

void PreShowViewController::viewWillTransitionToSize(platform::Size size) {
    // Stored even before the view exists, so that loadView() builds both panels for the latest
    // size.
    pageSize_ = size;
    if (!isViewLoaded()) return;
    root_->setFrame({{0, 0}, size});
    const platform::Rect band = layout_metrics::subMenuContentBand(size);
    // The check stays in place while the trainer covers it, because closing the trainer slides
    // just the trainer away. So Trainer puts both panels in, Check puts one in, and None puts both
    // out.
    CheckLayout::layout(band, check_layout_, panel_ == Panel::None ? PanelPlace::Out : PanelPlace::In);
    TrainerLayout::layout(band, trainer_layout_, panel_ == Panel::Trainer ? PanelPlace::In : PanelPlace::Out);
    // The tilt dot and the plotted tries follow the grid's new size.
    if (panel_ == Panel::Check) {
        refreshCheck();
        fillTrainerAhead();
    }
    if (panel_ == Panel::Trainer) refreshTrainer();
}

void PreShowViewController::fillTrainerAhead() {
    // Clearing the flag does not force a read of the history. It makes tries() compare stamps
    // again, and the stored tries are loaded only if the stamp differs.
    triesLoaded_ = false;
    refreshTrainer();
    triesLoaded_ = false;  // each opening of the trainer still checks the history's stamp
}

void PreShowViewController::slide(platform::View& panel, bool in) {
    const platform::Rect band = layout_metrics::subMenuContentBand(pageSize_);
    slidePanel(
        panel,
        [&](bool shown) {
            // Shown, the panel fills the band. Out, it sits one band width to the right: a band at
            // x 0 that is 390 wide puts it at x 390.
            panel.setFrame(
                {band.origin.x + (shown ? 0 : band.width()), band.origin.y, band.width(), band.height()});
        },
        in, lifetime_);
}

void PreShowViewController::openCheck() {
    // A second request while either panel is up is ignored, so it cannot restart the measurements
    // or the slide.
    if (panel_ != Panel::None) return;
    panel_ = Panel::Check;
    // The stack may have been edited since the check last showed: read again at its next use.
    stack_.reset();
    root_->setUserInteractionEnabled(true);
    // Once the performance is armed it watches the proximity sensor itself, so the check is told
    // to leave the sensor alone.
    check_.start(env_.runLoop.now(), performance_.performanceArmed() ? PreShowCheck::Proximity::LeaveOff
                                                                     : PreShowCheck::Proximity::Monitor);
    slide(*check_layout_.viewCheck, true);
    refreshCheck();
    // Drops a timer from an earlier opening first, so that two of them do not redraw side by side.
    if (refresh_) refresh_->invalidate();
    refresh_ = env_.runLoop.scheduledTimer(kRefreshInterval, platform::TimerRepeat::Repeating, lifetime_,
                                           [this] { refreshCheck(); });
    // The trainer opens from the check: its tries are read and its hidden page filled in here, once
    // the check's slide is over and nothing moves, so that TRAIN's touch only reads the history's
    // stamp and moves nothing new, however many tries the history keeps.
    env_.runLoop.dispatchAfter(
        kPanelSlide,
        [this] {
            // Within the delay the check may have been closed or TRAIN tapped. In the second case
            // openTrainer() has already filled the page, and clearing triesLoaded_ again would be
            // wasted work.
            if (panel_ == Panel::Check) fillTrainerAhead();
        },
        lifetime_);
}

void PreShowViewController::closeCheck() {
    // Does nothing while the trainer is on top; closeTop() takes that panel away first.
    if (panel_ != Panel::Check) return;
    panel_ = Panel::None;
    check_.stop();
    if (refresh_) refresh_->invalidate();
    // Touches go back to the page below at once, without waiting for the slide to finish.
    root_->setUserInteractionEnabled(false);
    slide(*check_layout_.viewCheck, false);
}

// Takes away one level per call: from the trainer, the first call returns to the check, the second
// closes the check, and a third returns false so the caller can close its own page.
bool PreShowViewController::closeTop() {
    switch (panel_) {
        case Panel::Trainer:
            closeTrainer();
            return true;
        case Panel::Check:
            closeCheck();
            return true;
        case Panel::None:
            break;
    }
    return false;
}

void PreShowViewController::openTrainer() {
    if (panel_ != Panel::Check) return;
    panel_ = Panel::Trainer;
    // Read afresh for this opening, and only once: entries and the reset keep it in step.
    triesLoaded_ = false;
    // hideAll() leaves an armed reset armed, so a quick reopening could otherwise start with the
    // button already asking for its second tap.
    disarmReset();
    // The trainer reads the sensors through the performance; the check's own listening pauses.
    check_.stop();
    if (refresh_) refresh_->invalidate();
    slide(*trainer_layout_.viewTrainer, true);
    refreshTrainer();
}

void PreShowViewController::closeTrainer() {
    if (panel_ != Panel::Trainer) return;
    if (entering_) {
        // entered() tests this flag first, so an entry given up here cannot be recorded as a try.
        entering_ = false;
        performance_.cancel();
    }
    disarmReset();
    slide(*trainer_layout_.viewTrainer, false);
    // Back to the check, which measures afresh.
    panel_ = Panel::Check;
    // openTrainer() stopped the check, so it has to be started again. The proximity choice is made
    // anew because the performance may have been armed by an entry in the meantime.
    check_.start(env_.runLoop.now(), performance_.performanceArmed() ? PreShowCheck::Proximity::LeaveOff
                                                                     : PreShowCheck::Proximity::Monitor);
    refreshCheck();
    if (refresh_) refresh_->invalidate();
    refresh_ = env_.runLoop.scheduledTimer(kRefreshInterval, platform::TimerRepeat::Repeating, lifetime_,
                                           [this] { refreshCheck(); });
}

// Closes from either panel straight to None, without stepping back through the check as closeTop()
// does.
void PreShowViewController::hideAll() {
    if (panel_ == Panel::None) return;
    if (entering_) {
        entering_ = false;
        performance_.cancel();
    }
    panel_ = Panel::None;
    // Coming from the trainer, the check was already stopped by openTrainer(), so stop() has to
    // accept a second call.
    check_.stop();
    if (refresh_) refresh_->invalidate();
    root_->setUserInteractionEnabled(false);
    // Inside the menu's closing animation: the panels fade with the page under them.
    for (platform::View* p : {check_layout_.viewCheck, trainer_layout_.viewTrainer}) {
        if (!p->isHidden()) p->setAlpha(0);
    }
    // The panels are taken out of view one second later, leaving time for the fade. If a panel has
    // been opened again by then, the callback must leave it visible.
    env_.runLoop.dispatchAfter(
        1.0,
        [this] {
            if (panel_ != Panel::None) return;
            for (platform::View* p : {check_layout_.viewCheck, trainer_layout_.viewTrainer})
                p->setHidden(true);
        },
        lifetime_);
}

void PreShowViewController::go() {
    // One entry at a time: a second tap on GO during an entry is ignored.
    if (panel_ != Panel::Trainer || entering_) return;
    // Set before begin(), so that a lock notification posted during that call is recognised as the
    // trainer's own and does not close the panels.
    entering_ = true;
    performance_.begin([this](const TrainerPerformance::Entry& e) { entered(e); });
}

void PreShowViewController::entered(const TrainerPerformance::Entry& e) {
    if (!entering_) return;
    entering_ = false;
    // Leaving without an entry records nothing: the session, the history and the check's trigger
    // state stay as they were.
    if (e.left) {
        refreshTrainer();
        return;
    }
    // read stays empty both when no card came back and when its name is not a known card. Such a
    // try is still entered, as one where nothing was read.
    std::optional<int> read;
    if (e.card) read = cards::cardIndex(*e.card);
    const TrainingTry& t = session_.enter(read, e.x, e.y, e.turn, e.sensitivity);
    // Mirrors the new try in the cached list instead of reading the history again. If the list is
    // not loaded there is nothing to mirror, and the next tries() call compares stamps.
    if (triesLoaded_) {
        tries_.push_back(t);
        // New tries go on at the back, so the front one is the oldest and is dropped once the list
        // exceeds the history's capacity.
        if (tries_.size() > static_cast<std::size_t>(TrainingHistory::kCapacity))
            tries_.erase(tries_.begin());
        // Taken after enter(), so that the next comparison in tries() matches the list just
        // brought up to date.
        stamp_ = history_.stamp();
        // Both caches depend on the tries: without these two resets refreshTrainer() would keep
        // the old bars and would not plot the new dot.
        stats_.reset();
        plottedFor_.reset();
    }
    check_.noteTriggerTried();
    refreshTrainer();
}

// Fills the cache on demand, which is why the members it touches are mutable. The returned
// reference is to that cache, so its contents change with the next entry, reset or reload.
const std::vector<TrainingTry>& PreShowViewController::tries() const {
    if (!triesLoaded_) {
        // Another tab, a reset elsewhere or a damaged slot changes the stamp: only then read.
        TrainingHistory::Stamp now = history_.stamp();
        // The first call has no stamp and therefore reads. Later, an equal stamp keeps the tries,
        // the statistics and the dot positions. The stamp is taken before load(), so a change
        // arriving between the two shows up as a difference next time.
        if (!stamp_ || *stamp_ != now) {
            tries_ = history_.load();
            stats_.reset();
            plottedFor_.reset();
            ++historyReads_;
        }
        stamp_ = std::move(now);
        triesLoaded_ = true;
    }
    return tries_;
}

const TrainingStats& PreShowViewController::stats() const {
    // Figures already counted are returned without looking at the stamp. refreshTrainer()
    // therefore calls tries() first, which discards them if the history has changed.
    if (!stats_) stats_ = statsOf(tries());
    return *stats_;
}

void PreShowViewController::resetTapped() {
    // Nothing to clear; damaged tries that no longer read still count (the reset removes them).
    if (tries().empty() && history_.stamp().count == 0) return;
    if (!resetArmed_) {
        // One tap never clears: it asks for a second.
        resetArmed_ = true;
        const unsigned serial = ++resetSerial_;
        env_.runLoop.dispatchAfter(
            kResetConfirm,
            [this, serial] {
                // Each arming and each disarming raises the serial. A first tap arms with 1, the
                // second tap disarms with 2, and a later tap arms with 3; the first tap's timeout
                // still holds 1 and leaves the new request alone.
                if (serial != resetSerial_ || !resetArmed_) return;
                disarmReset();
            },
            lifetime_);
        refreshTrainer();
        return;
    }
    disarmReset();
    history_.reset();
    tries_.clear();
    stats_.reset();
    plottedFor_.reset();
    // The list is known to be empty now, so it is marked as loaded under the new stamp and no read
    // is needed.
    triesLoaded_ = true;
    stamp_ = history_.stamp();
    refreshTrainer();
}

// Raising the serial retires the timeout still waiting from the first tap. The refresh puts the
// button's normal title and colour back.
void PreShowViewController::disarmReset() {
    if (!resetArmed_) return;
    resetArmed_ = false;
    ++resetSerial_;
    if (isViewLoaded()) refreshTrainer();
}

std::vector<CheckRow> PreShowViewController::rows() const {
    return check_.rows(env_.runLoop.now());
}

void PreShowViewController::refreshCheck() {
    if (!isViewLoaded()) return;
    const std::vector<CheckRow> rows = this->rows();
    check_layout_.lblCheckSummary->setText(PreShowCheck::summary(rows));
    check::Verdict worst = check::Verdict::Green;
    // The loop stops at the shorter of the two lists, so a result without a row on screen is
    // skipped and does not count towards the summary's colour.
    for (std::size_t i = 0; i < rows.size() && i < check_layout_.rows.size(); ++i) {
        const CheckRowOutlets& out = check_layout_.rows[i];
        const check::Judgement& j = rows[i].judgement;
        worst = check::worse(worst, j.verdict);
        out.dot->setBackgroundColor(colourOf(j.verdict));
        out.title->setText(std::string(rows[i].title));
        out.detail->setText(j.detail);
        out.fix->setText(j.fix);
    }
    check_layout_.lblCheckSummary->setTextColor(worst == check::Verdict::Green ? kGreen : colourOf(worst));
    // Comes after the loop so that the rows are laid out with their new texts.
    check_layout_.relayoutRows();
    // The box names the one trigger this phone has: a phone without the sensor cannot cover it.
    check_layout_.lblCheckTriggerBox->setText(std::string(
        text(env_.device.hasProximitySensor() ? TextKey::TriggerBoxSensor : TextKey::TriggerBoxFinger)));

    // The grid's current width is the scale for gridPoint(), so the dot fits whatever size the
    // layout last gave the grid.
    const double side = check_layout_.grid.grid->bounds().size.width;
    if (const auto a = check_.lastAcceleration()) {
        check_layout_.viewCheckTiltDot->setHidden(false);
        check_layout_.viewCheckTiltDot->setCenter(gridPoint(a->x, a->y, side));
        const auto cell = cards::cellOf(a->x, a->y);
        // A tilt that falls in no cell and a cell without advice both leave this empty, and the
        // label then shows a question mark.
        const auto where = cell ? advice::tiltAdvice(a->x, a->y, *cell) : std::nullopt;
        check_layout_.lblCheckTilt->setText(
            StringTable::current().format(TextKey::TiltAt, {{"where", where.value_or("?")}}));
    } else {
        check_layout_.viewCheckTiltDot->setHidden(true);
        check_layout_.lblCheckTilt->setText(std::string(text(TextKey::TiltNone)));
    }
    const auto motion = env_.readiness.facts().motion;
    // The button is live only while access has not been asked for or was denied; in other states
    // it is disabled.
    check_layout_.btnAllowMotion->setEnabled(motion == platform::MotionAccess::NotAsked ||
                                             motion == platform::MotionAccess::Denied);
}

namespace {

// Whole-number percentage, with halves rounded up by adding asked / 2 before dividing: 2 of 3
// gives (200 + 1) / 3 = 67, and 1 of 8 gives (100 + 4) / 8 = 13. With nothing asked it returns a
// dash instead of dividing by zero.
std::string percentOf(int right, int asked) {
    if (asked <= 0) return "\u2014";
    return std::to_string((right * 100 + asked / 2) / asked);
}

/// What the trainer says of one try's tilt and turn.
struct TryAdvice {
    std::string value, suit;
};
// A card index holds the value in index / 4 and the suit in index % 4: card 30 is value 7 and suit
// 2. The tilt is judged against the value and the turn against the suit.
TryAdvice adviceOf(const TrainingTry& t, cards::SuitBands bands) {
    return {advice::tiltAdvice(t.x, t.y, t.asked / 4).value_or(std::string(text(TextKey::TrainerNoTilt))),
            advice::turnAdvice(t.turn, t.sensitivity, t.asked % 4, bands)
                .value_or(std::string(text(TextKey::TrainerNoTurn)))};
}

}  // namespace

const MemorisedDeck::Stack& PreShowViewController::stack() const {
    // Loaded at first use and kept until openCheck() clears it, so the repeated refreshes do not
    // go back to the settings.
    if (!stack_) {
        stack_ = MemorisedDeck::load(settings_).first;
        ++stackReads_;
    }
    return *stack_;
}

std::string PreShowViewController::askText() const {
    const StringTable& texts = StringTable::current();
    const std::string asked = nameOf(session_.asked());
    // The option is looked up on each call, so the next refresh follows a change of mode.
    if (!ShowOptions(settings_).isOn(ShowOption::MemorisedDeck)) {
        return texts.format(entering_ ? TextKey::TrainerAskEntering : TextKey::TrainerAsk,
                            {{"card", words::card(std::clamp(session_.asked(), 0, 51))}});
    }
    // In the memorised-deck mode the performer enters a position: the trainer names it, and the
    // card of the performer's stack that a show would reveal for it.
    const auto position = MemorisedDeck::positionOf(asked);
    const std::string shown = MemorisedDeck::revealedFor(asked, stack());
    // A card without a position is shown as a question mark, and a revealed name that is not a
    // known card is passed on as index -1.
    return texts.format(entering_ ? TextKey::TrainerAskPositionEntering : TextKey::TrainerAskPosition,
                        {{"position", position ? std::to_string(*position) : std::string("?")},
                         {"card", words::card(cards::cardIndex(shown).value_or(-1))}});
}

// Also runs while the trainer is out of sight, from fillTrainerAhead(), so it must not depend on
// panel_ being Trainer.
void PreShowViewController::refreshTrainer() {
    if (!isViewLoaded()) return;
    TrainerLayout& l = trainer_layout_;
    const StringTable& texts = StringTable::current();
    // This score counts the session's tries; the kept history has its own totals in the text
    // further down.
    l.lblTrainerScore->setText(
        session_.tries() == 0
            ? std::string(text(TextKey::TrainerTitle))
            : texts.format(TextKey::TrainerScore, {{"right", std::to_string(session_.right())},
                                                   {"tries", std::to_string(session_.tries())}}));
    l.lblTrainerAsk->setText(askText());
    TrainerLayout::markAsked(l, session_.asked());
    // The dial is drawn for the sensitivity set now, whereas the advice on the last try uses the
    // sensitivity stored with that try.
    const double sensitivity = static_cast<double>(settings_.floatForKey(keys::kCardValueSensitivity));
    TrainerLayout::layoutDial(l, sensitivity, session_.asked() % 4, suitBandsInUse(settings_));
    if (const auto& last = session_.last()) {
        const std::string read = last->read ? words::card(std::clamp(*last->read, 0, 51))
                                            : std::string(text(TextKey::TrainerReadNothing));
        l.lblTrainerResult->setText(
            texts.format(last->right() ? TextKey::TrainerReadRight : TextKey::TrainerReadWrong,
                         {{"read", read}, {"asked", words::card(std::clamp(last->asked, 0, 51))}}));
        l.lblTrainerResult->setTextColor(last->right() ? kGreen : kRed);
        const TryAdvice a = adviceOf(*last, suitBandsInUse(settings_));
        l.lblTrainerMargin->setText(
            texts.format(TextKey::TrainerMargins, {{"value", a.value}, {"suit", a.suit}}));
    } else {
        l.lblTrainerResult->setText(std::string(text(TextKey::TrainerFirstTry)));
        l.lblTrainerResult->setTextColor(Color::white());
        l.lblTrainerMargin->setText(std::string(text(TextKey::TrainerPick)));
    }

    // Has to come before the plot and the bars: when the stamp has changed, this call clears
    // plottedFor_ and stats_, and both are then rebuilt below.
    const std::vector<TrainingTry>& tries = this->tries();
    // The newest readings plotted: the tilt on the grid (green where the value was right), the
    // turn on the dial (green where the suit was), the last one larger. The dots are made once
    // and moved; the ones not needed hide.
    const double side = l.viewTrainerPlot->bounds().size.width;
    const double dialRadius = l.dialRadius();
    // Index of the oldest try plotted: with 27 kept it is 7, so tries 7 to 26 are shown; with 20
    // or fewer it is 0.
    const std::size_t from = tries.size() > kPlotted ? tries.size() - kPlotted : 0;
    const auto dotAt = [](std::vector<platform::View*>& pool, std::size_t k, platform::View& into,
                          const char* id) {
        // Grows the pool just far enough to hold entry k. The pool keeps plain pointers, and the
        // parent view holds the dots, so a dot must not be removed from its parent while its
        // pointer is in the pool.
        while (pool.size() <= k) {
            auto dot = std::make_shared<platform::View>();
            dot->setUserInteractionEnabled(false);
            dot->setAccessibilityIdentifier(id);
            pool.push_back(dot.get());
            into.addSubview(dot);
        }
        return pool[k];
    };
    const auto place = [](platform::View& dot, platform::Point at, double r, bool right) {
        dot.setHidden(false);
        dot.setBounds({0, 0, 2 * r, 2 * r});
        dot.setCornerRadius(r);
        dot.setBackgroundColor(right ? kGreen : kRed);
        dot.setCenter(at);
    };
    // Placed again only for new tries or a new size: an opening with the same history moves none.
    const std::pair<double, double> sizes{side, dialRadius};
    // An empty plottedFor_ differs from any pair of sizes, so clearing it is enough to have the
    // dots placed again.
    if (plottedFor_ != sizes) {
        plottedFor_ = sizes;
        std::size_t shown = 0;
        for (std::size_t i = from; i < tries.size(); ++i, ++shown) {
            // Value and suit are coloured separately. With card 30 asked and 29 read, 29 / 4 and
            // 30 / 4 are both 7, so the grid dot is green, but 29 % 4 is 1 against 2, so the dial
            // dot is red. When nothing was read both are red.
            const TrainingTry& t = tries[i];
            const double r = i + 1 == tries.size() ? 5 : 3.5;
            place(*dotAt(gridDots_, shown, *l.viewTrainerPlot, "viewTrainerPoint"), gridPoint(t.x, t.y, side),
                  r, t.read && *t.read / 4 == t.asked / 4);
            place(*dotAt(dialDots_, shown, *l.viewTrainerDialPlot, "viewTrainerTurn"),
                  l.dialPoint(t.turn, dialRadius * 0.84), r, t.read && *t.read % 4 == t.asked % 4);
        }
        // Hides dots left over from a longer list. After a reset shown is 0, so the whole of both
        // pools disappears.
        for (std::vector<platform::View*>* pool : {&gridDots_, &dialDots_}) {
            for (std::size_t k = shown; k < pool->size(); ++k) (*pool)[k]->setHidden(true);
        }
    }

    const TrainingStats& s = stats();
    const auto setBar = [&](std::size_t i, platform::View* bar, int right, int asked) {
        // A bar's height is its share of right answers, and it is moved down by the remainder so
        // that it stands on the baseline: 3 right of 4 fills the lower three quarters. Nothing
        // asked gives a height of zero.
        const double h = asked > 0 ? l.barHeight * right / asked : 0;
        bar->setFrame({0, l.barHeight - h, bar->bounds().size.width, h});
        l.barFigures[i]->setText(percentOf(right, asked));
    };
    for (std::size_t i = 0; i < 13; ++i)
        setBar(i, l.viewTrainerValueBar[i], s.valueRight[i], s.valueAsked[i]);
    // The figures share one list: places 0 to 12 belong to the values and 13 to 16 to the suits.
    for (std::size_t i = 0; i < 4; ++i)
        setBar(13 + i, l.viewTrainerSuitBar[i], s.suitRight[i], s.suitAsked[i]);
    std::string confused =
        s.tries == 0 ? std::string(text(TextKey::TrainerNoTries))
                     : texts.format(TextKey::TrainerTriesKept,
                                    {{"right", std::to_string(s.right)}, {"tries", std::to_string(s.tries)}});
    // The sentences one after the other: each is whole in every language.
    for (std::size_t i = 0; i < s.confusions.size() && i < 3; ++i) {
        const auto& c = s.confusions[i];
        confused += texts.format(i == 0 ? TextKey::TrainerMostConfused : TextKey::TrainerAlsoConfused,
                                 {{"asked", words::card(std::clamp(c.asked, 0, 51))},
                                  {"read", words::card(std::clamp(c.read, 0, 51))},
                                  {"times", std::to_string(c.times)}});
    }
    l.lblTrainerConfused->setText(confused);
    // The armed title tells how many tries the second tap will clear.
    l.btnTrainerReset->setTitle(
        resetArmed_ ? texts.format(TextKey::TrainerResetConfirm, {{"n", std::to_string(tries.size())}})
                    : std::string(text(TextKey::TrainerReset)));
    l.btnTrainerReset->setBackgroundColor(resetArmed_ ? kRed : Color{1, 1, 1, 0.12});
}

// Builds the lines from the session and the statistics, not from the labels. It can be the call
// that first loads the history, through stats().
std::vector<std::string> PreShowViewController::trainerReport() const {
    std::vector<std::string> out;
    out.push_back("score " + std::to_string(session_.right()) + "/" + std::to_string(session_.tries()));
    out.push_back("asked " + nameOf(session_.asked()));
    if (const auto& last = session_.last()) {
        // Border and suit distances that cannot be worked out are printed as 0, and a tilt outside
        // the cells as a question mark.
        const auto border = cards::distanceToCellBorder(last->x, last->y);
        const auto suit =
            cards::distanceToSuitBoundary(last->turn, last->sensitivity, suitBandsInUse(settings_));
        const auto cell = cards::cellOf(last->x, last->y);
        const TryAdvice a = adviceOf(*last, suitBandsInUse(settings_));
        out.push_back("last asked=" + nameOf(last->asked) + " read=" +
                      (last->read ? nameOf(*last->read) : "none") + (last->right() ? " right" : " wrong") +
                      " cell=" + std::string(cell ? cards::valueTitle(*cell) : "?") +
                      fmt(" border=%g", border.value_or(0)) + fmt(" turn=%g", last->turn) +
                      fmt(" suit-boundary=%g", suit ? suit->degrees : 0) + " value=\"" + a.value +
                      "\" suit=\"" + a.suit + "\"");
    }
    const TrainingStats& s = stats();
    out.push_back("history " + std::to_string(s.right) + "/" + std::to_string(s.tries));
    // Values that have not been asked still get a line, reading 0/0 and a dash, so the report
    // keeps the same number of value lines.
    for (int i = 0; i < 13; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out.push_back("value " + std::string(cards::valueTitle(i)) + " " + std::to_string(s.valueRight[k]) +
                      "/" + std::to_string(s.valueAsked[k]) + " " +
                      percentOf(s.valueRight[k], s.valueAsked[k]));
    }
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out.push_back("suit " + std::string(cards::suitTitle(i)) + " " + std::to_string(s.suitRight[k]) +
                      "/" + std::to_string(s.suitAsked[k]) + " " + percentOf(s.suitRight[k], s.suitAsked[k]));
    }
    // Lists the confusions in full, where the screen stops after three.
    for (const auto& c : s.confusions) {
        out.push_back("confused " + nameOf(c.asked) + "->" + nameOf(c.read) + " " + std::to_string(c.times));
    }
    if (resetArmed_) out.push_back("reset asks to confirm");
    return out;
}

}  // namespace velkor
