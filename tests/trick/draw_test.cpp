/*
 * Runs the performance view against a simulated backend with a virtual clock, and checks the logs,
 * sounds, brightness changes, animations and views that result. The usual path is a "lock"
 * notification that arms the view, then a trigger (covering the proximity sensor, or a finger
 * movement on devices without one) that starts the performance, then a reveal by tap or by the
 * zero-touch countdown. With the real-card setting on, the next trigger after the reveal shows a
 * second card. A shake or another "lock" drops the running performance and waits for a new
 * trigger. Stage builds this setup for the tests and turns the recorded events into lists, and the
 * last group replaces the card source and the reveal with test doubles.
 */
#include "trick/draw.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation.hpp"
#include "platform/artwork.hpp"
#include "platform/device.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/window.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_keys.hpp"
#include "prefs/settings_store.hpp"
#include "trick/card_selection.hpp"

namespace velkor {
namespace {

using platform::AffineTransform;
using platform::AnimatedProperty;
using platform::AnimationKind;
using platform::AnimationOption;
using platform::AnimationRecord;
using platform::Point;
using platform::Rect;
using platform::sim::SimOptions;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

/// An event as the harness sees it: when, and what.
using Timed = std::pair<double, std::string>;

/// The main screen as the performance view finds it after the start animation: a 390x844
/// window with the view filling it, fully visible and taking touches. The store holds the
/// first-launch settings.
class Stage {
  public:
    explicit Stage(SimOptions options = {}) : sim(std::move(options)), settings(sim.env().store) {
        // Runs before the view is built, so the view finds the first-launch settings. With them
        // the countdown takes nine ticks and the reveal delay is 14 seconds, which many expected
        // times below rest on.
        settings.countLaunch();
        // Window and view both take their size from the options, so a test that sets another
        // window size resizes the view with it.
        const platform::Size size = sim.options().window;
        window = std::make_shared<platform::Window>(Rect{0, 0, size.width, size.height});
        draw = std::make_shared<Draw>(sim.env(), settings);
        draw->setFrame({0, 0, size.width, size.height});
        draw->setAlpha(1);
        draw->setUserInteractionEnabled(true);
        window->addSubview(draw);
    }

    /// The main screen posts "lock" with itself as the sender.
    void lock() {
        // The sender is the address of a plain int: the test needs an identity for the main
        // screen, not a screen.
        sim.env().notifications.post(notifications::kLock, &mainScreen);
        sim.settle();
    }
    // Turns an absolute virtual time into a step from now. The times in one test therefore have to
    // rise, since an earlier time would give a negative step.
    void at(double t) { sim.advance(t - sim.now()); }
    void set(const char* key, bool value) { settings.setBool(value, key); }
    // Overloaded with the bool version, so the argument type picks the setting's type. A double or
    // int literal would be ambiguous and not compile, hence literals such as 10.0f in the tests.
    void set(const char* key, float value) { settings.setFloat(value, key); }
    float cbrightness() const { return settings.floatForKey(keys::kCBrightness); }

    /// Events of one kind, with their virtual times.
    std::vector<Timed> events(const std::string& kind) const {
        // Returns copies, so a list taken now stays as it was when later steps add events. Times
        // are compared exactly where a test uses EXPECT_EQ on these pairs.
        std::vector<Timed> out;
        for (const auto& e : sim.events()) {
            if (e.kind == kind) out.emplace_back(e.time, e.payload);
        }
        return out;
    }
    std::vector<Timed> logs() const { return events("log"); }
    std::vector<std::string> logLines() const { return sim.payloads("log"); }
    /// All events in order, as "kind payload".
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        for (const auto& e : sim.events()) out.push_back(e.kind + " " + e.payload);
        return out;
    }
    // Gives pointers to the simulator's own records, in recorded order, so index 1 is the second
    // animation of that property. The tests read such a list before they cause anything further,
    // and fetch a new one afterwards.
    std::vector<const AnimationRecord*> anims(const std::string& name, AnimatedProperty property) const {
        std::vector<const AnimationRecord*> out;
        for (const auto& r : sim.animations()) {
            if (r.targetName == name && r.property == property) out.push_back(&r);
        }
        return out;
    }
    std::size_t proximityObservers() {
        return sim.env().notifications.observerCount(platform::kProximityStateDidChangeNotification);
    }

    // Declaration order is destruction order reversed: the view goes first, the backend last.
    platform::sim::SimBackend sim;
    SettingsStore settings;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<Draw> draw;
    int mainScreen = 0;
};

// Without the sensor, covering is no trigger: the view waits for a finger movement instead and
// grows the veil to 15 times its size rather than 10.
SimOptions withoutProximity() {
    SimOptions o;
    o.proximitySensor = false;
    return o;
}

/// The image shows `name` when the artwork exists and nothing otherwise.
void expectShows(const platform::ImageView& view, const std::string& name) {
    // Both branches are valid outcomes, so the tests pass whether or not the picture is present. A
    // failing ASSERT leaves this helper only; the calling test goes on.
    if (platform::hasArtwork(name)) {
        ASSERT_TRUE(view.image().has_value()) << name;
        EXPECT_EQ(view.image()->name, name);
    } else {
        EXPECT_FALSE(view.image().has_value()) << name;
    }
}

// Allows for rounding, since these points come out of floating-point arithmetic on frames and
// centres.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

AffineTransform scaleBy(double s) {
    return AffineTransform::makeScale(s, s);
}

std::vector<Timed> countdownLines(const Stage& s) {
    std::vector<Timed> out;
    for (const auto& l : s.logs()) {
        // rfind with start position 0 can match at the very beginning only, which makes this a
        // prefix test without a search through the line.
        if (l.second.rfind("COUNTDOWN TO LOCK: ", 0) == 0) out.push_back(l);
    }
    return out;
}

std::string countdown(double counter) {
    char buf[64];
    // %f prints six decimals, so 9 becomes "COUNTDOWN TO LOCK: 9.000000". The text has to match
    // the log line to the character, because the tests compare whole strings.
    std::snprintf(buf, sizeof buf, "COUNTDOWN TO LOCK: %f", counter);
    return buf;
}

// ---------------------------------------------------------------------------------------------
// Creation and arming

TEST(DrawCreationTest, NotesLaunchBrightnessAndWaitsUnarmed) {
    SimOptions options;
    // Sets a launch brightness different from the 0.5 seen in the other tests, so the values
    // checked below can only have come from the device.
    options.brightness = 0.8;
    Stage s(options);

    EXPECT_TRUE(s.draw->isFirstResponder());
    EXPECT_EQ(s.sim.env().notifications.observerCount(notifications::kLock), 1u);
    EXPECT_DOUBLE_EQ(s.draw->originalBrigthness(), 0.8);
    // Settings hold floats, so 0.8 comes back rounded and is compared as a float, while
    // originalBrigthness is compared as a double.
    EXPECT_FLOAT_EQ(s.cbrightness(), 0.8f);
    EXPECT_TRUE(s.sim.env().application.isIdleTimerDisabled());
    EXPECT_TRUE(s.events("brightness").empty()) << "creation only notes the brightness";

    EXPECT_FALSE(s.draw->isArmed());
    EXPECT_EQ(s.proximityObservers(), 0u);
    EXPECT_EQ(s.sim.env().sensors.runningHeadingSources(), 0);
    EXPECT_EQ(s.sim.env().sensors.runningAccelerometerSources(), 0);
    EXPECT_FALSE(s.sim.env().device.isProximityMonitoringEnabled());
    EXPECT_FALSE(s.draw->awaitsFingerMovement());
    EXPECT_EQ(Draw::awaits(s.draw->phase()).tap, TapAction::Nothing);
    EXPECT_FALSE(s.draw->myCard().has_value());
    EXPECT_EQ(s.draw->imgRevelation(), nullptr);

    // A shake reaches the view as the first responder.
    s.sim.shake();
    EXPECT_EQ(s.events("sound"), (std::vector<Timed>{{0.0, "1521"}}));
}

TEST(DrawArmingTest, LockArmsSensorsRevelationAndProximity) {
    Stage s;
    // Same sender, other name: the name of the notification decides, not who posted it.
    s.sim.env().notifications.post("Settings", &s.mainScreen);
    EXPECT_FALSE(s.draw->isArmed()) << "other names are ignored";

    s.lock();
    EXPECT_TRUE(s.draw->isArmed());
    EXPECT_DOUBLE_EQ(s.draw->zeroTouchCounter(), 9.0);

    const auto& revelation = s.draw->imgRevelation();
    ASSERT_NE(revelation, nullptr);
    EXPECT_EQ(revelation->accessibilityIdentifier(), "imgRevelation");
    // The centre checked next follows from this frame: -100 + 1000 / 2 = 400 and -433 + 2000 / 2 =
    // 567. Later tests use (400, 567) as the sign that no tap moved the overlay.
    EXPECT_EQ(revelation->frame(), Rect(-100, -433, 1000, 2000));
    expectNear(revelation->center(), {400, 567});
    EXPECT_EQ(revelation->superview(), nullptr) << "the reveal adds it";
    expectShows(*revelation, "revelation");

    ASSERT_NE(s.draw->locationManager(), nullptr);
    EXPECT_DOUBLE_EQ(s.draw->locationManager()->headingFilter(), 0.5);
    EXPECT_TRUE(s.draw->locationManager()->isUpdatingHeading());
    ASSERT_NE(s.draw->motionManager(), nullptr);
    EXPECT_TRUE(s.draw->motionManager()->isAccelerometerActive());
    EXPECT_EQ(s.sim.env().sensors.runningHeadingSources(), 1);
    EXPECT_EQ(s.sim.env().sensors.runningAccelerometerSources(), 1);

    EXPECT_TRUE(s.sim.env().device.isProximityMonitoringEnabled());
    EXPECT_EQ(s.proximityObservers(), 1u);
    EXPECT_FALSE(s.draw->awaitsFingerMovement());
    EXPECT_DOUBLE_EQ(s.draw->veilReveal().scaleImgRevelation(), 10.0);
    // Creation stored the launch brightness under this key; arming puts 0 there, and it stays dark
    // until a reveal stores the bright value again.
    EXPECT_FLOAT_EQ(s.cbrightness(), 0.0f);

    // Readings now arrive; z is not kept.
    s.sim.heading(123.9);
    // Only x and y can be checked afterwards. A later test shows that z still matters in one way:
    // a sample whose z is not a number is dropped as a whole.
    s.sim.acceleration(0.25, -0.5, -0.9);
    ASSERT_TRUE(s.draw->currentHeading().has_value());
    EXPECT_DOUBLE_EQ(s.draw->currentHeading()->magneticHeading, 123.9);
    EXPECT_DOUBLE_EQ(s.draw->currentX(), 0.25);
    EXPECT_DOUBLE_EQ(s.draw->currentY(), -0.5);

    EXPECT_TRUE(s.logLines().empty()) << "arming logs nothing";
}

TEST(DrawArmingTest, WithoutProximitySensorFingerMovementIsTheTrigger) {
    Stage s(withoutProximity());
    s.lock();
    EXPECT_FALSE(s.sim.env().device.isProximityMonitoringEnabled());
    EXPECT_EQ(s.proximityObservers(), 0u);
    EXPECT_TRUE(s.draw->awaitsFingerMovement());
    EXPECT_DOUBLE_EQ(s.draw->veilReveal().scaleImgRevelation(), 15.0);

    // One continuous movement starts once; a later tap reveals.
    s.set(keys::kEnablePracticeMode, true);
    s.sim.heading(123.9);
    // The movement has ten steps, and the first one that counts as movement clears the waiting
    // state, so the remaining steps find nothing to start. The count of start lines below proves
    // it.
    s.sim.move({100, 100}, {200, 300}, 10);
    EXPECT_FALSE(s.draw->awaitsFingerMovement());
    EXPECT_EQ(Draw::awaits(s.draw->phase()).tap, TapAction::Reveal);
    EXPECT_DOUBLE_EQ(s.draw->initialHeading(), 123);
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 1);
    int starts = 0;
    // The comparison gives 0 or 1, so the sum is the number of matching lines. The other tests
    // count log lines the same way.
    for (const auto& line : s.logLines()) starts += line == "PRACTICE MODE IS ON";
    EXPECT_EQ(starts, 1);

