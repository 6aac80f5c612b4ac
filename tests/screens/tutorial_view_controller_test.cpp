/*
 * Drives the tutorial controller on the headless backend and checks how the settings store, the
 * controls and the two pages stay in step. A test usually prepares the store or the simulated
 * device, loads the controller, then acts on the controls as a finger would or posts
 * notifications, and reads back both what is shown and what is stored. Store and device have to be
 * prepared before the load, because the tests expect the controls to reflect them as soon as it
 * returns. The launch count decides which path a load takes: an empty store gets seeded, while a
 * count set beforehand leaves the stored values as they are.
 */
#include "screens/tutorial_view_controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation.hpp"
#include "platform/artwork.hpp"
#include "platform/label.hpp"
#include "platform/scroll_view.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/slider.hpp"
#include "platform/switch_control.hpp"
#include "prefs/first_launch_values.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_keys.hpp"
#include "strings/string_table.hpp"

namespace velkor {
namespace {

using platform::sim::SimBackend;
using platform::sim::SimOptions;

// Only the model differs from the default options, so a difference between two such devices comes
// from the model alone.
SimOptions onDevice(const std::string& model) {
    SimOptions o;
    o.deviceModel = model;
    return o;
}

/// The tutorial controller on the headless backend, loaded as the main screen loads it.
struct Tutorial {
    explicit Tutorial(SimOptions options = {}) : sim(std::move(options)), settings(sim.env().store) {}

    // May be called again on the same fixture to play a further launch: the store lives on in the
    // backend, while the new controller replaces the one held here. A reference from an earlier
    // call must not be used after that.
    TutorialViewController& load() {
        vc = std::make_shared<TutorialViewController>(sim.env(), settings, platform::Size{390, 844});
        // Asking for the view is what gets the controls built and filled, so the tests can reach
        // them through the returned controller.
        vc->view();
        return *vc;
    }
    void post(const char* name) { sim.env().notifications.post(name, this); }
    // Tells a missing key from one stored as 0 or false, which the typed getters of the settings
    // cannot do, since they read a missing key as 0.0 or false.
    bool stored(const char* key) { return sim.env().store.get(key).has_value(); }

