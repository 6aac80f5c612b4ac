// The pre-show check and the trainer on the sim, driven as velkor-sim drives them: scripted
// sensors and readiness facts, taps on the panels, entries through the performance view.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "prefs/show_options.hpp"
#include "shell/velkor_app.hpp"
#include "shell/view_controller.hpp"
#include "tools/velkor_sim/scenario_runner.hpp"
#include "trainer/preshow_view_controller.hpp"
#include "trick/card_selection.hpp"
#include "trick/draw.hpp"
#include "trick/memorised_deck.hpp"
#include "trick/reveal_styles.hpp"

namespace velkor {
namespace {

using sim_tool::ScenarioRunner;

struct Session {
    explicit Session(platform::sim::SimOptions options = {}) : runner(std::move(options), out, err) {}
    void run(const std::string& script) {
        std::istringstream in(script);
        ASSERT_EQ(runner.run(in), 0) << err.str();
    }
    /// The "print" lines of the output from `mark` on.
    std::vector<std::string> prints(std::size_t mark = 0) const {
        std::vector<std::string> lines;
        std::istringstream in(out.str().substr(mark));
        for (std::string l; std::getline(in, l);) {
            const auto at = l.find("] print ");
            if (at != std::string::npos) lines.push_back(l.substr(at + 8));
        }
        return lines;
    }
    std::string row(const std::string& id) {
        const std::size_t mark = out.str().size();
        run("print check\n");
        for (const std::string& l : prints(mark)) {
            if (l.rfind("check " + id + " ", 0) == 0) return l.substr(7 + id.size());
        }
        return "missing";
    }
    std::ostringstream out, err;
    ScenarioRunner runner;
};

const char* const kOpenCheck =
    "tap btnMenu\nwait 1\ntap btnSettings\nwait 1\ntap btnPreShowCheck\nwait 0.5\n";

/// A still phone for `seconds`: ten readings a second with the noise of a real sensor, the compass
/// wavering by `jitter` degrees around `heading`.
std::string still(double seconds, double heading, double jitter, double z = -1.0) {
    std::string s;
    char line[160];
    for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
        const double wobble = (i % 2 == 0 ? 0.5 : -0.5) * jitter;
        std::snprintf(line, sizeof line, "accel 0.01 %g %g\nheading %g\nwait 0.1\n", i % 2 ? 0.002 : 0.0, z,
                      heading + wobble);
        s += line;
    }
    return s;
}

std::string verdict(const std::string& row) {
    return row.substr(0, row.find(' '));
}

TEST(PreShowCheckSim, RowsFollowTheScriptedPhone) {
    struct Case {
        const char* what;
        std::string script;
        const char* id;
        const char* verdict;
        const char* fixContains;
    };
    const std::vector<Case> cases = {
        {"a still phone", still(2, 120, 1), "compass", "green", ""},
        {"a still phone", still(2, 120, 1), "accelerometer", "green", ""},
        {"a still phone", still(2, 120, 1), "calibration", "green", ""},
        {"a compass wavering 8 degrees", still(2, 120, 8), "compass", "amber", "metal"},
        {"a compass wandering 20 degrees", still(2, 120, 20), "compass", "red", "calibrate"},
        {"an uncalibrated compass", still(1, 120, 0) + "heading 120 -1\n", "compass", "red", "figure eight"},
        {"a phone face down", still(2, 120, 0, 1.0), "calibration", "red", "mirrored"},
        {"no readings at all", "wait 2\n", "accelerometer", "red", "No tilt readings"},
        {"no compass", "wait 2\n", "compass", "red", "compass"},
        // A compass that stopped: its last heading from before the window says nothing of now.
        {"a compass silent for 5 s", still(1, 120, 0) + "heading 120\nwait 5\n", "compass", "red", "compass"},
        {"an accelerometer silent for 5 s", still(1, 120, 0) + "wait 5\n", "accelerometer", "red",
         "No tilt readings"},
        // Its last z from before the window says nothing of now: not green, and no verdict of its own.
        {"an accelerometer silent for 5 s", still(1, 120, 0) + "wait 5\n", "calibration", "amber",
         "see Accelerometer"},
        {"motion refused", "probe motion denied\n", "motion", "red", "ALLOW MOTION"},
        // Each answer of the machine about motion reaches the row as its own word.
        {"motion not asked", "probe motion not-asked\n", "motion", "amber", "not asked yet"},
        {"motion being asked", "probe motion asking\n", "motion", "amber", "\"asking…\""},
        {"motion allowed", "probe motion granted\n", "motion", "amber", "allowed, waiting"},
        {"motion allowed, readings coming", "probe motion granted\n" + still(2, 120, 1), "motion", "green",
         "allowed"},
        {"no motion sensors", "probe motion unavailable\n", "motion", "red", "no motion sensors"},
        // No question needed, yet nothing comes: not green beside a red accelerometer.
        {"motion sensors blocked on Android", "probe host android\nprobe motion not-needed\nwait 2\n",
         "motion", "red", "Motion sensors"},
        {"motion sensors blocked on Android", "probe host android\nprobe motion not-needed\nwait 2\n",
         "accelerometer", "red", "Site settings"},
        {"a reading every 1.6 s", "accel 0 0\nwait 1.6\naccel 0 0\nwait 1.6\naccel 0 0\nwait 1.6\n",
         "accelerometer", "red", "0.5 readings/s"},
        {"the storage question unanswered", "probe persist asking\n", "persist", "amber", "Allow"},
        {"the cache not counted yet", "probe offline asking\n", "offline", "amber", "wait a moment"},
        {"the sensor covered once", "cover\nuncover\n", "trigger", "green", ""},
        {"not tried", "", "trigger", "amber", "Cover the proximity sensor"},
        {"in the browser", "probe installed no\nprobe host android\n", "installed", "amber", "Install app"},
        {"files missing", "probe offline no\n", "offline", "amber", "online"},
        {"storage kept in memory", "probe durable no\n", "storage", "red", "not be kept"},
        {"screen may sleep", "probe wakelock no\n", "wakelock", "red", "Auto-Lock"},
        {"wake lock unknown", "probe wakelock unknown\n", "wakelock", "amber", "not supported"},
        {"wake lock being asked", "probe wakelock asking\n", "wakelock", "amber", "\"asking…\""},
        {"wake lock held", "probe wakelock yes\n", "wakelock", "green", "stays on"},
        {"screen may sleep, Android", "probe host android\nprobe wakelock no\n", "wakelock", "red",
         "Screen timeout"},
        {"no vibration, Taptic Notification on", "set enableTapticNotification YES\nprobe vibration no\n",
         "vibration", "amber", "will not vibrate"},
        {"no authenticator, Secret Protection on", "set Secret_Protection YES\n", "authenticator", "amber",
         "open to anyone"},
    };
    for (const Case& c : cases) {
        Session s;
        s.run(kOpenCheck + c.script);
        const std::string row = s.row(c.id);
        EXPECT_EQ(verdict(row), c.verdict) << c.what << ": " << row;
        EXPECT_NE(row.find(c.fixContains), std::string::npos) << c.what << ": " << row;
    }
}

TEST(PreShowCheckSim, SummaryCountsWhatIsNotGreenAndMotionIsAskedFromTheTap) {
    Session s;
    s.run(std::string(kOpenCheck) + "probe motion not-asked\n" + still(2, 40, 0) + "cover\nuncover\n");
    s.run("print check\n");
    // Only motion is left: asked from the tap on ALLOW MOTION, the sim's user allows it.
    EXPECT_EQ(s.prints().front(), "check summary \"1 thing to fix\"");
    const std::size_t mark = s.out.str().size();
    s.run("tap btnAllowMotion\nprint check\n");
    EXPECT_NE(s.out.str().find("permission motion", mark), std::string::npos);
    EXPECT_EQ(s.prints(mark).front(), "check summary \"Ready for the show\"");
}

TEST(PreShowCheckSim, SensorsRunOnlyWhileTheCheckIsOpenAndTheXGoesBackToSettings) {
    Session s;
    auto& env = s.runner.backend().env();
    s.run(kOpenCheck);
    EXPECT_EQ(env.sensors.runningAccelerometerSources(), 1);
    EXPECT_TRUE(env.device.isProximityMonitoringEnabled());
    // The app's X, where it always is, closes the check (the check has no X of its own).
    EXPECT_EQ(s.runner.app().window().findByIdentifier("btnCloseCheck"), nullptr);
    s.run("tap btnMenu\nwait 1\n");
    EXPECT_EQ(env.sensors.runningAccelerometerSources(), 0);
    EXPECT_EQ(env.sensors.runningHeadingSources(), 0);
    EXPECT_FALSE(env.device.isProximityMonitoringEnabled());
    EXPECT_EQ(s.runner.app().preShow().panel(), PreShowViewController::Panel::None);
    s.run("print viewCheck\nprint scrollSettings\n");
    const auto p = s.prints();
    EXPECT_NE(p[0].find("hidden=1"), std::string::npos) << p[0];
    EXPECT_NE(p[1].find("alpha=1"), std::string::npos) << p[1];
    // The menu closing with the check open stops it too.
    s.run("tap btnPreShowCheck\nwait 0.5\ntap btnMenu\nwait 1.5\n");
    EXPECT_EQ(env.sensors.runningAccelerometerSources(), 0);
    EXPECT_EQ(s.runner.app().preShow().panel(), PreShowViewController::Panel::None);
}

/// One trainer entry of `card`, picked on the panel, entered with the tilt (x, y) and a turn of
/// `turn` degrees on a phone with a proximity sensor, revealed by a tap.
std::string entry(const std::string& card, double x, double y, double turn) {
    const int index = *cards::cardIndex(card);
    static const char* const kSuits[] = {"Hearts", "Diamonds", "Spades", "Clubs"};
    char s[400];
    std::snprintf(s, sizeof s,
                  "tap viewTrainerCell%d\ntap btnTrainerSuit%s\ntap btnTrainerGo\nwait 0.1\nheading 100\n"
                  "cover\nuncover\naccel %g %g\nheading %g\nwait 0.5\ntouch 195 422\nwait 0.1\n",
                  index / 4, kSuits[index % 4], x, y, 100 + turn);
    return s;
}

TEST(TrainerSim, AScriptedSessionScoresSevenOfTenAndNamesTheConfusedCells) {
    const std::string dir = testing::TempDir() + "trainer_" + std::to_string(getpid());
    platform::sim::SimOptions options;
    options.storePath = dir + ".settings";
    std::remove(options.storePath.c_str());
    {
        Session s(options);
        std::string script = std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\n";
        // Seven right; the 7 read twice as the 8 (tilted too far right), the queen once as the 10.
        script += entry("7_of_diamonds", 0.0, 0.0, 0);
        script += entry("7_of_diamonds", 0.09, 0.0, 0);
        script += entry("king_of_clubs", 0.3, -0.3, 45);
        script += entry("ace_of_hearts", -0.2, 0.2, -40);
        script += entry("7_of_spades", 0.085, 0.01, 10);
        script += entry("queen_of_hearts", 0.0, -0.2, -40);
        script += entry("4_of_spades", 0.0, 0.15, 20);
        script += entry("9_of_diamonds", 0.3, 0.0, -5);
        script += entry("jack_of_spades", -0.2, -0.2, 5);
        script += entry("2_of_clubs", 0.0, 0.3, 60);
        s.run(script + "print trainer\nprint lblTrainerScore\n");
        const auto p = s.prints();
        auto has = [&](const std::string& line) { return std::find(p.begin(), p.end(), line) != p.end(); };
        EXPECT_TRUE(has("trainer score 7/10")) << s.out.str();
        EXPECT_TRUE(has("trainer history 7/10"));
        EXPECT_TRUE(has("trainer value 7 1/3 33"));
        EXPECT_TRUE(has("trainer value Queen 0/1 0"));
        EXPECT_TRUE(has("trainer value 3 0/0 \u2014")) << "a value never tried";
        EXPECT_TRUE(has("trainer suit Diamonds 3/3 100"));
        EXPECT_TRUE(has("trainer confused 7_of_diamonds->8_of_diamonds 1"));
        EXPECT_TRUE(has("trainer confused 7_of_spades->8_of_spades 1"));
        EXPECT_TRUE(has("trainer confused queen_of_hearts->10_of_hearts 1"));
        EXPECT_TRUE(has(
            "trainer last asked=2_of_clubs read=2_of_clubs right cell=2 border=0.05 turn=60 "
            "suit-boundary=30 value=\"3\u00b0 inside the 2, nearest the 4\" suit=\"30\u00b0 inside Clubs, "
            "nearest Spades\""));
        EXPECT_NE(p.back().find("text=\"Score 7 of 10\""), std::string::npos) << p.back();
        // The trainer wrote nothing among the settings, and the screen came back each time.
        EXPECT_EQ(s.runner.backend().env().screen.brightness(), 0.5);
        EXPECT_EQ(s.runner.app().draw().alpha(), 0.0);
    }
    {
        // A relaunch on the same store keeps the history; the session's score starts afresh.
        Session s(options);
        s.run(std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\nprint trainer\n");
        const auto p = s.prints();
        EXPECT_EQ(p[0], "trainer score 0/0");
        EXPECT_NE(std::find(p.begin(), p.end(), "trainer history 7/10"), p.end());
        EXPECT_NE(std::find(p.begin(), p.end(), "trainer confused 7_of_diamonds->8_of_diamonds 1"), p.end());
        // One tap asks for a second; a second after the few seconds asks again; two in time clear.
        const std::size_t mark = s.out.str().size();
        s.run(
            "move 195 650 195 250 20\nwait 1\n"
            "tap btnTrainerReset\nprint trainer\nprint btnTrainerReset\nwait 3.5\nprint trainer\n"
            "tap btnTrainerReset\nwait 1\ntap btnTrainerReset\nprint trainer\nprint setting "
            "CardLockingDelay\n");
        const auto after = s.prints(mark);
        const auto count = [&](const std::string& line) {
            return std::count(after.begin(), after.end(), line);
        };
        EXPECT_EQ(count("trainer history 7/10"), 2) << s.out.str().substr(mark);
        EXPECT_EQ(count("trainer reset asks to confirm"), 1);
        EXPECT_NE(s.out.str().find("title=\"TAP AGAIN TO CLEAR 10 TRIES\"", mark), std::string::npos);
        EXPECT_EQ(count("trainer history 0/0"), 1);
        EXPECT_EQ(after.back(), "setting CardLockingDelay 9");
    }
    std::remove(options.storePath.c_str());
}

TEST(TrainerSim, ZeroTouchEntriesLockAsInAShowAndTheSameSeedAsksTheSameCards) {
    const auto asked = [](std::uint64_t seed) {
        platform::sim::SimOptions options;
        options.seed = seed;
        Session s(options);
        s.run(std::string(kOpenCheck) +
              "tap btnTrain\nwait 0.5\nprint trainer\ntap btnTrainerNew\nprint trainer\n");
        std::vector<std::string> cardsAsked;
        for (const auto& l : s.prints()) {
            if (l.rfind("trainer asked", 0) == 0) cardsAsked.push_back(l);
        }
        return cardsAsked;
    };
    EXPECT_EQ(asked(5), asked(5));
    EXPECT_NE(asked(5), asked(6));

    Session s;
    s.run("switch swZeroTouch on\n" + std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\n" +
          "tap viewTrainerCell8\ntap btnTrainerSuitClubs\ntap btnTrainerGo\nwait 0.1\nheading "
          "10\ncover\nuncover\n"
          "accel 0.3 0\nheading 60\nwait 8\nprint trainer\nwait 3\nprint trainer\nwait 14\nprint trainer\n");
    const auto p = s.prints();
    // Nine ticks of the locking delay: nothing read at 8 s; locked by 11 s, the card counts only
    // when it would show, the reveal delay less one second later (14 s).
    EXPECT_EQ(p[0], "trainer score 0/0");
    EXPECT_EQ(std::count(p.begin(), p.end(), "trainer score 0/0"), 2) << s.out.str();
    EXPECT_NE(std::find(p.begin(), p.end(), "trainer score 1/1"), p.end()) << s.out.str();
    EXPECT_EQ(s.out.str().find("imgTheImage"), std::string::npos);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST(TrainerSim, TheWayOutEndsAnEntryAndHandsTheScreenBack) {
    // In every phase of an entry: before the trigger, while the card follows the phone, on the
    // reveal tap itself (its first finger reveals, the second makes it the way out), and, in zero
    // touch, while the countdown runs and after the lock before the card would show; by the hold
    // or by the back.
    const std::string triggered = "heading 10\ncover\nuncover\naccel 0 0\nwait 0.5\n";
    enum class Mode { Tap, ZeroTouch };
    const struct {
        const char* phase;
        Mode mode;
        std::string before, way;
    } ways[] = {
        {"before the trigger", Mode::Tap, "", "hold 195 422 2\n"},
        {"after the trigger", Mode::Tap, triggered, "hold 195 422 2\n"},
        {"after the trigger, by the back", Mode::Tap, triggered, "back\nwait 1\n"},
        {"zero touch, counting down", Mode::ZeroTouch, triggered + "wait 3\n", "hold 195 422 2\n"},
        {"zero touch, locked", Mode::ZeroTouch, triggered + "wait 12\n", "hold 195 422 2\n"},
        {"zero touch, locked, by the back", Mode::ZeroTouch, triggered + "wait 12\n", "back\nwait 1\n"},
    };
    for (const auto& w : ways) {
        Session s;
        s.run(std::string(w.mode == Mode::ZeroTouch ? "set enableZeroTouch YES\n" : "") + kOpenCheck +
              "tap btnTrain\nwait 0.5\ntap btnTrainerGo\nwait 0.1\n" + w.before + w.way +
              "wait 20\nprint trainer\nprint brightness\n");
        const auto p = s.prints();
        EXPECT_EQ(p[0], "trainer score 0/0") << w.phase;
        EXPECT_NE(std::find(p.begin(), p.end(), "trainer history 0/0"), p.end()) << w.phase;
        EXPECT_EQ(p.back(), "brightness 0.5") << w.phase;
        EXPECT_EQ(s.runner.app().draw().alpha(), 0.0) << w.phase;
        EXPECT_FALSE(s.runner.app().draw().isUserInteractionEnabled()) << w.phase;
        EXPECT_FALSE(s.runner.app().mainScreen().isPerforming()) << w.phase;
    }
    // After the hold the trainer takes a new entry.
    Session s;
    s.run(std::string(kOpenCheck) +
          "tap btnTrain\nwait 0.5\ntap btnTrainerGo\nwait 0.1\nhold 195 422 2\nwait 0.5\n" +
          entry("7_of_diamonds", 0, 0, 0) + "print trainer\n");
    EXPECT_EQ(s.prints()[0], "trainer score 1/1") << s.out.str();
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST(PreShowCheckSim, AnArmedPerformanceKeepsTheSensorToItselfAndAQuickActionClosesTheCheck) {
    Session s;
    auto& env = s.runner.backend().env();
    // One entry arms the performance view, which then watches the proximity sensor: back on the
    // check, the check leaves monitoring off (a cover would start the hidden performance) and
    // counts the entry's trigger as tried.
    s.run(std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\n" + entry("7_of_diamonds", 0, 0, 0) +
          "tap btnMenu\nwait 0.5\n");
    EXPECT_EQ(s.runner.app().preShow().panel(), PreShowViewController::Panel::Check);
    EXPECT_FALSE(env.device.isProximityMonitoringEnabled());
    EXPECT_EQ(verdict(s.row("trigger")), "green");
    EXPECT_EQ(env.notifications.observerCount(platform::kProximityStateDidChangeNotification), 1u);
    // A home-screen quick action opens a performance over everything: the check stops.
    s.run("quick-action\nwait 1\n");
    EXPECT_EQ(s.runner.app().preShow().panel(), PreShowViewController::Panel::None);
    EXPECT_EQ(env.sensors.runningAccelerometerSources(), 1);
    EXPECT_EQ(env.sensors.runningHeadingSources(), 1);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST(TrainerSim, AWrongSuitIsConfusedAndEveryMissIsToldTheWayToMove) {
    Session s;
    std::string script = std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\n";
    script += entry("7_of_diamonds", 0.0, 0.0, 8);    // turned into spades
    script += entry("7_of_diamonds", 0.12, 0.0, -5);  // tilted into the 8
    script += entry("4_of_hearts", 0.0, -0.05, -20);  // the 7, not the 4; hearts at 15 degrees
    s.run("set CardValueSensitivity 15\n" + script + "print trainer\nprint lblTrainerMargin\n");
    const auto p = s.prints();
    const auto has = [&](const std::string& line) { return std::find(p.begin(), p.end(), line) != p.end(); };
    EXPECT_TRUE(has("trainer confused 7_of_diamonds->7_of_spades 1")) << s.out.str();
    EXPECT_TRUE(has("trainer confused 7_of_diamonds->8_of_diamonds 1"));
    EXPECT_TRUE(has("trainer confused 4_of_hearts->7_of_hearts 1"));
    const auto last = std::find_if(p.begin(), p.end(),
                                   [](const std::string& l) { return l.rfind("trainer last", 0) == 0; });
    ASSERT_NE(last, p.end());
    // The 7 at -0.05 g toward you: the 4 is 8 degrees further away from you; the turn 5 degrees
    // into hearts, at 15, with diamonds, the nearest band, 5 degrees to the right.
    EXPECT_NE(last->find("value=\"tilt 8\u00b0 away from you (read the 7)\""), std::string::npos) << *last;
    EXPECT_NE(last->find("suit=\"5\u00b0 inside Hearts, nearest Diamonds\""), std::string::npos) << *last;
    EXPECT_NE(
        p.back().find("text=\"Value: tilt 8\u00b0 away from you (read the 7). Suit: 5\u00b0 inside Hearts, "
                      "nearest Diamonds.\""),
        std::string::npos)
        << p.back();
}

TEST(TrainerSim, WithDiamondsStraightAheadTheAdviceAndTheDialFollowTheShiftedBands) {
    Session s;
    s.run("set CardValueSensitivity 30\n");  // the app is launched by the first script
    ShowOptions(s.runner.app().settings()).set(ShowOption::DiamondsStraightAhead, true);
    // At 30 degrees the bounds lie at -15, 15 and 45: no turn is the middle of diamonds, and a
    // turn of 20 is 5 degrees into spades (20 as written).
    std::string script = std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\n";
    script += entry("7_of_diamonds", 0.0, 0.0, 20);
    s.run(script + "print trainer\n");
    const auto p = s.prints();
    const auto last = std::find_if(p.begin(), p.end(),
                                   [](const std::string& l) { return l.rfind("trainer last", 0) == 0; });
    ASSERT_NE(last, p.end());
    EXPECT_NE(last->find("read=7_of_spades"), std::string::npos) << *last;
    EXPECT_NE(last->find("suit=\"5\u00b0 inside Spades: turn left\""), std::string::npos) << *last;
    // The dial's diamonds wedge runs from -15 to 15 degrees: its arc's ends lie mirrored about
    // the start direction, level with each other.
    const TrainerLayout& l = s.runner.app().preShow().trainerLayout();
    const auto& wedge = l.dialBands[1]->path();  // the centre, the arc, the centre
    ASSERT_GE(wedge.size(), 4u);
    const platform::Point centre = wedge.front(), from = wedge[1], to = wedge[wedge.size() - 2];
    EXPECT_NEAR(from.x - centre.x, centre.x - to.x, 1e-9);
    EXPECT_NEAR(from.y, to.y, 1e-9);
    EXPECT_LT(from.x, centre.x) << "from the left of straight ahead";
}

TEST(TrainerSim, InTheMemorisedDeckModeTheTrainerNamesPositions) {
    Session s;
    s.run("wait 0\n");  // launched
    ShowOptions(s.runner.app().settings()).set(ShowOption::MemorisedDeck, true);
    // A stack that is a new deck's order turned round: position 20 (the seven of diamonds entered)
    // shows the stack's 20th card.
    MemorisedDeck::Stack stack = MemorisedDeck::newDeckOrder();
    std::reverse(stack.begin(), stack.end());
    ASSERT_TRUE(MemorisedDeck::save(s.runner.app().settings(), stack));
    s.run(std::string(kOpenCheck) +
          "tap btnTrain\nwait 0.5\ntap viewTrainerCell6\ntap btnTrainerSuitDiamonds\n" +
          "print lblTrainerAsk\n");
    const std::string expected = "Enter position 20, the " + cards::cardTitle(stack[19]);
    EXPECT_NE(s.prints().back().find("text=\"" + expected + "\""), std::string::npos) << s.prints().back();
    // The entry is scored on the card entered, as in the mode's show.
    s.run(entry("7_of_diamonds", 0, 0, 0) + "print trainer\n");
    const auto p = s.prints();
    EXPECT_NE(std::find(p.begin(), p.end(), "trainer score 1/1"), p.end()) << s.out.str();
}

TEST(TrainerSim, TheStackIsReadOnceAnOpeningOfTheCheckAndAnEditedOneIsNamedAtTheNext) {
    Session s;
    s.run("wait 0\n");  // launched
    SettingsStore& settings = s.runner.app().settings();
    ShowOptions(settings).set(ShowOption::MemorisedDeck, true);
    MemorisedDeck::Stack stack = MemorisedDeck::newDeckOrder();
    std::reverse(stack.begin(), stack.end());
    ASSERT_TRUE(MemorisedDeck::save(settings, stack));
    const std::string askSevenOfDiamonds =
        "tap viewTrainerCell6\ntap btnTrainerSuitDiamonds\nprint lblTrainerAsk\n";
    // Refreshes of the trainer (a new card, picked cells and suits) read the stack no more.
    s.run(std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\ntap btnTrainerNew\ntap viewTrainerCell3\n" +
          askSevenOfDiamonds);
    PreShowViewController& preShow = s.runner.app().preShow();
    EXPECT_EQ(preShow.stackReads(), 1);
    EXPECT_NE(s.prints().back().find("Enter position 20, the " + cards::cardTitle(stack[19])),
              std::string::npos)
        << s.prints().back();
    // Back to Settings, the stack edited there (as its page saves it), the check opened again.
    std::rotate(stack.begin(), stack.begin() + 1, stack.end());
    ASSERT_TRUE(MemorisedDeck::save(settings, stack));
    s.run(
        "tap btnMenu\nwait 0.5\ntap btnMenu\nwait 0.5\ntap btnPreShowCheck\nwait 0.5\ntap btnTrain\nwait "
        "0.5\n" +
        askSevenOfDiamonds);
    EXPECT_EQ(preShow.stackReads(), 2);
    EXPECT_NE(s.prints().back().find("Enter position 20, the " + cards::cardTitle(stack[19])),
              std::string::npos)
        << s.prints().back();
}

TEST(TrainerSim, TheHistoryIsReadOnceAnOpeningAndNotAtAllWhenUnchanged) {
    Session s;
    s.run(std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\n" + entry("7_of_diamonds", 0, 0, 0));
    PreShowViewController& preShow = s.runner.app().preShow();
    EXPECT_EQ(preShow.historyReads(), 1);
    // Refreshes (a new card, a picked cell, an entry) read nothing more.
    s.run("tap btnTrainerNew\ntap viewTrainerCell3\n" + entry("4_of_spades", 0, 0.15, 10) +
          "print trainer\n");
    EXPECT_EQ(preShow.historyReads(), 1);
    EXPECT_EQ(preShow.tries().size(), 2u);
    // Closed and opened again, the history unchanged: nothing read; changed meanwhile (another
    // tab's try): read again, once.
    s.run("tap btnMenu\nwait 0.5\ntap btnTrain\nwait 0.5\n");
    EXPECT_EQ(preShow.historyReads(), 1);
    TrainingHistory other(s.runner.backend().env().store, {});
    other.record({0, 0, -0.2, 0.2, -40, 30});
    s.run("tap btnMenu\nwait 0.5\ntap btnTrain\nwait 0.5\nprint trainer\n");
    EXPECT_EQ(preShow.historyReads(), 2);
    EXPECT_EQ(preShow.tries().size(), 3u);
}

TEST(TrainerSim, TheAppsCloseAndTheBackGoOnePanelAtATime) {
    for (const char* close : {"tap btnMenu\n", "back\n"}) {
        Session s;
        s.run(std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\n");
        PreShowViewController& preShow = s.runner.app().preShow();
        s.run(std::string(close) + "wait 0.5\n");
        EXPECT_EQ(preShow.panel(), PreShowViewController::Panel::Check) << close;
        s.run(std::string(close) + "wait 0.5\n");
        EXPECT_EQ(preShow.panel(), PreShowViewController::Panel::None) << close;
        EXPECT_EQ(s.runner.app().mainScreen().btnSwitch(), MenuState::SubMenuOpen)
            << close << ": Settings still open";
        s.run(std::string(close) + "wait 1\n");
        EXPECT_NE(s.runner.app().mainScreen().btnSwitch(), MenuState::SubMenuOpen)
            << close << ": then Settings closes";
    }
}

TEST(TrainerSim, TheShowsRevealStyleComesBackAfterAnEntry) {
    // Each style: the entry reads its card and shows nothing, the next show reveals in the style.
    const struct {
        RevealStyle style;
        const char* shownBy;
    } styles[] = {{RevealStyle::Photo, "viewPhotoViewer"},
                  {RevealStyle::Scratch, "viewScratchCard"},
                  {RevealStyle::SlowDevelop, "viewDevelop"}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.shownBy);
        Session s;
        s.run("wait 0\n");  // launched
        s.runner.app().setRevealStyle(style.style);
        s.run(std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\n" + entry("king_of_clubs", 0.3, -0.3, 40) +
              "wait 1\nprint trainer\n");
        EXPECT_EQ(s.prints()[0], "trainer score 1/1") << s.out.str();
        EXPECT_EQ(s.runner.app().window().findFrontmost(style.shownBy), nullptr)
            << "the entry showed nothing";
        s.run("quick-action\nwait 2\ncover\nuncover\nwait 1\ntouch 195 422\nwait 2\nprint card\n");
        const platform::View* shown = s.runner.app().window().findFrontmost(style.shownBy);
        ASSERT_NE(shown, nullptr) << s.out.str();
        EXPECT_EQ(shown->superview(), &s.runner.app().draw());
        EXPECT_EQ(s.runner.app().draw().imgTheImage(), nullptr) << "no veil card";
    }
}

TEST(TrainerSim, AStyleChosenDuringAnEntryWaitsForItsEnd) {
    Session s;
    s.run(std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\ntap btnTrainerGo\nwait 0.1\n");
    s.runner.app().setRevealStyle(RevealStyle::Photo);  // as if the options had changed now
    s.run("heading 100\ncover\nuncover\nwait 0.5\ntouch 195 422\nwait 1\nprint trainer\n");
    EXPECT_EQ(s.runner.app().window().findFrontmost("viewPhotoViewer"), nullptr)
        << "the entry still shows nothing";
    s.run("quick-action\nwait 2\ncover\nuncover\nwait 1\ntouch 195 422\nwait 2\n");
    EXPECT_NE(s.runner.app().window().findFrontmost("viewPhotoViewer"), nullptr) << s.out.str();
}

}  // namespace
}  // namespace velkor