    s.at(2.5);
    // The tap both reveals the card and moves the overlay's centre to the finger, so the veil
    // grows from the touched point.
    s.sim.tap({50, 60});
    EXPECT_EQ(Draw::awaits(s.draw->phase()).tap, TapAction::Nothing);
    ASSERT_NE(s.draw->imgTheImage(), nullptr);
    expectNear(s.draw->imgRevelation()->center(), {50, 60});
}

// ---------------------------------------------------------------------------------------------
// Zero touch

TEST(ZeroTouchTest, LocksOnTheNinthTickAndRevealsAfterTheRevealDelay) {
    Stage s;
    s.set(keys::kEnableZeroTouch, true);
    s.set(keys::kEnableTapticNotification, true);
    s.lock();
    s.sim.heading(123.9);
    s.sim.acceleration(0.01, -0.02, -1.0);

    // The start at 1 fixes the rest of the timeline: ticks at 2 to 10, the lock on the ninth tick
    // at 10, the light at 10 + 14 = 24 and the card's fade from 24.5.
    s.at(1);
    s.sim.cover();
    s.sim.uncover();
    EXPECT_DOUBLE_EQ(s.draw->initialHeading(), 123);
    // A tilt of (0.01, -0.02) lies in the centre cell, a seven, and the heading has not changed
    // since the start, so the turn is 0 and the suit is diamonds.
    EXPECT_EQ(s.draw->myCard(), "7_of_diamonds");
    EXPECT_EQ(s.draw->lastCard(), "7_of_diamonds");
    EXPECT_TRUE(s.draw->switchZeroTouch());
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 1);
    EXPECT_EQ(s.draw->countdownTimerRunning(), 1);
    EXPECT_FALSE(s.sim.env().device.isProximityMonitoringEnabled()) << "uncovering switches it off";

    // Covering again does nothing until a restart switches monitoring on.
    s.sim.cover();
    s.sim.uncover();

    s.at(30);
    std::vector<Timed> expected = {
        {1, "ZERO TOUCH IS ON"},
        {1, "START TIMER 2"},
        {1, "START TIMER 1"},
    };
    // Tick 1 comes one second after the start and logs 9; tick 9 comes at 10 and logs 1, and that
    // is the tick that locks the card.
    for (int tick = 1; tick <= 9; ++tick) expected.emplace_back(1 + tick, countdown(10 - tick));
    // These lines share the time of the last tick. "STOP TIMERS" appears twice on this path, while
    // a reveal by tap logs it once.
    for (const char* line :
         {"STOP TIMERS", "DELAY FOR REVEAL = 14.000000", "ALPHA-->0", "STOP TIMERS", "VIBRATION LOCK"}) {
        expected.emplace_back(10, line);
    }
    EXPECT_EQ(s.logs(), expected);
    // The sound belongs to the taptic setting switched on above and comes at the lock, not at the
    // reveal 14 seconds later. The next test leaves the setting off and expects no sound.
    EXPECT_EQ(s.events("sound"), (std::vector<Timed>{{10, "1519"}}));
    EXPECT_EQ(s.events("brightness"), (std::vector<Timed>{{24, "0.500"}})) << "14 s after the lock";
    EXPECT_FLOAT_EQ(s.cbrightness(), 0.5f);
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 0);
    EXPECT_EQ(s.draw->countdownTimerRunning(), 0);
    EXPECT_EQ(s.sim.env().runLoop.liveTimerCount(), 0u);

    // The card: 508 by 700 around the screen's middle, under the overlay, shrinking to 70 %.
    const auto& card = s.draw->imgTheImage();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->accessibilityIdentifier(), "imgTheImage");
    expectShows(*card, "7_of_diamonds");
    expectNear(card->center(), {195, 422});
    // The bounds keep the full size because the shrinking is done by the transform. On screen the
    // card is 508 x 0.7 = 355.6 points wide.
    EXPECT_EQ(card->bounds().size, (platform::Size{508, 700}));
    EXPECT_EQ(card->transform(), scaleBy(0.7));
    EXPECT_DOUBLE_EQ(card->alpha(), 1);
    ASSERT_EQ(s.draw->subviews().size(), 2u);
    // Later subviews lie on top, so index 0 puts the card beneath the overlay that grows over it.
    EXPECT_EQ(s.draw->subviews()[0], card);
    EXPECT_EQ(s.draw->subviews()[1], s.draw->imgRevelation());

    const auto fade = s.anims("imgTheImage", AnimatedProperty::Alpha);
    ASSERT_EQ(fade.size(), 1u);
    EXPECT_EQ(fade[0]->from, platform::AnimatedValue(0.0));
    EXPECT_EQ(fade[0]->to, platform::AnimatedValue(1.0));
    // The fade starts half a second after the growing and shrinking that begin at 24. It ends at
    // 25.5, while the two scalings run on until 27.
    EXPECT_DOUBLE_EQ(fade[0]->begin, 24.5) << "the card starts to appear 14.5 s after the lock";
    EXPECT_DOUBLE_EQ(fade[0]->duration, 1.0);
    EXPECT_EQ(fade[0]->options, platform::AnimationOptions(AnimationOption::AllowUserInteraction));

    const auto shrink = s.anims("imgTheImage", AnimatedProperty::Transform);
    ASSERT_EQ(shrink.size(), 1u);
    EXPECT_EQ(shrink[0]->from, platform::AnimatedValue(AffineTransform::identity()));
    EXPECT_EQ(shrink[0]->to, platform::AnimatedValue(scaleBy(0.7)));
    EXPECT_DOUBLE_EQ(shrink[0]->begin, 24);
    EXPECT_DOUBLE_EQ(shrink[0]->duration, 3.0);
    EXPECT_EQ(shrink[0]->options, platform::AnimationOptions(AnimationOption::AllowUserInteraction));

    const auto grow = s.anims("imgRevelation", AnimatedProperty::Transform);
    ASSERT_EQ(grow.size(), 1u);
    EXPECT_EQ(grow[0]->to, platform::AnimatedValue(scaleBy(10)));
    EXPECT_DOUBLE_EQ(grow[0]->begin, 24);
    EXPECT_DOUBLE_EQ(grow[0]->duration, 3.0);
    EXPECT_EQ(s.draw->imgRevelation()->center(), (Point{400, 567})) << "no tap moved it";

    EXPECT_NE(s.draw->phase(), PerformancePhase::AwaitingRealCard) << "the real-card effect is off";
    // Timers stopped, the card stays: readings no longer change it.
    s.sim.acceleration(-0.5, 0.5, 0);
    s.at(35);
    EXPECT_EQ(s.draw->myCard(), "7_of_diamonds");
}

