#pragma once
// The performance view: it fills the main screen, arms its sensors on "lock", keeps the latest
// tilt and heading, starts a performance on the covert trigger, follows the card once a second,
// locks onto it in zero-touch mode, reveals it with timed animations and, with the real-card
// effect, draws a movable real card on one more trigger. A shake restarts the performance.
//
// Guaranteed:
// - Everything runs on the main queue; every timer, delayed block, animation completion, gesture
//   and observer is bound to this view's lifetime and does nothing once the view is gone.
// - The view holds at most one card-following timer and one countdown timer: any timer still
//   held is invalidated before a new one is stored, so at most one of each is ever live.
// - myCard() is none or one of the 52 card names, whatever the readings.
// - Readings are captured only once armed; a heading that is not a finite number in [0, 360)
//   (the compass reports a negative one when it has none) and an accelerometer sample with a
//   non-finite component are dropped, and the last good reading stays.
// - Triggers (cover, finger movement, reveal tap) do nothing before the first "lock".
// - A repeated "lock" leaves exactly one heading source, one accelerometer source and one
//   proximity registration. When it arrives during a performance it stops that performance the
//   way a shake does, without the shake's sound, log line and cross-dissolve: both timers
//   stop, the pending brightness restore and wipe are skipped, the start, reveal and real-card
//   triggers are disarmed, and the card images of that performance are hidden at once. The
//   view then waits for a new start trigger. As after a shake, a reveal whose scale animation
//   is still running arms the real card when it ends.
// - The way out: two fingers held still on the view while it is armed ask the owner, through the
//   leave handler, to end the performance; endPerformance() stops it as a re-arm does, then
//   disarms the view: sensors stopped, proximity monitoring off, the overlay, the real card and
//   the practice image taken out, and every trigger inert until the next "lock".
// Not guaranteed: that artwork exists for a name (a missing image shows nothing).
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/environment.hpp"
#include "platform/gesture_recognizer.hpp"
#include "platform/image_view.hpp"
#include "platform/lifetime.hpp"
#include "platform/location_manager.hpp"
#include "platform/motion_manager.hpp"
#include "platform/notification_center.hpp"
#include "platform/timer.hpp"
#include "platform/view.hpp"
#include "prefs/settings_store.hpp"

namespace velkor {

class Draw : public platform::View {
  public:
    /// Becomes first responder, observes "lock", notes the screen's brightness as the launch
    /// brightness (also written to "cbrightness") and keeps the screen from dimming by itself.
    Draw(platform::Environment& env, SettingsStore& settings);
    ~Draw() override;

    bool canBecomeFirstResponder() const override { return true; }

    // Notifications and sensor callbacks.
    /// Arms the view on "lock"; any other name does nothing.
    void receiveNotification(const platform::Notification& notification);
    /// Start trigger or real-card trigger on covering; monitoring off on uncovering.
    void proximityChanged(const platform::Notification& notification);
    void locationManagerDidUpdateHeading(const platform::Heading& heading);
    void outputAccelertionData(const platform::Acceleration& acceleration);

    // Touches and shakes.
    /// Start or real-card trigger while finger movement is the awaited trigger.
    void touchesMoved(const platform::Touches& touches) override;
    /// The reveal tap, while a tap may reveal and zero touch is off.
    void touchesBegan(const platform::Touches& touches) override;
    /// A shake: sound 1521, restart, "RESTART"; nothing while the view is not shown (alpha
    /// below 0.01 or hidden: the main screen is in front).
    void motionEnded() override;
    /// The way out, while armed: calls the leave handler (nothing otherwise).
    void twoFingerHoldEnded() override;
    /// Who ends the performance when the performer asks to leave it (the main screen).
    void setLeaveHandler(platform::LifetimeRef owner, std::function<void()> handler);
    /// Stops the performance and disarms the view (see the contract); nothing if not armed.
    void endPerformance();

    // The performance.
    void cardFind();
    void startVelkor();
    void practiceMode();
    void zeroTouchAlgorithm();
    void restart();
    void cardReveal();
    void prepareForRealCard();
    void drawRealCard();
    void startAnimationWithView(platform::View& view);
    void fadeOutWithImage(platform::View& view);
    void fadeInWithImage(platform::View& view);
    /// The four stops, in the order given, held as floats.
    static std::vector<double> gradientLocations(float a, float b, float c, float d);
    void finalGestureDetected(platform::GestureRecognizer& recognizer);

