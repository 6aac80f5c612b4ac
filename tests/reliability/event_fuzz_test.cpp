// Event fuzzing: seeded random sequences of everything a person and the phone can do, fed to the
// whole app through velkor-sim's scenario commands, with the app's invariants checked after every
// step. The suite runs under AddressSanitizer and UndefinedBehaviorSanitizer in the debug preset,
// so a crash or undefined behaviour anywhere on the way fails it too.
//
// A sequence is generated from its seed alone (with this standard library's distributions),
// before it runs, so it can be replayed: on a violation the test prints the seed, the velkor-sim
// options and the script of the steps that ran (a step naming a view absent at that moment is
// skipped, as velkor-sim would stop on it), ending with the failing step. Under the sanitizers a
// crash prints the same through the death callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/device.hpp"
#include "platform/sim/sim_backend.hpp"
#include "popup/td_notification_view.hpp"
#include "prefs/build_settings.hpp"
#include "prefs/settings_keys.hpp"
#include "screens/about_view_controller.hpp"
#include "screens/tutorial_view_controller.hpp"
#include "shell/velkor_app.hpp"
#include "shell/view_controller.hpp"
#include "tools/velkor_sim/scenario_runner.hpp"
#include "trick/card_selection.hpp"
#include "trick/draw.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define VELKOR_FUZZ_DEATH_CALLBACK 1
#endif

namespace {

using platform::sim::AuthAvailability;
using platform::sim::SimOptions;

constexpr int kSequences = 500;
constexpr int kStepsPerSequence = 200;
constexpr std::uint32_t kFirstSeed = 20260101;

/// A sequence: the backend's options and the commands, all drawn from the seed.
struct Sequence {
    std::uint32_t seed = 0;
    SimOptions options;
    std::vector<std::string> steps;

    /// The velkor-sim command line that runs this sequence's options.
    std::string commandLine() const {
        std::ostringstream s;
        s << "velkor-sim --device " << options.deviceModel << " --proximity "
          << (options.proximitySensor.value_or(true) ? "yes" : "no") << " --brightness " << options.brightness
          << " --mail " << (options.mailAccount ? "yes" : "no") << " --auth ";
        switch (options.auth) {
            case AuthAvailability::None:
                s << "none";
                break;
            case AuthAvailability::Passcode:
                s << "passcode";
                break;
            case AuthAvailability::TouchID:
                s << "touchid";
                break;
            case AuthAvailability::FaceID:
                s << "faceid";
                break;
        }
        s << " -";
        return s.str();
    }
};

/// What the sequences walk that the app lists itself: the Settings page's switches and sliders,
/// from the page's own rows, and the settings keys, from the table of settings. A new control or
/// key is fuzzed without a line here.
struct AppLists {
    std::vector<std::string> switches, sliders, settingKeys;
};

/// The lists, read from an app launched for the purpose (before any sequence's backend is made:
/// one backend at a time).
const AppLists& appLists() {
    static const AppLists lists = [] {
        AppLists out;
        {
            platform::sim::SimBackend sim;
            velkor::VelkorApp app(sim.env(), velkor::BuildSettings::standard(), sim.options().window);
            app.launch();
            using Row = velkor::TutorialLayout::SettingsRow;
            for (const Row& row : app.tutorial().settingsRows()) {
                if (row.kind == Row::Kind::Switch)
                    out.switches.push_back(row.control->accessibilityIdentifier());
                if (row.kind == Row::Kind::Slider)
                    out.sliders.push_back(row.control->accessibilityIdentifier());
            }
        }
        for (const velkor::keys::Setting& setting : velkor::keys::kSettings)
            out.settingKeys.emplace_back(setting.name);
        return out;
    }();
    return lists;
}

class Generator {
  public:
    explicit Generator(std::uint32_t seed) : rng_(seed), lists_(appLists()) {}