TEST(ZeroTouchTest, ChangeOfCardRestartsTheCountFromTheFullDelay) {
    Stage s;
    s.set(keys::kEnableZeroTouch, true);
    s.lock();
    s.at(1);
    s.sim.cover();
    s.at(5.5);
    // Both timers tick at 6, the countdown first. It still compares the seven with the seven; only
    // then does the card-following tick turn the card into a five, so the countdown notices the
    // change at 7.
    s.sim.acceleration(-0.3, 0.0, -1);  // "5_of": seen by the card-following tick at 6
    s.at(6);
    EXPECT_EQ(s.draw->myCard(), "5_of_diamonds");
    EXPECT_EQ(s.draw->lastCard(), "7_of_diamonds") << "the countdown at 6 ran before the card changed";
    s.at(7);
    // The tick at 7 logs 4, then finds the new card and sets the counter back to 9. The next line,
    // at 8, therefore reads 9 again.
    EXPECT_EQ(s.draw->lastCard(), "5_of_diamonds");
    EXPECT_DOUBLE_EQ(s.draw->zeroTouchCounter(), 9.0);
    s.at(30);

    // Six ticks from 2 to 7 belong to the first card and nine from 8 to 16 to the second, so the
    // lock comes at 16 rather than at 10.
    const std::vector<double> seen = {9, 8, 7, 6, 5, 4, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    std::vector<Timed> expected;
    for (std::size_t i = 0; i < seen.size(); ++i)
        expected.emplace_back(2.0 + static_cast<double>(i), countdown(seen[i]));
    EXPECT_EQ(countdownLines(s), expected);
    const auto fade = s.anims("imgTheImage", AnimatedProperty::Alpha);
    ASSERT_EQ(fade.size(), 1u);
    // The expected time is 30.5, later than the clock, which stands at 30. The record exists
    // already because the animation is created at the lock and given its delay then.
    EXPECT_DOUBLE_EQ(fade[0]->begin, 16 + 14.5) << "locked nine ticks after the change was seen";
    EXPECT_EQ(s.draw->myCard(), "5_of_diamonds");
    EXPECT_TRUE(s.events("sound").empty()) << "no vibration without the taptic setting";
}

TEST(ZeroTouchTest, LockingAndRevealDelays) {
    struct Case {
        float locking, revealing;
        double lockAt;  // the tick that locks, after a start at 1
        double reveal;  // the delay logged and applied
        const char* delayLine;
    };
    // The applied delay is one second less than the setting: 5 gives 4 and 15 gives 14. The lock
    // comes after as many ticks as the locking setting says, but not before the first tick, so
    // both 1 and 0 lock at 2.
    const Case cases[] = {
        {9, 5, 10, 4, "DELAY FOR REVEAL = 4.000000"},
        {1, 15, 2, 14, "DELAY FOR REVEAL = 14.000000"},
        // Never written: the first tick locks, and a delay of -1 counts as none.
        {0, 0, 2, -1, "DELAY FOR REVEAL = -1.000000"},
        {3, 25, 4, 24, "DELAY FOR REVEAL = 24.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "locking " << c.locking << " revealing " << c.revealing);
        Stage s;
        s.set(keys::kEnableZeroTouch, true);
        s.set(keys::kCardLockingDelay, c.locking);
        s.set(keys::kCardRevealingDelay, c.revealing);
        s.lock();
        s.at(1);
        s.sim.cover();
        // Late enough for the longest case, which locks at 4 and restores the brightness at 4 + 24
        // = 28.
        s.at(40);
        const auto lines = countdownLines(s);
        ASSERT_FALSE(lines.empty());
        EXPECT_DOUBLE_EQ(lines.back().first, c.lockAt);
        bool logged = false;
        // Text and time must match in the same entry: the delay is logged on the tick that locks,
        // not when it has run out.
        for (const auto& l : s.logs()) logged = logged || (l.second == c.delayLine && l.first == c.lockAt);
        EXPECT_TRUE(logged);
        const double restore = c.lockAt + std::max(c.reveal, 0.0);
        EXPECT_EQ(s.events("brightness"), (std::vector<Timed>{{restore, "0.500"}}));
        const auto fade = s.anims("imgTheImage", AnimatedProperty::Alpha);
        ASSERT_EQ(fade.size(), 1u);
        // The half second is added before the cut at zero. For a delay of -1 that makes -0.5,
        // which counts as 0, so the fade starts at 2 together with the scaling and not at 2.5.
        EXPECT_DOUBLE_EQ(fade[0]->begin, c.lockAt + std::max(c.reveal + 0.5, 0.0));
        const auto shrink = s.anims("imgTheImage", AnimatedProperty::Transform);
        ASSERT_EQ(shrink.size(), 1u);
        EXPECT_DOUBLE_EQ(shrink[0]->begin, restore);
    }
}

// ---------------------------------------------------------------------------------------------
// Reveal tap

TEST(RevealTapTest, RevealsAtTheTappedPointAtOnce) {
    Stage s;
    s.lock();
    s.sim.heading(200.2);
    s.sim.acceleration(-0.30, 0.0, -1);
    s.at(1);
    s.sim.cover();
    s.sim.uncover();
    EXPECT_DOUBLE_EQ(s.draw->initialHeading(), 200);
    EXPECT_EQ(Draw::awaits(s.draw->phase()).tap, TapAction::Reveal);
    EXPECT_EQ(s.sim.env().runLoop.liveTimerCount(), 0u) << "without zero touch or practice no timer runs";
    // This reading arrives after the start and no timer is running, so the tap itself has to work
    // out the card from the newest readings: 245 - 200 = 45 gives clubs, and x = -0.30 gives the
    // five.
    s.sim.heading(245.9);

    s.at(3);
    s.sim.tap({100, 200});
    s.sim.settle();
    // Without zero touch the revealing delay is not applied: the logged delay is 0, and everything
    // happens at the moment of the tap.
    EXPECT_EQ(s.logs(),
              (std::vector<Timed>{{3, "STOP TIMERS"}, {3, "DELAY FOR REVEAL = 0.000000"}, {3, "ALPHA-->0"}}))
        << "nothing is logged between the start and the tap";
    EXPECT_EQ(s.draw->myCard(), "5_of_clubs");
    EXPECT_DOUBLE_EQ(s.draw->instantHeading(), 245);
    EXPECT_DOUBLE_EQ(s.draw->finalHeading(), 45);
    expectNear(s.draw->imgRevelation()->center(), {100, 200});
    EXPECT_EQ(s.events("brightness"), (std::vector<Timed>{{3, "0.500"}})) << "the screen lights up at once";
    EXPECT_FLOAT_EQ(s.cbrightness(), 0.5f);
    EXPECT_EQ(Draw::awaits(s.draw->phase()).tap, TapAction::Nothing);

    const auto fade = s.anims("imgTheImage", AnimatedProperty::Alpha);
    ASSERT_EQ(fade.size(), 1u);
    // The half-second lag of the fade stays even with no delay: 3 + 0 + 0.5.
    EXPECT_DOUBLE_EQ(fade[0]->begin, 3.5);
    const auto grow = s.anims("imgRevelation", AnimatedProperty::Transform);
    ASSERT_EQ(grow.size(), 1u);
    EXPECT_EQ(grow[0]->from, platform::AnimatedValue(AffineTransform::identity()));
    EXPECT_EQ(grow[0]->to, platform::AnimatedValue(scaleBy(10)));
    EXPECT_DOUBLE_EQ(grow[0]->begin, 3);

    // Later taps do nothing.
    s.at(10);
    // The first reveal ended the wait for a tap, so this one adds no log line and no view, and the
    // overlay's centre stays at the first point.
    s.sim.tap({300, 300});
    EXPECT_EQ(s.logs().size(), 3u);
    ASSERT_EQ(s.draw->subviews().size(), 2u);
    expectNear(s.draw->imgRevelation()->center(), {100, 200});
}

TEST(RevealTapTest, TheCardAndTheRealCardFitTheWidthOfANarrowWindowAndKeepTheirSizeElsewhere) {
    struct Case {
        double width, height;
        double scale;  // of the revealed card
    };
    // 508 x 0.7 = 355.6 points wide: it fits a 372-point window with its 8-point margins, not less.
    const Case cases[] = {{320, 568, (320.0 - 16) / 508},
                          {371, 700, (371.0 - 16) / 508},
                          {372, 700, 0.7},
                          {390, 844, 0.7},
                          {430, 932, 0.7},
                          {1024, 768, 0.7}};
    for (const Case& c : cases) {
        SimOptions o;
        o.window = {c.width, c.height};
        Stage s(o);
        // Needed for the second half of the loop, where covering again has to bring up the real
        // card.
        s.set(keys::kEnableRealReveal, true);
        s.lock();
        s.sim.cover();
        s.sim.uncover();
        s.sim.tap({c.width / 2, c.height / 2});
        // The tap came at 0 and the scaling takes three seconds, so at 4 it has ended and the next
        // cover counts as the trigger for the real card.
        s.at(4);
        // The frame takes the transform into account, so this is the size on screen and not the
        // unscaled 508 by 700.
        const platform::Rect card = s.draw->imgTheImage()->frame();
        EXPECT_NEAR(card.width(), 508 * c.scale, 1e-9) << c.width;
        EXPECT_NEAR(card.height(), 700 * c.scale, 1e-9) << c.width << ": the proportions stay";
        EXPECT_GE(card.minX(), 8 - 1e-9) << c.width;
        EXPECT_LE(card.maxX(), c.width - 8 + 1e-9) << c.width;
        s.sim.cover();  // the real card takes the revealed card's place
        ASSERT_NE(s.draw->imgTheRealImage(), nullptr);
        const platform::Rect real = s.draw->imgTheRealImage()->frame();
        EXPECT_NEAR(real.minX(), card.minX(), 1e-9) << c.width;
        EXPECT_NEAR(real.minY(), card.minY(), 1e-9) << c.width;
        EXPECT_NEAR(real.width(), card.width(), 1e-9) << c.width;
        EXPECT_NEAR(real.height(), card.height(), 1e-9) << c.width;
    }
}

TEST(RevealTapTest, TapsThatDoNotReveal) {
    {
        SCOPED_TRACE("before the start trigger, and before lock");
        Stage s;
        // Tapped once unarmed and once armed but not started; in both states the view expects no
        // tap.
        s.sim.tap({100, 100});
        s.lock();
        s.sim.tap({100, 100});
        EXPECT_EQ(s.draw->imgTheImage(), nullptr);
        EXPECT_TRUE(s.logLines().empty());
    }
    {
        SCOPED_TRACE("zero touch on");
        Stage s;
        s.set(keys::kEnableZeroTouch, true);
        s.lock();
        s.sim.cover();
        s.sim.tap({100, 100});
        s.at(0.5);
        s.sim.tap({100, 100});
        EXPECT_EQ(s.draw->imgTheImage(), nullptr);
        EXPECT_EQ(s.draw->imgRevelation()->center(), (Point{400, 567}));
        // The phase still names Reveal as the tap's action, so it is zero touch, not the phase,
        // that holds the tap back. The overlay's centre shows that the tap did not even move it.
        EXPECT_EQ(Draw::awaits(s.draw->phase()).tap, TapAction::Reveal);
    }
}

// ---------------------------------------------------------------------------------------------
// Practice mode

TEST(PracticeTest, ShowsTheCardBeingSelectedAndLightsTheScreen) {
    Stage s;
    s.set(keys::kEnablePracticeMode, true);
    s.lock();
    s.at(1);
    s.sim.cover();
    // The practice image is first hidden and then faded in, hence the two alpha lines. The
    // card-following timer starts last on this path.
    EXPECT_EQ(s.logs(),
              (std::vector<Timed>{
                  {1, "PRACTICE MODE IS ON"}, {1, "ALPHA-->0"}, {1, "ALPHA-->1"}, {1, "START TIMER 1"}}));
    // Practice mode lights the screen at the start, so that the image can be seen, instead of
    // waiting for the reveal.
    EXPECT_EQ(s.events("brightness"), (std::vector<Timed>{{1, "0.500"}}));

    const auto& practice = s.draw->imgPracticeImage();
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->accessibilityIdentifier(), "imgPracticeImage");
    EXPECT_EQ(practice->frame(), Rect(10, 10, 50, 72.6));
    EXPECT_EQ(practice->superview(), s.draw.get());
    expectShows(*practice, "7_of_diamonds");
    const auto show = s.anims("imgPracticeImage", AnimatedProperty::Alpha);
    ASSERT_EQ(show.size(), 1u);
    EXPECT_EQ(show[0]->from, platform::AnimatedValue(0.0));
    EXPECT_EQ(show[0]->to, platform::AnimatedValue(1.0));
    EXPECT_DOUBLE_EQ(show[0]->begin, 1);
    EXPECT_DOUBLE_EQ(show[0]->duration, 1);
    EXPECT_EQ(show[0]->options, platform::AnimationOptions(AnimationOption::AllowUserInteraction));
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 1);
    EXPECT_EQ(s.draw->countdownTimerRunning(), 0);

    // Every second the practice image shows the card of the moment.
    s.sim.acceleration(0.3, 0.0, -1);
    s.at(2);
    EXPECT_EQ(s.draw->myCard(), "9_of_diamonds");
    expectShows(*practice, "9_of_diamonds");
    s.sim.acceleration(0.0, 0.3, -1);
    s.at(3);
    EXPECT_EQ(s.draw->myCard(), "2_of_diamonds");
    expectShows(*practice, "2_of_diamonds");

    // The reveal fades it out and removes it when the card has faded in.
    s.sim.tap({195, 422});
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 0);
    const auto hide = s.anims("imgPracticeImage", AnimatedProperty::Alpha);
    ASSERT_EQ(hide.size(), 2u);
    EXPECT_EQ(hide[1]->to, platform::AnimatedValue(0.0));
    EXPECT_DOUBLE_EQ(hide[1]->begin, 3.5);
    s.at(4.4);
    EXPECT_EQ(practice->superview(), s.draw.get());
    s.at(4.5);
    EXPECT_EQ(practice->superview(), nullptr);
}

