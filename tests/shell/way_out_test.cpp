// The way out of a performance: two fingers held on the dark screen, or the system's back, end it
// and bring the main screen back lit, with its entrance; back also closes sub-menus and the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation.hpp"
#include "prefs/settings_keys.hpp"
#include "shell/shell_fixture.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

using platform::AffineTransform;
using platform::AnimatedProperty;
using platform::Point;
using testing::atBrightness;
using testing::LaunchedApp;

// The centre of the 390 x 844 window.
constexpr Point kMiddle{195, 422};

/// A launched app at the user's brightness 0.6, its entrance over, a performance started and
/// armed.
void startPerformance(LaunchedApp& a) {
    a.sim.advance(1.0);
    a.tap("btnStart");
    // Longer than the 0.7 s after which "lock" is posted and the performance is armed.
    a.sim.advance(1.0);
    // A failed ASSERT leaves this helper alone; the test that called it goes on.
    ASSERT_TRUE(a.app.draw().isArmed());
}

TEST(WayOutTest, TwoFingersHeldOnARevealedCardBringTheMainScreenBackLitWithItsEntrance) {
    LaunchedApp a(atBrightness(0.6));
    // Switched on before the performance starts, so that covering the phone after the reveal
    // brings up the real card.
    a.app.settings().setBool(true, keys::kEnableRealReveal);
    startPerformance(a);
    a.sim.cover();  // the start trigger
    a.sim.uncover();
    a.sim.advance(2.0);
    a.tap("viewDraw");  // the reveal
    a.sim.advance(4.0);
    a.sim.cover();  // the real card
    a.sim.advance(1.0);
    // The precondition of the test: without a real card on the screen, the null checks after the
    // hold would prove nothing.
    ASSERT_NE(a.app.draw().viewRealCardBackdrop(), nullptr);
    // From here on the events and animations are those of the way out, so the last ones can be
    // read as its result.
    a.sim.clearEvents();
    a.sim.clearAnimations();

    a.sim.twoFingerHold(kMiddle, 1.5);
    const MainScreenOutlets& o = a.outlets();
    Draw& draw = a.app.draw();
    // Read directly after the hold, with no further time given: the performance is taken down at
    // once, not at the end of a fade.
    EXPECT_FALSE(a.main().isPerforming());
    EXPECT_FALSE(draw.isArmed());
    EXPECT_EQ(draw.alpha(), 0.0);
    EXPECT_FALSE(draw.isUserInteractionEnabled());
    EXPECT_EQ(draw.viewRealCardBackdrop(), nullptr) << "the real card is out of the tree";
    EXPECT_EQ(draw.imgTheImage(), nullptr);
    EXPECT_TRUE(draw.subviews().empty()) << "nothing of the performance is left to show next time";
    // Headings, accelerometer and proximity must all be stopped; a source left running could still
    // deliver a trigger to a performance that is over.
    EXPECT_EQ(a.sim.env().sensors.runningHeadingSources(), 0);
    EXPECT_EQ(a.sim.env().sensors.runningAccelerometerSources(), 0);
    EXPECT_FALSE(a.sim.env().device.isProximityMonitoringEnabled());

    // The user's 0.6 went to 0 at the start and comes back here; payloads are written with three
    // decimals.
    EXPECT_EQ(a.sim.payloads("brightness").back(), "0.600");
    EXPECT_FLOAT_EQ(a.app.settings().floatForKey(keys::kCBrightness), 0.6f)
        << "a return from the background stays lit";
    EXPECT_FLOAT_EQ(a.app.settings().floatForKey(keys::kOBrightness), 0.6f);

    // The entrance, as at launch: the buttons grow back from half size after 0.6 s.
    EXPECT_EQ(o.btnStart->title(), "START");
    EXPECT_EQ(o.btnStart->alpha(), 1.0);
    EXPECT_EQ(o.btnStart->transform(), AffineTransform::identity());
    EXPECT_EQ(o.btnStart->center(), a.root().center());
    const auto grow = a.records(*o.btnStart, AnimatedProperty::Alpha);
    ASSERT_FALSE(grow.empty());
    EXPECT_EQ(grow.back().from, platform::AnimatedValue(0.0));
    // The begin time is a time of the simulated clock, so the present is subtracted. Exactly 0.6
    // remains because the entrance is asked for at the very end of the hold.
    EXPECT_DOUBLE_EQ(grow.back().begin - a.sim.now(), 0.6);
    const auto glide = a.records(*o.lblAppName, AnimatedProperty::Transform);
    ASSERT_FALSE(glide.empty()) << "the name glides in again";
    EXPECT_EQ(glide.back().to, platform::AnimatedValue(AffineTransform::identity()));
    // A start other than the identity shows that the label really moves and is not simply set in
    // place.
    EXPECT_NE(glide.back().from, platform::AnimatedValue(AffineTransform::identity()));
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Closed);
    EXPECT_EQ(o.btnMenu->title(), "MENU");
}

