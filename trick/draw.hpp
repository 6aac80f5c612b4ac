#pragma once
// The performance view: it fills the main screen, arms its card source on "lock", starts a
// performance on the covert trigger, follows the card once a second, locks onto it in zero-touch
// mode, reveals it through its reveal and, with the real-card effect, has the reveal draw a
// movable real card on one more trigger. A shake restarts the performance.
//
// How the card is entered is a CardSource (the tilt-and-compass one by default), how the
// performance is triggered a CovertTrigger (the proximity sensor, or finger movement where there
// is none) and how the card is shown a CardReveal (the veil by default): this view holds the
// phases, timers and settings. Where the performance stands is one PerformancePhase; what each
// phase awaits is said once, in awaits().
//
// Guaranteed:
// - Everything runs on the main queue; every timer, delayed block, animation completion, gesture
//   and observer is bound to this view's lifetime and does nothing once the view is gone.
// - The view holds at most one card-following timer and one countdown timer: any timer still
//   held is invalidated before a new one is stored, so at most one of each is ever live.
// - myCard() is none or one of the 52 card names, whatever the readings.
// - The default source's readings are kept only once armed (see TiltCompassSource).
// - Triggers (cover, finger movement, reveal tap) do nothing before the first "lock".
// - A repeated "lock" leaves exactly one set of the card source's registrations and one
//   proximity registration. When it arrives during a performance it stops that performance the
//   way a shake does, without the shake's sound, log line and cross-dissolve: both timers
//   stop, the pending brightness restore and wipe are skipped, the start, reveal and real-card
//   triggers are disarmed, and the card images of that performance are hidden at once. The
//   view then waits for a new start trigger.
// - A restart (a shake, or a repeated "lock") leaves nothing of the old performance pending: its
//   reveal's brightness restore never runs, even after a new start, and a reveal whose scale
//   animation is still running does not arm the real card when it ends (the next trigger starts
//   a new performance). A reveal made after the restart (a tap, where taps still reveal) is a
//   performance of its own.
// - The way out: two fingers held still on the view while it is armed ask the owner, through the
//   leave handler, to end the performance; endPerformance() stops it as a re-arm does, then
//   disarms the view: sensors stopped, proximity monitoring off, the overlay, the real card and
//   the practice image taken out, and every trigger inert until the next "lock".
// - No card from no readings: where the card source has heard nothing since the arming
//   (CardSource::heard), the reveal tap and the zero-touch lock show no card. The screen stays
//   dark, both timers stop and taps reveal no more, the log says "NO MOTION READINGS: NO CARD
//   SHOWN" and the long vibration (4095) tells the performer; a shake or the way out go on as
//   always.
// - With the show option "Near-Border Warning" on, the zero-touch lock of a reading within the
//   near-border margins (cards::nearBorder), or of a phone with no compass, plays the double
//   signal (1520) after the lock's own and logs "NEAR BORDER WARNING"; nothing else changes.
// - The card a reveal shows (revealedCard) is myCard, or with the memorised deck on (a show
//   option) the card at myCard's position in the performer's stack; the real card is that card.
// Not guaranteed: that artwork exists for a name (a missing image shows nothing).
#include <cstdint>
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
#include "trick/card_reveal.hpp"
#include "trick/card_source.hpp"
#include "trick/covert_trigger.hpp"
#include "trick/tilt_compass_source.hpp"
#include "trick/veil_reveal.hpp"

namespace velkor {

/// Where a performance stands. What each phase awaits is in Draw::awaits().
enum class PerformancePhase {
    Disarmed,          ///< before the first "lock", and after the way out
    AwaitingStart,     ///< armed, no performance under way
    Performing,        ///< the card is followed (or was, until a shake stopped its timers)
    Revealing,         ///< the reveal runs
    AwaitingRealCard,  ///< the card is shown and the real card waits for its trigger
    Revealed,          ///< the card (and the real card, if any) is shown
};

/// What the covert trigger does in a phase.
enum class TriggerAction { Nothing, Start, RealCard };
/// What a tap on the dark screen does in a phase (with zero touch off).
enum class TapAction { Nothing, Reveal };

struct PhaseAwaits {
    TriggerAction trigger;
    TapAction tap;
};

/// Whether the performance under way has had its start trigger: a tap after a shake reveals a
/// performance that never started, which lights nothing and skips the real card's wipe.
enum class PerformanceStart { NotStarted, Started };

class Draw : public platform::View {
  public:
    /// Becomes first responder, observes "lock", notes the screen's brightness as the launch
    /// brightness (also written to "cbrightness") and keeps the screen from dimming by itself.
    Draw(platform::Environment& env, SettingsStore& settings);
    ~Draw() override;