    // The order of the members matters. The settings are built on the store inside the backend, so
    // the backend has to come first; destruction runs in reverse, so the fixture lets go of the
    // controller before the settings and the backend it was given.
    SimBackend sim;
    SettingsStore settings;
    std::shared_ptr<TutorialViewController> vc;
};

/// Whether each of the three dependent groups can be used.
struct Groups {
    bool revealDelay, lockingDelay, taptic;
    // Comparing all three flags at once lets a test state the whole expected pattern in one line,
    // so a group that changes by mistake shows up too.
    bool operator==(const Groups&) const = default;
};

/// The groups' state, checked to be the same on every member of each group.
Groups groupsOf(const TutorialViewController& vc) {
    // The labels are compared with their control, not with a fixed value, so this helper serves
    // enabled and disabled states alike. The checks are EXPECT because ASSERT returns without a
    // value and cannot be used in a function that returns one.
    EXPECT_EQ(vc.sldCardRevealDelay()->isEnabled(), vc.lblTextCardRevealDelay()->isEnabled());
    EXPECT_EQ(vc.sldCardRevealDelay()->isEnabled(), vc.lblValueCardRevealDelay()->isEnabled());
    EXPECT_EQ(vc.sldCardLockingDelay()->isEnabled(), vc.lblTextCardLockingDelay()->isEnabled());
    EXPECT_EQ(vc.sldCardLockingDelay()->isEnabled(), vc.lblValueCardLockingDelay()->isEnabled());
    EXPECT_EQ(vc.swTapticNotification()->isEnabled(), vc.lblTextCardTapticNotification()->isEnabled());
    return {vc.sldCardRevealDelay()->isEnabled(), vc.sldCardLockingDelay()->isEnabled(),
            vc.swTapticNotification()->isEnabled()};
}

// These controls do not follow the zero touch switch, so the tests call this with zero touch off.
// The protection switch belongs here only where the device offers a lock; a device without one is
// covered by its own case further down.
void expectAlwaysEnabled(const TutorialViewController& vc) {
    EXPECT_TRUE(vc.sldCardValueSensitivity()->isEnabled());
    EXPECT_TRUE(vc.lblTextCardValueSensitivity()->isEnabled());
    EXPECT_TRUE(vc.swZeroTouch()->isEnabled());
    EXPECT_TRUE(vc.swPracticeMode()->isEnabled());
    EXPECT_TRUE(vc.swRealReveal()->isEnabled());
    EXPECT_TRUE(vc.swProtection()->isEnabled());
}

TEST(TutorialViewControllerTest, FirstLaunchOnAPhoneSeedsTheStoreAndShowsItsValues) {
    Tutorial t;
    TutorialViewController& vc = t.load();

    // The store starts empty, so the load counts from 0 to 1, and that makes it the first launch.
    EXPECT_EQ(t.settings.integerForKey(keys::kLaunchCount), 1);
    for (const char* key : {keys::kCardRevealingDelay, keys::kCardLockingDelay, keys::kCardValueSensitivity})
        EXPECT_EQ(t.settings.floatForKey(key), testing::firstLaunchFloat(key)) << key;
    // Seeding leaves this key absent, which a typed getter would not reveal.
    EXPECT_FALSE(t.stored(keys::kOBrightness));

    for (const platform::Switch* sw : {vc.swZeroTouch(), vc.swPracticeMode(), vc.swTapticNotification(),
                                       vc.swRealReveal(), vc.swProtection()}) {
        EXPECT_FALSE(sw->isOn()) << sw->accessibilityIdentifier();
    }
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(groupsOf(vc), (Groups{false, false, false}));
    EXPECT_FALSE(vc.sldCardRevealDelay()->isSelected());
    EXPECT_FALSE(vc.sldCardLockingDelay()->isSelected());
    expectAlwaysEnabled(vc);

    // Sliders hold a position, not the stored quantity. Reveal delays go in steps of 5 seconds and
    // locking delays in steps of 3, so position 3 shows 15 and 9 seconds; sensitivity position 2
    // stands for the stored 30.
    EXPECT_EQ(vc.sldCardRevealDelay()->value(), 3);
    EXPECT_EQ(vc.sldCardLockingDelay()->value(), 3);
    EXPECT_EQ(vc.sldCardValueSensitivity()->value(), 2);
    EXPECT_EQ(vc.lblValueCardRevealDelay()->text(), "15 secs");
    EXPECT_EQ(vc.lblValueCardLockingDelay()->text(), "09 secs");
    EXPECT_EQ(vc.lblValueCardValueSensitivity()->text(), "Normal");

    // Both pages wait, transparent, for the menu to ask for one.
    EXPECT_EQ(vc.scrollInstructions()->alpha(), 0.0);
    EXPECT_EQ(vc.scrollSettings()->alpha(), 0.0);
}

TEST(TutorialViewControllerTest, ALaterLaunchShowsTheStoredValuesAndSeedsNothing) {
    Tutorial t;
    // A count above zero makes the load a later launch. It still counts, so 3 becomes 4 below.
    t.settings.setInteger(3, keys::kLaunchCount);
    // The load has to turn stored values back into positions: 20 is the fourth reveal step, 3 the
    // first locking step, and 15 the third sensitivity position, because the sensitivity table
    // runs downwards from 45 over 30 to 15.
    t.settings.setFloat(20.0f, keys::kCardRevealingDelay);
    t.settings.setFloat(3.0f, keys::kCardLockingDelay);
    t.settings.setFloat(15.0f, keys::kCardValueSensitivity);
    t.settings.setBool(true, keys::kEnableZeroTouch);
    t.settings.setBool(true, keys::kEnablePracticeMode);
    t.settings.setBool(true, keys::kSecretProtection);
    // "enableTapticNotification" and "enableRealReveal" were never written.

    TutorialViewController& vc = t.load();

    EXPECT_EQ(t.settings.integerForKey(keys::kLaunchCount), 4);
    // Showing a switch as off must not write its key; a missing key simply reads as false.
    EXPECT_FALSE(t.stored(keys::kEnableTapticNotification));
    EXPECT_FALSE(t.stored(keys::kEnableRealReveal));

    EXPECT_TRUE(vc.swZeroTouch()->isOn());
    EXPECT_TRUE(vc.swPracticeMode()->isOn());
    EXPECT_TRUE(vc.swProtection()->isOn());
    EXPECT_FALSE(vc.swTapticNotification()->isOn());
    EXPECT_FALSE(vc.swRealReveal()->isOn());

    // Zero touch was stored as on, so the dependent groups are usable straight after loading,
    // without the switch being touched.
    EXPECT_EQ(groupsOf(vc), (Groups{true, true, true}));
    EXPECT_TRUE(vc.sldCardRevealDelay()->isSelected());
    EXPECT_TRUE(vc.sldCardLockingDelay()->isSelected());

    EXPECT_EQ(vc.sldCardRevealDelay()->value(), 4);
    EXPECT_EQ(vc.lblValueCardRevealDelay()->text(), "20 secs");
    EXPECT_EQ(vc.sldCardLockingDelay()->value(), 1);
    EXPECT_EQ(vc.lblValueCardLockingDelay()->text(), "03 secs");
    EXPECT_EQ(vc.sldCardValueSensitivity()->value(), 3);
    EXPECT_EQ(vc.lblValueCardValueSensitivity()->text(), "High");
}

TEST(TutorialViewControllerTest, TheSeedingHappensOnceAndAChangedSettingSurvivesTheNextLaunch) {
    Tutorial t;
    TutorialViewController& first = t.load();
    // Zero touch has to go on first. The locking slider is disabled until then and would refuse
    // the slide on the next line.
    ASSERT_TRUE(first.swZeroTouch()->userSet(true));
    ASSERT_TRUE(first.sldCardLockingDelay()->userSlide(5));
    EXPECT_EQ(t.settings.floatForKey(keys::kCardLockingDelay), 15.0f);

    // This second load stands for the next launch on the same store. From here on only the new
    // controller may be used.
    TutorialViewController& second = t.load();
    EXPECT_EQ(t.settings.integerForKey(keys::kLaunchCount), 2);
    // Seeding again would have put back 9, the first-launch value; position 5 times 3 seconds
    // gives the 15 that has to survive.
    EXPECT_EQ(t.settings.floatForKey(keys::kCardLockingDelay), 15.0f);
    EXPECT_EQ(second.sldCardLockingDelay()->value(), 5);
    EXPECT_EQ(second.lblValueCardLockingDelay()->text(), "15 secs");
    EXPECT_TRUE(second.swZeroTouch()->isOn());
    EXPECT_FALSE(t.settings.boolForKey(keys::kEnablePracticeMode));
}

TEST(TutorialViewControllerTest, AStoredValueOutsideItsTableShowsTheLastPositionAndStaysStored) {
    Tutorial t;
    t.settings.setInteger(1, keys::kLaunchCount);  // a later launch: nothing is seeded
    // The reveal table holds 5, 10, 15, 20 and 25, so 7 matches none of them. The slider then
    // rests on the last position, not on the nearest one, which would have been 5 seconds.
    t.settings.setFloat(7.0f, keys::kCardRevealingDelay);
    // "CardLockingDelay" and "CardValueSensitivity" are missing and read 0.0.

    TutorialViewController& vc = t.load();

    EXPECT_EQ(vc.sldCardRevealDelay()->value(), 5);
    EXPECT_EQ(vc.lblValueCardRevealDelay()->text(), "25 secs");
    EXPECT_EQ(t.settings.floatForKey(keys::kCardRevealingDelay), 7.0f);

    // The missing values read as 0.0, which is in neither table, so both sliders fall to their
    // last position: 5 for the locking delay and 3 for the sensitivity.
    EXPECT_EQ(vc.sldCardLockingDelay()->value(), 5);
    EXPECT_EQ(vc.lblValueCardLockingDelay()->text(), "15 secs");
    EXPECT_EQ(vc.sldCardValueSensitivity()->value(), 3);
    EXPECT_EQ(vc.lblValueCardValueSensitivity()->text(), "High");
    // The fallback is for display only. Writing it back would turn a missing setting into a choice
    // the user never made.
    EXPECT_FALSE(t.stored(keys::kCardLockingDelay));
    EXPECT_FALSE(t.stored(keys::kCardValueSensitivity));
}

TEST(TutorialViewControllerTest, ZeroTouchEnablesItsGroupsOnAPhoneAndKeepsTheirValues) {
    Tutorial t;
    TutorialViewController& vc = t.load();

    ASSERT_TRUE(vc.swZeroTouch()->userSet(true));
    EXPECT_TRUE(t.settings.boolForKey(keys::kEnableZeroTouch));
    EXPECT_EQ(groupsOf(vc), (Groups{true, true, true}));
    EXPECT_TRUE(vc.sldCardRevealDelay()->isSelected());
    EXPECT_TRUE(vc.sldCardLockingDelay()->isSelected());

    // Both changes have to be made while zero touch is on, as it unlocks these controls. They move
    // away from the first-launch values, so the checks after switching off can tell a kept value
    // from a reset one.
    ASSERT_TRUE(vc.swTapticNotification()->userSet(true));
    ASSERT_TRUE(vc.sldCardRevealDelay()->userSlide(1));

    ASSERT_TRUE(vc.swZeroTouch()->userSet(false));
    EXPECT_FALSE(t.settings.boolForKey(keys::kEnableZeroTouch));
    EXPECT_EQ(groupsOf(vc), (Groups{false, false, false}));
    EXPECT_FALSE(vc.sldCardRevealDelay()->isSelected());
    EXPECT_FALSE(vc.sldCardLockingDelay()->isSelected());
    expectAlwaysEnabled(vc);

    // The rule changes only whether the controls can be used.
    EXPECT_TRUE(t.settings.boolForKey(keys::kEnableTapticNotification));
    EXPECT_TRUE(vc.swTapticNotification()->isOn());
    // Position 1 on the reveal slider stores 5 seconds, where the first launch had stored 15.
    EXPECT_EQ(t.settings.floatForKey(keys::kCardRevealingDelay), 5.0f);
    EXPECT_EQ(vc.sldCardRevealDelay()->value(), 1);

    // A disabled control takes no change from a finger.
    EXPECT_FALSE(vc.sldCardLockingDelay()->userSlide(5));
    // Still the 9 seconds from the first launch; an accepted slide to position 5 would have stored
    // 15.
    EXPECT_EQ(t.settings.floatForKey(keys::kCardLockingDelay), 9.0f);
}

TEST(TutorialViewControllerTest, OnAnIPadTheTapticGroupStaysDisabledWhateverZeroTouchDoes) {
    Tutorial t(onDevice("iPad"));
    // Makes the load a later launch, so that the zero touch value stored on the next line is what
    // the controller starts from.
    t.settings.setInteger(1, keys::kLaunchCount);
    t.settings.setBool(true, keys::kEnableZeroTouch);
    TutorialViewController& vc = t.load();

    // The two delay groups follow zero touch just as on a phone; only the taptic group stays
    // behind. It is checked after loading and after each flip, because both paths apply the rule.
    EXPECT_EQ(groupsOf(vc), (Groups{true, true, false}));
    ASSERT_TRUE(vc.swZeroTouch()->userSet(false));
    EXPECT_EQ(groupsOf(vc), (Groups{false, false, false}));
    ASSERT_TRUE(vc.swZeroTouch()->userSet(true));
    EXPECT_EQ(groupsOf(vc), (Groups{true, true, false}));
    // The refusal is checked on the store as well, since a disabled switch must not reach its key.
    EXPECT_FALSE(vc.swTapticNotification()->userSet(true));
    EXPECT_FALSE(t.settings.boolForKey(keys::kEnableTapticNotification));
}

// The comparison is exact and minds upper and lower case, so "ipad" and "iPad Pro" are both
// treated as phones.
TEST(TutorialViewControllerTest, ADeviceIsAnIPadOnlyWhenItsModelIsExactlyIPad) {
    for (const char* model : {"iPhone", "ipad", "iPad Pro", ""}) {
        Tutorial t(onDevice(model));
        TutorialViewController& vc = t.load();
        // Without this the taptic switch would be disabled for want of zero touch, and its state
        // would say nothing about the model.
        ASSERT_TRUE(vc.swZeroTouch()->userSet(true));
        EXPECT_TRUE(vc.swTapticNotification()->isEnabled()) << model;
        EXPECT_NE(vc.lblTutorial4()->text(), text(TextKey::Step4TabletText)) << model;
    }
}

TEST(TutorialViewControllerTest, TheTriggerStepsTellOfThePanGestureWhereThereIsNoProximitySensor) {
    // The phone fixture stays alive through the whole test, because the frame of its label is
    // compared with those of the other devices in the loop.
    Tutorial phone;
    const TutorialViewController& p = phone.load();
    const std::string phoneStep4 = p.lblTutorial4()->text();
    const std::string phoneStep9 = p.lblTutorial9()->text();
    EXPECT_NE(phoneStep4.find("proximity sensor"), std::string::npos);
    EXPECT_NE(phoneStep9.find("Real Card Revelation"), std::string::npos);
    EXPECT_EQ(p.imgTutorial4()->image(), platform::imageNamed("Tutorial_4"));
    EXPECT_EQ(p.imgTutorial9()->image(), platform::imageNamed("Tutorial_9"));

    SimOptions noSensor;
    noSensor.proximitySensor = false;  // a phone's browser
    // The two devices reach the same texts and pictures by different routes: one by its model, the
    // other by lacking the sensor while keeping the default model.
    for (const SimOptions& options : {onDevice("iPad"), noSensor}) {
        Tutorial other(options);
        const TutorialViewController& i = other.load();
        EXPECT_EQ(
            i.lblTutorial4()->text(),
            "Prompt your audience to name or pick a card from a deck of cards and concentrate on their "
            "choice. While they are making their choice, make a quick pan gesture on the screen. Velkor is "
            "now activated!")
            << options.deviceModel;
        EXPECT_EQ(
            i.lblTutorial9()->text(),
            "You can make Velkor's illusion even more powerful by enabling the \"Real Card Revelation\" "
            "effect in the \"Settings\" menu. After the spectator's card has been revealed, make a quick "
            "pan gesture on the screen one more time. The card's background will become white and the card "
            "can be moved around!");
        EXPECT_EQ(i.imgTutorial4()->image(), platform::imageNamed("Tutorial_4b"));
        EXPECT_EQ(i.imgTutorial9()->image(), platform::imageNamed("Tutorial_9b"));
        // The label keeps room for either text: the other fits in the frame the layout gave it.
        EXPECT_EQ(i.lblTutorial4()->frame(), p.lblTutorial4()->frame());
    }
}

TEST(TutorialViewControllerTest, ControlsThatCannotWorkHereStandDisabledWithTheReasonAndKeepTheirValues) {
    struct Case {
        const char* name;
        bool vibrates;
        platform::sim::AuthAvailability auth;
        bool tapticUsable, protectionUsable;
    };
    const Case cases[] = {
        {"vibration and a device lock", true, platform::sim::AuthAvailability::Passcode, true, true},
        {"no vibration", false, platform::sim::AuthAvailability::Passcode, false, true},
        {"no device lock", true, platform::sim::AuthAvailability::None, true, false},
    };
    for (const Case& c : cases) {
        SimOptions options;
        // The lock and the vibration setting are both in place before the load, so the controller
        // meets them when it first sets up its controls.
        options.auth = c.auth;
        Tutorial t(options);
        t.sim.env().sound.setCanVibrate(c.vibrates);
        // Counting a launch by hand makes the load a later one, so the switch values stored below
        // are shown and not seeded over.
        t.settings.countLaunch();
        t.settings.setBool(true, keys::kEnableZeroTouch);  // the taptic group's condition
        t.settings.setBool(true, keys::kEnableTapticNotification);
        t.settings.setBool(true, keys::kSecretProtection);
        TutorialViewController& vc = t.load();
        t.post(notifications::kSettings);

        EXPECT_EQ(vc.swTapticNotification()->isEnabled(), c.tapticUsable) << c.name;
        EXPECT_EQ(vc.lblTextCardTapticNotification()->isEnabled(), c.tapticUsable) << c.name;
        EXPECT_EQ(vc.lblHintTapticNotification()->text(),
                  c.tapticUsable ? "A short vibration at the moment the card locks."
                                 : "No vibration on this device.")
            << c.name;
        EXPECT_EQ(vc.swProtection()->isEnabled(), c.protectionUsable) << c.name;
        EXPECT_EQ(vc.lblTextProtection()->isEnabled(), c.protectionUsable) << c.name;
        // Compares two booleans, so the reason has to appear when protection is unusable and must
        // be absent when it is usable.
        EXPECT_EQ(vc.lblHintProtection()->text() == "No device lock available here.", !c.protectionUsable)
            << c.name;
        // What is stored stays, and the switches show it.
        EXPECT_TRUE(vc.swTapticNotification()->isOn()) << c.name;
        EXPECT_TRUE(vc.swProtection()->isOn()) << c.name;
        EXPECT_TRUE(t.settings.boolForKey(keys::kEnableTapticNotification)) << c.name;
        EXPECT_TRUE(t.settings.boolForKey(keys::kSecretProtection)) << c.name;
        // Zero touch off and on again leaves a taptic switch that cannot work disabled.
        vc.swZeroTouch()->userSet(false);
        // Turning zero touch on enables its groups again, so the rule has to ask about vibration
        // each time and not only at loading.
        vc.swZeroTouch()->userSet(true);
        EXPECT_EQ(vc.swTapticNotification()->isEnabled(), c.tapticUsable) << c.name;
    }
}

// One drag and its expected results: the control is found by its identifier, and the label text
// and the stored number both belong to the position where the slider comes to rest, not to the
// point where the finger let go.
struct SnapCase {
    const char* slider;
    double dragTo;
    double restsAt;
    const char* label;
    const char* key;
    float stored;
};

TEST(TutorialViewControllerTest, SlidersSnapToTheNearestPositionAHalfGoingUp) {
    // The values sit on both sides of a half: 2.49 rests at 2 and stores 6 seconds, while 2.5 goes
    // up to 3 and stores 9. For the sensitivity a higher position stores a smaller number, so
    // going up from 1.5 to 2 stores 30, not 45.
    const std::vector<SnapCase> cases = {
        {"sldCardLockingDelay", 3.6, 4, "12 secs", keys::kCardLockingDelay, 12.0f},
        {"sldCardLockingDelay", 2.49, 2, "06 secs", keys::kCardLockingDelay, 6.0f},
        {"sldCardLockingDelay", 2.5, 3, "09 secs", keys::kCardLockingDelay, 9.0f},
        {"sldCardLockingDelay", 4.5, 5, "15 secs", keys::kCardLockingDelay, 15.0f},
        {"sldCardLockingDelay", 1.0, 1, "03 secs", keys::kCardLockingDelay, 3.0f},
        {"sldCardRevealDelay", 1.5, 2, "10 secs", keys::kCardRevealingDelay, 10.0f},
        {"sldCardRevealDelay", 4.49, 4, "20 secs", keys::kCardRevealingDelay, 20.0f},
        {"sldCardRevealDelay", 5.0, 5, "25 secs", keys::kCardRevealingDelay, 25.0f},
        {"sldCardValueSensitivity", 1.49, 1, "Low", keys::kCardValueSensitivity, 45.0f},
        {"sldCardValueSensitivity", 1.5, 2, "Normal", keys::kCardValueSensitivity, 30.0f},
        {"sldCardValueSensitivity", 2.5, 3, "High", keys::kCardValueSensitivity, 15.0f},
    };
    for (const SnapCase& c : cases) {
        // Each case gets a fresh store and controller, so no position carries over from the
        // previous drag.
        Tutorial t;
        TutorialViewController& vc = t.load();
        // The two delay sliders are disabled after a first launch and would refuse the drag; the
        // sensitivity slider does not need this.
        ASSERT_TRUE(vc.swZeroTouch()->userSet(true));
        auto* slider = dynamic_cast<platform::Slider*>(vc.view()->findByIdentifier(c.slider));
        ASSERT_NE(slider, nullptr) << c.slider;
        ASSERT_TRUE(slider->userSlide(c.dragTo));
        const std::string where = std::string(c.slider) + " at " + std::to_string(c.dragTo);
        EXPECT_EQ(slider->value(), c.restsAt) << where;
        EXPECT_EQ(t.settings.floatForKey(c.key), c.stored) << where;
        // Skipping three characters drops the "sld" prefix, so "sldCardLockingDelay" leads to
        // "lblValueCardLockingDelay". A slider and its value label therefore have to keep matching
        // identifiers.
        const std::string valueLabel = std::string("lblValue") + (c.slider + 3);
        auto* label = dynamic_cast<platform::Label*>(vc.view()->findByIdentifier(valueLabel));
        ASSERT_NE(label, nullptr) << valueLabel;
        EXPECT_EQ(label->text(), c.label) << where;
    }
}

TEST(TutorialViewControllerTest, APositionOutsideTheTableSnapsTheSliderButChangesNothingElse) {
    Tutorial t;
    TutorialViewController& vc = t.load();
    // This slider works without zero touch, so no switch has to be set first.
    platform::Slider& slider = *vc.sldCardValueSensitivity();
    slider.setRange(0, 6);  // wider than the table, as a faulty layout could make it

    for (double value : {0.4, 3.5, 5.8}) {
        ASSERT_TRUE(slider.userSlide(value));
        // 0.4 snaps to 0, 3.5 goes up to 4 and 5.8 to 6. None of these is among the positions 1 to
        // 3, so the label and the store keep the first-launch "Normal" and 30.
        EXPECT_EQ(slider.value(), value < 1 ? 0 : (value < 4 ? 4 : 6)) << value;
        EXPECT_EQ(vc.lblValueCardValueSensitivity()->text(), "Normal") << value;
        EXPECT_EQ(t.settings.floatForKey(keys::kCardValueSensitivity), 30.0f) << value;
    }
}

TEST(TutorialViewControllerTest, EachSwitchWritesItsOwnKeyAndNothingElse) {
    struct Case {
        const char* sw;
        const char* key;
    };
    for (const Case& c :
         {Case{"swPracticeMode", keys::kEnablePracticeMode}, Case{"swRealReveal", keys::kEnableRealReveal},
          Case{"swTapticNotification", keys::kEnableTapticNotification},
          Case{"swProtection", keys::kSecretProtection}}) {
        Tutorial t;
        TutorialViewController& vc = t.load();
        ASSERT_TRUE(vc.swZeroTouch()->userSet(true));  // the taptic switch needs zero touch
        // Taken after zero touch went on, so a key written by that switch is already in the list
        // and does not count as a change.
        const std::vector<std::string> before = t.sim.env().store.keys();
        auto* sw = dynamic_cast<platform::Switch*>(vc.view()->findByIdentifier(c.sw));
        ASSERT_NE(sw, nullptr) << c.sw;

        ASSERT_TRUE(sw->userSet(true));
        EXPECT_TRUE(t.settings.boolForKey(c.key)) << c.sw;
        // Switching off again proves that the key follows the switch both ways, and not only that
        // it was once set to true.
        ASSERT_TRUE(sw->userSet(false));
        EXPECT_FALSE(t.settings.boolForKey(c.key)) << c.sw;

        // The lists can match only if the first launch had already stored the key of the switch
        // under test. They hold names and not values, so the zero touch value is checked
        // separately on the next line.
        EXPECT_EQ(t.sim.env().store.keys(), before) << c.sw;
        EXPECT_TRUE(t.settings.boolForKey(keys::kEnableZeroTouch)) << c.sw;
    }
}

TEST(TutorialViewControllerTest, TheHandlerScrollsShowsAndHidesThePages) {
    Tutorial t;
    TutorialViewController& vc = t.load();
    // Both pages are moved away from the top first; otherwise the reset below would pass without
    // anything having happened.
    vc.scrollInstructions()->setContentOffset({0, 400});
    vc.scrollSettings()->setContentOffset({0, 120});
    ASSERT_EQ(vc.scrollInstructions()->contentOffset().y, 400);

    t.post(notifications::kScroll);
    EXPECT_EQ(vc.scrollInstructions()->contentOffset(), (platform::Point{0, 0}));
    EXPECT_EQ(vc.scrollSettings()->contentOffset(), (platform::Point{0, 0}));
    // Scrolling back to the top does not make a page visible.
    EXPECT_EQ(vc.scrollSettings()->alpha(), 0.0);

    t.post(notifications::kSettings);
    EXPECT_EQ(vc.scrollSettings()->alpha(), 1.0);
    EXPECT_EQ(vc.scrollInstructions()->alpha(), 0.0);

    // Showing one page never hides the other.
    t.post(notifications::kInstructions);
    EXPECT_EQ(vc.scrollInstructions()->alpha(), 1.0);
    EXPECT_EQ(vc.scrollSettings()->alpha(), 1.0);

    // Neither the other notifications nor the bare text "settings" may touch the pages. Both are
    // visible at this point, so an unwanted hide would be noticed.
    for (const char* other :
         {notifications::kAbout, notifications::kQuorvane, notifications::kLock, "settings"}) {
        t.post(other);
    }
    EXPECT_EQ(vc.scrollInstructions()->alpha(), 1.0);
    EXPECT_EQ(vc.scrollSettings()->alpha(), 1.0);

    t.post(notifications::kHideElements);
    EXPECT_EQ(vc.scrollInstructions()->alpha(), 0.0);
    EXPECT_EQ(vc.scrollSettings()->alpha(), 0.0);

    for (const char* name : {notifications::kInstructions, notifications::kSettings,
                             notifications::kHideElements, notifications::kScroll}) {
        // One observer for each name: a second registration would run the handler twice for a
        // single post.
        EXPECT_EQ(t.sim.env().notifications.observerCount(name), 1u) << name;
    }
}

TEST(TutorialViewControllerTest, APagePostedFromAnAnimationFadesWithIt) {
    Tutorial t;
    TutorialViewController& vc = t.load();
    // The notification is delivered during the post, so the handler changes the alpha while the
    // animation block is still running, and the change takes on the spring's duration. A handler
    // that ran later would miss the block and the page would appear at once.
    platform::View::animateSpring(0.6, 0, 0.8, 0, platform::AnimationOption::None,
                                  [&] { t.post(notifications::kSettings); });

    std::vector<platform::AnimationRecord> fades;
    // The backend records other animated changes too, so only the alpha of the settings page is
    // picked out.
    for (const auto& r : t.sim.animations()) {
        if (r.view == vc.scrollSettings() && r.property == platform::AnimatedProperty::Alpha)
            fades.push_back(r);
    }
    // Has to stop the test on failure, because the lines below index the first record.
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(std::get<double>(fades[0].from), 0.0);
    EXPECT_EQ(std::get<double>(fades[0].to), 1.0);
    EXPECT_EQ(fades[0].duration, 0.6);
    EXPECT_EQ(fades[0].curve, platform::Curve::Spring);
}

TEST(TutorialViewControllerTest, TheLayoutNamesEveryOutletAndFitsThePages) {
    Tutorial t;
    TutorialViewController& vc = t.load();
    // The identifiers are part of what the layout promises: other tests find sliders, switches and
    // value labels by these names.
    for (const char* name : {"scrollInstructions",
                             "scrollSettings",
                             "swProtection",
                             "swZeroTouch",
                             "swTapticNotification",
                             "swRealReveal",
                             "swPracticeMode",
                             "sldCardRevealDelay",
                             "sldCardLockingDelay",
                             "sldCardValueSensitivity",
                             "lblTextCardRevealDelay",
                             "lblTextCardLockingDelay",
                             "lblTextCardValueSensitivity",
                             "lblTextCardTapticNotification",
                             "lblValueCardRevealDelay",
                             "lblValueCardLockingDelay",
                             "lblValueCardValueSensitivity",
                             "lblTutorial4",
                             "lblTutorial9",
                             "imgTutorial4",
                             "imgTutorial9"}) {
        EXPECT_NE(vc.view()->findByIdentifier(name), nullptr) << name;
    }
    // The ranges match the tables: five steps for each delay and three for the sensitivity. A
    // wider range would let a slider rest where no value exists, and then neither label nor store
    // would follow it.
    EXPECT_EQ(vc.sldCardRevealDelay()->minimumValue(), 1);
    EXPECT_EQ(vc.sldCardRevealDelay()->maximumValue(), 5);
    EXPECT_EQ(vc.sldCardLockingDelay()->maximumValue(), 5);
    EXPECT_EQ(vc.sldCardValueSensitivity()->minimumValue(), 1);
    EXPECT_EQ(vc.sldCardValueSensitivity()->maximumValue(), 3);

    // The pages keep clear of the sub-menu header (its bottom at 100 on this screen) and of the
    // menu button (its top at 739), and every view of a page lies inside the page's content, so
    // that scrolling reaches it.
    for (const platform::ScrollView* page : {vc.scrollInstructions(), vc.scrollSettings()}) {
        EXPECT_GE(page->frame().minY(), 100);
        EXPECT_LE(page->frame().maxY(), 739);
        EXPECT_EQ(page->frame().width(), 390);
        for (const auto& sub : page->subviews()) {
            // A subview's frame is measured in the page's content, so it is held against the
            // content size and not the page's own frame. Content may be taller than the visible
            // part, which is at most 639 high between 100 and 739, but not wider than the content
            // width, as nothing could then reach it.
            const platform::Rect f = sub->frame();
            EXPECT_GE(f.minX(), 0) << sub->accessibilityIdentifier();
            EXPECT_LE(f.maxX(), page->contentSize().width) << sub->accessibilityIdentifier();
            EXPECT_LE(f.maxY(), page->contentSize().height) << sub->accessibilityIdentifier();
        }
    }
}

}  // namespace
}  // namespace velkor