    Sequence sequence(std::uint32_t seed, int steps) {
        Sequence q;
        q.seed = seed;
        q.options.deviceModel = chance(0.8) ? "iPhone" : "iPad";
        q.options.proximitySensor = chance(0.85);
        // Two decimals, so that the printed command line gives the very same value.
        q.options.brightness = std::strtod(fixed(between(0, 100) / 100.0, 2).c_str(), nullptr);
        q.options.mailAccount = chance(0.8);
        const int auth = between(0, 9);
        q.options.auth = auth < 5   ? AuthAvailability::FaceID
                         : auth < 8 ? AuthAvailability::None
                         : auth < 9 ? AuthAvailability::TouchID
                                    : AuthAvailability::Passcode;
        // Half of the sequences run with the protection on from the start.
        if (chance(0.5)) q.steps.push_back("set Secret_Protection YES");
        if (chance(0.3)) q.steps.push_back("set enableZeroTouch YES");
        if (chance(0.3)) q.steps.push_back("set enableRealReveal YES");
        while (static_cast<int>(q.steps.size()) < steps) {
            if (chance(0.06)) {
                for (std::string& line : journey()) q.steps.push_back(std::move(line));
            } else {
                q.steps.push_back(step());
            }
        }
        q.steps.resize(static_cast<std::size_t>(steps));
        return q;
    }

  private:
    /// A few commands a person would run in a row to reach a sub-menu and use it; the waits are
    /// drawn too, so that some land in the middle of an animation.
    std::vector<std::string> journey() {
        static const char* const kEntries[] = {"btnInstructions", "btnSettings", "btnAbout", "btnRate",
                                               "btnQuorvane"};
        static const char* const kAboutTargets[] = {
            "btnEmail", "btnFacebook", "btnTwitter", "btnWebsite", "viewAbout/btnQuorvane",
            "btnS1",    "btnS5",       "btnS8"};
        std::vector<std::string> out{"tap btnMenu", "wait " + shortWait()};
        const std::string entry = any(kEntries);
        out.push_back("tap " + entry);
        out.push_back("wait " + shortWait());
        if (chance(0.6)) out.push_back(chance(0.75) ? "auth ok" : "auth cancel");
        if (entry == "btnAbout" || entry == "btnQuorvane") {
            if (chance(0.5))
                out.push_back("swipe " + std::string(chance(0.5) ? "left" : "right") + " aboutPages");
            out.push_back("tap " + std::string(any(kAboutTargets)));
        } else if (entry == "btnSettings") {
            out.push_back("tap " + (chance(0.8) ? any(lists_.switches) : any(lists_.sliders)));
        }
        out.push_back("wait " + shortWait());
        if (chance(0.5)) out.push_back("tap btnMenu");
        return out;
    }

    std::string shortWait() {
        static const char* const kShort[] = {"0", "0.3", "0.7", "1", "1.2", "2"};
        return any(kShort);
    }

    /// The views the sequences tap and print.
    static constexpr const char* kTapNames[] = {
        // Main screen and menu.
        "btnStart", "btnMenu", "btnInstructions", "btnSettings", "btnAbout", "btnRate", "btnQuorvane",
        "viewDraw", "imgTheImage", "imgRevelation", "imgTheRealImage", "imgPracticeImage",
        "viewRealCardBackdrop", "lblAppName", "myBlur",
        // About and the catalogue.
        "btnEmail", "btnFacebook", "btnTwitter", "btnWebsite", "viewAbout/btnQuorvane", "pgLMC", "btnS1",
        "btnS2", "btnS3", "btnS4", "btnS5", "btnS6", "btnS7", "btnS8",
        // The item panel.
        "blackMask", "mainView", "auxView", "auxViewHandle", "pageController", "signView", "btnClose",
        "bodyView", "auxScroll", "iconView"};

    /// A `print` line: one of velkor-sim's print topics (from its own table, so that a new topic
    /// is printed here too) with arguments of its form, or now and then a view, by name.
    std::string printLine() {
        if (chance(0.2)) return "print " + std::string(any(kTapNames));
        using velkor::sim_tool::PrintArguments;
        const auto topics = velkor::sim_tool::printTopics();
        const auto& topic = topics[static_cast<std::size_t>(between(0, static_cast<int>(topics.size()) - 1))];
        std::string line = "print " + std::string(topic.name);
        switch (topic.arguments) {
            case PrintArguments::None:
                break;
            case PrintArguments::SettingKey:
                line += " " + any(lists_.settingKeys);
                break;
            case PrintArguments::ViewName:
                line += " " + std::string(any(kTapNames));
                break;
        }
        return line;
    }

