#include "trainer/preshow_view_controller.hpp"

#include <algorithm>
#include <cstdio>

#include "layout/layout_metrics.hpp"
#include "platform/button.hpp"
#include "platform/pan_gesture_recognizer.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "prefs/notification_names.hpp"
#include "trick/card_selection.hpp"
#include "trick/reading_geometry.hpp"
#include "trick/tilt_compass_source.hpp"

namespace velkor {
namespace {

using platform::Color;

constexpr Color kGreen = Color::rgb255(52, 199, 89);
constexpr Color kAmber = Color::rgb255(255, 159, 10);
constexpr Color kRed = Color::rgb255(255, 59, 48);
constexpr double kSlide = 0.35;
constexpr double kRefreshInterval = 0.5;
constexpr std::size_t kPlotted = 20;

const std::vector<std::pair<std::string, std::string>>& rowTitles() {
    static const std::vector<std::pair<std::string, std::string>> titles = {
        {"motion", "Motion access"},   {"accelerometer", "Accelerometer"},
        {"calibration", "Flat phone"}, {"compass", "Compass"},
        {"trigger", "Trigger"},        {"wakelock", "Screen stays on"},
        {"installed", "Installed"},    {"offline", "Works offline"},
        {"persist", "Storage kept"},   {"storage", "Settings storage"},
        {"vibration", "Vibration"},    {"authenticator", "Face ID / Touch ID"},
    };
    return titles;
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
    return kRed;
}

std::string fmt(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

const std::string& nameOf(int card) {
    return cards::allCardNames()[static_cast<std::size_t>(std::clamp(card, 0, 51))];
}

}  // namespace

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
    if (refresh_) refresh_->invalidate();
}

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
    const auto onTap = [this](platform::Button* button, const auto& action) {
        button->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                          [action](platform::Control&) { action(); });
    };
    onTap(check_layout_.btnCloseCheck, [this] { closeCheck(); });
    onTap(check_layout_.btnTrain, [this] { openTrainer(); });
    onTap(check_layout_.btnAllowMotion, [this] {
        check_.requestMotionAccess();
        refreshCheck();
    });
    onTap(trainer_layout_.btnCloseTrainer, [this] { closeTrainer(); });
    onTap(trainer_layout_.btnTrainerGo, [this] { go(); });
    onTap(trainer_layout_.btnTrainerNew, [this] {
        session_.drawRandomCard();
        refreshTrainer();
    });
    onTap(trainer_layout_.btnTrainerReset, [this] {
        history_.reset();
        refreshTrainer();
    });
    for (int i = 0; i < 4; ++i) {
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
                                       if (panel_ == Panel::Check) refreshCheck();
                                   });
}

void PreShowViewController::viewWillTransitionToSize(platform::Size size) {
    pageSize_ = size;
    if (!isViewLoaded()) return;
    root_->setFrame({{0, 0}, size});
    const platform::Rect band = layout_metrics::subMenuContentBand(size);
    CheckLayout::layout(band, check_layout_, panel_ == Panel::None ? PanelPlace::Out : PanelPlace::In);
    TrainerLayout::layout(band, trainer_layout_, panel_ == Panel::Trainer ? PanelPlace::In : PanelPlace::Out);
    // The tilt dot and the plotted tries follow the grid's new size.
    if (panel_ == Panel::Check) refreshCheck();
    if (panel_ == Panel::Trainer) refreshTrainer();
}

void PreShowViewController::slide(platform::View& panel, bool in) {
    const platform::Rect band = layout_metrics::subMenuContentBand(pageSize_);
    if (in) {
        panel.setAlpha(1);
        panel.setHidden(false);
        panel.setFrame({band.origin.x + band.width(), band.origin.y, band.width(), band.height()});
    }
    const double x = in ? band.origin.x : band.origin.x + band.width();
    platform::View::animate(
        kSlide, 0, platform::AnimationOption::CurveEaseOut,
        [&] {
            panel.setFrame({x, band.origin.y, band.width(), band.height()});
        },
        [alive = lifetime_.ref(), target = panel.weak_from_this(), in](platform::Finished) {
            if (alive.expired() || in) return;
            if (const auto v = target.lock()) v->setHidden(true);
        });
}