    // Model getters.
    const std::optional<std::string>& myCard() const { return myCard_; }
    const std::optional<std::string>& lastCard() const { return lastCard_; }
    double originalBrigthness() const { return originalBrigthness_; }
    double scaleImgRevelation() const { return scaleImgRevelation_; }
    double zeroTouchCounter() const { return zeroTouchCounter_; }
    bool switchZeroTouch() const { return switchZeroTouch_; }
    bool switchRealCard() const { return switchRealCard_; }
    bool switchRestart() const { return switchRestart_; }
    bool swNoProximity() const { return swNoProximity_; }
    bool swAllowTouch() const { return swAllowTouch_; }
    platform::Point pointHistory() const { return pointHistory_; }
    const std::optional<platform::Heading>& currentHeading() const { return currentHeading_; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    double initialHeading() const { return initialHeading_; }
    double instantHeading() const { return instantHeading_; }
    double finalHeading() const { return finalHeading_; }
    /// Whether a "lock" has armed the view.
    bool isArmed() const { return armed_; }

    const std::shared_ptr<platform::ImageView>& imgTheImage() const { return imgTheImage_; }
    const std::shared_ptr<platform::ImageView>& imgRevelation() const { return imgRevelation_; }
    const std::shared_ptr<platform::ImageView>& imgTheRealImage() const { return imgTheRealImage_; }
    const std::shared_ptr<platform::ImageView>& imgPracticeImage() const { return imgPracticeImage_; }
    /// The newest real-card backdrop, while the view tree keeps it.
    std::shared_ptr<platform::View> viewRealCardBackdrop() const { return backdrop_.lock(); }

    const std::shared_ptr<platform::Timer>& checkFinalCard1() const { return checkFinalCard1_; }
    const std::shared_ptr<platform::Timer>& checkFinalCard2() const { return checkFinalCard2_; }
    /// Card-following timers this view scheduled that are still live (0 or 1).
    int cardFollowingTimerRunning() const;
    /// Countdown timers this view scheduled that are still live (0 or 1).
    int countdownTimerRunning() const;

    const platform::LocationManager* locationManager() const { return locationManager_.get(); }
    const platform::MotionManager* motionManager() const { return motionManager_.get(); }

  private:
    void arm();
    void stopPerformanceForReArm();
    void startCardFollowingTimer();
    void startCountdownTimer();
    void stopTimers();
    /// The start heading from the latest sample, in whole degrees.
    void noteInitialHeading();
    std::string composeCardName(std::optional<std::string_view> prefix,
                                std::optional<std::string_view> suffix) const;

    platform::Environment& env_;
    SettingsStore& settings_;

    double originalBrigthness_ = 0;
    double scaleImgRevelation_ = 0;
    double zeroTouchCounter_ = 0;
    bool switchZeroTouch_ = false;
    bool switchRealCard_ = false;
    bool switchRestart_ = false;
    bool swNoProximity_ = false;
    bool swAllowTouch_ = false;
    platform::Point pointHistory_;

    std::shared_ptr<platform::Timer> checkFinalCard1_;
    std::shared_ptr<platform::Timer> checkFinalCard2_;
    // Every timer scheduled, to count the live ones (the run loop keeps them, not these).
    std::vector<std::weak_ptr<platform::Timer>> cardFollowingTimers_;
    std::vector<std::weak_ptr<platform::Timer>> countdownTimers_;

    std::shared_ptr<platform::ImageView> imgTheImage_;
    std::shared_ptr<platform::ImageView> imgRevelation_;
    std::shared_ptr<platform::ImageView> imgTheRealImage_;
    std::shared_ptr<platform::ImageView> imgPracticeImage_;
    std::weak_ptr<platform::View> backdrop_;

    std::optional<std::string> myCard_;
    std::optional<std::string> lastCard_;

    std::unique_ptr<platform::LocationManager> locationManager_;
    std::unique_ptr<platform::MotionManager> motionManager_;
    std::optional<platform::Heading> currentHeading_;
    double currentX_ = 0;
    double currentY_ = 0;
    double initialHeading_ = 0;
    double finalHeading_ = 0;
    double instantHeading_ = 0;

    bool armed_ = false;
    bool proximityObserverRegistered_ = false;
    platform::LifetimeRef leaveOwner_;
    std::function<void()> leave_;

    // Last member: registries stop calling back before anything above is destroyed.
    platform::Lifetime lifetime_;
};

}  // namespace velkor