    std::string step() {
        static const char* const kSwipeNames[] = {
            "aboutPages",    "tutorialPages", "viewAbout", "viewTutorial",    "mainView",
            "auxViewHandle", "auxScroll",     "bodyView",  "imgTheRealImage", "viewDraw"};
        static const char* const kLifecycle[] = {"resign",    "background", "foreground", "active",
                                                 "terminate", "leave",      "return"};
        static const char* const kDirections[] = {"left", "right", "up", "down"};

        const int pick = between(0, 99);
        std::ostringstream s;
        if (pick < 16) {
            // Now and then one of the Settings page's controls.
            if (chance(0.15))
                s << "tap " << (chance(0.6) ? any(lists_.switches) : any(lists_.sliders));
            else
                s << "tap " << any(kTapNames);
        } else if (pick < 22) {
            s << "touch " << coordinate(390) << ' ' << coordinate(844);
        } else if (pick < 28) {
            s << "move " << coordinate(390) << ' ' << coordinate(844) << ' ' << coordinate(390) << ' '
              << coordinate(844) << ' ' << between(1, 30);
        } else if (pick < 31) {
            s << "swipe " << any(kDirections) << ' ' << any(kSwipeNames);
        } else if (pick < 37) {
            s << (chance(0.5) ? "cover" : "uncover");
        } else if (pick < 39) {
            s << "shake";
        } else if (pick < 47) {
            s << "accel " << reading(-2, 2) << ' ' << reading(-2, 2);
            if (chance(0.5)) s << ' ' << reading(-2, 2);
        } else if (pick < 55) {
            s << "heading " << reading(0, 360);
        } else if (pick < 60) {
            s << "app " << any(kLifecycle);
        } else if (pick < 62) {
            s << "quick-action";
        } else if (pick < 66) {
            s << "switch " << any(lists_.switches) << (chance(0.5) ? " on" : " off");
        } else if (pick < 70) {
            s << "slide " << any(lists_.sliders) << ' ' << reading(-1, 25);
        } else if (pick < 74) {
            s << "auth " << (chance(0.7) ? "ok" : "cancel");
        } else if (pick < 77) {
            // Items 1 to 8 exist; the others must be refused.
            static const int kItems[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 1000000000};
            s << "popup " << any(kItems);
        } else if (pick < 79) {
            s << printLine();
        } else {
            s << "wait " << waitTime();
        }
        return s.str();
    }

    /// A sensor value: mostly within [lo, hi], sometimes out of range or not a number at all.
    std::string reading(double lo, double hi) {
        const int k = between(0, 19);
        if (k == 0) return "nan";
        if (k == 1) return chance(0.5) ? "inf" : "-inf";
        if (k == 2) return "-5";
        if (k == 3) return "400";
        if (k == 4) return fixed(lo, 3);
        if (k == 5) return "359.999";
        if (k == 6) return "1e300";
        return fixed(std::uniform_real_distribution<double>(lo, hi)(rng_), 3);
    }

    /// A window coordinate: mostly on screen, sometimes just outside it.
    std::string coordinate(double extent) {
        if (chance(0.05)) return fixed(std::uniform_real_distribution<double>(-200, extent + 200)(rng_), 1);
        return fixed(std::uniform_real_distribution<double>(0, extent)(rng_), 1);
    }

    /// Mostly short waits (a spring, a second of card following), sometimes up to 20 s.
    std::string waitTime() {
        static const char* const kShort[] = {"0", "0.05", "0.1", "0.25", "0.5", "0.7", "1", "1.5", "2", "3"};
        if (chance(0.8)) return any(kShort);
        return fixed(std::uniform_real_distribution<double>(0, 20)(rng_), 2);
    }

    static std::string fixed(double v, int decimals) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        return buf;
    }

    template <typename T, std::size_t N>
    const T& any(const T (&items)[N]) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))];
    }
    const std::string& any(const std::vector<std::string>& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    std::mt19937 rng_;
    const AppLists& lists_;
};