TEST(WayOutTest, AStoredUserBrightnessOutsideTheScaleIsPutBackAndKeptAsABrightness) {
    struct Case {
        float stored;
        const char* shown;
        float kept;
    };
    // Values below 0 end at 0, values above 1 at 1, and 0.25 inside the scale stays as it is. All
    // three results are exact in a float, so plain equality will do.
    for (const Case& c :
         {Case{-1e30f, "0.000", 0.0f}, Case{1e30f, "1.000", 1.0f}, Case{0.25f, "0.250", 0.25f}}) {
        LaunchedApp a(atBrightness(0.6));
        startPerformance(a);
        // Written once the performance is running, since the main screen's appearance stores the
        // current brightness under the same key and would overwrite it.
        a.app.settings().setFloat(c.stored, keys::kOBrightness);
        a.sim.twoFingerHold(kMiddle, 1.5);
        ASSERT_FALSE(a.main().isPerforming());
        EXPECT_EQ(a.sim.payloads("brightness").back(), c.shown) << c.stored;
        EXPECT_EQ(a.app.settings().floatForKey(keys::kCBrightness), c.kept) << c.stored;
    }
}

TEST(WayOutTest, OnceLeftNoTriggerOrShakeTouchesTheScreenAndStartOpensANewPerformance) {
    LaunchedApp a(atBrightness(0.6));
    startPerformance(a);
    a.sim.twoFingerHold(kMiddle, 1.5);
    a.sim.advance(1.0);
    // Removes the events of the way out, the return of the brightness among them, so that an empty
    // list below means nothing has happened since.
    a.sim.clearEvents();

    // Cover, movement and shake are each tried, and five seconds pass, so that a delayed reaction
    // would show up as well.
    a.sim.cover();
    a.sim.uncover();
    a.sim.move({100, 100}, {200, 200}, 5);
    a.sim.shake();  // in a pocket, on the main screen
    a.sim.advance(5.0);
    EXPECT_TRUE(a.sim.payloads("brightness").empty()) << "the main screen stays lit";
    EXPECT_TRUE(a.sim.payloads("sound").empty());
    EXPECT_FALSE(a.app.draw().myCard().has_value());

    a.tap("btnStart");
    a.sim.advance(1.0);
    // Exactly one event since the clearing: the new start darkens the screen, and nothing before
    // it did.
    EXPECT_EQ(a.sim.payloads("brightness"), std::vector<std::string>{"0.000"});
    EXPECT_TRUE(a.app.draw().isArmed());
    EXPECT_TRUE(a.main().isPerforming());
}

TEST(WayOutTest, OnlyALongEnoughTwoFingerHoldOnAPerformanceLeavesIt) {
    {
        LaunchedApp a(atBrightness(0.6));
        startPerformance(a);
        // A tenth of a second short of the 1.5 s that end a performance in the other tests. The
        // second that follows shows that the hold does not complete after the fingers are lifted.
        a.sim.twoFingerHold(kMiddle, 1.4);
        a.sim.advance(1.0);
        EXPECT_TRUE(a.main().isPerforming()) << "too short";
        EXPECT_TRUE(a.app.draw().isArmed());
    }
    {
        // Two fingers on the main screen do nothing, and start nothing.
        LaunchedApp a(atBrightness(0.6));
        a.sim.advance(1.0);
        a.sim.twoFingerHold({60, 100}, 2.0);
        EXPECT_FALSE(a.main().isPerforming());
        EXPECT_EQ(a.main().btnSwitch(), MenuState::Closed);
        // Either no brightness was set at all or the last one was the user's own.
        EXPECT_TRUE(a.sim.payloads("brightness").empty() || a.sim.payloads("brightness").back() == "0.600");
    }
}

