#include "trainer/trainer_run.hpp"

#include <algorithm>

#include "platform/two_finger_hold.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_keys.hpp"

namespace velkor {

TrainerRun::TrainerRun(platform::Environment& env, SettingsStore& settings, Draw& draw)
    : env_(env), settings_(settings), draw_(draw) {}

TrainerRun::~TrainerRun() {
    // The performance view must never be left holding a reveal that is gone.
    if (draw_.nextCardReveal() == this) draw_.setCardReveal(showReveal_);
}

void TrainerRun::begin(Done done) {
    done_ = std::move(done);
    active_ = true;
    // An entry begun while one is under way keeps the show's reveal noted by the first.
    if (draw_.nextCardReveal() != this) showReveal_ = draw_.nextCardReveal();
    draw_.setCardReveal(this);
    // As the start button opens a performance: the dark screen over everything, then "lock".
    draw_.setAlpha(1.0);
    draw_.setUserInteractionEnabled(true);
    env_.screen.setBrightness(0.0);
    env_.notifications.post(notifications::kLock, this);
}

void TrainerRun::cancel() {
    if (!active_) return;
    active_ = false;
    drop();
    done_ = {};
    handBack();
}

void TrainerRun::leave() {
    if (!active_) return;
    active_ = false;
    // A reading not yet certain goes with the performance: the way out enters nothing.
    drop();
    draw_.endPerformance();
    handBack();
    TrainerPerformance::Entry entry;
    entry.left = true;
    finish(entry);
}

void TrainerRun::finish(const TrainerPerformance::Entry& entry) {
    env_.runLoop.dispatchAsync(
        [this, entry] {
            if (auto done = std::move(done_)) {
                done_ = {};
                done(entry);
            }
        },
        lifetime_);
}

void TrainerRun::handBack() {
    if (draw_.nextCardReveal() == this) draw_.setCardReveal(showReveal_);
    draw_.setAlpha(0.0);
    draw_.setUserInteractionEnabled(false);
    env_.screen.setBrightness(draw_.originalBrigthness());
}

void TrainerRun::reveal(platform::View& /*stage*/, const RevealRequest& request, RevealHooks hooks) {
    // Nothing is shown on the dark screen: the practice image goes as it would with the card.
    if (hooks.alongside) hooks.alongside();
    if (hooks.shown) hooks.shown();
    if (!active_) return;
    const CardReading& reading = draw_.lastReading();
    TrainerPerformance::Entry entry;
    // The card entered, whatever the reveal would show for it (a memorised deck's card).
    entry.card = draw_.myCard() ? *draw_.myCard() : request.card;
    entry.x = reading.x;
    entry.y = reading.y;
    entry.turn = reading.turn;
    entry.sensitivity = static_cast<double>(settings_.floatForKey(keys::kCardValueSensitivity));
    pending_ = entry;
    ++pendingSerial_;
    // A lock shows the card after the reveal delay; a tap's reveal waits for its finger.
    if (settings_.boolForKey(keys::kEnableZeroTouch)) settleAfter(std::max(0.0, request.delay));
}

void TrainerRun::revealTouchEnded(RevealTouch how) {
    if (!pending_) return;
    if (how == RevealTouch::Lifted) {
        settle();
        return;
    }
    // A second finger took the tap: the way out may be under way. Had it been, it has ended
    // by the time a hold begun now completes; a broken hold lets the card show, as in a show.
    settleAfter(platform::TwoFingerHold::kSeconds + 0.25);
}

void TrainerRun::settleAfter(double seconds) {
    env_.runLoop.dispatchAfter(
        seconds,
        [this, serial = pendingSerial_] {
            if (pending_ && serial == pendingSerial_) settle();
        },
        lifetime_);
}

void TrainerRun::settle() {
    if (!pending_ || !active_) return;
    const TrainerPerformance::Entry entry = *pending_;
    pending_.reset();
    active_ = false;
    handBack();
    finish(entry);
}

void TrainerRun::drop() {
    pending_.reset();
    ++pendingSerial_;
}

}  // namespace velkor