TEST(PracticeTest, WithZeroTouchOneCardFollowingTimerRuns) {
    Stage s;
    s.set(keys::kEnablePracticeMode, true);
    s.set(keys::kEnableZeroTouch, true);
    s.lock();
    s.sim.cover();
    // Zero touch has started the card-following timer already, so practice mode adds no "START
    // TIMER 1" of its own. In practice mode alone that line comes last.
    EXPECT_EQ(s.logLines(), (std::vector<std::string>{"ZERO TOUCH IS ON", "START TIMER 2", "START TIMER 1",
                                                      "PRACTICE MODE IS ON", "ALPHA-->0", "ALPHA-->1"}));
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 1);
    EXPECT_EQ(s.draw->countdownTimerRunning(), 1);
    EXPECT_EQ(s.sim.env().runLoop.liveTimerCount(), 2u);
}

TEST(PracticeTest, AStartWhileTimersRunReplacesTheCardFollowingTimer) {
    for (const bool zeroTouch : {true, false}) {
        SCOPED_TRACE(zeroTouch ? "zero touch" : "practice only");
        Stage s;
        s.set(keys::kEnablePracticeMode, true);
        s.set(keys::kEnableZeroTouch, zeroTouch);
        s.lock();
        s.sim.cover();
        // Keeps its own handle on the old timer, so that the test can still ask whether it is
        // valid once the view holds another.
        const auto first = s.draw->cardFollowingTimer();
        s.at(0.5);
        // Called directly, past the trigger, which would not fire again during a performance. A
        // second start must replace the timers and not add to them.
        s.draw->startVelkor();
        EXPECT_NE(s.draw->cardFollowingTimer(), first);
        EXPECT_FALSE(first->isValid());
        EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 1);
        EXPECT_EQ(s.draw->countdownTimerRunning(), zeroTouch ? 1 : 0);
        // Several ticks later the count is unchanged, so no forgotten timer from the first start
        // is still running.
        s.at(3);
        EXPECT_EQ(s.sim.env().runLoop.liveTimerCount(), zeroTouch ? 2u : 1u);
    }
}

TEST(PracticeTest, TheOldRevealRemovesOnlyThePracticeImageItFadedOut) {
    Stage s;
    s.set(keys::kEnablePracticeMode, true);
    s.lock();
    s.sim.cover();
    s.sim.uncover();
    // Takes a copy of the handle, because the view's own one is replaced at the next start.
    const auto first = s.draw->imgPracticeImage();
    s.at(1);
    s.sim.tap({195, 422});  // the fade-in ends at 2.5
    s.at(1.5);
    s.sim.shake();
    // The first reveal still has its clean-up due at 2.5. That step has to remove the image it
    // faded out, not whichever practice image the view holds by then.
    s.sim.cover();  // a new performance, with a new practice image, before the fade-in ends
    const auto second = s.draw->imgPracticeImage();
    ASSERT_NE(second, first);
    s.at(3);
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(second->superview(), s.draw.get()) << "the new performance keeps its practice image";
    EXPECT_DOUBLE_EQ(second->alpha(), 1);
}

// ---------------------------------------------------------------------------------------------
// Shake

TEST(ShakeTest, DuringTheCountdownStopsEverythingUntilANewTrigger) {
    Stage s;
    s.set(keys::kEnableZeroTouch, true);
    s.lock();
    s.at(1);
    s.sim.cover();
    s.sim.uncover();
    s.at(4.5);
    // Empties the record, so the list below holds the effects of the shake alone and their order
    // can be compared in full.
    s.sim.clearEvents();
    s.sim.shake();
    EXPECT_EQ(s.effects(), (std::vector<std::string>{"sound 1521", "log STOP TIMERS", "log ALPHA-->0",
                                                     "brightness 0.000", "log RESTART"}))
        << "the sound comes before anything else";
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 0);
    EXPECT_EQ(s.draw->countdownTimerRunning(), 0);
    EXPECT_FALSE(s.draw->switchZeroTouch());
    // The view stays armed, as the monitoring check below shows, but a new trigger is needed
    // before anything runs again.
    EXPECT_EQ(s.draw->performanceStart(), PerformanceStart::NotStarted);
    EXPECT_DOUBLE_EQ(s.draw->zeroTouchCounter(), 9.0);
    EXPECT_TRUE(s.sim.env().device.isProximityMonitoringEnabled());
    EXPECT_FLOAT_EQ(s.cbrightness(), 0.0f);

    s.at(6);
    // The next tick of the old countdown would have come at 5.
    EXPECT_TRUE(countdownLines(s).empty()) << "no tick after the shake";
    // Covered at 6, so the new ticks run from 7 to 15: nine lines, starting from 9 even though
    // three ticks had passed before the shake.
    s.sim.cover();
    EXPECT_EQ(s.draw->performanceStart(), PerformanceStart::Started);
    s.at(20);
    const auto lines = countdownLines(s);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.front(), (Timed{7, countdown(9)})) << "a new countdown from the full delay";
    EXPECT_EQ(lines.back(), (Timed{15, countdown(1)}));
}

TEST(ShakeTest, BetweenTheLockAndTheEndOfTheRevealDelayTheScreenStaysDark) {
    Stage s;
    s.set(keys::kEnableZeroTouch, true);
    s.lock();
    s.at(1);
    s.sim.cover();
    s.at(10);  // the lock
    ASSERT_NE(s.draw->imgTheImage(), nullptr);
    // The card exists since the lock at 10 but is still waiting: its light is due at 24 and its
    // fade at 24.5. The shake falls into this gap.
    s.at(15);
    s.sim.shake();
    const auto& transitions = s.sim.transitions();
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_EQ(transitions[0].view, s.draw->imgTheImage().get());
    EXPECT_DOUBLE_EQ(transitions[0].begin, 15);
    EXPECT_DOUBLE_EQ(transitions[0].duration, 1.0);
    EXPECT_EQ(transitions[0].options.bits(), 0x500000u);
    // Restart's changes overtake the reveal's: the card and overlay go back, inside the transition.
    const auto back = s.anims("imgTheImage", AnimatedProperty::Transform);
    // The first record is the reveal's shrinking, the second the way back to full size. The second
    // one's kind shows that it belongs to the transition.
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1]->kind, AnimationKind::Transition);
    EXPECT_EQ(back[1]->to, platform::AnimatedValue(AffineTransform::identity()));
    const auto hide = s.anims("imgTheImage", AnimatedProperty::Alpha);
    ASSERT_EQ(hide.size(), 2u);
    EXPECT_EQ(hide[1]->to, platform::AnimatedValue(0.0));
    EXPECT_EQ(s.draw->imgRevelation()->transform(), AffineTransform::identity());

    s.at(30);
    // The entry at 15 is the shake setting the brightness to 0. The restore planned at the lock
    // still comes due but has to notice that its performance is over.
    EXPECT_EQ(s.events("brightness"), (std::vector<Timed>{{15, "0.000"}})) << "no restore at 24";
    EXPECT_FLOAT_EQ(s.cbrightness(), 0.0f);
    EXPECT_DOUBLE_EQ(s.draw->imgTheImage()->alpha(), 0);
}

