#include "trick/draw.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/animation.hpp"
#include "platform/artwork.hpp"
#include "platform/device.hpp"
#include "platform/gradient_layer.hpp"
#include "platform/pan_gesture_recognizer.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_keys.hpp"
#include "trick/card_selection.hpp"

namespace velkor {
namespace {

using platform::AffineTransform;
using platform::AnimationOption;

constexpr double kTimerInterval = 1.0;
constexpr int kLockVibration = 1519;
constexpr int kRestartVibration = 1521;
constexpr char kFallbackPrefix[] = "7_of";
constexpr char kFallbackSuffix[] = "_diamonds";

/// Whether a compass reading is a heading at all: the phone reports a negative one when it has
/// none, and a non-number must never reach the integer conversion of the card arithmetic.
bool isValidHeading(double degrees) {
    return std::isfinite(degrees) && degrees >= 0.0 && degrees < 360.0;
}

/// The value prefix and suit suffix of a card name, when it is one of the 52.
struct CardParts {
    std::string_view prefix;
    std::string_view suffix;
};
std::optional<CardParts> splitCardName(const std::optional<std::string>& card) {
    if (!card || !cards::isCardName(*card)) return std::nullopt;
    const std::string_view name(*card);
    for (std::string_view suffix : cards::kSuitSuffixes) {
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            return CardParts{name.substr(0, name.size() - suffix.size()), suffix};
        }
    }
    return std::nullopt;
}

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

/// A completion that runs only while the view that scheduled it is alive: the toolkit queues
/// animation completions with no owner.
template <typename F>
platform::Completion whileAlive(const platform::Lifetime& lifetime, F body) {
    return [alive = lifetime.ref(), body](platform::Finished finished) {
        if (!alive.expired()) body(finished);
    };
}

}  // namespace

Draw::Draw(platform::Environment& env, SettingsStore& settings) : env_(env), settings_(settings) {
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
    if (armed_) stopPerformanceForReArm();
    armed_ = true;

    zeroTouchCounter_ = static_cast<double>(settings_.floatForKey(keys::kCardLockingDelay));

    // The new overlay replaces the old one: an old overlay left in the tree would stay grown
    // over the screen with nothing to reset it.
    if (imgRevelation_) imgRevelation_->removeFromSuperview();
    imgRevelation_ = std::make_shared<platform::ImageView>(platform::imageNamed("revelation"));
    imgRevelation_->setFrame({-100, -433, 1000, 2000});
    imgRevelation_->setAccessibilityIdentifier("imgRevelation");

    // Replacing a manager destroys the old one, which leaves the sensor hub with it.
    locationManager_ = std::make_unique<platform::LocationManager>(env_.sensors);
    locationManager_->setDelegate(lifetime_,
                                  [this](const platform::Heading& h) { locationManagerDidUpdateHeading(h); });
    locationManager_->setHeadingFilter(0.5);
    locationManager_->startUpdatingHeading();

    motionManager_ = std::make_unique<platform::MotionManager>(env_.sensors);
    motionManager_->startAccelerometerUpdates(
        lifetime_, [this](const platform::Acceleration& a) { outputAccelertionData(a); });

    env_.device.setProximityMonitoringEnabled(true);
    if (env_.device.isProximityMonitoringEnabled()) {
        // Registered once per view: a second registration would deliver every change twice and
        // start two performances from one cover.
        if (!proximityObserverRegistered_) {
            env_.notifications.addObserver(lifetime_, platform::kProximityStateDidChangeNotification,
                                           &env_.device,
                                           [this](const platform::Notification& n) { proximityChanged(n); });
            proximityObserverRegistered_ = true;
        }
        scaleImgRevelation_ = 10.0;
    } else {
        swNoProximity_ = true;
        scaleImgRevelation_ = 15.0;
    }

    settings_.setFloat(0.0f, keys::kCBrightness);
}

void Draw::stopPerformanceForReArm() {
    // A quick action during a performance opens a new one: whatever the old one was doing stops
    // here, as after a shake, so that the new start trigger finds the view waiting for it.
    stopTimers();
    switchZeroTouch_ = false;
    switchRealCard_ = false;
    swAllowTouch_ = false;
    // Skips the old reveal's pending brightness restore and the wipe, as a restart does.
    switchRestart_ = true;
    for (const auto& view : {imgTheImage_, imgTheRealImage_, imgPracticeImage_}) {
        if (view) view->setAlpha(0);
    }
    if (imgTheRealImage_) imgTheRealImage_->setUserInteractionEnabled(false);
}

void Draw::locationManagerDidUpdateHeading(const platform::Heading& heading) {
    if (!armed_ || !isValidHeading(heading.magneticHeading)) return;
    currentHeading_ = heading;
}