void PreShowViewController::openCheck() {
    if (panel_ != Panel::None) return;
    panel_ = Panel::Check;
    root_->setUserInteractionEnabled(true);
    check_.start(env_.runLoop.now(), performance_.performanceArmed() ? PreShowCheck::Proximity::LeaveOff
                                                                     : PreShowCheck::Proximity::Monitor);
    slide(*check_layout_.viewCheck, true);
    refreshCheck();
    if (refresh_) refresh_->invalidate();
    refresh_ = env_.runLoop.scheduledTimer(kRefreshInterval, platform::TimerRepeat::Repeating, lifetime_,
                                           [this] { refreshCheck(); });
}

void PreShowViewController::closeCheck() {
    if (panel_ != Panel::Check) return;
    panel_ = Panel::None;
    check_.stop();
    if (refresh_) refresh_->invalidate();
    root_->setUserInteractionEnabled(false);
    slide(*check_layout_.viewCheck, false);
}

void PreShowViewController::openTrainer() {
    if (panel_ != Panel::Check) return;
    panel_ = Panel::Trainer;
    // The trainer reads the sensors through the performance; the check's own listening pauses.
    check_.stop();
    if (refresh_) refresh_->invalidate();
    slide(*trainer_layout_.viewTrainer, true);
    refreshTrainer();
}

void PreShowViewController::closeTrainer() {
    if (panel_ != Panel::Trainer) return;
    if (entering_) {
        entering_ = false;
        performance_.cancel();
    }
    slide(*trainer_layout_.viewTrainer, false);
    // Back to the check, which measures afresh.
    panel_ = Panel::Check;
    check_.start(env_.runLoop.now(), performance_.performanceArmed() ? PreShowCheck::Proximity::LeaveOff
                                                                     : PreShowCheck::Proximity::Monitor);
    refreshCheck();
    if (refresh_) refresh_->invalidate();
    refresh_ = env_.runLoop.scheduledTimer(kRefreshInterval, platform::TimerRepeat::Repeating, lifetime_,
                                           [this] { refreshCheck(); });
}

void PreShowViewController::hideAll() {
    if (panel_ == Panel::None) return;
    if (entering_) {
        entering_ = false;
        performance_.cancel();
    }
    panel_ = Panel::None;
    check_.stop();
    if (refresh_) refresh_->invalidate();
    root_->setUserInteractionEnabled(false);
    // Inside the menu's closing animation: the panels fade with the page under them.
    for (platform::View* p : {check_layout_.viewCheck, trainer_layout_.viewTrainer}) {
        if (!p->isHidden()) p->setAlpha(0);
    }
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
    if (panel_ != Panel::Trainer || entering_) return;
    entering_ = true;
    performance_.begin([this](const TrainerPerformance::Entry& e) { entered(e); });
}

void PreShowViewController::entered(const TrainerPerformance::Entry& e) {
    if (!entering_) return;
    entering_ = false;
    if (e.left) {
        refreshTrainer();
        return;
    }
    std::optional<int> read;
    if (e.card) read = cards::cardIndex(*e.card);
    session_.enter(read, e.x, e.y, e.turn, e.sensitivity);
    check_.noteTriggerTried();
    refreshTrainer();
}

std::vector<CheckRow> PreShowViewController::rows() const {
    return check_.rows(env_.runLoop.now());
}