/// The invariants after one step; empty when they all hold.
std::string violations(velkor::sim_tool::ScenarioRunner& runner, const std::string& step,
                       std::size_t& eventsSeen) {
    std::ostringstream out;
    auto& env = runner.backend().env();
    velkor::VelkorApp& app = runner.app();
    const velkor::Draw& draw = app.draw();

    if (draw.cardFollowingTimerRunning() > 1)
        out << " card-following timers alive: " << draw.cardFollowingTimerRunning() << ";";
    if (draw.countdownTimerRunning() > 1)
        out << " countdown timers alive: " << draw.countdownTimerRunning() << ";";

    const double brightness = env.screen.brightness();
    if (!(brightness >= 0.0 && brightness <= 1.0)) out << " brightness out of range: " << brightness << ";";

    // Leaving puts the user's own brightness on the screen, coming back the performance's (a
    // non-number in the store would be ignored by the screen, so it is not expected there).
    const bool leaving =
        step == "app leave" || step == "app resign" || step == "app background" || step == "app terminate";
    const bool returning = step == "app return" || step == "app foreground" || step == "app active";
    if (leaving || returning) {
        const char* key = leaving ? velkor::keys::kOBrightness : velkor::keys::kCBrightness;
        const double stored = static_cast<double>(app.settings().floatForKey(key));
        if (std::isfinite(stored) && brightness != std::clamp(stored, 0.0, 1.0))
            out << " brightness " << brightness << " after '" << step << "', " << key << " is " << stored
                << ";";
    }

    for (const auto* card : {&draw.myCard(), &draw.lastCard()}) {
        if (card->has_value() && !velkor::cards::isCardName(**card))
            out << " not a card name: '" << **card << "';";
    }

    const int menu = static_cast<int>(app.mainScreen().btnSwitch());
    if (menu < 0 || menu > 2) out << " menu state " << menu << ";";

    const std::size_t proximity =
        env.notifications.observerCount(platform::kProximityStateDidChangeNotification);
    if (proximity > 1) out << " proximity observers: " << proximity << ";";
    if (env.sensors.runningHeadingSources() > 1)
        out << " heading sources running: " << env.sensors.runningHeadingSources() << ";";
    if (env.sensors.runningAccelerometerSources() > 1)
        out << " accelerometer sources running: " << env.sensors.runningAccelerometerSources() << ";";

    // Whatever happened, only configured addresses left the app, and mail only to the feedback address.
    const auto& events = runner.backend().events();
    for (; eventsSeen < events.size(); ++eventsSeen) {
        const auto& e = events[eventsSeen];
        if (e.kind == "open" && !app.links().isConfigured(e.payload)) out << " opened '" << e.payload << "';";
        if (e.kind == "mail" && e.payload.rfind("to=" + app.links().settings().feedbackAddress + " ", 0) != 0)
            out << " mail form '" << e.payload << "';";
    }
    return out.str();
}

/// How deep the sequences reach: steps after which each state held, effects seen.
struct Reach {
    int armed = 0, following = 0, countdown = 0, card = 0, subMenu = 0, panel = 0;
    int opens = 0, mails = 0, prompts = 0;

    void note(velkor::sim_tool::ScenarioRunner& runner, std::size_t eventsBefore) {
        velkor::VelkorApp& app = runner.app();
        const velkor::Draw& draw = app.draw();
        armed += draw.isArmed() ? 1 : 0;
        following += draw.cardFollowingTimerRunning();
        countdown += draw.countdownTimerRunning();
        card += draw.myCard().has_value() ? 1 : 0;
        subMenu += app.mainScreen().btnSwitch() == velkor::MenuState::SubMenuOpen ? 1 : 0;
        const velkor::TDNotificationView* panelView = app.about().tdNotificationView();
        panel += panelView != nullptr && panelView->blackMask() != nullptr ? 1 : 0;
        const auto& events = runner.backend().events();
        for (std::size_t i = eventsBefore; i < events.size(); ++i) {
            opens += events[i].kind == "open" ? 1 : 0;
            mails += events[i].kind == "mail" ? 1 : 0;
            prompts += events[i].kind == "auth" ? 1 : 0;
        }
    }
};

/// The sequence being run, for the report of a crash.
const Sequence* gRunning = nullptr;
const std::vector<std::string>* gRan = nullptr;

std::string replayScript(const Sequence& q, const std::vector<std::string>& ran) {
    std::ostringstream s;
    s << "# seed " << q.seed << "; replay with: " << q.commandLine() << "\n";
    for (const auto& line : ran) s << line << "\n";
    return s.str();
}

#ifdef VELKOR_FUZZ_DEATH_CALLBACK
void reportCrash() {
    if (gRunning == nullptr || gRan == nullptr) return;
    std::fprintf(stderr,
                 "\n[ fuzzing  ] died in the sequence of seed %u after these steps (the last one ran):\n%s",
                 gRunning->seed, replayScript(*gRunning, *gRan).c_str());
}
#endif