void Draw::outputAccelertionData(const platform::Acceleration& acceleration) {
    if (!armed_) return;
    if (!std::isfinite(acceleration.x) || !std::isfinite(acceleration.y) || !std::isfinite(acceleration.z))
        return;
    currentX_ = acceleration.x;
    currentY_ = acceleration.y;
}

void Draw::noteInitialHeading() {
    initialHeading_ = cards::truncateHeading(currentHeading_ ? currentHeading_->magneticHeading : 0.0);
}

// ---------------------------------------------------------------------------------------------
// Triggers

void Draw::proximityChanged(const platform::Notification& notification) {
    if (!armed_ || notification.object != &env_.device) return;
    if (env_.device.proximityState()) {
        if (switchRealCard_) {
            env_.log.write("Draw Real Card");
            drawRealCard();
            switchRealCard_ = false;
        } else {
            noteInitialHeading();
            startVelkor();
        }
    } else if (!switchRealCard_) {
        env_.device.setProximityMonitoringEnabled(false);
    }
}

void Draw::touchesMoved(const platform::Touches& /*touches*/) {
    if (!armed_ || !swNoProximity_) return;
    if (switchRealCard_) {
        drawRealCard();
        swNoProximity_ = false;
    } else {
        noteInitialHeading();
        swNoProximity_ = false;
        startVelkor();
    }
}

void Draw::touchesBegan(const platform::Touches& touches) {
    if (!armed_ || !swAllowTouch_ || settings_.boolForKey(keys::kEnableZeroTouch)) return;
    if (touches.empty()) return;
    if (imgRevelation_) imgRevelation_->setCenter(touches.front().locationIn(*this));
    cardFind();
    cardReveal();
}

void Draw::motionEnded() {
    // While the view is not shown (the main screen before a start, or after the way out) a
    // shake would only darken the main screen under the performer's eyes: a browser's
    // brightness is a black layer, and the screen would be left black.
    if (isHidden() || alpha() < 0.01) return;
    env_.sound.play(kRestartVibration);
    restart();
    switchRestart_ = true;
    env_.log.write("RESTART");
}

void Draw::twoFingerHoldEnded() {
    if (!armed_ || !leave_ || !leaveOwner_.alive()) return;
    leave_();
}

void Draw::setLeaveHandler(platform::LifetimeRef owner, std::function<void()> handler) {
    leaveOwner_ = std::move(owner);
    leave_ = std::move(handler);
}

void Draw::endPerformance() {
    if (!armed_) return;
    stopPerformanceForReArm();
    env_.log.write("STOP TIMERS");
    armed_ = false;
    swNoProximity_ = false;
    locationManager_.reset();
    motionManager_.reset();
    env_.device.setProximityMonitoringEnabled(false);
    // Nothing of this performance may show when the view is shown again.
    if (imgRevelation_) imgRevelation_->removeFromSuperview();
    if (const auto backdrop = backdrop_.lock()) backdrop->removeFromSuperview();
    if (imgPracticeImage_) imgPracticeImage_->removeFromSuperview();
    if (imgTheImage_) imgTheImage_->removeFromSuperview();
    imgTheImage_.reset();
    imgTheRealImage_.reset();
    imgPracticeImage_.reset();
}

// ---------------------------------------------------------------------------------------------
// Card and timers

std::string Draw::composeCardName(std::optional<std::string_view> prefix,
                                  std::optional<std::string_view> suffix) const {
    // The name is always built whole from one prefix and one suffix, so it is one of the 52:
    // never a bare suffix, never a second suffix on the previous name.
    const std::optional<CardParts> previous = splitCardName(myCard_);
    std::string name(prefix ? *prefix : previous ? previous->prefix : std::string_view(kFallbackPrefix));
    name.append(suffix ? *suffix : previous ? previous->suffix : std::string_view(kFallbackSuffix));
    return name;
}

void Draw::cardFind() {
    instantHeading_ = cards::truncateHeading(currentHeading_ ? currentHeading_->magneticHeading : 0.0);
    finalHeading_ = cards::headingChange(initialHeading_, instantHeading_);
    const auto prefix = cards::cardValuePrefix(currentX_, currentY_);
    const auto sensitivity = static_cast<double>(settings_.floatForKey(keys::kCardValueSensitivity));
    const auto suffix = cards::cardSuitSuffix(finalHeading_, sensitivity);
    myCard_ = composeCardName(prefix, suffix);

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
    if (checkFinalCard1_) checkFinalCard1_->invalidate();
    checkFinalCard1_ = env_.runLoop.scheduledTimer(kTimerInterval, platform::TimerRepeat::Repeating,
                                                   lifetime_, [this] { cardFind(); });
    track(cardFollowingTimers_, checkFinalCard1_);
    env_.log.write("START TIMER 1");
}

