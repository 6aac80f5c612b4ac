// No wrong card in a show: a phone whose motion sensors sent nothing shows no card, and the way
// out never reveals one on its way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "prefs/settings_keys.hpp"
#include "shell/shell_fixture.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

using platform::Point;
using testing::LaunchedApp;

constexpr Point kMiddle{195, 422};
constexpr const char* kNoCardLine = "NO MOTION READINGS: NO CARD SHOWN";

platform::sim::SimOptions silentPhone() {
    platform::sim::SimOptions o;
    o.silentMotion = true;
    return o;
}

bool logged(const LaunchedApp& a, const std::string& line) {
    const auto lines = a.sim.payloads("log");
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

/// Opens a performance and starts it with the proximity trigger.
void openAndStart(LaunchedApp& a) {
    a.sim.advance(1.0);
    a.tap("btnStart");
    a.sim.advance(1.0);
    ASSERT_TRUE(a.app.draw().isArmed());
    a.sim.cover();
    a.sim.uncover();
    a.sim.settle();
}

enum class Reveal { Tap, ZeroTouch };

/// Waits for the card the way the mode reveals it: a tap, or the zero-touch countdown (the
/// locking delay shortened to its shortest stop).
void askForTheCard(LaunchedApp& a, Reveal mode) {
    if (mode == Reveal::Tap) {
        a.sim.advance(1.0);
        a.tap("viewDraw");
        a.sim.advance(2.0);
    } else {
        a.sim.advance(12.0);
    }
}

class NoReadingsTest : public ::testing::TestWithParam<Reveal> {};

TEST_P(NoReadingsTest, NothingIsShownThePerformerFeelsTheLongBuzzAndAShakeStartsAfresh) {
    LaunchedApp a(silentPhone());
    a.app.settings().setBool(GetParam() == Reveal::ZeroTouch, keys::kEnableZeroTouch);
    a.app.settings().setBool(true, keys::kEnableTapticNotification);
    openAndStart(a);
    a.sim.clearEvents();
    askForTheCard(a, GetParam());

    Draw& draw = a.app.draw();
    EXPECT_EQ(draw.imgTheImage(), nullptr) << "no card placed under the veil";
    EXPECT_TRUE(a.sim.payloads("brightness").empty()) << "the screen stays dark";
    EXPECT_TRUE(logged(a, kNoCardLine));
    EXPECT_EQ(a.sim.payloads("sound"), std::vector<std::string>{"4095"}) << "not the lock's 1519";
    EXPECT_EQ(draw.countdownTimerRunning() + draw.cardFollowingTimerRunning(), 0);
    EXPECT_EQ(Draw::awaits(draw.phase()).tap, TapAction::Nothing);

    // A second tap shows nothing either; a shake waits for a new start as always.
    a.sim.clearEvents();
    a.tap("viewDraw");
    a.sim.advance(1.0);
    EXPECT_EQ(draw.imgTheImage(), nullptr);
    a.sim.shake();
    EXPECT_TRUE(logged(a, "RESTART"));

    // The phone wakes up: the next performance reads it.
    a.sim.acceleration(0.0, 0.3, -0.95);
    a.sim.heading(100);
    a.sim.cover();
    a.sim.uncover();
    a.sim.settle();
    askForTheCard(a, GetParam());
    ASSERT_NE(draw.imgTheImage(), nullptr);
    EXPECT_EQ(draw.myCard(), std::optional<std::string>("2_of_diamonds"));
}

INSTANTIATE_TEST_SUITE_P(BothWaysOfRevealing, NoReadingsTest,
                         ::testing::Values(Reveal::Tap, Reveal::ZeroTouch));

TEST(NoReadingsTest, ATiltWithoutACompassStillRevealsItsValueInDiamonds) {
    // A phone may have no compass: no heading reads as no turn, as it always has.
    LaunchedApp a(silentPhone());
    openAndStart(a);
    a.sim.acceleration(0.0, -0.4, -0.9);
    a.sim.settle();
    a.sim.advance(1.0);
    a.tap("viewDraw");
    a.sim.advance(1.0);
    EXPECT_FALSE(logged(a, kNoCardLine));
    EXPECT_EQ(a.app.draw().myCard(), std::optional<std::string>("queen_of_diamonds"));
}

TEST(NoReadingsTest, ReadingsFromBeforeTheArmingDoNotCount) {
    // Samples that stopped before this performance was armed say nothing of the phone now.
    LaunchedApp a(silentPhone());
    a.sim.acceleration(0.0, 0.3, -0.95);  // heard by nothing: no performance is armed
    openAndStart(a);
    a.sim.advance(1.0);
    a.tap("viewDraw");
    a.sim.advance(1.0);
    EXPECT_TRUE(logged(a, kNoCardLine));
    EXPECT_EQ(a.app.draw().imgTheImage(), nullptr);
}

TEST(NoReadingsTest, AScriptedPhoneThatSendsNothingStillLiesFlat) {
    LaunchedApp a;
    openAndStart(a);
    a.sim.advance(1.0);
    a.tap("viewDraw");
    EXPECT_EQ(a.app.draw().myCard(), std::optional<std::string>("7_of_diamonds"));
    EXPECT_FALSE(logged(a, kNoCardLine));
}

TEST(NoReadingsTest, ACompassThatStartsAfterTheTriggerGivesTheStartHeading) {
    // The trigger's own gesture granted the motion permission: the first heading is the start,
    // and the turn is counted from it (from north it would be a turn of 120 degrees, clubs).
    LaunchedApp a(silentPhone());
    openAndStart(a);
    a.sim.acceleration(0.0, 0.3, -0.95);
    a.sim.heading(100.6);
    a.sim.advance(1.0);
    a.sim.heading(120.2);
    a.sim.advance(1.0);
    a.tap("viewDraw");
    EXPECT_EQ(a.app.draw().initialHeading(), 100.0);
    EXPECT_EQ(a.app.draw().myCard(), std::optional<std::string>("2_of_spades"));
}

// ---- the way out never reveals

enum class Phase { WaitingForStart, Following, CountingDown, NoReadings };

class WayOutNeverRevealsTest : public ::testing::TestWithParam<Phase> {};

TEST_P(WayOutNeverRevealsTest, TheScreenStaysDarkUntilTheMainScreenReturns) {
    const Phase phase = GetParam();
    LaunchedApp a(phase == Phase::NoReadings ? silentPhone() : platform::sim::SimOptions{});
    a.app.settings().setFloat(0.6f, keys::kOBrightness);
    a.app.settings().setBool(phase == Phase::CountingDown, keys::kEnableZeroTouch);
    a.sim.advance(1.0);
    a.tap("btnStart");
    a.sim.advance(1.0);
    if (phase != Phase::WaitingForStart) {
        a.sim.cover();
        a.sim.uncover();
        a.sim.advance(2.0);
    }
    a.sim.clearEvents();

    a.sim.twoFingerHold(kMiddle, 1.5);
    a.sim.settle();
    EXPECT_FALSE(a.main().isPerforming());
    // The one brightness set is the user's own, as the main screen comes back.
    const auto brightness = a.sim.payloads("brightness");
    ASSERT_EQ(brightness.size(), 1u);
    EXPECT_EQ(brightness.front(), "0.600");
    EXPECT_FALSE(logged(a, "DELAY FOR REVEAL = 0.000000")) << "no reveal began";
    EXPECT_FALSE(logged(a, kNoCardLine)) << "nor a withheld one";
    EXPECT_TRUE(a.sim.payloads("sound").empty());
    EXPECT_EQ(a.app.draw().imgTheImage(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryDarkPhase, WayOutNeverRevealsTest,
                         ::testing::Values(Phase::WaitingForStart, Phase::Following, Phase::CountingDown,
                                           Phase::NoReadings));

// ---- the reveal tap's timing

struct TapCase {
    const char* name;
    double downFor;       // how long the finger stays down alone
    bool secondFinger;    // a second finger lands after downFor instead of the first lifting
    double revealsAfter;  // seconds from touch-down to the reveal; negative: none
};

class RevealTapTimingTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(RevealTapTimingTest, TheTapRevealsWhenItsFingerIsKnownToBeAlone) {
    const TapCase& c = GetParam();
    LaunchedApp a;
    openAndStart(a);
    a.sim.advance(1.0);
    a.sim.clearEvents();
    const double down = a.sim.now();
    a.sim.touchDown(kMiddle);
    a.app.window().fingers({kMiddle});
    a.sim.advance(c.downFor);
    if (c.secondFinger) {
        const Point second{kMiddle.x + 40, kMiddle.y};
        a.app.window().fingers({kMiddle, second});
        a.sim.advance(0.5);
        a.app.window().fingers({kMiddle});
    }
    a.sim.touchUp(kMiddle);
    a.app.window().fingers({});
    a.sim.advance(1.0);

    double revealedAt = -1;
    for (const auto& e : a.sim.events()) {
        if (e.kind == "log" && e.payload == "DELAY FOR REVEAL = 0.000000") {
            revealedAt = e.time;
            break;
        }
    }
    if (c.revealsAfter < 0) {
        EXPECT_LT(revealedAt, 0) << "revealed at " << revealedAt;
        EXPECT_EQ(a.app.draw().imgTheImage(), nullptr);
    } else {
        ASSERT_GE(revealedAt, 0);
        EXPECT_NEAR(revealedAt - down, c.revealsAfter, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RevealTapTimingTest,
                         ::testing::Values(TapCase{"AnInstantTapAtOnce", 0.0, false, 0.0},
                                           TapCase{"AQuickTapAtItsLift", 0.1, false, 0.1},
                                           TapCase{"AFingerRestingAfterAQuarterSecond", 1.0, false, 0.25},
                                           TapCase{"ASecondFingerSoonNever", 0.1, true, -1},
                                           TapCase{"ASecondFingerLateTooLate", 0.3, true, 0.25}),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velkor
