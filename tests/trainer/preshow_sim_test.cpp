// The pre-show check and the trainer on the sim, driven as velkor-sim drives them: scripted
// sensors and readiness facts, taps on the panels, entries through the performance view.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "shell/velkor_app.hpp"
#include "shell/view_controller.hpp"
#include "tools/velkor_sim/scenario_runner.hpp"
#include "trainer/preshow_view_controller.hpp"
#include "trick/card_selection.hpp"
#include "trick/draw.hpp"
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
        {"motion refused", "probe motion denied\n", "motion", "red", "settings"},
        {"the sensor covered once", "cover\nuncover\n", "trigger", "green", ""},
        {"not tried", "", "trigger", "amber", "Cover the proximity sensor"},
        {"in the browser", "probe installed no\nprobe host android\n", "installed", "amber", "Install app"},
        {"files missing", "probe offline no\n", "offline", "amber", "online"},
        {"storage kept in memory", "probe durable no\n", "storage", "red", "not be kept"},
        {"screen may sleep", "probe wakelock no\n", "wakelock", "red", "Auto-Lock"},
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
    s.run("tap btnCloseCheck\nwait 1\n");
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
        EXPECT_TRUE(has("trainer value 7 1/3"));
        EXPECT_TRUE(has("trainer value Queen 0/1"));
        EXPECT_TRUE(has("trainer suit Diamonds 3/3"));
        EXPECT_TRUE(has("trainer confused 7->8 2"));
        EXPECT_TRUE(has("trainer confused Queen->10 1"));
        EXPECT_TRUE(
            has("trainer last asked=2_of_clubs read=2_of_clubs right cell=2 border=0.05 turn=60 "
                "suit-boundary=30"));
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
        EXPECT_NE(std::find(p.begin(), p.end(), "trainer confused 7->8 2"), p.end());
        const std::size_t mark = s.out.str().size();
        s.run(
            "move 195 650 195 250 20\nwait 1\ntap btnTrainerReset\nprint trainer\nprint setting "
            "CardLockingDelay\n");
        const auto after = s.prints(mark);
        EXPECT_NE(std::find(after.begin(), after.end(), "trainer history 0/0"), after.end());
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
          "accel 0.3 0\nheading 60\nwait 8\nprint trainer\nwait 3\nprint trainer\n");
    const auto p = s.prints();
    // Nine ticks of the locking delay: nothing read at 8 s, the card read by 11 s.
    EXPECT_EQ(p[0], "trainer score 0/0");
    EXPECT_NE(std::find(p.begin(), p.end(), "trainer score 1/1"), p.end()) << s.out.str();
    EXPECT_EQ(s.out.str().find("imgTheImage"), std::string::npos);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST(TrainerSim, TheWayOutEndsAnEntryAndHandsTheScreenBack) {
    // Before the trigger (a finger down after it is the reveal tap) or at any time by the back.
    for (const char* way : {"hold 195 422 2\n", "heading 10\ncover\nuncover\nback\nwait 1\n"}) {
        Session s;
        s.run(std::string(kOpenCheck) + "tap btnTrain\nwait 0.5\ntap btnTrainerGo\nwait 0.1\n" + way +
              "wait 0.5\nprint trainer\nprint brightness\n");
        const auto p = s.prints();
        EXPECT_EQ(p[0], "trainer score 0/0") << way;
        EXPECT_EQ(p.back(), "brightness 0.5") << way;
        EXPECT_EQ(s.runner.app().draw().alpha(), 0.0) << way;
        EXPECT_FALSE(s.runner.app().draw().isUserInteractionEnabled()) << way;
        EXPECT_FALSE(s.runner.app().mainScreen().isPerforming()) << way;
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
          "tap btnCloseTrainer\nwait 0.5\n");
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
