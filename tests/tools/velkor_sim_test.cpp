// velkor-sim as a user runs it: its output format, options and exit status.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

struct Result {
    std::string out;
    int status;
};

Result runSim(const std::string& options, const std::string& script) {
    // ctest runs tests in parallel: every script gets a file of its own.
    static int counter = 0;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::string path = testing::TempDir() + "velkor_sim_" + info->name() + "_" + std::to_string(getpid()) +
                             "_" + std::to_string(++counter) + ".txt";
    {
        std::ofstream f(path);
        f << script;
    }
    const std::string command = std::string(VELKOR_SIM_PATH) + " " + options + " " + path + " 2>&1";
    Result r{"", -1};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe) != nullptr) r.out += buf.data();
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(VelkorSim, AFreshStoreIsSeededAtLaunchAndNoCardIsComputedYet) {
    const Result r = runSim("", "print setting launchCount\nprint card\nprint setting obrightness\nprint menu\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("[0.000] print setting launchCount 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[0.000] print card none\n"), std::string::npos);
    EXPECT_NE(r.out.find("[0.000] print setting obrightness 0.5\n"), std::string::npos);
    EXPECT_NE(r.out.find("[0.000] print menu 0\n"), std::string::npos);
}

TEST(VelkorSim, UnknownCommandsNamesAndBadNumbersStopWithTheLineAndStatusTwo) {
    const std::array<std::pair<const char*, const char*>, 5> cases{{
        {"wait 1\nfly away\n", "line 2: unknown command 'fly'"},
        {"tap btnNowhere\n", "line 1: unknown name 'btnNowhere'"},
        {"# comment\n\nwait soon\n", "line 3: 'soon' is not a number"},
        {"print setting favouriteColour\n", "unknown setting 'favouriteColour'"},
        {"switch btnStart on\n", "no switch named 'btnStart'"},
    }};
    for (const auto& [script, message] : cases) {
        const Result r = runSim("", script);
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_NE(r.out.find(message), std::string::npos) << r.out;
    }
    EXPECT_EQ(runSim("--device Android", "").status, 2);
}

TEST(VelkorSim, AScriptRunsTheSameEveryTimeAndTheStoreOutlivesTheRun) {
    const std::string store = testing::TempDir() + "velkor_sim_store_" + std::to_string(getpid()) + ".txt";
    std::remove(store.c_str());
    const std::string script =
        "switch swZeroTouch on\nslide sldCardLockingDelay 1.4\ntap btnStart\nwait 1\naccel 0 0.3\ncover\n"
        "uncover\nwait 10\nprint card\nprint imgTheImage\n";
    const Result first = runSim("--store " + store + " --animations", script);
    std::remove(store.c_str());
    const Result second = runSim("--store " + store + " --animations", script);
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out, second.out);  // same script and the same starting store: the same output
    EXPECT_NE(first.out.find("print card 2_of_diamonds"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[4.000] log COUNTDOWN TO LOCK: 1.000000"), std::string::npos);  // 3 ticks after the cover
    EXPECT_NE(first.out.find(" anim "), std::string::npos);
    const Result count = runSim("--store " + store, "print setting launchCount\nprint setting CardLockingDelay\n");
    EXPECT_NE(count.out.find("print setting launchCount 2"), std::string::npos) << count.out;
    EXPECT_NE(count.out.find("print setting CardLockingDelay 3"), std::string::npos);
    std::remove(store.c_str());
}

TEST(VelkorSim, PresentShowsWhatTheScreenShowsWhileTheModelHasMovedOn) {
    // Zero touch with the first-launch delays: the lock at 10 fades the card in from 24.5.
    const Result r = runSim("",
                            "switch swZeroTouch on\ntap btnStart\nwait 1\ncover\nuncover\nwait 11\n"
                            "print imgTheImage\npresent imgTheImage alpha\nprint --presentation imgTheImage\n"
                            "wait 13\npresent imgTheImage alpha\npresent imgRevelation transform\n"
                            "present imgTheImage frame\npresent imgTheImage opacity\n");
    EXPECT_EQ(r.status, 2) << "opacity is no property of the records";
    const auto at = [&](const std::string& line) { return r.out.find(line) != std::string::npos; };
    EXPECT_TRUE(at("] print imgTheImage frame=(17.2,177,355.6,490) center=(195,422) alpha=1 ")) << r.out;
    EXPECT_TRUE(at("] print present imgTheImage alpha 0\n")) << r.out;
    EXPECT_TRUE(at("] print --presentation imgTheImage frame=(-59,72,508,700) center=(195,422) alpha=0 ")) << r.out;
    EXPECT_TRUE(at("[25.000] print present imgTheImage alpha 0.5\n")) << r.out;
    EXPECT_TRUE(at("[25.000] print present imgRevelation transform [")) << r.out;
    EXPECT_TRUE(at("[25.000] print present imgTheImage frame (")) << r.out;
    EXPECT_TRUE(at("unknown property 'opacity'")) << r.out;
}

TEST(VelkorSim, AWaitBeyondADayIsRefusedWithStatusTwo) {
    for (const char* script : {"wait 86400.001\n", "wait 1e30\n", "wait 1e308\nwait 1e308\n"}) {
        const Result r = runSim("", script);
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_NE(r.out.find("line 1: wait takes at most 86400 seconds (one day) at a time"), std::string::npos)
            << r.out;
    }
    const Result day = runSim("", "wait 86400\nprint menu\n");
    EXPECT_EQ(day.status, 0) << day.out;
    EXPECT_NE(day.out.find("[86400.000] print menu 0"), std::string::npos) << day.out;
}

TEST(VelkorSim, AHugeStoredLockingDelayCountsDownNoLongerThanTheSlidersLongest) {
    const std::string store = testing::TempDir() + "velkor_sim_delay_" + std::to_string(getpid()) + ".txt";
    {
        std::ofstream f(store);
        f << "velkor-settings 1\nCardLockingDelay\tfloat\t1e30\nCardRevealingDelay\tfloat\t1e30\n"
             "enableZeroTouch\tbool\ttrue\nlaunchCount\tint\t3\n";
    }
    const Result r = runSim("--store " + store, "tap btnStart\nwait 1\naccel 0 0.3\ncover\nuncover\nwait 600\nprint card\n");
    std::remove(store.c_str());
    EXPECT_EQ(r.status, 0) << r.out;
    std::size_t lines = 0;
    for (std::size_t at = r.out.find("COUNTDOWN TO LOCK"); at != std::string::npos;
         at = r.out.find("COUNTDOWN TO LOCK", at + 1)) {
        ++lines;
    }
    EXPECT_LE(lines, 15u) << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find("log COUNTDOWN TO LOCK: 15.000000"), std::string::npos) << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find("log DELAY FOR REVEAL = 24.000000"), std::string::npos) << r.out.substr(0, 3000);
    EXPECT_EQ(r.out.find("1000000000000000019884624838656"), std::string::npos);
    EXPECT_LT(r.out.size(), 20000u);
}

}  // namespace
