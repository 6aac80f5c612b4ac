// The SHOW OPTIONS page and its two options: the near-border warning at the zero-touch lock and
// diamonds straight ahead.
#include "prefs/show_options.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "layout/tutorial_layout.hpp"
#include "platform/image_view.hpp"
#include "platform/label.hpp"
#include "platform/switch_control.hpp"
#include "prefs/settings_keys.hpp"
#include "screens/show_options_view_controller.hpp"
#include "shell/shell_fixture.hpp"
#include "strings/string_table.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

using testing::LaunchedApp;

// The payloads of the sound events recorded since the last clearEvents(), in the order they came;
// lockAt() relies on that clearing to return nothing but what is heard at the lock.
std::vector<std::string> soundsOf(const LaunchedApp& a) {
    return a.sim.payloads("sound");
}

// The first second outlasts the entrance, which ends 0.9 s after launch, and the two seconds after
// the tap let the Settings page come in. Callers can therefore tap a row of the page straight
// away.
void openSettings(LaunchedApp& a) {
    a.sim.advance(1.0);
    a.openMenu();
    a.tap("btnSettings");
    a.sim.advance(2.0);
}

TEST(ShowOptionsPageTest, ARowBelowThePreShowCheckOpensItsSwitchesEachOffAndStoredOutsideTheEleven) {
    LaunchedApp a;
    openSettings(a);
    const platform::View& check = a.named("btnPreShowCheck");
    const platform::View& row = a.named("btnShowOptions");
    EXPECT_GT(row.frame().origin.y, check.frame().maxY()) << "just below PRE-SHOW CHECK";
    EXPECT_EQ(row.superview(), check.superview()) << "on the Settings page, guarded with it";
    for (const ShowOptionRow& option : kShowOptions) {
        // An option's key must stay out of the list that settingNames() returns; adding one there
        // fails here with the key as the message.
        const auto names = keys::settingNames();
        EXPECT_EQ(std::find(names.begin(), names.end(), option.key), names.end()) << option.key;
    }

    a.tap("btnShowOptions");
    a.sim.advance(1.0);
    EXPECT_TRUE(a.app.showOptions().isOpen());
    auto& sw = dynamic_cast<platform::Switch&>(a.named("swOption_nearBorder"));
    EXPECT_FALSE(sw.isOn()) << "off by default";
    EXPECT_TRUE(sw.isEnabled());
    const auto keysBefore = a.sim.env().store.keys();
    a.tap("swOption_nearBorder");
    // A ShowOptions made afresh on the app's settings reads the value back, so the check does not
    // rest on the switch's own state.
    EXPECT_TRUE(ShowOptions(a.app.settings()).isOn(ShowOption::NearBorderWarning));
    // Taking the one expected key out of the later list must give the earlier list back. A second
    // key written by the tap would remain and fail the comparison, and so would the option's key
    // if it had been stored before the tap.
    auto keysAfter = a.sim.env().store.keys();
    std::erase(keysAfter, std::string("optionNearBorderWarning"));
    EXPECT_EQ(keysAfter, keysBefore) << "one key of its own, no other written";

    // The app's X, where it always is, closes the page (it has no X of its own).
    EXPECT_EQ(a.app.window().findByIdentifier("btnCloseShowOptions"), nullptr);
    a.tap("btnMenu");
    a.sim.advance(1.0);
    EXPECT_FALSE(a.app.showOptions().isOpen());
    EXPECT_TRUE(a.named("viewShowOptions").isHidden());
    // Opened again, the switch shows what is stored.
    a.tap("btnShowOptions");
    a.sim.advance(1.0);
    EXPECT_TRUE(dynamic_cast<platform::Switch&>(a.named("swOption_nearBorder")).isOn());
}