void PreShowViewController::refreshCheck() {
    if (!isViewLoaded()) return;
    const std::vector<CheckRow> rows = this->rows();
    check_layout_.lblCheckSummary->setText(PreShowCheck::summary(rows));
    check::Verdict worst = check::Verdict::Green;
    for (std::size_t i = 0; i < rows.size() && i < check_layout_.rows.size(); ++i) {
        const CheckRowOutlets& out = check_layout_.rows[i];
        const check::Judgement& j = rows[i].judgement;
        worst = check::worse(worst, j.verdict);
        out.dot->setBackgroundColor(colourOf(j.verdict));
        out.detail->setText(j.detail);
        out.fix->setText(j.fix);
    }
    check_layout_.lblCheckSummary->setTextColor(worst == check::Verdict::Green ? kGreen : colourOf(worst));
    check_layout_.relayoutRows();
    // The box names the one trigger this phone has: a phone without the sensor cannot cover it.
    check_layout_.lblCheckTriggerBox->setText(env_.device.hasProximitySensor()
                                                  ? "Trigger: cover the sensor once"
                                                  : "Trigger: slide a finger across here once");

    const double side = check_layout_.grid.grid->bounds().size.width;
    if (const auto a = check_.lastAcceleration()) {
        check_layout_.viewCheckTiltDot->setHidden(false);
        check_layout_.viewCheckTiltDot->setCenter(gridPoint(a->x, a->y, side));
        const auto cell = cards::cellOf(a->x, a->y);
        const auto border = cards::distanceToCellBorder(a->x, a->y);
        check_layout_.lblCheckTilt->setText(
            "Tilt: " + std::string(cell ? cards::valueTitle(*cell) : "?") +
            (border ? fmt(", %.2f g from a border", *border) : std::string()));
    } else {
        check_layout_.viewCheckTiltDot->setHidden(true);
        check_layout_.lblCheckTilt->setText("Tilt: no reading yet");
    }
    const auto motion = env_.readiness.facts().motion;
    check_layout_.btnAllowMotion->setEnabled(motion == platform::MotionAccess::NotAsked ||
                                             motion == platform::MotionAccess::Denied);
}

void PreShowViewController::refreshTrainer() {
    if (!isViewLoaded()) return;
    TrainerLayout& l = trainer_layout_;
    l.lblTrainerScore->setText(session_.tries() == 0 ? std::string("Trainer")
                                                     : "Score " + std::to_string(session_.right()) + " of " +
                                                           std::to_string(session_.tries()));
    l.lblTrainerAsk->setText("Enter the " + cards::cardTitle(nameOf(session_.asked())) +
                             (entering_ ? ": trigger, tilt and turn" : ""));
    if (const auto& last = session_.last()) {
        const std::string read = last->read ? cards::cardTitle(nameOf(*last->read)) : std::string("nothing");
        l.lblTrainerResult->setText("Read the " + read + ": " + (last->right() ? "right" : "wrong") +
                                    " (asked the " + cards::cardTitle(nameOf(last->asked)) + ")");
        l.lblTrainerResult->setTextColor(last->right() ? kGreen : kRed);
        const auto border = cards::distanceToCellBorder(last->x, last->y);
        const auto suit =
            cards::distanceToSuitBoundary(last->turn, last->sensitivity, suitBandsInUse(settings_));
        l.lblTrainerMargin->setText("Tilt " + (border ? fmt("%.3f g", *border) : std::string("?")) +
                                    " from the nearest cell border; turn " + fmt("%+.0f°", last->turn) +
                                    ", " + (suit ? fmt("%.0f°", suit->degrees) : std::string("?")) +
                                    " from the nearest suit boundary");
    } else {
        l.lblTrainerResult->setText("Tap GO, then enter the card as in a show.");
        l.lblTrainerResult->setTextColor(Color::white());
        l.lblTrainerMargin->setText("Or pick it: tap a cell and a suit.");
    }

    const std::vector<TrainingTry> tries = history_.load();
    // The newest readings plotted over the grid: right green, wrong red, the last one larger.
    platform::View& plot = *l.viewTrainerPlot;
    while (!plot.subviews().empty()) plot.subviews().back()->removeFromSuperview();
    const double side = plot.bounds().size.width;
    const std::size_t from = tries.size() > kPlotted ? tries.size() - kPlotted : 0;
    for (std::size_t i = from; i < tries.size(); ++i) {
        const bool newest = i + 1 == tries.size();
        const double r = newest ? 5 : 3.5;
        auto dot = std::make_shared<platform::View>(platform::Rect{0, 0, 2 * r, 2 * r});
        dot->setCornerRadius(r);
        dot->setBackgroundColor(tries[i].right() ? kGreen : kRed);
        dot->setCenter(gridPoint(tries[i].x, tries[i].y, side));
        dot->setUserInteractionEnabled(false);
        dot->setAccessibilityIdentifier("viewTrainerPoint");
        plot.addSubview(dot);
    }

    const TrainingStats s = statsOf(tries);
    const auto setBar = [&](platform::View* bar, int right, int asked) {
        const double h = asked > 0 ? l.barHeight * right / asked : 0;
        bar->setFrame({0, l.barHeight - h, bar->bounds().size.width, h});
    };
    for (std::size_t i = 0; i < 13; ++i) setBar(l.viewTrainerValueBar[i], s.valueRight[i], s.valueAsked[i]);
    for (std::size_t i = 0; i < 4; ++i) setBar(l.viewTrainerSuitBar[i], s.suitRight[i], s.suitAsked[i]);
    std::string confused = s.tries == 0 ? "No tries kept yet."
                                        : std::to_string(s.right) + " right of the last " +
                                              std::to_string(s.tries) + " tries kept.";
    for (std::size_t i = 0; i < s.confusions.size() && i < 3; ++i) {
        const auto& c = s.confusions[i];
        confused += (i == 0 ? " Most confused: " : ", ") + std::string(cards::valueTitle(c.asked)) +
                    " read as " + std::string(cards::valueTitle(c.read)) + " (" + std::to_string(c.times) +
                    ")";
    }
    l.lblTrainerConfused->setText(confused);
}