TEST(ShakeTest, TheOldRevealsRestoreNeverLightsANewPerformance) {
    // Reveal delay 10: a lock at 10 has its restore due at 19. A shake at 12 and a new start at
    // 13 clear the restart flag again; the new lock at 22 has its own restore at 31.
    const struct {
        const char* name;
        bool practice;
        std::vector<Timed> brightness;
    } cases[] = {
        {"plain", false, {{12, "0.000"}, {31, "0.500"}}},
        // The practice image lights the screen at each start (1, 13).
        {"practice mode", true, {{1, "0.500"}, {12, "0.000"}, {13, "0.500"}, {31, "0.500"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        s.set(keys::kEnableZeroTouch, true);
        s.set(keys::kEnablePracticeMode, c.practice);
        // A setting of 10 gives a delay of 9 seconds, short enough for the old restore at 19 to
        // fall inside the second performance, where a simple "shaken" flag has already been
        // cleared.
        s.set(keys::kCardRevealingDelay, 10.0f);
        s.lock();
        s.at(1);
        s.sim.cover();
        s.sim.uncover();
        s.at(12);
        s.sim.shake();
        s.at(13);
        s.sim.cover();
        s.sim.uncover();
        s.at(30);
        // Holds in the practice case too, although the screen was lit at 13: practice mode changes
        // the screen without changing the stored brightness, which the reveal alone raises.
        EXPECT_FLOAT_EQ(s.cbrightness(), 0.0f) << "still dark before the new reveal's restore";
        s.at(40);
        EXPECT_EQ(s.events("brightness"), c.brightness);
        EXPECT_FLOAT_EQ(s.cbrightness(), 0.5f);
    }
}

TEST(ShakeTest, WhatTheScreenShowsAfterAShakeDuringTheRevealDelayAndANewStart) {
    // The card of the first performance is waiting to fade in (from 19.5) when the shake comes:
    // from then on the screen never shows it, nor the old practice image.
    Stage s;
    s.set(keys::kEnableZeroTouch, true);
    s.set(keys::kEnablePracticeMode, true);
    s.set(keys::kCardRevealingDelay, 10.0f);
    s.lock();
    s.at(1);
    s.sim.cover();
    s.sim.uncover();
    s.at(10);
    // Copies of the handles, as the second performance puts other views in their place while the
    // old ones must still be checked.
    const auto oldCard = s.draw->imgTheImage();
    const auto oldPractice = s.draw->imgPracticeImage();
    const auto& shown = s.sim.presentation();
    const auto alpha = [&](const platform::View& v, double t) {
        // Asks for the value shown at a given time, so a fade can be checked halfway. The alpha of
        // the view itself, read at the end of the test, says nothing about an animation in
        // progress.
        return std::get<double>(shown.valueAt(v, AnimatedProperty::Alpha, t));
    };
    s.at(12);
    EXPECT_DOUBLE_EQ(alpha(*oldPractice, 12), 1) << "the fade-out waits: the practice image shows";
    s.sim.shake();
    s.at(13);
    s.sim.cover();
    s.sim.uncover();
    const auto newPractice = s.draw->imgPracticeImage();
    ASSERT_NE(newPractice, oldPractice);
    // Steps of 0.25 are exact in binary, so the clock hits 19.5 without drift. The range covers
    // the old card's planned fade, 19.5 to 20.5, and the second lock at 22.
    for (double t = 12; t <= 24; t += 0.25) {
        s.at(t);
        EXPECT_DOUBLE_EQ(alpha(*oldCard, t), 0) << t;
        // Once the old image has been taken out of the view there is nothing left on screen to
        // check, so its alpha no longer matters.
        if (oldPractice->superview() != nullptr) {
            EXPECT_DOUBLE_EQ(alpha(*oldPractice, t), 0) << t;
        }
    }
    // The new image fades in from 13 to 14, so 13.5 is halfway in time and the expected value is
    // the easing curve at one half.
    EXPECT_NEAR(alpha(*newPractice, 13.5), bezierProgress(platform::Curve::EaseInOut, 0.5), 1e-9);
    EXPECT_DOUBLE_EQ(alpha(*newPractice, 20), 1);
    EXPECT_DOUBLE_EQ(oldCard->alpha(), 0);
}

TEST(ShakeTest, AfterALitRevealAShakeStoresTheDarkAndATapAfterItRevealsWithoutLighting) {
    Stage s;
    s.lock();
    s.sim.cover();
    s.sim.uncover();
    s.at(1);
    s.sim.tap({195, 422});  // no zero touch: revealed and lit at once
    s.at(2);
    ASSERT_FLOAT_EQ(s.cbrightness(), 0.5f);
    s.sim.shake();
    EXPECT_FLOAT_EQ(s.cbrightness(), 0.0f) << "a return from the background stays dark";

    // A shake before the reveal leaves taps able to reveal, and the restore is skipped until a
    // new start.
    s.at(3);
    s.sim.cover();
    s.sim.uncover();
    s.at(4);
    s.sim.shake();
    // Drops the brightness events of the first reveal and of both shakes, so an empty list below
    // means that the tap at 5 did not light the screen.
    s.sim.clearEvents();
    s.at(5);
    s.sim.tap({195, 422});
    s.at(10);
    ASSERT_NE(s.draw->imgTheImage(), nullptr);
    EXPECT_TRUE(s.events("brightness").empty());
    EXPECT_FLOAT_EQ(s.cbrightness(), 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Real card

/// A reveal tap at 2 after a cover at 1; the real card is armed when the scale ends at 5.
void revealWithRealCard(Stage& s) {
    // Set before the lock and read through the whole performance. The helper leaves the clock at 5
    // with the view waiting for the real card, and its callers count on both.
    s.set(keys::kEnableRealReveal, true);
    s.lock();
    s.sim.acceleration(0.0, -0.4, -1);  // "queen_of"
    s.at(1);
    // Starts the performance with the trigger the device has, so tests of both kinds can share the
    // helper.
    if (s.sim.env().device.hasProximitySensor()) {
        s.sim.cover();
        s.sim.uncover();
    } else {
        s.sim.move({100, 100}, {120, 140}, 4);
    }
    s.at(2);
    s.sim.tap({195, 422});
    // The tap at 2 starts a three-second scaling. Checking at 4.9 and at 5 shows that the wait
    // begins when it ends, not at the tap.
    s.at(4.9);
    EXPECT_NE(s.draw->phase(), PerformancePhase::AwaitingRealCard);
    s.at(5);
    EXPECT_EQ(s.draw->phase(), PerformancePhase::AwaitingRealCard);
}

// Call it at least two and a half seconds after the trigger: the second animation of the mask
// begins half a second in and takes two seconds. The tests trigger at 6 and check at 9. The frame
// assumes the 390 by 844 window.
void expectWipe(const Stage& s, double triggerTime) {
    const auto backdrop = s.draw->viewRealCardBackdrop();
    ASSERT_NE(backdrop, nullptr);
    const auto& mask = backdrop->mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->frame(), Rect(0, 0, 390, 844));
    // The part of the gradient between 0 and 1 covers the view. With stops 0, 1, 1.5, 2 that part
    // is clear and hides everything; with -1, -0.5, 0, 1 it is white and shows everything.
    EXPECT_EQ(mask->colors(),
              (std::vector<platform::Color>{platform::Color::clear(), platform::Color::clear(),
                                            platform::Color::white(), platform::Color::white()}));
    EXPECT_EQ(mask->startPoint(), (Point{1, 1}));
    EXPECT_EQ(mask->endPoint(), (Point{0, 0}));
    const auto stops = s.anims("viewRealCardBackdrop.mask", AnimatedProperty::GradientLocations);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0]->kind, AnimationKind::LayerTransaction);
    EXPECT_EQ(stops[0]->to, platform::AnimatedValue(std::vector<double>{0, 1, 1.5, 2})) << "hidden";
    EXPECT_DOUBLE_EQ(stops[0]->begin, triggerTime);
    EXPECT_DOUBLE_EQ(stops[0]->duration, 2.0);
    EXPECT_EQ(stops[1]->from, platform::AnimatedValue(std::vector<double>{0, 1, 1.5, 2}));
    EXPECT_EQ(stops[1]->to, platform::AnimatedValue(std::vector<double>{-1, -0.5, 0, 1})) << "shown";
    // The second animation begins while the first, two seconds long, is still running, and it
    // starts from the hidden stops that the first one set.
    EXPECT_DOUBLE_EQ(stops[1]->begin, triggerTime + 0.5);
    EXPECT_DOUBLE_EQ(stops[1]->duration, 2.0);
    EXPECT_EQ(mask->locations(), (std::vector<double>{-1, -0.5, 0, 1}));
}

void expectRealCardOnTop(const Stage& s) {
    const auto backdrop = s.draw->viewRealCardBackdrop();
    ASSERT_NE(backdrop, nullptr);
    // The backdrop has to be the last subview: it is black and fills the view, so it covers the
    // revealed card and the overlay.
    EXPECT_EQ(s.draw->subviews().back(), backdrop);
    EXPECT_EQ(backdrop->accessibilityIdentifier(), "viewRealCardBackdrop");
    EXPECT_EQ(backdrop->frame(), Rect(0, 0, 390, 844));
    EXPECT_EQ(backdrop->backgroundColor(), platform::Color::black());
    const auto& real = s.draw->imgTheRealImage();
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->superview(), backdrop.get());
    EXPECT_EQ(real->accessibilityIdentifier(), "imgTheRealImage");
    // The real card uses the revealed card's name with "_f" added. The artwork name is therefore
    // not a card name in the sense of cards::isCardName.
    expectShows(*real, "queen_of_diamonds_f");
    expectNear(real->center(), {195, 422});
    // 508 x 0.7 = 355.6 and 700 x 0.7 = 490. Here the bounds carry the reduced size, while the
    // revealed card keeps full bounds and is scaled by its transform.
    EXPECT_NEAR(real->bounds().size.width, 355.6, 1e-9);
    EXPECT_NEAR(real->bounds().size.height, 490, 1e-9);
    EXPECT_TRUE(real->isUserInteractionEnabled());
    // One recognizer, for the drag. It needs user interaction to be on, which is why the vanishing
    // card switches that off.
    ASSERT_EQ(real->gestureRecognizers().size(), 1u);
}

TEST(RealCardTest, ProximityDeviceDrawsTheRealCardOnTheNextCover) {
    Stage s;
    revealWithRealCard(s);
    // Monitoring went off when the sensor was uncovered after the start, so the reveal must have
    // switched it on again for the real card.
    EXPECT_TRUE(s.sim.env().device.isProximityMonitoringEnabled());

    s.at(6);
    s.sim.cover();
    EXPECT_EQ(s.logs().back(), (Timed{6, "Draw Real Card"}));
    EXPECT_NE(s.draw->phase(), PerformancePhase::AwaitingRealCard);
    expectRealCardOnTop(s);
    s.sim.uncover();
    EXPECT_FALSE(s.sim.env().device.isProximityMonitoringEnabled());
    s.at(9);
    expectWipe(s, 6);

    // Covering again does nothing: one real card per arming.
    s.sim.cover();
    s.sim.uncover();
    int drawn = 0;
    for (const auto& line : s.logLines()) drawn += line == "Draw Real Card";
    EXPECT_EQ(drawn, 1);
}

TEST(RealCardTest, DeviceWithoutProximityDrawsTheRealCardOnFingerMovement) {
    Stage s(withoutProximity());
    revealWithRealCard(s);
    EXPECT_TRUE(s.draw->awaitsFingerMovement());
    const auto grow = s.anims("imgRevelation", AnimatedProperty::Transform);
    ASSERT_EQ(grow.size(), 1u);
    EXPECT_EQ(grow[0]->to, platform::AnimatedValue(scaleBy(15)));

    s.at(6);
    // The same gesture that started the performance now draws the real card; which of the two
    // happens depends on the phase.
    s.sim.move({50, 50}, {80, 90}, 5);
    EXPECT_FALSE(s.draw->awaitsFingerMovement());
    EXPECT_NE(s.draw->phase(), PerformancePhase::AwaitingRealCard);
    expectRealCardOnTop(s);
    for (const auto& line : s.logLines()) EXPECT_NE(line, "Draw Real Card") << "that line is the sensor's";
    s.at(9);
    expectWipe(s, 6);

    const auto backdrop = s.draw->viewRealCardBackdrop();
    // A second draw would create another backdrop, so an unchanged pointer shows that nothing was
    // drawn again.
    s.sim.move({50, 50}, {80, 90}, 5);
    EXPECT_EQ(s.draw->viewRealCardBackdrop(), backdrop) << "the trigger fires once";
}

TEST(RealCardTest, AShakeDuringTheScaleDisarmsItAndTheNextTriggerStartsANewPerformance) {
    Stage s;
    s.set(keys::kEnableRealReveal, true);
    s.lock();
    s.sim.cover();
    s.sim.uncover();
    s.at(1);
    s.sim.tap({195, 422});  // the scale runs from 1 to 4
    s.at(2);
    s.sim.shake();
    // Past 4, when the interrupted scaling would have ended and armed the real card.
    s.at(4.5);
    EXPECT_NE(s.draw->phase(), PerformancePhase::AwaitingRealCard)
        << "the old performance's scale does not arm it";
    s.sim.acceleration(0.0, -0.4, -1);  // "queen_of"
    // The same cover could mean "draw the real card" or "start". After the shake it must start a
    // performance, so no backdrop appears and a tap is awaited.
    s.sim.cover();
    s.sim.uncover();
    for (const auto& line : s.logLines()) EXPECT_NE(line, "Draw Real Card");
    EXPECT_EQ(s.draw->viewRealCardBackdrop(), nullptr);
    EXPECT_EQ(Draw::awaits(s.draw->phase()).tap, TapAction::Reveal)
        << "a new performance waits for its reveal tap";
    s.at(5);
    s.sim.tap({195, 422});
    expectShows(*s.draw->imgTheImage(), "queen_of_diamonds");
    // Tap at 5 plus three seconds of scaling: the second performance arms the real card on its own
    // schedule.
    s.at(8);
    EXPECT_EQ(s.draw->phase(), PerformancePhase::AwaitingRealCard) << "the new reveal arms it as usual";
}

TEST(RealCardTest, ATapAfterAShakeRevealsTheNewCardAndItsOwnScaleArmsTheRealCard) {
    Stage s;
    s.set(keys::kEnableRealReveal, true);
    s.lock();
    s.sim.cover();
    s.sim.uncover();
    s.at(1);
    s.sim.shake();  // before any reveal: taps still reveal
    s.sim.acceleration(0.0, -0.4, -1);
    s.at(2);
    // No new trigger came after the shake, yet the tap reveals, and with the tilt of the moment: y
    // = -0.4 is a queen and the turn is 0.
    s.sim.tap({195, 422});
    expectShows(*s.draw->imgTheImage(), "queen_of_diamonds");
    s.at(5);
    EXPECT_EQ(s.draw->phase(), PerformancePhase::AwaitingRealCard);
    // Covered with no new start since the shake. The real card is still drawn, but with no mask
    // and no wipe animation.
    s.sim.cover();
    ASSERT_NE(s.draw->viewRealCardBackdrop(), nullptr);
    EXPECT_EQ(s.draw->viewRealCardBackdrop()->mask(), nullptr)
        << "shown at once, unmasked: the wipe is skipped";
    s.at(7);
    EXPECT_TRUE(s.anims("viewRealCardBackdrop.mask", AnimatedProperty::GradientLocations).empty());
}

TEST(RealCardTest, DragMovesInWholePointsAndVanishesAtTheEdges) {
    Stage s;
    revealWithRealCard(s);
    s.sim.cover();
    s.at(9);
    const auto real = s.draw->imgTheRealImage();
    ASSERT_NE(real, nullptr);

    s.sim.touchDown({195, 422});
    // The first move only starts the drag and records where the finger is. Card movement is
    // measured from this point on, so the card does not jump by the first 10 points.
    s.sim.touchMove({205, 422});  // 10 points: the drag begins, nothing moves yet
    expectNear(s.draw->pointHistory(), {205, 422});
    expectNear(real->center(), {195, 422});
    // Two steps of 0.75 on each axis. The recorded point follows the finger each time and the
    // fractions are lost, not saved up; saved up, they would make 1.5 and move the card by a
    // point.
    s.sim.touchMove({205.75, 422.75});
    s.sim.touchMove({206.5, 423.5});
    expectNear(s.draw->pointHistory(), {206.5, 423.5});
    expectNear(real->center(), {195, 422});  // steps under a point move nothing
    // From (206.5, 423.5) the finger goes 10 right and 2.75 up. Dropping the fraction cuts toward
    // zero, so -2.75 becomes -2 and the centre ends at 422 - 2 = 420, not 419.
    s.sim.touchMove({216.5, 420.75});        // 10 right, 2.75 up: the fraction is dropped
    expectNear(real->center(), {205, 420});
    EXPECT_DOUBLE_EQ(real->alpha(), 1);
    s.sim.touchUp({216.5, 420.75});
    EXPECT_DOUBLE_EQ(real->alpha(), 0) << "lifting the finger makes it vanish";
    EXPECT_FALSE(real->isUserInteractionEnabled());

    // Edges: the centre at 10 points from the right or bottom, or at 0 on the left or top.
    struct Edge {
        const char* name;
        Point direction;
        double visible;  // the last distance at which the card is still shown
    };
    // The distances run from the centre (195, 422) to the last whole point still shown. On the
    // right the limit is 390 - 10 = 380, so 379 is shown; at the bottom it is 844 - 10 = 834, so
    // 833 is shown.
    const Edge edges[] = {{"right", {1, 0}, 379 - 195},
                          {"bottom", {0, 1}, 833 - 422},
                          {"left", {-1, 0}, 195 - 1},
                          {"top", {0, -1}, 422 - 1}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.name);
        // A new performance for each edge, because a card that has vanished cannot be dragged
        // again.
        Stage t;
        revealWithRealCard(t);
        t.sim.cover();
        t.at(9);
        const auto card = t.draw->imgTheRealImage();
        // The first 10 points start the drag without moving the card, so the distances below are
        // counted from this point.
        const Point start{195 + 10 * e.direction.x, 422 + 10 * e.direction.y};
        t.sim.touchDown({195, 422});
        t.sim.touchMove(start);
        t.sim.touchMove({start.x + e.visible * e.direction.x, start.y + e.visible * e.direction.y});
        EXPECT_DOUBLE_EQ(card->alpha(), 1);
        EXPECT_TRUE(card->isUserInteractionEnabled());
        // One point further puts the card's centre exactly on the limit, and it vanishes while the
        // finger is still down.
        t.sim.touchMove(
            {start.x + (e.visible + 1) * e.direction.x, start.y + (e.visible + 1) * e.direction.y});
        EXPECT_DOUBLE_EQ(card->alpha(), 0);
        EXPECT_FALSE(card->isUserInteractionEnabled());
        t.sim.touchUp({start.x + (e.visible + 1) * e.direction.x, start.y + (e.visible + 1) * e.direction.y});
        // It cannot be dragged again: a touch on it lands on the backdrop.
        t.sim.touchDown(card->center());
        EXPECT_NE(t.window->touchedView(), card.get());
        t.sim.touchUp(card->center());
    }
}