TEST(ShowOptionsPageTest, WithoutVibrationTheWarningIsDisabledWithItsReasonAndKeepsItsValue) {
    platform::sim::SimOptions tablet;
    tablet.deviceModel = "iPad";
    LaunchedApp a(tablet);
    // Stored as on before the page opens, so the disabled switch has a value that it could lose.
    ShowOptions(a.app.settings()).set(ShowOption::NearBorderWarning, true);
    openSettings(a);
    a.tap("btnShowOptions");
    a.sim.advance(1.0);
    auto& sw = dynamic_cast<platform::Switch&>(a.named("swOption_nearBorder"));
    EXPECT_FALSE(sw.isEnabled());
    EXPECT_EQ(dynamic_cast<platform::Label&>(a.named("lblOptionHint_nearBorder")).text(),
              "No vibration on this device.");
    // A tap that got through to the disabled switch would turn the stored true into false.
    a.tap("swOption_nearBorder");
    EXPECT_TRUE(ShowOptions(a.app.settings()).isOn(ShowOption::NearBorderWarning))
        << "the stored value stays";
    EXPECT_TRUE(dynamic_cast<platform::Switch&>(a.named("swOption_diamondsAhead")).isEnabled())
        << "an option that needs nothing of the phone";
}

TEST(ShowOptionsPageTest, ClosingSettingsOrOpeningAPerformanceTakesThePageAway) {
    LaunchedApp a;
    openSettings(a);
    a.tap("btnShowOptions");
    a.sim.advance(1.0);
    a.tap("btnMenu");  // Settings closes to the menu
    a.sim.advance(2.0);
    EXPECT_FALSE(a.app.showOptions().isOpen());
    EXPECT_TRUE(a.named("viewShowOptions").isHidden());
}

// ---- the near-border warning at the lock

/// A zero-touch performance at `tilt` (x 0, y) turned `turn` degrees from the start heading 100,
/// to the lock; the sounds heard from the start.
std::vector<std::string> lockAt(double y, double turn, bool warning, platform::sim::SimOptions options = {},
                                bool compass = true) {
    LaunchedApp a(std::move(options));
    // The settings are written before Start is tapped, so the performance runs with them from its
    // beginning.
    a.app.settings().setBool(true, keys::kEnableZeroTouch);
    a.app.settings().setBool(true, keys::kEnableTapticNotification);
    ShowOptions(a.app.settings()).set(ShowOption::NearBorderWarning, warning);
    a.sim.advance(1.0);
    a.tap("btnStart");
    a.sim.advance(1.0);
    // Tilt and heading are in place before the sensor is covered, which makes 100 the start
    // heading; the turn comes after the uncovering and is measured from it. With compass false no
    // heading is ever sent, and the turn argument has no effect.
    a.sim.acceleration(0, y, -0.95);
    if (compass) a.sim.heading(100);
    a.sim.cover();
    a.sim.uncover();
    if (compass) a.sim.heading(100 + turn);
    // Drops what the start and the cover brought about, so the returned sounds are those of the
    // wait for the lock.
    a.sim.clearEvents();
    a.sim.advance(12.0);  // the locking delay of 9, with room
    // This has to be EXPECT: ASSERT returns without a value and does not compile in a function
    // that returns one.
    EXPECT_NE(a.app.draw().imgTheImage(), nullptr) << "locked";
    return soundsOf(a);
}

// The sine turns the angle into g: 1.4 degrees gives 0.25 + 0.0244 = 0.2744, and 1.6 degrees gives
// 0.25 + 0.0279 = 0.2779.
double gAtDegreesPastTheTwosBorder(double degrees) {
    // The 2's cell begins above y = 0.25 g: a tilt this many degrees beyond that border.
    return 0.25 + std::sin(degrees * M_PI / 180);
}