    bool canBecomeFirstResponder() const override { return true; }

    /// What each phase awaits: the one place that says it.
    static constexpr PhaseAwaits awaits(PerformancePhase phase) {
        switch (phase) {
            case PerformancePhase::Disarmed:
                return {TriggerAction::Nothing, TapAction::Nothing};
            case PerformancePhase::Performing:
                return {TriggerAction::Start, TapAction::Reveal};
            case PerformancePhase::AwaitingRealCard:
                return {TriggerAction::RealCard, TapAction::Nothing};
            case PerformancePhase::AwaitingStart:
            case PerformancePhase::Revealing:
            case PerformancePhase::Revealed:
                break;
        }
        // A trigger always starts afresh, even over a card still showing.
        return {TriggerAction::Start, TapAction::Nothing};
    }

    /// The source the next arming reads the card from; nullptr goes back to the tilt and compass.
    /// Not owned: it must outlive this view or be replaced first. Takes effect at the next "lock".
    void setCardSource(CardSource* source) { nextSource_ = source ? source : &tiltCompass_; }
    /// The reveal the next arming shows the card with; nullptr goes back to the veil. Not owned,
    /// as above; takes effect at the next "lock".
    void setCardReveal(CardReveal* reveal) { nextReveal_ = reveal ? reveal : &veil_; }
    /// The reveal the next arming will use (the veil unless another was set).
    CardReveal* nextCardReveal() const { return nextReveal_; }
    /// The tilt-and-compass source (whose readings the getters below report) and the veil.
    const TiltCompassSource& tiltCompassSource() const { return tiltCompass_; }
    const VeilReveal& veilReveal() const { return veil_; }

    // Notifications and sensor callbacks.
    /// Arms the view on "lock"; any other name does nothing.
    void receiveNotification(const platform::Notification& notification);
    /// The tilt-and-compass source's sensor callbacks.
    void locationManagerDidUpdateHeading(const platform::Heading& heading) {
        tiltCompass_.headingUpdated(heading);
    }
    void outputAccelertionData(const platform::Acceleration& acceleration) {
        tiltCompass_.accelerationUpdated(acceleration);
    }

    // Touches and shakes.
    /// The trigger, while finger movement is the one listening.
    void touchesMoved(const platform::Touches& touches) override;
    /// The reveal tap, while the phase awaits one and zero touch is off. Where a way out is set
    /// (setLeaveHandler), the reveal comes when the finger lifts or after it has been down alone
    /// for a quarter of a second, whichever is first; a second finger before then (which cancels
    /// the touch) reveals nothing.
    void touchesBegan(const platform::Touches& touches) override;
    /// The end of the touch that revealed goes to the reveal (a reveal that waits for the finger
    /// to lift before it counts: the trainer's), then on up the chain as before.
    void touchesEnded(const platform::Touches& touches) override;
    void touchesCancelled(const platform::Touches& touches) override;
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

    // Model getters the app reads.
    /// Whether a "lock" has armed the view.
    bool isArmed() const { return phase_ != PerformancePhase::Disarmed; }
    const std::optional<std::string>& myCard() const { return myCard_; }
    /// The latest reading the card was named from (its tilt and turn included).
    const CardReading& lastReading() const { return lastReading_; }
    /// The launch brightness. The name's spelling is the one the app has always used: kept.
    double originalBrigthness() const { return originalBrigthness_; }

