/*
 * Checks which stored brightness reaches the screen when the application leaves, returns or
 * terminates. The first tests build a bare AppDelegate on a simulated backend and run it through a
 * table of five transitions: the leaving and terminating ones read kOBrightness, the returning
 * ones kCBrightness. The later tests launch the whole app and fire the same transitions in pairs,
 * so that the screens writing those two keys take part. The simulator's "brightness" payloads are
 * the main evidence, and their order matters, so round trips clear the events after set-up and
 * before leaving.
 */
#include "shell/app_delegate.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "prefs/settings_keys.hpp"
#include "shell/shell_fixture.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

using platform::sim::SimBackend;
using testing::LaunchedApp;

struct Transition {
    const char* name;
    std::function<void(platform::ApplicationDelegate&)> call;
    const char* key;  // the key whose value goes on the screen
};

const std::vector<Transition>& transitions() {
    // Built once, on the first call, and shared by the tests that loop over it. The lambdas take
    // the delegate through the ApplicationDelegate interface, so the calls go the way the platform
    // would make them.
    static const std::vector<Transition> table = {
        {"will resign active", [](auto& d) { d.willResignActive(); }, keys::kOBrightness},
        {"did enter background", [](auto& d) { d.didEnterBackground(); }, keys::kOBrightness},
        {"will terminate", [](auto& d) { d.willTerminate(); }, keys::kOBrightness},
        {"will enter foreground", [](auto& d) { d.willEnterForeground(); }, keys::kCBrightness},
        {"did become active", [](auto& d) { d.didBecomeActive(); }, keys::kCBrightness},
    };
    return table;
}

TEST(AppDelegateTest, EachTransitionPutsItsKeyOnTheScreenAndWritesNothingBack) {
    for (const Transition& t : transitions()) {
        SCOPED_TRACE(t.name);
        // A fresh backend for each row: the count of one payload below would fail if an earlier
        // row's events were still there.
        SimBackend sim;
        SettingsStore settings(sim.env().store);
        // The two values differ on purpose, so a transition that read the wrong key would show the
        // wrong brightness.
        settings.setFloat(0.8f, keys::kOBrightness);
        settings.setFloat(0.25f, keys::kCBrightness);
        AppDelegate delegate(sim.env().screen, settings);

        t.call(delegate);
        // Wrapping one side in std::string compares the text of the keys, not their addresses.
        const double expected = std::string(t.key) == keys::kOBrightness ? 0.8 : 0.25;
        // The settings hold floats and the screen a double. 0.8f widens to about 0.80000001, so
        // the expected value takes the same trip through float; 0.25 is exact either way.
        EXPECT_DOUBLE_EQ(sim.env().screen.brightness(), static_cast<double>(static_cast<float>(expected)));
        EXPECT_EQ(sim.payloads("brightness").size(), 1u);
        EXPECT_FLOAT_EQ(settings.floatForKey(keys::kOBrightness), 0.8f);
        EXPECT_FLOAT_EQ(settings.floatForKey(keys::kCBrightness), 0.25f);
    }
}

TEST(AppDelegateTest, AKeyNeverWrittenDarkensTheScreenFully) {
    for (const Transition& t : transitions()) {
        SCOPED_TRACE(t.name);
        // Starting at 0.6 makes the change visible: an unwritten key reads as 0, and that 0 is
        // applied like any stored value.
        SimBackend sim(testing::atBrightness(0.6));
        SettingsStore settings(sim.env().store);
        AppDelegate delegate(sim.env().screen, settings);
        t.call(delegate);
        EXPECT_EQ(sim.payloads("brightness"), std::vector<std::string>{"0.000"});
    }
}

TEST(AppDelegateTest, QuickActionBeforeTheWindowDoesNothing) {
    SimBackend sim;
    SettingsStore settings(sim.env().store);
    AppDelegate delegate(sim.env().screen, settings);
    delegate.performQuickAction();
    // Gives delayed work a second to show itself before the absence of payloads is checked.
    sim.advance(1.0);
    EXPECT_TRUE(sim.payloads("brightness").empty());
}

// The whole protocol, through the launched app.

void leave(platform::ApplicationDelegate& d) {
    // Both calls read kOBrightness, so one leave records two equal payloads.
    d.willResignActive();
    d.didEnterBackground();
}
void comeBack(platform::ApplicationDelegate& d) {
    // Both calls read kCBrightness, so one return records two equal payloads as well.
    d.willEnterForeground();
    d.didBecomeActive();
}

TEST(BrightnessProtocolTest, LaunchNotesTheUsersBrightnessAndPutsTheLaunchBrightnessBack) {
    LaunchedApp a(testing::atBrightness(0.7));
    EXPECT_FLOAT_EQ(a.app.settings().floatForKey(keys::kOBrightness), 0.7f);
    EXPECT_FLOAT_EQ(a.app.settings().floatForKey(keys::kCBrightness), 0.7f);
    // did-become-active at launch finds the launch brightness already written.
    EXPECT_EQ(a.sim.payloads("brightness"), std::vector<std::string>{"0.700"});
}