std::vector<std::string> PreShowViewController::trainerReport() const {
    std::vector<std::string> out;
    out.push_back("score " + std::to_string(session_.right()) + "/" + std::to_string(session_.tries()));
    out.push_back("asked " + nameOf(session_.asked()));
    if (const auto& last = session_.last()) {
        const auto border = cards::distanceToCellBorder(last->x, last->y);
        const auto suit =
            cards::distanceToSuitBoundary(last->turn, last->sensitivity, suitBandsInUse(settings_));
        const auto cell = cards::cellOf(last->x, last->y);
        out.push_back("last asked=" + nameOf(last->asked) + " read=" +
                      (last->read ? nameOf(*last->read) : "none") + (last->right() ? " right" : " wrong") +
                      " cell=" + std::string(cell ? cards::valueTitle(*cell) : "?") +
                      fmt(" border=%g", border.value_or(0)) + fmt(" turn=%g", last->turn) +
                      fmt(" suit-boundary=%g", suit ? suit->degrees : 0));
    }
    const std::vector<TrainingTry> tries = history_.load();
    const TrainingStats s = statsOf(tries);
    out.push_back("history " + std::to_string(s.right) + "/" + std::to_string(s.tries));
    for (int i = 0; i < 13; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (s.valueAsked[k] > 0) {
            out.push_back("value " + std::string(cards::valueTitle(i)) + " " +
                          std::to_string(s.valueRight[k]) + "/" + std::to_string(s.valueAsked[k]));
        }
    }
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (s.suitAsked[k] > 0) {
            out.push_back("suit " + std::string(cards::suitTitle(i)) + " " + std::to_string(s.suitRight[k]) +
                          "/" + std::to_string(s.suitAsked[k]));
        }
    }
    for (const auto& c : s.confusions) {
        out.push_back("confused " + std::string(cards::valueTitle(c.asked)) + "->" +
                      std::string(cards::valueTitle(c.read)) + " " + std::to_string(c.times));
    }
    return out;
}

}  // namespace velkor