// ---------------------------------------------------------------------------------------------
// A repeated "lock"

TEST(RepeatedLockTest, LeavesOneObserverOneSourceOfEachAndOneStartPerCover) {
    Stage s;
    s.set(keys::kEnableZeroTouch, true);
    s.lock();
    // A copy, so that the overlay of the first lock can be told from the one made by a later lock.
    const auto firstRevelation = s.draw->imgRevelation();
    s.lock();
    s.lock();
    EXPECT_EQ(s.proximityObservers(), 1u);
    EXPECT_EQ(s.sim.env().sensors.runningHeadingSources(), 1);
    EXPECT_EQ(s.sim.env().sensors.runningAccelerometerSources(), 1);
    EXPECT_NE(s.draw->imgRevelation(), firstRevelation);

    s.sim.heading(90.4);
    EXPECT_DOUBLE_EQ(s.draw->currentHeading()->magneticHeading, 90.4);
    s.at(1);
    s.sim.cover();
    s.sim.uncover();
    // One cover gives one set of start lines after three locks. An observer left over from an
    // earlier lock would start the performance again and repeat them.
    EXPECT_EQ(s.logLines(), (std::vector<std::string>{"ZERO TOUCH IS ON", "START TIMER 2", "START TIMER 1"}));
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 1);
    EXPECT_EQ(s.draw->countdownTimerRunning(), 1);
}

TEST(RepeatedLockTest, DuringTheCountdownStopsThePerformanceAndWaitsForANewStart) {
    Stage s;
    s.set(keys::kEnableZeroTouch, true);
    s.lock();
    s.at(1);
    s.sim.cover();
    s.sim.uncover();
    s.at(4.5);
    // Unlike a shake, which writes "STOP TIMERS", "ALPHA-->0" and "RESTART", a repeated lock stops
    // the performance without a log line.
    const std::size_t linesBefore = s.logLines().size();
    s.lock();
    EXPECT_EQ(s.logLines().size(), linesBefore) << "a re-arm writes no line of its own";
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 0);
    EXPECT_EQ(s.draw->countdownTimerRunning(), 0);
    EXPECT_FALSE(s.draw->switchZeroTouch());
    // The running performance would have a tap action of Reveal; after the lock the view is back
    // to waiting for a trigger.
    EXPECT_EQ(Draw::awaits(s.draw->phase()).tap, TapAction::Nothing);
    EXPECT_DOUBLE_EQ(s.draw->zeroTouchCounter(), 9.0);
    EXPECT_TRUE(s.sim.env().device.isProximityMonitoringEnabled());
    s.at(6);
    EXPECT_EQ(countdownLines(s).size(), 3u) << "ticks at 2, 3 and 4 only";

    s.sim.cover();
    s.sim.uncover();
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 1);
    EXPECT_EQ(s.draw->countdownTimerRunning(), 1);
    s.at(30);
    const auto lines = countdownLines(s);
    // Three ticks before the second lock and nine after the cover at 6. Index 3 is thus the first
    // tick of the new countdown, at 7, and it starts from 9 again.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[3], (Timed{7, countdown(9)}));
    EXPECT_EQ(lines.back(), (Timed{15, countdown(1)}));
    // 15 + 14 = 29. The single entry also shows that a lock in the middle of a countdown causes no
    // brightness event.
    EXPECT_EQ(s.events("brightness"), (std::vector<Timed>{{29, "0.500"}}));
}

