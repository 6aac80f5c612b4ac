#include "trick/draw.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation.hpp"
#include "platform/artwork.hpp"
#include "platform/device.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_keys.hpp"
#include "prefs/show_options.hpp"
#include "prefs/slider_table.hpp"
#include "trick/card_selection.hpp"
#include "trick/memorised_deck.hpp"

namespace velkor {
namespace {

using platform::AnimationOption;

constexpr double kTimerInterval = 1.0;
constexpr platform::SoundId kLockVibration = platform::SoundId::LightTick;
constexpr platform::SoundId kRestartVibration = platform::SoundId::ThreeTicks;
// The performer's private sign that no card was shown because the phone's motion sensors sent
// nothing: the long buzz, unlike the lock's short one and the shake's three.
constexpr platform::SoundId kNoReadingsVibration = platform::SoundId::LongBuzz;
// How long a lone finger must stay down (or lift first) before it reveals, where two fingers held
// are the way out: a second finger of a deliberate two-finger press lands well within this.
constexpr double kLoneFingerSeconds = 0.25;
// The private double signal at the lock where the reading lay near a border (a show option).
constexpr platform::SoundId kNearBorderVibration = platform::SoundId::TwoTicks;

bool isLive(const std::weak_ptr<platform::Timer>& handle) {
    const auto timer = handle.lock();
    return timer && timer->isValid();
}

int countLive(const std::vector<std::weak_ptr<platform::Timer>>& timers) {
    return static_cast<int>(std::count_if(timers.begin(), timers.end(), isLive));
}

/// Forgets the handles of stopped timers and keeps the new one.
void track(std::vector<std::weak_ptr<platform::Timer>>& timers,
           const std::shared_ptr<platform::Timer>& timer) {
    std::erase_if(timers, [](const std::weak_ptr<platform::Timer>& t) { return !isLive(t); });
    timers.push_back(timer);
}

// A stored delay is read no longer than the slider's longest: a damaged or hand-made value
// (1e30) would count down for ever, printing a line a second. Shorter values stay as stored.
float storedDelay(const SettingsStore& settings, const SliderTable& table) {
    return std::min(settings.floatForKey(table.key()), table.largestStoredValue());
}

}  // namespace

Draw::Draw(platform::Environment& env, SettingsStore& settings)
    : env_(env),
      settings_(settings),
      tiltCompass_(env.sensors, settings),
      veil_(env.runLoop),
      trigger_(env.device, env.notifications,
               {.owner = {},
                .fired = [this](TriggerKind kind) { triggered(kind); },
                .released = [this] { released(); }}) {
    becomeFirstResponder();
    env_.notifications.addObserver(lifetime_, notifications::kLock, nullptr,
                                   [this](const platform::Notification& n) { receiveNotification(n); });
    originalBrigthness_ = env_.screen.brightness();
    settings_.setFloat(static_cast<float>(originalBrigthness_), keys::kCBrightness);
    env_.application.setIdleTimerDisabled(true);
}

Draw::~Draw() {
    // Bound to this view's lifetime they would never fire again anyway; stopping them says so
    // to the run loop at once.
    stopTimers();
}

// ---------------------------------------------------------------------------------------------
// Arming and readings

void Draw::receiveNotification(const platform::Notification& notification) {
    if (notification.name != notifications::kLock) return;
    arm();
}

void Draw::arm() {
    if (isArmed()) stopPerformanceForReArm();
    phase_ = PerformancePhase::AwaitingStart;

    zeroTouchCounter_ = static_cast<double>(storedDelay(settings_, lockingDelayTable()));

    cardSource_ = nextSource_;
    cardSource_->arm();
    const TriggerKind trigger = trigger_.listen();
    reveal_ = nextReveal_;
    reveal_->arm(trigger);

    settings_.setFloat(0.0f, keys::kCBrightness);
}

void Draw::stopPerformanceForReArm() {
    // A quick action during a performance opens a new one: whatever the old one was doing stops
    // here, as after a shake, so that the new start trigger finds the view waiting for it.
    stopTimers();
    pendingTap_.reset();
    switchZeroTouch_ = false;
    // Skips the old reveal's pending brightness restore and the wipe, as a restart does.
    newPerformance();
    phase_ = PerformancePhase::AwaitingStart;
    reveal_->hide();
    if (imgPracticeImage_) imgPracticeImage_->setAlpha(0);
}

// ---------------------------------------------------------------------------------------------
// Triggers

void Draw::triggered(TriggerKind kind) {
    switch (awaits(phase_).trigger) {
        case TriggerAction::Nothing:
            return;
        case TriggerAction::RealCard:
            // A cover says so in the log; a finger's stroke goes unrecorded.
            if (kind == TriggerKind::Proximity) env_.log.write("Draw Real Card");
            drawRealCard();
            return;
        case TriggerAction::Start:
            cardSource_->beginPerformance();
            startVelkor();
            return;
    }
}

void Draw::released() {
    // The sensor is uncovered: nothing more is listened for until the performance asks again,
    // unless the real card still waits for its cover.
    if (isArmed() && awaits(phase_).trigger != TriggerAction::RealCard) trigger_.stopProximity();
}

void Draw::touchesMoved(const platform::Touches& /*touches*/) {
    if (isArmed()) trigger_.finger().fingerMoved();
}

void Draw::touchesBegan(const platform::Touches& touches) {
    if (awaits(phase_).tap != TapAction::Reveal || settings_.boolForKey(keys::kEnableZeroTouch)) return;
    if (touches.empty()) return;
    revealOrigin_ = touches.front().locationIn(*this);
    if (!leave_) {
        revealTap();
        return;
    }
    // Two fingers held are the way out, and their first finger lands as this tap: the reveal
    // waits until the finger lifts or has been down alone long enough, so that a second finger
    // joining (which cancels this touch) never lights the screen.
    const std::uint64_t tap = ++tapNumber_;
    pendingTap_ = tap;
    env_.runLoop.dispatchAfter(
        kLoneFingerSeconds,
        [this, tap] {
            if (pendingTap_ == tap) revealTap();
        },
        lifetime_);
}

void Draw::touchesEnded(const platform::Touches& touches) {
    // A finger that lifts before its wait is over reveals as it lifts; either way the reveal then
    // hears that the finger that revealed has left the glass.
    if (pendingTap_) revealTap();
    if (std::exchange(revealTouch_, false)) reveal_->revealTouchEnded(RevealTouch::Lifted);
    View::touchesEnded(touches);
}

void Draw::touchesCancelled(const platform::Touches& touches) {
    // A second finger (the way out) or the system took the touch: a tap still waiting reveals
    // nothing; a reveal already made hears that its finger was taken away.
    if (pendingTap_) {
        pendingTap_.reset();
        revealOrigin_.reset();
    }
    if (std::exchange(revealTouch_, false)) reveal_->revealTouchEnded(RevealTouch::Cancelled);
    View::touchesCancelled(touches);
}

void Draw::revealTap() {
    pendingTap_.reset();
    if (awaits(phase_).tap != TapAction::Reveal || settings_.boolForKey(keys::kEnableZeroTouch)) return;
    if (cardSource_->heard() == SourceHeard::Nothing) {
        withholdCard();
        return;
    }
    cardFind();
    cardReveal();
    revealTouch_ = true;
}

void Draw::withholdCard() {
    // No reading has come since the arming: any card would be the arithmetic's value for
    // "nothing", shown as if it were the spectator's. The screen stays dark, the performance
    // ends here (timers stopped, no tap reveals), and only the performer can tell.
    stopTimers();
    phase_ = PerformancePhase::AwaitingStart;
    revealOrigin_.reset();
    env_.log.write("NO MOTION READINGS: NO CARD SHOWN");
    env_.sound.play(kNoReadingsVibration);
}

void Draw::motionEnded() {
    // While the view is not shown (the main screen before a start, or after the way out) a
    // shake would only darken the main screen under the performer's eyes: a browser's
    // brightness is a black layer, and the screen would be left black.
    if (isHidden() || alpha() < 0.01) return;
    env_.sound.play(kRestartVibration);
    restart();
    env_.log.write("RESTART");
}

void Draw::twoFingerHoldEnded() {
    if (!isArmed() || !leave_ || !leaveOwner_.alive()) return;
    leave_();
}

void Draw::setLeaveHandler(platform::LifetimeRef owner, std::function<void()> handler) {
    leaveOwner_ = std::move(owner);
    leave_ = std::move(handler);
}

void Draw::endPerformance() {
    if (!isArmed()) return;
    stopPerformanceForReArm();
    env_.log.write("STOP TIMERS");
    phase_ = PerformancePhase::Disarmed;
    trigger_.stop();
    cardSource_->disarm();
    // Nothing of this performance may show when the view is shown again.
    reveal_->clear();
    if (imgPracticeImage_) imgPracticeImage_->removeFromSuperview();
    imgPracticeImage_.reset();
}

// ---------------------------------------------------------------------------------------------
// Card and timers

void Draw::cardFind() {
    lastReading_ = cardSource_->read();
    myCard_ = cards::cardName(lastReading_.valuePrefix, myCard_, lastReading_.suitSuffix);

    if (settings_.boolForKey(keys::kEnablePracticeMode) && imgPracticeImage_) {
        imgPracticeImage_->setImage(platform::imageNamed(*myCard_));
    }

    if (settings_.boolForKey(keys::kEnableZeroTouch) && !switchZeroTouch_) {
        switchZeroTouch_ = true;
        startCountdownTimer();
        env_.log.write("START TIMER 2");
    }
}

void Draw::startCardFollowingTimer() {
    if (cardFollowingTimer_) cardFollowingTimer_->invalidate();
    cardFollowingTimer_ = env_.runLoop.scheduledTimer(kTimerInterval, platform::TimerRepeat::Repeating,
                                                      lifetime_, [this] { cardFind(); });
    track(cardFollowingTimers_, cardFollowingTimer_);
    env_.log.write("START TIMER 1");
}

void Draw::startCountdownTimer() {
    if (countdownTimer_) countdownTimer_->invalidate();
    countdownTimer_ = env_.runLoop.scheduledTimer(kTimerInterval, platform::TimerRepeat::Repeating, lifetime_,
                                                  [this] { zeroTouchAlgorithm(); });
    track(countdownTimers_, countdownTimer_);
}

void Draw::stopTimers() {
    if (cardFollowingTimer_) cardFollowingTimer_->invalidate();
    if (countdownTimer_) countdownTimer_->invalidate();
}

int Draw::cardFollowingTimerRunning() const {
    return countLive(cardFollowingTimers_);
}

int Draw::countdownTimerRunning() const {
    return countLive(countdownTimers_);
}

void Draw::newPerformance() {
    ++performance_;
    start_ = PerformanceStart::NotStarted;
}

void Draw::startVelkor() {
    phase_ = PerformancePhase::Performing;
    start_ = PerformanceStart::Started;
    if (settings_.boolForKey(keys::kEnableZeroTouch)) {
        env_.log.write("ZERO TOUCH IS ON");
        cardFind();
        lastCard_ = myCard_;
        startCardFollowingTimer();
    }
    if (settings_.boolForKey(keys::kEnablePracticeMode)) {
        env_.log.write("PRACTICE MODE IS ON");
        practiceMode();
    }
}

void Draw::practiceMode() {
    auto practice = std::make_shared<platform::ImageView>();
    practice->setFrame({10, 10, 50, 72.6});
    practice->setAccessibilityIdentifier("imgPracticeImage");
    imgPracticeImage_ = practice;
    addSubview(practice);
    practice->setAlpha(0);
    env_.log.write("ALPHA-->0");
    practice->setImage(platform::imageNamed("7_of_diamonds"));

    View::animate(1.0, 0, AnimationOption::AllowUserInteraction, [&] {
        practice->setAlpha(1);
        env_.log.write("ALPHA-->1");
        env_.screen.setBrightness(originalBrigthness_);
    });

    if (!settings_.boolForKey(keys::kEnableZeroTouch)) startCardFollowingTimer();
}

void Draw::zeroTouchAlgorithm() {
    env_.log.writef("COUNTDOWN TO LOCK: %f", zeroTouchCounter_);
    if (zeroTouchCounter_ > 1.0) {
        // An absent name equals nothing, not even another absent one.
        if (lastCard_ && myCard_ && *lastCard_ == *myCard_) {
            zeroTouchCounter_ -= 1.0;
        } else {
            lastCard_ = myCard_;
            zeroTouchCounter_ = static_cast<double>(storedDelay(settings_, lockingDelayTable()));
        }
        return;
    }
    if (cardSource_->heard() == SourceHeard::Nothing) {
        withholdCard();
        return;
    }
    cardReveal();
    stopTimers();
    env_.log.write("STOP TIMERS");
    if (settings_.boolForKey(keys::kEnableTapticNotification)) {
        env_.sound.play(kLockVibration);
        env_.log.write("VIBRATION LOCK");
    }
    warnIfNearBorder();
}

void Draw::warnIfNearBorder() {
    if (!ShowOptions(settings_).isOn(ShowOption::NearBorderWarning)) return;
    // A phone without a compass reads every turn as none: its suit is never sure.
    const auto margins = cardSource_->margins();
    if (cardSource_->heard() != SourceHeard::NoTurn && !(margins && cards::nearBorder(*margins))) return;
    env_.sound.play(kNearBorderVibration);
    env_.log.write("NEAR BORDER WARNING");
}

void Draw::restart() {
    // What the old performance still has pending (its reveal's restore, its real-card arming)
    // sees the count move on and does nothing.
    newPerformance();
    stopTimers();
    pendingTap_.reset();
    env_.log.write("STOP TIMERS");
    // A shake while the card is followed leaves the tap able to reveal (a performance of its
    // own); after a reveal the view waits for a new start.
    if (phase_ != PerformancePhase::Disarmed && phase_ != PerformancePhase::Performing) {
        phase_ = PerformancePhase::AwaitingStart;
    }
    trigger_.listen();
    switchZeroTouch_ = false;
    zeroTouchCounter_ = static_cast<double>(storedDelay(settings_, lockingDelayTable()));

    const auto changes = [this] {
        reveal_->fadeOut();
        if (imgPracticeImage_) imgPracticeImage_->setAlpha(0);
        env_.log.write("ALPHA-->0");
        reveal_->resetTransforms();
        env_.screen.setBrightness(0);
        settings_.setFloat(0.0f, keys::kCBrightness);
    };
    if (platform::View* shown = reveal_->shownCard()) {
        View::transition(*shown, 1.0, AnimationOption::TransitionCrossDissolve, changes);
    } else {
        // No card has been revealed yet: nothing to dissolve, the changes apply at once.
        changes();
    }
}

// ---------------------------------------------------------------------------------------------
// Revelation

void Draw::cardReveal() {
    stopTimers();
    env_.log.write("STOP TIMERS");
    phase_ = PerformancePhase::Revealing;

    double delay = 0;
    if (settings_.boolForKey(keys::kEnableZeroTouch)) {
        delay = static_cast<double>(storedDelay(settings_, revealDelayTable()) - 1.0f);
    }
    env_.log.writef("DELAY FOR REVEAL = %f", delay);

    // The practice image faded out here is the one removed at the end, even if a new
    // performance has made another one by then.
    const std::weak_ptr<platform::ImageView> fadedPractice = imgPracticeImage_;
    revealedCard_ = cardToReveal();
    RevealRequest request{revealedCard_, delay, revealOrigin_};
    revealOrigin_.reset();
    reveal_->reveal(*this, request,
                    {.owner = lifetime_,
                     .alongside =
                         [this] {
                             if (imgPracticeImage_) imgPracticeImage_->setAlpha(0);
                             env_.log.write("ALPHA-->0");
                         },
                     .shown =
                         [fadedPractice] {
                             if (const auto practice = fadedPractice.lock()) practice->removeFromSuperview();
                         },
                     .revealed =
                         [this, own = performance_] {
                             // A shake during the reveal has restarted, and a start during it has
                             // begun another performance: either way the next trigger starts anew.
                             if (performance_ != own || phase_ != PerformancePhase::Revealing) return;
                             phase_ = PerformancePhase::Revealed;
                             prepareForRealCard();
                         }});

    // The queue counts whole nanoseconds: the delay is truncated to them, as a dispatch time is.
    const double restoreAfter = delay > 0 ? std::trunc(delay * 1e9) / 1e9 : 0.0;
    env_.runLoop.dispatchAfter(
        restoreAfter,
        [this, own = performance_] {
            // Only this performance's restore, and only if it was started: a tap after a shake
            // reveals a performance that lights nothing; the old restore must not light the
            // screen in the middle of a new one.
            if (start_ != PerformanceStart::Started || performance_ != own) return;
            settings_.setFloat(static_cast<float>(originalBrigthness_), keys::kCBrightness);
            env_.screen.setBrightness(originalBrigthness_);
        },
        lifetime_);
}

std::string Draw::cardToReveal() {
    if (!myCard_) return {};
    const std::string& entered = *myCard_;
    if (!ShowOptions(settings_).isOn(ShowOption::MemorisedDeck)) return entered;
    const auto [stack, loaded] = MemorisedDeck::load(settings_);
    if (loaded == MemorisedDeck::Loaded::Damaged) {
        // The stored stack is not a whole deck: the new deck's order stands in, and only the
        // performer is told (the double buzz of a doubtful card).
        env_.log.write("MEMORISED DECK DAMAGED: NEW DECK ORDER");
        env_.sound.play(kNearBorderVibration);
    }
    return MemorisedDeck::revealedFor(entered, stack);
}

void Draw::prepareForRealCard() {
    // A reveal of a performance that was left since arms nothing, and a reveal without a real
    // card leaves the next trigger to start a new performance.
    if (!isArmed() || !settings_.boolForKey(keys::kEnableRealReveal) || reveal_->realCard() == nullptr)
        return;
    trigger_.listen();
    phase_ = PerformancePhase::AwaitingRealCard;
}

void Draw::drawRealCard() {
    RealCard* real = reveal_->realCard();
    if (real == nullptr) return;
    phase_ = PerformancePhase::Revealed;
    real->showRealCard(*this, revealedCard_,
                       start_ == PerformanceStart::Started ? RealCardWipe::Run : RealCardWipe::Skip);
}

}  // namespace velkor