TEST(BrightnessProtocolTest, OnTheMenuComingBackRestoresTheLaunchBrightnessEvenIfTheUserChangedIt) {
    LaunchedApp a(testing::atBrightness(0.7));
    a.sim.clearEvents();
    leave(a.app.delegate());
    a.sim.env().screen.setBrightness(0.2);  // the user, elsewhere
    comeBack(a.app.delegate());
    // Leaving shows the noted 0.7 twice, the user's own change is recorded as 0.200, and returning
    // shows the launch value 0.7 twice. The 0.2 is not noted anywhere, because the main screen did
    // not appear again in between.
    EXPECT_EQ(a.sim.payloads("brightness"),
              (std::vector<std::string>{"0.700", "0.700", "0.200", "0.700", "0.700"}));
}

/// A launch at 0.7 after which the user dimmed to 0.4 and the main screen appeared again, so that
/// the user's brightness (0.4) and the launch brightness (0.7) differ.
void reappearAtUserBrightness(LaunchedApp& a) {
    // The appearing main screen notes the current screen brightness under kOBrightness and leaves
    // kCBrightness at 0.7, so the two keys can be told apart in the payloads.
    a.sim.env().screen.setBrightness(0.4);
    a.main().viewWillAppear(platform::Animated::Yes);
    a.sim.advance(1.0);
    // A failed ASSERT returns from this helper alone; the calling test would carry on.
    ASSERT_FLOAT_EQ(a.app.settings().floatForKey(keys::kOBrightness), 0.4f);
}

TEST(BrightnessProtocolTest, LeavingAnArmedPerformanceGivesTheUsersBrightnessAndComingBackIsDark) {
    LaunchedApp a(testing::atBrightness(0.7));
    reappearAtUserBrightness(a);
    a.tap("btnStart");
    EXPECT_DOUBLE_EQ(a.sim.env().screen.brightness(), 0.0);  // at once, not over the animation
    a.sim.advance(0.7);                                      // "lock": the performance view is armed
    ASSERT_EQ(a.posted.names(), std::vector<std::string>{"lock"});
    // Once "lock" has been posted kCBrightness holds 0, which is what makes the return below dark.
    EXPECT_FLOAT_EQ(a.app.settings().floatForKey(keys::kCBrightness), 0.0f);

    a.sim.clearEvents();
    leave(a.app.delegate());
    comeBack(a.app.delegate());
    EXPECT_EQ(a.sim.payloads("brightness"), (std::vector<std::string>{"0.400", "0.400", "0.000", "0.000"}));

    // Terminating reads kOBrightness, so the user gets 0.4 back although the screen was at 0 just
    // before.
    a.app.delegate().willTerminate();
    EXPECT_EQ(a.sim.payloads("brightness").back(), "0.400");
}

TEST(BrightnessProtocolTest, LeavingDuringTheStartAnimationStillEndsDarkOnReturn) {
    LaunchedApp a(testing::atBrightness(0.7));
    reappearAtUserBrightness(a);
    a.tap("btnStart");
    a.sim.advance(0.3);  // "lock" not yet posted: "cbrightness" still holds the launch brightness
    a.sim.clearEvents();
    leave(a.app.delegate());
    comeBack(a.app.delegate());
    // The tap has already darkened the screen, but the stored value is still 0.7, so this return
    // lights it until "lock" changes the key.
    EXPECT_EQ(a.sim.payloads("brightness"), (std::vector<std::string>{"0.400", "0.400", "0.700", "0.700"}));
    // 0.3 + 0.4 reaches the 0.7 seconds after which "lock" has been posted.
    a.sim.advance(0.4);  // "lock" arrives and the performance wants the dark again
    a.sim.clearEvents();
    leave(a.app.delegate());
    comeBack(a.app.delegate());
    EXPECT_EQ(a.sim.payloads("brightness"), (std::vector<std::string>{"0.400", "0.400", "0.000", "0.000"}));
}

TEST(BrightnessProtocolTest, AfterTheRevealComingBackLightsTheCardAgain) {
    LaunchedApp a(testing::atBrightness(0.7));
    reappearAtUserBrightness(a);
    // The steps below reveal the card by a tap, with zero touch off; the check pins down that
    // starting point.
    ASSERT_FALSE(a.app.settings().boolForKey(keys::kEnableZeroTouch));
    a.tap("btnStart");
    a.sim.advance(0.7);
    a.sim.cover();  // the start trigger
    a.sim.uncover();
    a.sim.settle();
    a.sim.tap(a.centreOf(a.app.draw()));  // the reveal tap on the performance view
    a.sim.advance(0.1);
    ASSERT_TRUE(a.app.draw().myCard().has_value());
    EXPECT_EQ(a.sim.payloads("brightness").back(), "0.700");  // the card is lit
    EXPECT_FLOAT_EQ(a.app.settings().floatForKey(keys::kCBrightness), 0.7f);

    a.sim.clearEvents();
    leave(a.app.delegate());
    a.sim.env().screen.setBrightness(0.1);  // the user, elsewhere
    comeBack(a.app.delegate());
    // Leaving still gives the 0.4 noted before the performance, 0.100 is the user's change, and
    // returning reads the 0.7 that the reveal stored in place of the 0 from "lock".
    EXPECT_EQ(a.sim.payloads("brightness"),
              (std::vector<std::string>{"0.400", "0.400", "0.100", "0.700", "0.700"}));
}

}  // namespace
}  // namespace velkor