TEST(WayOutTest, TheSecondFingerIsNoOneFingerTrigger) {
    // Without proximity a finger's movement starts the performance; the first finger of a hold that
    // moves after the second has landed is no such movement.
    platform::sim::SimOptions options = atBrightness(0.6);
    // Without the sensor there is no covering to start the performance, so it waits for a finger's
    // movement instead.
    options.proximitySensor = false;
    LaunchedApp a(options);
    startPerformance(a);
    platform::Window& w = a.app.window();
    // touchDown() and touchMove() report the one tracked finger, fingers() the whole set that is
    // down. Both are fed by hand here to put the second finger's landing before the first one's
    // movement.
    w.touchDown({100, 400});
    w.fingers({{100, 400}});
    w.fingers({{100, 400}, {160, 400}});
    // A shift of (3, 2), about 3.6 points: too little to break the hold, which still completes
    // below.
    w.touchMove({103, 402});
    w.fingers({{103, 402}, {160, 400}});
    a.sim.settle();
    EXPECT_TRUE(a.app.draw().awaitsFingerMovement()) << "the start trigger is still awaited";
    // Both fingers are still down and the clock has now run the full 1.5 s, so the hold ends the
    // performance.
    a.sim.advance(1.5);
    EXPECT_FALSE(a.main().isPerforming());
    // The fingers leave one after the other once the performance is over, and the set is left
    // empty.
    w.fingers({{103, 402}});
    w.touchUp({103, 402});
    w.fingers({});
}

TEST(WayOutTest, WhilePerformingARelaunchIsAskedToOpenIntoANewPerformance) {
    LaunchedApp a(atBrightness(0.6));
    auto& application = a.sim.env().application;
    EXPECT_EQ(application.relaunch(), platform::Relaunch::Normally);
    startPerformance(a);
    EXPECT_EQ(application.relaunch(), platform::Relaunch::IntoQuickAction);
    a.sim.shake();  // a restart is still a performance
    EXPECT_EQ(application.relaunch(), platform::Relaunch::IntoQuickAction);
    a.sim.back();
    EXPECT_EQ(application.relaunch(), platform::Relaunch::Normally);
    // Asked right after the quick action, before any time passes: the relaunch mode changes with
    // the start itself, not with the "lock" 0.7 s later.
    a.app.delegate().performQuickAction();
    EXPECT_EQ(application.relaunch(), platform::Relaunch::IntoQuickAction);
}

TEST(WayOutTest, BackClosesTheSubMenuThenTheMenuAndLeavesAPerformance) {
    // reach brings a fresh app into the named state; canGoBack is expected there, and menuAfter
    // once back has been used a single time. One back undoes one level, so a sub-menu leads to the
    // open menu. Leaving a performance leads to the closed menu even when a sub-menu was open
    // beneath it.
    struct Case {
        std::string name;
        void (*reach)(LaunchedApp&);
        bool canGoBack;
        MenuState menuAfter;
    };
    const std::vector<Case> cases = {
        {"main screen", [](LaunchedApp&) {}, false, MenuState::Closed},
        {"menu", [](LaunchedApp& a) { a.openMenu(); }, true, MenuState::Closed},
        {"sub-menu",
         [](LaunchedApp& a) {
             a.openMenu();
             a.tap("btnAbout");
             a.sim.advance(1.0);
         },
         true, MenuState::Open},
        {"performance", [](LaunchedApp& a) { startPerformance(a); }, true, MenuState::Closed},
        {"performance over an open sub-menu",
         [](LaunchedApp& a) {
             a.openMenu();
             a.tap("btnAbout");
             a.sim.advance(1.0);
             a.app.delegate().performQuickAction();
             a.sim.advance(1.0);
         },
         true, MenuState::Closed},
    };
    for (const auto& c : cases) {
        LaunchedApp a(atBrightness(0.6));
        a.sim.advance(1.0);
        c.reach(a);
        // Asked before going back: false on the bare main screen alone, where the back that
        // follows must change nothing.
        EXPECT_EQ(a.sim.env().application.canGoBack(), c.canGoBack) << c.name;
        a.sim.back();
        a.sim.advance(1.0);
        EXPECT_FALSE(a.main().isPerforming()) << c.name;
        EXPECT_EQ(a.main().btnSwitch(), c.menuAfter) << c.name;
        // The performance view must be invisible in each case, whether or not a performance was
        // ever started.
        EXPECT_EQ(a.app.draw().alpha(), 0.0) << c.name;
    }
}

}  // namespace
}  // namespace velkor