TEST(RepeatedLockTest, AfterARevealSkipsThePendingRestoreAndClearsTheOldPerformance) {
    Stage s;
    s.set(keys::kEnableZeroTouch, true);
    s.set(keys::kEnablePracticeMode, true);
    s.set(keys::kEnableRealReveal, true);
    s.lock();
    s.at(1);
    s.sim.cover();
    s.sim.uncover();
    s.at(10);  // the lock; the restore is due at 24
    // Handles copied before the second lock, since that lock creates a new overlay and the old
    // views must still be examined.
    const auto oldCard = s.draw->imgTheImage();
    const auto oldRevelation = s.draw->imgRevelation();
    ASSERT_EQ(oldRevelation->superview(), s.draw.get());
    s.at(12);
    s.lock();
    EXPECT_DOUBLE_EQ(oldCard->alpha(), 0) << "the old card is hidden at once";
    EXPECT_EQ(oldRevelation->superview(), nullptr) << "the new overlay replaces the old one";
    // Past 24, when the restore planned at the first lock comes due. It must do nothing, because
    // the lock at 12 ended its performance.
    s.at(26);
    EXPECT_EQ(s.events("brightness"), (std::vector<Timed>{{1, "0.500"}})) << "only practice mode's";
    EXPECT_FLOAT_EQ(s.cbrightness(), 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Readings that are no readings, and card names

TEST(ReadingsTest, InvalidHeadingsAreDroppedAndTheLastGoodOneStays) {
    Stage s;
    s.lock();
    s.sim.heading(200.7);
    // The last one is not a number, so the heading filter lets the good sample after it through.
    for (double bad : {-1.0, -0.0001, 360.0, 1e300, kInf, -kInf, kNaN}) {
        SCOPED_TRACE(bad);
        s.sim.heading(bad);
        ASSERT_TRUE(s.draw->currentHeading().has_value());
        EXPECT_DOUBLE_EQ(s.draw->currentHeading()->magneticHeading, 200.7);
        // The heading filter can hold back a sample that lies too close to the last one, so the
        // bad value is also handed to the view directly to prove that the view rejects it.
        s.draw->locationManagerDidUpdateHeading({bad});  // straight in, past the heading filter
        EXPECT_DOUBLE_EQ(s.draw->currentHeading()->magneticHeading, 200.7);
    }
    s.sim.heading(359.99);
    EXPECT_DOUBLE_EQ(s.draw->currentHeading()->magneticHeading, 359.99);
    s.sim.cover();
    EXPECT_DOUBLE_EQ(s.draw->initialHeading(), 359) << "never 360";
    s.draw->locationManagerDidUpdateHeading({0.0});
    s.draw->cardFind();
    EXPECT_DOUBLE_EQ(s.draw->instantHeading(), 0);
    // From 359 to 0 counts as crossing north, so the subtraction is reversed: 359 - 0 = 359, not
    // -359.
    EXPECT_DOUBLE_EQ(s.draw->finalHeading(), 359) << "crossed north";
}

TEST(ReadingsTest, AccelerationWithANonFiniteComponentIsDropped) {
    Stage s;
    s.lock();
    s.sim.acceleration(0.3, 0.0, -1);
    // One bad component spoils the whole sample. In the third entry x and y are fine and only z is
    // not a number, yet x must stay 0.3 instead of becoming 0.1.
    const platform::Acceleration bad[] = {
        {kNaN, 0.2, 0}, {0.1, kInf, 0}, {0.1, 0.1, kNaN}, {-kInf, -kInf, -kInf}, {kNaN, kNaN, kNaN}};
    for (const auto& a : bad) {
        s.sim.acceleration(a.x, a.y, a.z);
        EXPECT_DOUBLE_EQ(s.draw->currentX(), 0.3);
        EXPECT_DOUBLE_EQ(s.draw->currentY(), 0.0);
    }
    s.draw->cardFind();
    EXPECT_EQ(s.draw->myCard(), "9_of_diamonds");
}

TEST(ReadingsTest, SamplesBeforeArmingAreIgnored) {
    Stage s;
    s.sim.heading(100);
    s.sim.acceleration(0.3, 0.3, 0);
    // Handed to the view directly, past the simulated sensors, so it is the view itself that
    // ignores samples until it is armed.
    s.draw->outputAccelertionData({0.3, 0.3, 0});
    s.draw->locationManagerDidUpdateHeading({100});
    EXPECT_FALSE(s.draw->currentHeading().has_value());
    EXPECT_DOUBLE_EQ(s.draw->currentX(), 0);
    EXPECT_DOUBLE_EQ(s.draw->currentY(), 0);
    // With no reading at all the phone counts as flat and not turned.
    s.lock();
    s.sim.cover();
    s.draw->cardFind();
    EXPECT_EQ(s.draw->myCard(), "7_of_diamonds");
}

TEST(CardNameTest, BoundarySegmentsStillGiveOneOfThe52) {
    Stage s;
    s.lock();
    s.sim.cover();
    // Points on or near the lower edges of the centre cell, where two cells meet, plus two corner
    // points as plain cases.
    const Point tilts[] = {{-0.5, 0.5},   {0.08, -0.09},    {-0.08, -0.1},
                           {0.08, -0.08}, {-0.08, -0.0999}, {0.3, -0.3}};
    for (const Point& tilt : tilts) {
        SCOPED_TRACE(testing::Message() << tilt.x << "," << tilt.y);
        s.draw->outputAccelertionData({tilt.x, tilt.y, 0});
        s.draw->cardFind();
        ASSERT_TRUE(s.draw->myCard().has_value());
        EXPECT_TRUE(cards::isCardName(*s.draw->myCard())) << *s.draw->myCard();
    }
    // The loop ended on (0.3, -0.3), a king. A missing prefix would keep that king, so the seven
    // shows that this point has a cell of its own.
    s.draw->outputAccelertionData({0.08, -0.09, 0});
    s.draw->cardFind();
    EXPECT_EQ(s.draw->myCard(), "7_of_diamonds") << "the centre cell's closed edge";
}

// ---------------------------------------------------------------------------------------------
// Input at the wrong moment

TEST(BadInputTest, TouchesBeforeLockAndDuringTheStartAnimationDoNothing) {
    Stage s(withoutProximity());
    s.set(keys::kEnablePracticeMode, true);
    s.draw->setAlpha(0);
    // Repeats the 0.7-second fade-in of the view, so the gestures below arrive while it is still
    // on its way.
    platform::View::animate(0.7, 0, AnimationOption::None, [&] { s.draw->setAlpha(1); });
    s.sim.tap({100, 100});
    s.sim.move({100, 100}, {200, 200}, 5);
    s.at(0.3);
    s.sim.move({100, 100}, {200, 200}, 5);
    EXPECT_TRUE(s.logLines().empty());
    // A shake before the view is armed makes finger movement the awaited trigger; it still
    // waits for "lock".
    s.sim.shake();
    EXPECT_TRUE(s.draw->awaitsFingerMovement());
    s.sim.move({100, 100}, {200, 200}, 5);
    s.sim.tap({100, 100});
    // All three lines come from the shake; the gestures before and after it added none.
    EXPECT_EQ(s.logLines(), (std::vector<std::string>{"STOP TIMERS", "ALPHA-->0", "RESTART"}));
    EXPECT_EQ(Draw::awaits(s.draw->phase()).tap, TapAction::Nothing);
    EXPECT_EQ(s.sim.env().runLoop.liveTimerCount(), 0u);

    s.at(0.7);
    s.lock();
    s.sim.move({100, 100}, {200, 200}, 5);
    int starts = 0;
    for (const auto& line : s.logLines()) starts += line == "PRACTICE MODE IS ON";
    EXPECT_EQ(starts, 1) << "one movement of five steps, one start";
    EXPECT_EQ(s.draw->cardFollowingTimerRunning(), 1);
}

TEST(BadInputTest, SamplesDuringTheRevealAndAfterTheRealCardChangeNothingShown) {
    Stage s;
    revealWithRealCard(s);
    const auto card = s.draw->myCard();
    // The readings arrive after the reveal, when no timer follows the card, so good and bad
    // samples alike leave the chosen card as it was.
    s.sim.acceleration(kNaN, 0.5, 0);
    s.sim.acceleration(0.5, 0.5, 0);
    s.sim.heading(-1);
    s.sim.heading(10);
    // This cover draws the real card. The samples, the tap and the movement after it must not
    // change the card or cause a second reveal.
    s.sim.cover();
    s.sim.uncover();
    s.sim.acceleration(-0.5, -0.5, 0);
    s.sim.tap({100, 100});
    s.sim.move({100, 100}, {150, 150}, 5);
    s.at(20);
    EXPECT_EQ(s.draw->myCard(), card);
    EXPECT_EQ(s.sim.env().runLoop.liveTimerCount(), 0u);
    EXPECT_EQ(s.anims("imgTheImage", AnimatedProperty::Alpha).size(), 1u) << "one reveal";
}

// Sends 3000 random actions to each kind of device and checks after every one that timers,
// observers and sensor sources have not piled up. It asserts invariants and no exact results, so
// it needs no model of the expected state.
TEST(BadInputTest, AnySequenceKeepsOneTimerOfEachOneStartPerTriggerAndACardName) {
    for (const bool proximity : {true, false}) {
        SCOPED_TRACE(proximity ? "proximity device" : "no proximity sensor");
        SimOptions options;
        options.proximitySensor = proximity;
        Stage s(options);
        // The seeds are fixed, so a failing step, named in the message, can be reached again by
        // running the same build.
        std::mt19937 random(proximity ? 1234u : 5678u);
        // Takes the remainder of the raw generator output instead of using a standard
        // distribution, whose results differ between library implementations.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        // 10001 possible remainders divided by 10000 let both ends of the range occur, so exact
        // bounds can be hit.
        auto value = [&](double lo, double hi) { return lo + (hi - lo) * (random() % 10001) / 10000.0; };
        bool covered = false;
        for (int step = 0; step < 3000; ++step) {
            const std::size_t before = s.logLines().size();
            switch (pick(14)) {
                case 0:
                    s.lock();
                    break;
                case 1:
                    // The flag makes cover and uncover take turns, as with a real sensor, and it
                    // survives from step to step.
                    covered ? s.sim.uncover() : s.sim.cover();
                    covered = !covered;
                    break;
                case 2:
                    s.sim.tap({value(0, 390), value(0, 844)});
                    break;
                case 3:
                    s.sim.move({value(0, 390), value(0, 844)}, {value(0, 390), value(0, 844)}, 1 + pick(6));
                    break;
                case 4:
                    s.sim.shake();
                    break;
                case 5:
                    // About one heading in five is invalid, so rejected samples get mixed into
                    // every stage of the performance.
                    s.sim.heading(pick(5) == 0 ? -1.0 : value(0, 359.99));
                    break;
                case 6:
                    s.sim.acceleration(pick(6) == 0 ? kNaN : value(-0.5, 0.5), value(-0.5, 0.5), -1);
                    break;
                case 7:
                    // Aims at the lower edges of the centre cell: x reaches past 0.08 on both
                    // sides, and y runs across both -0.08 and -0.1.
                    s.sim.acceleration(value(-0.09, 0.09), value(-0.11, -0.07), -1);
                    break;
                case 8:
                    s.sim.advance(value(0.1, 3));
                    break;
                case 9:
                    // Long steps can carry a performance past its ninth tick to the lock, which
                    // the short steps above rarely reach before something else interrupts.
                    s.sim.advance(value(5, 20));
                    break;
                case 10:
                    // The settings change in the middle of a performance too, so the invariants
                    // must hold when the stored setting no longer matches what the performance
                    // started with.
                    s.set(keys::kEnableZeroTouch, pick(2) == 0);
                    break;
                case 11:
                    s.set(keys::kEnablePracticeMode, pick(3) == 0);
                    break;
                case 12:
                    s.set(keys::kEnableRealReveal, pick(2) == 0);
                    break;
                default:
                    s.sim.settle();
                    break;
            }
            ASSERT_LE(s.draw->cardFollowingTimerRunning(), 1) << "step " << step;
            ASSERT_LE(s.draw->countdownTimerRunning(), 1) << "step " << step;
            // Two at most: the card-following timer and the countdown. A third would mean that a
            // replaced timer was left running.
            ASSERT_LE(s.sim.env().runLoop.liveTimerCount(), 2u) << "step " << step;
            ASSERT_LE(s.proximityObservers(), 1u);
            ASSERT_LE(s.sim.env().sensors.runningHeadingSources(), 1);
            ASSERT_LE(s.sim.env().sensors.runningAccelerometerSources(), 1);
            if (s.draw->myCard()) {
                ASSERT_TRUE(cards::isCardName(*s.draw->myCard())) << *s.draw->myCard();
            }
            // Compares the countdown with the view's own switch and not with the stored setting,
            // which may have changed since the start.
            if (s.draw->countdownTimerRunning() == 1) {
                ASSERT_TRUE(s.draw->switchZeroTouch());
            }
            int zeroTouchStarts = 0, practiceStarts = 0, countdowns = 0;
            const auto lines = s.logLines();
            // Looks at the lines added by this step alone. One step holds at most one trigger,
            // even a movement of several points, so a start line may appear once at most.
            for (std::size_t i = before; i < lines.size(); ++i) {
                zeroTouchStarts += lines[i] == "ZERO TOUCH IS ON";
                practiceStarts += lines[i] == "PRACTICE MODE IS ON";
                countdowns += lines[i] == "START TIMER 2";
            }
            ASSERT_LE(zeroTouchStarts, 1) << "step " << step;
            ASSERT_LE(practiceStarts, 1) << "step " << step;
            ASSERT_LE(countdowns, 1) << "step " << step;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The seams: another card source and another reveal plugged into the performance.

/// Gives the readings it is told to, and counts what the performance asked of it.
class ScriptedSource final : public CardSource {
  public:
    void arm() override { ++arms; }
    void beginPerformance() override { ++starts; }
    // Hands out the same reading until the test changes it; the counter tells how often the
    // performance asked.
    CardReading read() override {
        ++reads;
        return next;
    }
    // Left at its default, both halves are missing, and the performance then keeps the previous
    // card.
    CardReading next;
    int arms = 0, starts = 0, reads = 0;
};

/// Records what it is asked to show and runs the hooks when told to; offers the real card or not.
class RecordingReveal final : public CardReveal, public RealCard {
  public:
    enum class Offers { RealCard, NoRealCard };
    explicit RecordingReveal(Offers offers = Offers::RealCard) : offers_(offers) {}
    void arm(TriggerKind trigger) override { armedWith.push_back(trigger); }
    // Runs the alongside hook at once and keeps the hooks, so the test decides when the reveal is
    // over by calling revealed itself. The hook has to run before the move, since h is not to be
    // used after it.
    void reveal(platform::View& stage, const RevealRequest& request, RevealHooks h) override {
        stages.push_back(&stage);
        requests.push_back(request);
        if (h.alongside) h.alongside();
        hooks = std::move(h);
    }
    void showRealCard(platform::View&, const std::string& card, RealCardWipe wipe) override {
        realCards.emplace_back(card, wipe);
    }
    void hide() override { ++hides; }
    void fadeOut() override { ++fadeOuts; }
    void resetTransforms() override { ++resets; }
    // The reveal and its real card are one object here. A null pointer means that this reveal has
    // no real card, and the view must then not wait for one.
    RealCard* realCard() override { return offers_ == Offers::RealCard ? this : nullptr; }

    std::vector<TriggerKind> armedWith;
    std::vector<const platform::View*> stages;
    std::vector<RevealRequest> requests;
    RevealHooks hooks;
    std::vector<std::pair<std::string, RealCardWipe>> realCards;
    int hides = 0, fadeOuts = 0, resets = 0;

  private:
    Offers offers_;
};

TEST(DrawSeams, APluggedSourceIsArmedStartedAndReadAndItsMissingHalvesKeepThePreviousCard) {
    Stage s;
    ScriptedSource source;
    s.draw->setCardSource(&source);
    s.set(keys::kEnableZeroTouch, true);
    s.lock();
    EXPECT_EQ(source.arms, 1);
    // With a source plugged in, the built-in one is not armed at all, so no location manager is
    // made and no sensor runs.
    EXPECT_EQ(s.draw->locationManager(), nullptr) << "the tilt and compass stay off";
    EXPECT_EQ(s.sim.env().sensors.runningHeadingSources(), 0);

    source.next = {"king_of", "_spades"};
    // The start reads the source at once, before the first timer tick, so the card is there at
    // time 0.
    s.sim.cover();
    s.sim.settle();
    EXPECT_EQ(source.starts, 1);
    EXPECT_EQ(s.draw->myCard(), "king_of_spades");
    // A missing value half keeps the king of the previous card while the suit changes. The empty
    // reading after it keeps both halves.
    source.next = {std::nullopt, "_hearts"};
    s.at(1.0);
    EXPECT_EQ(s.draw->myCard(), "king_of_hearts");
    source.next = {};
    s.at(2.0);
    EXPECT_EQ(s.draw->myCard(), "king_of_hearts");
    // One read at the start and one for each of the ticks at 1 and 2.
    EXPECT_EQ(source.reads, 3);

    s.lock();  // a new arming arms the same source again
    EXPECT_EQ(source.arms, 2);
    // A null pointer brings back the built-in source at the next lock, and the plugged one is left
    // alone from then on.
    s.draw->setCardSource(nullptr);
    s.lock();
    EXPECT_EQ(source.arms, 2);
    EXPECT_NE(s.draw->locationManager(), nullptr) << "back to the tilt and compass";
}

TEST(DrawSeams, APluggedRevealGetsTheCardItsDelayAndTheRealCardOnTheNextTrigger) {
    Stage s;
    ScriptedSource source;
    RecordingReveal reveal;
    s.draw->setCardSource(&source);
    s.draw->setCardReveal(&reveal);
    s.set(keys::kEnableRealReveal, true);
    s.lock();
    EXPECT_EQ(reveal.armedWith, std::vector<TriggerKind>{TriggerKind::Proximity});
    // The overlay belongs to the built-in reveal, so replacing the reveal means that it is not
    // created.
    EXPECT_EQ(s.draw->imgRevelation(), nullptr) << "the veil is not made";

    source.next = {"queen_of", "_clubs"};
    s.sim.cover();
    s.sim.uncover();
    s.sim.tap({120, 300});
    s.sim.settle();
    ASSERT_EQ(reveal.requests.size(), 1u);
    EXPECT_EQ(reveal.stages.front(), s.draw.get());
    EXPECT_EQ(reveal.requests[0].card, "queen_of_clubs");
    // A tap reveals without delay. The tapped point goes along as the origin, so the reveal can
    // decide for itself what to do with it.
    EXPECT_EQ(reveal.requests[0].delay, 0.0);
    ASSERT_TRUE(reveal.requests[0].origin.has_value());
    expectNear(*reveal.requests[0].origin, {120, 300});
    EXPECT_NE(s.draw->phase(), PerformancePhase::AwaitingRealCard);

    // Stands in for the end of the animation. The view moves on to waiting for the real card on
    // this call, not on a clock of its own, as the phase check before it shows.
    reveal.hooks.revealed();
    EXPECT_EQ(s.draw->phase(), PerformancePhase::AwaitingRealCard);
    s.sim.cover();
    s.sim.settle();
    ASSERT_EQ(reveal.realCards.size(), 1u);
    EXPECT_EQ(reveal.realCards[0].first, "queen_of_clubs");
    // No shake came before this, so the wipe is requested.
    EXPECT_EQ(reveal.realCards[0].second, RealCardWipe::Run);

    s.draw->motionEnded();  // a shake: the reveal fades and resets at once (no card view to dissolve)
    EXPECT_EQ(reveal.fadeOuts, 1);
    EXPECT_EQ(reveal.resets, 1);
    s.lock();
    // One hide over both locks: the first arming had no earlier performance to hide.
    EXPECT_EQ(reveal.hides, 1);
}

TEST(DrawSeams, AFingerArmingTellsTheRevealItsTriggerAndTheVeilGrowsFurther) {
    for (const bool proximity : {true, false}) {
        Stage s(proximity ? SimOptions{} : withoutProximity());
        RecordingReveal reveal;
        s.draw->setCardReveal(&reveal);
        s.lock();
        const TriggerKind expected = proximity ? TriggerKind::Proximity : TriggerKind::FingerMovement;
        EXPECT_EQ(reveal.armedWith, std::vector<TriggerKind>{expected});
        s.draw->setCardReveal(nullptr);
        // Arms once more with the built-in reveal, whose scale depends on the same trigger that
        // the plugged one was told about.
        s.lock();
        EXPECT_DOUBLE_EQ(s.draw->veilReveal().scaleImgRevelation(), proximity ? 10.0 : 15.0);
    }
}

TEST(DrawSeams, ARevealWithoutARealCardNeverSwallowsTheNextTrigger) {
    // With the real-card effect on, the trigger after a reveal that has no real card starts a new
    // performance, on a cover and on a finger alike.
    for (const bool proximity : {true, false}) {
        SCOPED_TRACE(proximity ? "cover" : "finger");
        Stage s(proximity ? SimOptions{} : withoutProximity());
        ScriptedSource source;
        RecordingReveal reveal(RecordingReveal::Offers::NoRealCard);
        s.draw->setCardSource(&source);
        s.draw->setCardReveal(&reveal);
        s.set(keys::kEnableRealReveal, true);
        s.lock();
        source.next = {"ace_of", "_spades"};
        // One trigger of the kind the device has, so the same sequence of steps can run for both.
        const auto trigger = [&] {
            if (proximity) {
                s.sim.cover();
                s.sim.uncover();
            } else {
                s.sim.move({100, 100}, {140, 140}, 5);
            }
            s.sim.settle();
        };
        trigger();
        s.sim.tap({120, 300});
        s.sim.settle();
        ASSERT_EQ(reveal.requests.size(), 1u);
        reveal.hooks.revealed();
        // The real-card setting is on, but the reveal offers none, so the phase stays at Revealed.
        // Waiting for a real card here would use up the next trigger for nothing.
        EXPECT_EQ(s.draw->phase(), PerformancePhase::Revealed);
        s.draw->motionEnded();  // the performer starts again: the trigger listens anew
        trigger();
        // The second start is the point of the test: the trigger after the shake began a
        // performance and asked for no real card.
        EXPECT_EQ(source.starts, 2) << "the trigger started a performance";
        EXPECT_EQ(s.draw->phase(), PerformancePhase::Performing);
        EXPECT_TRUE(reveal.realCards.empty());
    }
}

TEST(DrawSeams, TheCardReadingCarriesItsTiltAndTurn) {
    Stage s;
    s.lock();
    s.sim.heading(100);
    s.sim.acceleration(0.3, -0.2, -1);
    s.sim.settle();
    s.sim.cover();
    s.sim.uncover();
    // The heading changes after the start, so the turn is 140 - 100 = 40, which gives clubs. The
    // tilt (0.3, -0.2) lies in the king's cell, and the reading keeps these numbers beside the
    // card.
    s.sim.heading(140);
    s.sim.settle();
    s.sim.tap({120, 300});
    s.sim.settle();
    EXPECT_EQ(s.draw->myCard(), "king_of_clubs");
    EXPECT_DOUBLE_EQ(s.draw->lastReading().x, 0.3);
    EXPECT_DOUBLE_EQ(s.draw->lastReading().y, -0.2);
    EXPECT_DOUBLE_EQ(s.draw->lastReading().turn, 40.0);
}

}  // namespace
}  // namespace velkor