TEST(EventFuzz, RandomSequencesKeepTheInvariants) {
#ifdef VELKOR_FUZZ_DEATH_CALLBACK
    __sanitizer_set_death_callback(reportCrash);
#endif
    int sequences = 0;
    int steps = 0;
    int skipped = 0;
    int failures = 0;
    Reach reach;
    std::map<std::string, int> printed;  // print lines that ran, by the word after "print"
    for (int i = 0; i < kSequences && failures < 3; ++i) {
        const std::uint32_t seed = kFirstSeed + static_cast<std::uint32_t>(i);
        Generator gen(seed);
        const Sequence q = gen.sequence(seed, kStepsPerSequence);
        ++sequences;

        std::ostream quiet(nullptr);
        std::ostringstream err;
        velkor::sim_tool::ScenarioRunner runner(q.options, quiet, err);
        // velkor-sim keeps no events (it prints them as they come); the invariants read them.
        runner.backend().setRetention(platform::sim::Retention::KeepAll);
        std::vector<std::string> ran;
        gRunning = &q;
        gRan = &ran;
        std::size_t eventsSeen = 0;
        for (const std::string& line : q.steps) {
            ran.push_back(line);
            const bool understood = runner.execute(line, static_cast<int>(ran.size()));
            ++steps;
            if (!understood) {
                // A name absent at this moment (a panel not shown, a view gone): velkor-sim would
                // stop here, so the step is left out of the replay.
                ran.pop_back();
                ++skipped;
                err.str("");
                continue;
            }
            if (line.rfind("print ", 0) == 0) ++printed[line.substr(6, line.find(' ', 6) - 6)];
            const std::size_t eventsBefore = eventsSeen;
            const std::string problem = violations(runner, line, eventsSeen);
            reach.note(runner, eventsBefore);
            if (!problem.empty()) {
                ++failures;
                ADD_FAILURE() << "invariant violated after '" << line << "':" << problem << "\n"
                              << replayScript(q, ran);
                break;
            }
        }
        gRunning = nullptr;
        gRan = nullptr;
    }
    std::cout << "[ figures  ] event fuzzing: " << sequences << " sequences, " << steps << " steps, "
              << failures << " invariant violations" << std::endl;
    std::cout << "[ figures  ] event fuzzing reached (steps after which it held): armed " << reach.armed
              << ", card following " << reach.following << ", countdown " << reach.countdown << ", a card "
              << reach.card << ", a sub-menu " << reach.subMenu << ", an item panel " << reach.panel
              << "; effects: " << reach.opens << " links opened, " << reach.mails << " mail forms, "
              << reach.prompts << " authentication prompts; " << skipped
              << " steps named a view absent at that moment" << std::endl;
    // Sequences that never arm the trick, start a countdown or open a panel would keep the
    // invariants trivially: the run must reach the states it is there to test.
    EXPECT_GT(reach.armed, 0);
    EXPECT_GT(reach.countdown, 0);
    EXPECT_GT(reach.panel, 0);
    EXPECT_GT(reach.card, 0);
    // And the effects the invariants hold to their addresses must be seen at all.
    EXPECT_GT(reach.opens, 0);
    EXPECT_GT(reach.mails, 0);
    // Every print topic velkor-sim has was printed, and understood, somewhere in the run.
    for (const velkor::sim_tool::PrintTopic& topic : velkor::sim_tool::printTopics())
        EXPECT_GT(printed[std::string(topic.name)], 0) << "print " << topic.name;
}

// The generator itself: a seed always gives the same sequence (so a printed seed replays), and
// every command it writes is one velkor-sim understands on a freshly launched app, names aside.
TEST(EventFuzz, SequencesAreReproducibleAndWellFormed) {
    Generator a(7), b(7);
    const Sequence qa = a.sequence(7, 400);
    const Sequence qb = b.sequence(7, 400);
    EXPECT_EQ(qa.steps, qb.steps);
    EXPECT_EQ(qa.commandLine(), qb.commandLine());

    std::ostream quiet(nullptr);
    std::ostringstream err;
    velkor::sim_tool::ScenarioRunner runner(qa.options, quiet, err);
    for (std::size_t i = 0; i < qa.steps.size(); ++i) {
        err.str("");
        if (!runner.execute(qa.steps[i], static_cast<int>(i + 1))) {
            // The only refusals allowed are about names.
            const std::string why = err.str();
            EXPECT_TRUE(why.find("unknown name") != std::string::npos ||
                        why.find("no switch named") != std::string::npos ||
                        why.find("no slider named") != std::string::npos)
                << qa.steps[i] << " -> " << why;
        }
    }
}

}  // namespace