void Draw::startCountdownTimer() {
    if (checkFinalCard2_) checkFinalCard2_->invalidate();
    checkFinalCard2_ = env_.runLoop.scheduledTimer(kTimerInterval, platform::TimerRepeat::Repeating,
                                                   lifetime_, [this] { zeroTouchAlgorithm(); });
    track(countdownTimers_, checkFinalCard2_);
}

void Draw::stopTimers() {
    if (checkFinalCard1_) checkFinalCard1_->invalidate();
    if (checkFinalCard2_) checkFinalCard2_->invalidate();
}

int Draw::cardFollowingTimerRunning() const {
    return countLive(cardFollowingTimers_);
}

int Draw::countdownTimerRunning() const {
    return countLive(countdownTimers_);
}

void Draw::startVelkor() {
    swAllowTouch_ = true;
    switchRestart_ = false;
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
            zeroTouchCounter_ = static_cast<double>(settings_.floatForKey(keys::kCardLockingDelay));
        }
        return;
    }
    cardReveal();
    stopTimers();
    env_.log.write("STOP TIMERS");
    if (settings_.boolForKey(keys::kEnableTapticNotification)) {
        env_.sound.play(kLockVibration);
        env_.log.write("VIBRATION LOCK");
    }
}

void Draw::restart() {
    stopTimers();
    env_.log.write("STOP TIMERS");
    switchRealCard_ = false;
    env_.device.setProximityMonitoringEnabled(true);
    if (!env_.device.isProximityMonitoringEnabled()) swNoProximity_ = true;
    switchZeroTouch_ = false;
    zeroTouchCounter_ = static_cast<double>(settings_.floatForKey(keys::kCardLockingDelay));

    const auto changes = [this] {
        for (const auto& view : {imgTheImage_, imgTheRealImage_, imgPracticeImage_}) {
            if (view) view->setAlpha(0);
        }
        env_.log.write("ALPHA-->0");
        for (const auto& view : {imgTheImage_, imgRevelation_, imgTheRealImage_}) {
            if (view) view->setTransform(AffineTransform::identity());
        }
        env_.screen.setBrightness(0);
        settings_.setFloat(0.0f, keys::kCBrightness);
    };
    if (imgTheImage_) {
        View::transition(*imgTheImage_, 1.0, AnimationOption::TransitionCrossDissolve, changes);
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

    auto card =
        std::make_shared<platform::ImageView>(platform::imageNamed(myCard_ ? *myCard_ : std::string()));
    card->setAccessibilityIdentifier("imgTheImage");
    card->setAlpha(0);
    card->setFrame({0, 0, 508, 700});
    card->setCenter(center());
    imgTheImage_ = card;

    addSubview(card);
    if (imgRevelation_) addSubview(imgRevelation_);
    swAllowTouch_ = false;

    double delay = 0;
    if (settings_.boolForKey(keys::kEnableZeroTouch)) {
        delay = static_cast<double>(settings_.floatForKey(keys::kCardRevealingDelay) - 1.0f);
    }
    env_.log.writef("DELAY FOR REVEAL = %f", delay);

    // The practice image faded out here is the one removed at the end, even if a new
    // performance has made another one by then.
    const std::weak_ptr<platform::ImageView> fadedPractice = imgPracticeImage_;
    View::animate(
        1.0, delay + 0.5, AnimationOption::AllowUserInteraction,
        [&] {
            card->setAlpha(1);
            if (imgPracticeImage_) imgPracticeImage_->setAlpha(0);
            env_.log.write("ALPHA-->0");
        },
        whileAlive(lifetime_, [fadedPractice](platform::Finished) {
            if (const auto practice = fadedPractice.lock()) practice->removeFromSuperview();
        }));

    View::animate(
        3.0, delay, AnimationOption::AllowUserInteraction,
        [&] {
            card->setTransform(AffineTransform::makeScale(0.7, 0.7));
            if (imgRevelation_) {
                imgRevelation_->setTransform(
                    AffineTransform::makeScale(scaleImgRevelation_, scaleImgRevelation_));
            }
        },
        whileAlive(lifetime_, [this](platform::Finished) { prepareForRealCard(); }));

    // The queue counts whole nanoseconds: the delay is truncated to them, as a dispatch time is.
    const double restoreAfter = delay > 0 ? std::trunc(delay * 1e9) / 1e9 : 0.0;
    env_.runLoop.dispatchAfter(
        restoreAfter,
        [this] {
            if (switchRestart_) return;
            settings_.setFloat(static_cast<float>(originalBrigthness_), keys::kCBrightness);
            env_.screen.setBrightness(originalBrigthness_);
        },
        lifetime_);
}

void Draw::prepareForRealCard() {
    // A reveal of a performance that was left since arms nothing.
    if (!armed_ || !settings_.boolForKey(keys::kEnableRealReveal)) return;
    env_.device.setProximityMonitoringEnabled(true);
    if (!env_.device.isProximityMonitoringEnabled()) swNoProximity_ = true;
    switchRealCard_ = true;
}

void Draw::drawRealCard() {
    switchRealCard_ = false;

    auto backdrop = std::make_shared<platform::View>(frame());
    backdrop->setBackgroundColor(platform::Color::black());
    backdrop->setAccessibilityIdentifier("viewRealCardBackdrop");
    backdrop_ = backdrop;

    // Without a revealed card the real card has nothing to stand in for: an empty rectangle.
    const platform::Rect cardFrame = imgTheImage_ ? imgTheImage_->frame() : platform::Rect{};
    const platform::Point cardCenter = imgTheImage_ ? imgTheImage_->center() : platform::Point{};
    auto real = std::make_shared<platform::ImageView>();
    real->setFrame(cardFrame);
    real->setCenter(cardCenter);
    real->setImage(platform::imageNamed((myCard_ ? *myCard_ : std::string()) + "_f"));
    real->setAccessibilityIdentifier("imgTheRealImage");
    imgTheRealImage_ = real;

    backdrop->addSubview(real);
    addSubview(backdrop);
    startAnimationWithView(*backdrop);

    auto pan = std::make_shared<platform::PanGestureRecognizer>();
    pan->addTarget(lifetime_, [this](platform::GestureRecognizer& r) { finalGestureDetected(r); });
    real->addGestureRecognizer(pan);
    real->setUserInteractionEnabled(true);
}

void Draw::startAnimationWithView(platform::View& view) {
    if (switchRestart_) return;
    auto mask = std::make_shared<platform::GradientLayer>();
    mask->setFrame(view.bounds());
    mask->setColors({platform::Color::clear(), platform::Color::clear(), platform::Color::white(),
                     platform::Color::white()});
    mask->setStartPoint({1, 1});
    mask->setEndPoint({0, 0});
    view.setMask(mask);
    fadeOutWithImage(view);

    env_.runLoop.dispatchAfter(
        0.5,
        [this, target = view.weak_from_this()] {
            if (const auto v = target.lock()) fadeInWithImage(*v);
        },
        lifetime_);
}

std::vector<double> Draw::gradientLocations(float a, float b, float c, float d) {
    return {static_cast<double>(a), static_cast<double>(b), static_cast<double>(c), static_cast<double>(d)};
}

void Draw::fadeOutWithImage(platform::View& view) {
    platform::LayerTransaction::begin();
    platform::LayerTransaction::setAnimationDuration(2.0);
    if (view.mask()) view.mask()->setLocations(gradientLocations(0.0f, 1.0f, 1.5f, 2.0f));
    platform::LayerTransaction::commit();
}

void Draw::fadeInWithImage(platform::View& view) {
    platform::LayerTransaction::begin();
    platform::LayerTransaction::setAnimationDuration(2.0);
    if (view.mask()) view.mask()->setLocations(gradientLocations(-1.0f, -0.5f, 0.0f, 1.0f));
    platform::LayerTransaction::commit();
}

void Draw::finalGestureDetected(platform::GestureRecognizer& recognizer) {
    if (!imgTheRealImage_) return;
    const platform::Point location = recognizer.locationIn(this);
    switch (recognizer.state()) {
        case platform::GestureState::Began:
            pointHistory_ = location;
            break;
        case platform::GestureState::Changed: {
            const double dx = std::trunc(pointHistory_.x - location.x);
            const double dy = std::trunc(pointHistory_.y - location.y);
            pointHistory_ = location;
            const platform::Point moved{imgTheRealImage_->center().x - dx, imgTheRealImage_->center().y - dy};
            imgTheRealImage_->setCenter(moved);
            const platform::Rect bounds = frame();
            if (moved.x <= 0 || moved.y <= 0 || moved.x >= bounds.size.width - 10 ||
                moved.y >= bounds.size.height - 10) {
                imgTheRealImage_->setAlpha(0);
                imgTheRealImage_->setUserInteractionEnabled(false);
            }
            break;
        }
        case platform::GestureState::Ended:
            imgTheRealImage_->setUserInteractionEnabled(false);
            imgTheRealImage_->setAlpha(0);
            break;
        default:
            break;
    }
}

}  // namespace velkor