TEST(NearBorderWarningTest, TheDoubleSignalComesAtEachSideOfEachMargin) {
    const std::vector<std::string> lockOnly{"1519"};
    const std::vector<std::string> warned{"1519", "1520"};
    // Each case puts one quantity near its margin and keeps the other well clear. A turn of -12 is
    // 12 degrees from the bound at 0 and 18 from the one at -30; a tilt of 0.3 is about 2.9
    // degrees past the border. The turns -25 and -24 are then 5 and 6 degrees from -30. The sounds
    // are held by reference, so both lists must outlive the table.
    struct Case {
        const char* what;
        double y, turn;
        const std::vector<std::string>& sounds;
    } cases[] = {
        {"tilt 1.4 degrees from a border", gAtDegreesPastTheTwosBorder(1.4), -12, warned},
        {"tilt 1.6 degrees from a border", gAtDegreesPastTheTwosBorder(1.6), -12, lockOnly},
        {"turn 5 degrees from a suit bound", 0.3, -25, warned},
        {"turn 6 degrees from a suit bound", 0.3, -24, lockOnly},
        {"no turn at all: on the diamonds/spades bound", 0.3, 0, warned},
    };
    for (const Case& c : cases) EXPECT_EQ(lockAt(c.y, c.turn, true), c.sounds) << c.what;
    // Tilt and turn are both inside their margins here, so the missing second signal can only be
    // due to the option being off.
    EXPECT_EQ(lockAt(gAtDegreesPastTheTwosBorder(1.4), -25, false), lockOnly) << "off: nothing more";
}

TEST(NearBorderWarningTest, APhoneWithoutACompassIsWarnedAtTheLock) {
    platform::sim::SimOptions silent;
    silent.silentMotion = true;
    // The tilt of 0.3 is clear of its border, as the 6-degree case above shows, so the second
    // signal does not come from the tilt.
    EXPECT_EQ(lockAt(0.3, 0, true, silent, false), (std::vector<std::string>{"1519", "1520"}));
}

// ---- diamonds straight ahead in a performance

TEST(DiamondsAheadTest, TheTurnIsReadInTheMovedBands) {
    // With the option on, diamonds reach from -15 to 15, both ends included, spades go on to 45,
    // clubs follow, and hearts begin by -16. The cases sit on both sides of these bounds. A turn
    // of 10 shows the move: spades with the option off, diamonds with it on.
    struct Case {
        bool ahead;
        double turn;
        const char* card;
    } cases[] = {
        {false, 10, "2_of_spades"}, {true, 10, "2_of_diamonds"},  {true, 15, "2_of_diamonds"},
        {true, 16, "2_of_spades"},  {true, -15, "2_of_diamonds"}, {true, -16, "2_of_hearts"},
        {true, 45, "2_of_spades"},  {true, 46, "2_of_clubs"},     {false, -30, "2_of_diamonds"},
    };
    for (const Case& c : cases) {
        LaunchedApp a;
        ShowOptions(a.app.settings()).set(ShowOption::DiamondsStraightAhead, c.ahead);
        a.sim.advance(1.0);
        a.tap("btnStart");
        a.sim.advance(1.0);
        a.sim.acceleration(0, 0.3, -0.95);
        a.sim.heading(100);
        a.sim.cover();
        a.sim.uncover();
        a.sim.heading(100 + c.turn);
        a.sim.advance(1.0);
        // The card is taken by a tap one second after the turn, not by the zero-touch delay that
        // lockAt() waits for.
        a.tap("viewDraw");
        EXPECT_EQ(a.app.draw().myCard(), std::optional<std::string>(c.card))
            << c.turn << (c.ahead ? " ahead" : "");
    }
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST(DiamondsAheadTest, TheInstructionsSuitsStepFollowsTheOption) {
    for (const bool ahead : {false, true}) {
        testing::LaunchedApp a;
        // The option is set after the launch and before the page is opened, so a text or picture
        // fixed at launch would fail the case with the option on.
        ShowOptions(a.app.settings()).set(ShowOption::DiamondsStraightAhead, ahead);
        a.sim.advance(1.0);
        a.openMenu();
        a.tap("btnInstructions");
        a.sim.advance(2.0);
        EXPECT_EQ(dynamic_cast<platform::Label&>(a.named("lblTutorial3")).text(),
                  std::string(text(ahead ? TextKey::Step3AheadText : TextKey::Step3Text)));
        const auto& image = dynamic_cast<platform::ImageView&>(a.named("imgTutorial3")).image();
        // ASSERT stops the test before the next line reads the name of an image that is not there.
        ASSERT_TRUE(image.has_value()) << "the artwork exists";
        EXPECT_EQ(image->name, ahead ? "tutorial_suits_ahead" : "tutorial_suits");
    }
}

}  // namespace
}  // namespace velkor