    // Test-only accessors: the state and the views the tests check, which nothing in the app reads.
    PerformancePhase phase() const { return phase_; }
    PerformanceStart performanceStart() const { return start_; }
    /// Whether the trigger listening now is finger movement (a device without a proximity sensor).
    bool awaitsFingerMovement() const { return trigger_.finger().isListening(); }
    const std::optional<std::string>& lastCard() const { return lastCard_; }
    /// The card the latest reveal showed: the entered card, or in the memorised-deck mode the
    /// card at its position in the performer's stack. Empty before the first reveal.
    const std::string& revealedCard() const { return revealedCard_; }
    double zeroTouchCounter() const { return zeroTouchCounter_; }
    /// Whether this performance's countdown has been started.
    bool switchZeroTouch() const { return switchZeroTouch_; }
    platform::Point pointHistory() const { return veil_.pointHistory(); }
    const std::optional<platform::Heading>& currentHeading() const { return tiltCompass_.currentHeading(); }
    double currentX() const { return tiltCompass_.currentX(); }
    double currentY() const { return tiltCompass_.currentY(); }
    double initialHeading() const { return tiltCompass_.initialHeading(); }
    double instantHeading() const { return tiltCompass_.instantHeading(); }
    double finalHeading() const { return tiltCompass_.finalHeading(); }
    // The veil's views.
    const std::shared_ptr<platform::ImageView>& imgTheImage() const { return veil_.imgTheImage(); }
    const std::shared_ptr<platform::ImageView>& imgRevelation() const { return veil_.imgRevelation(); }
    const std::shared_ptr<platform::ImageView>& imgTheRealImage() const { return veil_.imgTheRealImage(); }
    /// The newest real-card backdrop, while the view tree keeps it.
    std::shared_ptr<platform::View> viewRealCardBackdrop() const { return veil_.viewRealCardBackdrop(); }
    const std::shared_ptr<platform::ImageView>& imgPracticeImage() const { return imgPracticeImage_; }
    /// The card-following timer (once a second) and the zero-touch countdown timer, as last started.
    const std::shared_ptr<platform::Timer>& cardFollowingTimer() const { return cardFollowingTimer_; }
    const std::shared_ptr<platform::Timer>& countdownTimer() const { return countdownTimer_; }
    /// Card-following timers this view scheduled that are still live (0 or 1).
    int cardFollowingTimerRunning() const;
    /// Countdown timers this view scheduled that are still live (0 or 1).
    int countdownTimerRunning() const;
    const platform::LocationManager* locationManager() const { return tiltCompass_.locationManager(); }
    const platform::MotionManager* motionManager() const { return tiltCompass_.motionManager(); }

  private:
    void arm();
    void triggered(TriggerKind kind);
    void released();
    void stopPerformanceForReArm();
    /// A new performance record: pending work of the old one sees the count move on.
    void newPerformance();
    void startCardFollowingTimer();
    void startCountdownTimer();
    void stopTimers();
    /// The card a reveal now shows for myCard (see revealedCard).
    std::string cardToReveal();
    /// The reveal tap's work, once the finger is known to be alone.
    void revealTap();
    /// No card: the sensors sent nothing (see the contract).
    void withholdCard();
    /// The show option's private double signal at the lock (see the contract).
    void warnIfNearBorder();

    platform::Environment& env_;
    SettingsStore& settings_;

    PerformancePhase phase_ = PerformancePhase::Disarmed;
    /// Counts performances: pending work of a performance runs only while the count is the one it
    /// was made under. A restart (a shake, a repeated "lock") moves it on; a start trigger marks
    /// the performance under way as started without moving it.
    std::uint64_t performance_ = 0;
    PerformanceStart start_ = PerformanceStart::NotStarted;

    double originalBrigthness_ = 0;
    double zeroTouchCounter_ = 0;
    bool switchZeroTouch_ = false;

    std::shared_ptr<platform::Timer> cardFollowingTimer_;
    std::shared_ptr<platform::Timer> countdownTimer_;
    // Every timer scheduled, to count the live ones (the run loop keeps them, not these).
    std::vector<std::weak_ptr<platform::Timer>> cardFollowingTimers_;
    std::vector<std::weak_ptr<platform::Timer>> countdownTimers_;

    std::shared_ptr<platform::ImageView> imgPracticeImage_;

    std::optional<std::string> myCard_;
    std::optional<std::string> lastCard_;
    std::string revealedCard_;
    CardReading lastReading_;

    TiltCompassSource tiltCompass_;
    VeilReveal veil_;
    CardSource* nextSource_ = &tiltCompass_;
    CardSource* cardSource_ = &tiltCompass_;  // the one armed; replaced only on "lock"
    CardReveal* nextReveal_ = &veil_;
    CardReveal* reveal_ = &veil_;  // the one armed; replaced only on "lock"

    platform::LifetimeRef leaveOwner_;
    std::function<void()> leave_;
    std::optional<platform::Point> revealOrigin_;  // where the reveal tap touched
    bool revealTouch_ = false;                     // the finger that revealed is still down
    std::uint64_t tapNumber_ = 0;
    std::optional<std::uint64_t> pendingTap_;  // a reveal tap waiting to be known alone

    // A member: it calls back only into this view, and goes with it.
    CovertTrigger trigger_;
    // Last member: registries stop calling back before anything above is destroyed.
    platform::Lifetime lifetime_;
};

}  // namespace velkor
