// velkor-sim as a user runs it: its output format, options and exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// What one run of the simulator left behind: its output and error stream together in out, and its
// exit status, or -1 when it could not be started or did not exit by itself.
struct Result {
    std::string out;
    int status;
};

// Writes the script to a file, runs the simulator on it through the shell and waits for it to end.
// The options go before the script's path and are split by the shell, so several can be given in
// one string.
Result runSim(const std::string& options, const std::string& script) {
    // ctest runs tests in parallel: every script gets a file of its own.
    static int counter = 0;
    // The test's name and the process id keep parallel processes apart; the counter keeps apart
    // the several runs of one test.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::string path = testing::TempDir() + "velkor_sim_" + info->name() + "_" +
                             std::to_string(getpid()) + "_" + std::to_string(++counter) + ".txt";
    {
        // The block closes the stream before the command starts, so the simulator finds the script
        // written out in full.
        std::ofstream f(path);
        f << script;
    }
    // The error stream is joined to the output, as the tests look for error messages in out too.
    const std::string command = std::string(VELKOR_SIM_PATH) + " " + options + " " + path + " 2>&1";
    Result r{"", -1};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    // A line longer than the buffer comes in pieces of at most 4095 characters, which the loop
    // puts together again.
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe) != nullptr) r.out += buf.data();
    const int status = pclose(pipe);
    // An exit status can be read only after a normal exit. A run ended by a signal gives -1, which
    // matches neither the 0 nor the 2 the tests expect.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// No wait stands in the script, so each line carries the time 0.000 and shows the state right
// after launch: the launch already counted, the brightness setting at its default, no card.
TEST(VelkorSim, AFreshStoreIsSeededAtLaunchAndNoCardIsComputedYet) {
    const Result r =
        runSim("", "print setting launchCount\nprint card\nprint setting obrightness\nprint menu\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("[0.000] print setting launchCount 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[0.000] print card none\n"), std::string::npos);
    EXPECT_NE(r.out.find("[0.000] print setting obrightness 0.5\n"), std::string::npos);
    EXPECT_NE(r.out.find("[0.000] print menu closed\n"), std::string::npos);
}

// The phone's language picks the texts; one without texts of its own gets English, said on the
// error stream.
TEST(VelkorSim, LanguageIsThePhonesAndPicksItsTexts) {
    // One button title, one label and one value, so that plain texts and a text filled with a
    // number are all seen in the chosen language.
    const std::string script =
        "print btnMenu\nprint lblTextCardLockingDelay\nprint lblValueCardLockingDelay\n";
    const Result german = runSim("--language de-DE", script);
    EXPECT_EQ(german.status, 0);
    EXPECT_NE(german.out.find("title=\"MENÜ\""), std::string::npos) << german.out;
    EXPECT_NE(german.out.find("text=\"Einrastzeit\""), std::string::npos) << german.out;
    EXPECT_NE(german.out.find("text=\"09 Sek.\""), std::string::npos) << german.out;

    const Result japanese = runSim("--language ja", script);
    EXPECT_EQ(japanese.status, 0);
    // This notice is on the error stream and is found only because runSim joins the two streams.
    // The status stays 0: a language without texts is no error.
    EXPECT_NE(japanese.out.find("no texts in ja; the app speaks English"), std::string::npos);
    EXPECT_NE(japanese.out.find("title=\"MENU\""), std::string::npos) << japanese.out;
}

// The pre-show check and the trainer speak the phone's language in every line they show: the
// rows' details and fixes, and the advice on a try (its card names are the language's too).
TEST(VelkorSim, AGermanCheckAndTrainerSayNoEnglishSentence) {
    std::string script = "tap btnMenu\nwait 1\ntap btnSettings\nwait 1\ntap btnPreShowCheck\nwait 0.5\n";
    // Twenty readings a tenth of a second apart, the heading going between 116 and 124; the check
    // needs this spread to call the compass unsteady.
    for (int i = 0; i < 20; ++i) {
        // A still phone tilted toward the 8, its compass wavering by 8 degrees.
        script += std::string("accel 0.09 ") + (i % 2 ? "0.002" : "0") + " -1\nheading " +
                  (i % 2 ? "124" : "116") + "\nwait 0.1\n";
    }
    // The check is printed before the trainer is opened; the trainer's own try follows, entered
    // with readings that differ from the card asked, so that there is advice to print.
    script +=
        "print check\nprint lblCheckTilt\ntap btnTrain\nwait 0.5\n"
        // The 7 of Spades asked, the 8 of Diamonds entered.
        "tap viewTrainerCell6\ntap btnTrainerSuitSpades\ntap btnTrainerGo\nwait 0.1\nheading 100\n"
        "cover\nuncover\naccel 0.09 0\nheading 100\nwait 0.5\ntouch 195 422\nwait 0.1\nprint trainer\n";
    const Result german = runSim("--language de", script);
    ASSERT_EQ(german.status, 0) << german.out;
    // The decimal comma is part of what is tested: a number inside a German text must be written
    // the German way as well.
    EXPECT_NE(german.out.find("accelerometer green \"9,5 Messwerte/s, Neigung 8\""), std::string::npos)
        << german.out;
    EXPECT_NE(
        german.out.find("fix=\"Der Kompass schwankt: Geh weg von Metall, Lautsprechern und Magneten.\""),
        std::string::npos);
    EXPECT_NE(german.out.find("text=\"1\u00b0 im Feld 8, am n\u00e4chsten an 7\""), std::string::npos);
    EXPECT_NE(
        german.out.find("value=\"neige 1\u00b0 nach links (gelesen: 8)\" suit=\"0\u00b0 in Karo: dreh nach "
                        "rechts\""),
        std::string::npos);
    std::size_t lines = 0;
    std::istringstream in(german.out);
    for (std::string line; std::getline(in, line);) {
        // The rows, the tilt line and the trainer's last try: what the performer reads.
        const bool shown = line.find("] print check ") != std::string::npos ||
                           line.find("lblCheckTilt") != std::string::npos ||
                           line.find("print trainer last ") != std::string::npos;
        if (!shown) continue;
        ++lines;
        // Only the part from the first quote on is searched, because the names before it, such as
        // accelerometer, belong to the output format and stay English. A shown line needs a quote:
        // without one, substr would throw.
        const std::string said = line.substr(line.find('"'));
        // The search minds upper and lower case, so "tilt" and "Tilt" are both listed. The space
        // after "the" and "not" keeps longer words that begin the same way from matching.
        for (const char* word : {"reading", "waiting", "inside", "nearest", "tilt", "turn", "the ", "not ",
                                 "Wait", "Tilt", "compass", "Diamonds", "Spades"})
            EXPECT_EQ(said.find(word), std::string::npos) << line;
    }
    // Without a least number of lines the loop above would pass on output that has no line to look
    // at.
    EXPECT_GE(lines, 15U) << german.out;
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
    // A wrong option value ends with the same status 2 as a wrong script, even when the script is
    // empty.
    EXPECT_EQ(runSim("--device Android", "").status, 2);
}

TEST(VelkorSim, ItsOwnInputIsBoundedAndABadLineStopsWithAMessageAndStatusTwo) {
    using namespace std::string_literals;
    // The s suffix keeps the text's full length, so the NUL gets into the script file; a plain
    // literal would end there. Two cases stand one step past a limit: 4097 characters against
    // 4096, and 2147483648 against the largest 32-bit whole number, 2147483647.
    const std::pair<std::string, const char*> cases[] = {
        {"wait 1\0garbage\n"s, "line 1: a NUL character in the line"},
        {"tap /\n", "line 1: unknown name '/'"},
        {"print viewAbout/\n", "line 1: unknown name 'viewAbout/'"},
        {"wait 1\n" + std::string(4097, 'x') + "\n", "line 2: longer than 4096 characters"},
        {"set launchCount 2147483648\n", "launchCount takes a whole number"},
        {"set launchCount YES\n", "'YES' is not a number"},
        {"set enableZeroTouch 1\n", "enableZeroTouch takes YES or NO"},
        {"set CardLockingDelay NO\n", "'NO' is not a number"},
    };
    for (const auto& [script, message] : cases) {
        const Result r = runSim("", script);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.out.find(message), std::string::npos) << r.out;
    }
    // The largest whole number and the longest line are taken.
    const Result r = runSim("", "set launchCount 2147483647\nprint setting launchCount\n#" +
                                    std::string(4095, 'x') + "\nprint setting launchCount\n");
    // The comment line is '#' and 4095 more characters, 4096 in all and so exactly at the limit.
    // Status 0 shows that the run went on past it.
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("print setting launchCount 2147483647\n"), std::string::npos) << r.out;

    // Started by hand because runSim passes a script file of its own; here the temporary folder
    // itself is given in the script's place.
    const std::string command = std::string(VELKOR_SIM_PATH) + " " + testing::TempDir() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 512> buf{};
    std::string out;
    while (std::fgets(buf.data(), buf.size(), pipe) != nullptr) out += buf.data();
    const int status = pclose(pipe);
    // Same reading of the status as in runSim: -1 stands for a run that did not exit normally.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << out;
    EXPECT_NE(out.find("is a directory, not a script"), std::string::npos) << out;
}

// Two kinds of trouble with the store, one on reading and one on writing. Neither stops the run:
// the status stays 0, and a log line tells the user what happened.
TEST(VelkorSim, TheSettingsFilesDamageAndWriteFailuresReachTheOutput) {
    const std::string store = testing::TempDir() + "velkor_sim_damaged_" + std::to_string(getpid()) + ".txt";
    {
        // A launch count typed as a bool and a line with no fields are the damage; the delay
        // between them is well formed and must still be read.
        std::ofstream f(store);
        f << "velkor-settings 1\nlaunchCount\tbool\ttrue\nCardRevealingDelay\tfloat\t25\nnot a line\n";
    }
    const Result damaged = runSim("--store " + store, "print setting CardRevealingDelay\n");
    std::remove(store.c_str());
    std::remove((store + ".damaged").c_str());
    EXPECT_EQ(damaged.status, 0) << damaged.out;
    // Position 0 means the damage is reported before any other output, ahead of the answers to the
    // script.
    EXPECT_EQ(damaged.out.find("[0.000] log settings file " + store + " is damaged ("), 0u) << damaged.out;
    EXPECT_NE(damaged.out.find("print setting CardRevealingDelay 25"), std::string::npos) << damaged.out;

    // A store whose folder cannot be made: every write fails, and the failure is shown.
    const std::string blocker = testing::TempDir() + "velkor_sim_blocker_" + std::to_string(getpid());
    { std::ofstream f(blocker); }
    // The blocker is an ordinary file, so a path that goes through it as if it were a folder
    // cannot be created, whatever rights the user running the test has.
    const Result blocked = runSim("--store " + blocker + "/settings.txt",
                                  "set CardLockingDelay 3\nprint setting CardLockingDelay\n");
    std::remove(blocker.c_str());
    EXPECT_EQ(blocked.status, 0) << blocked.out;
    EXPECT_NE(blocked.out.find("] log settings file " + blocker +
                               "/settings.txt could not be written (cannot create"),
              std::string::npos)
        << blocked.out;
    // The new value still answers within the run, although it could not be written to the file.
    EXPECT_NE(blocked.out.find("print setting CardLockingDelay 3"), std::string::npos) << blocked.out;
}

TEST(VelkorSim, AScriptRunsTheSameEveryTimeAndTheStoreOutlivesTheRun) {
    const std::string store = testing::TempDir() + "velkor_sim_store_" + std::to_string(getpid()) + ".txt";
    // A file left by an earlier run under the same process id would change the starting state, so
    // it is removed first.
    std::remove(store.c_str());
    const std::string script =
        "switch swZeroTouch on\nslide sldCardLockingDelay 1.4\ntap btnStart\nwait 1\naccel 0 0.3\ncover\n"
        "uncover\nwait 10\nprint card\nprint imgTheImage\n";
    const Result first = runSim("--store " + store + " --animations", script);
    // The first run wrote to the store. Removing it lets the second start from nothing as well,
    // without which the outputs could not be compared.
    std::remove(store.c_str());
    const Result second = runSim("--store " + store + " --animations", script);
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out, second.out);  // same script and the same starting store: the same output
    EXPECT_NE(first.out.find("print card 2_of_diamonds"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[4.000] log COUNTDOWN TO LOCK: 1.000000"),
              std::string::npos);  // 3 ticks after the cover
    EXPECT_NE(first.out.find(" anim "), std::string::npos);
    // A third run on the store the second one left: that run counted launch 1, so this one says 2,
    // and the slider's 1.4 comes back as a delay of 3 seconds.
    const Result count =
        runSim("--store " + store, "print setting launchCount\nprint setting CardLockingDelay\n");
    EXPECT_NE(count.out.find("print setting launchCount 2"), std::string::npos) << count.out;
    EXPECT_NE(count.out.find("print setting CardLockingDelay 3"), std::string::npos);
    std::remove(store.c_str());
}

// Compares the model, which takes an animation's end values at once, with the presentation, which
// is what is drawn at that moment.
TEST(VelkorSim, PresentShowsWhatTheScreenShowsWhileTheModelHasMovedOn) {
    // Zero touch with the first-launch delays: the lock at 10 fades the card in from 24.5.
    const Result r = runSim("",
                            "switch swZeroTouch on\ntap btnStart\nwait 1\ncover\nuncover\nwait 11\n"
                            "print imgTheImage\npresent imgTheImage alpha\nprint --presentation imgTheImage\n"
                            "wait 13\npresent imgTheImage alpha\npresent imgRevelation transform\n"
                            "present imgTheImage frame\npresent imgTheImage opacity\n");
    // The unknown property stands on the script's last line on purpose: it stops the run, but the
    // lines before it have been answered and can be checked.
    EXPECT_EQ(r.status, 2) << "opacity is no property of the records";
    const auto at = [&](const std::string& line) { return r.out.find(line) != std::string::npos; };
    // At 12 seconds the model is already at its end, alpha 1 and 355.6 wide, while the screen
    // still shows alpha 0 and a width of 508. Both frames have the centre (195,422), so the card
    // shrinks in place.
    EXPECT_TRUE(at("] print imgTheImage frame=(17.2,177,355.6,490) center=(195,422) alpha=1 ")) << r.out;
    EXPECT_TRUE(at("] print present imgTheImage alpha 0\n")) << r.out;
    EXPECT_TRUE(at("] print --presentation imgTheImage frame=(-59,72,508,700) center=(195,422) alpha=0 "))
        << r.out;
    // The waits add up to 25, half a second after the fade began at 24.5, so the card is drawn
    // half visible.
    EXPECT_TRUE(at("[25.000] print present imgTheImage alpha 0.5\n")) << r.out;
    EXPECT_TRUE(at("[25.000] print present imgRevelation transform [")) << r.out;
    EXPECT_TRUE(at("[25.000] print present imgTheImage frame (")) << r.out;
    EXPECT_TRUE(at("unknown property 'opacity'")) << r.out;
}

TEST(VelkorSim, PresentAtAnInstantAFrameIsDrawnFor) {
    // The card of a reveal tap at 2 fades in from 2.5 to 3.5. A frame drawn for 2.49 shows the
    // model of now (3.0), at 2.49: the fade still waits; one drawn for 3.5 shows it done.
    const std::string start = "tap btnStart\nwait 1\nmove 100 100 150 150\nwait 1\ntouch 195 422\nwait 1\n";
    // The script stands at 3.000 after three waits of one second, and the fade of the tap at 2 is
    // half done there.
    const Result r =
        runSim("--proximity no", start +
                                     "present imgTheImage alpha 2.49\npresent imgTheImage alpha\n"
                                     "print --presentation imgTheImage 2.49\n"
                                     "present imgTheImage alpha 3.5\n");
    EXPECT_EQ(r.status, 0) << r.out;
    // The stamp stays at 3.000 although the frame is for 2.49: asking about another instant does
    // not move the clock. The instant asked for is repeated before the value.
    EXPECT_NE(r.out.find("[3.000] print present imgTheImage alpha 2.49 0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[3.000] print present imgTheImage alpha 0.5\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[3.000] print --presentation imgTheImage 2.49 frame=("), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("[3.000] print present imgTheImage alpha 3.5 1\n"), std::string::npos) << r.out;
    // With the clock at 3.0, the instants 2.49 and 3.5 were taken above; 4.5 lies too far ahead
    // and 1.9 too far back. A word in place of the instant and a second instant are refused too.
    for (const char* late :
         {"present imgTheImage alpha 4.5\n", "present imgTheImage alpha 1.9\n",
          "print --presentation imgTheImage soon\n", "present imgTheImage alpha 2.5 2.6\n"}) {
        const Result bad = runSim("--proximity no", start + late);
        EXPECT_EQ(bad.status, 2) << late << bad.out;
    }
}

TEST(VelkorSim, AWaitBeyondADayIsRefusedWithStatusTwo) {
    // From just over the limit to values whose sum no longer fits a double. The last script must
    // fail at its first wait, so the two are not added up.
    for (const char* script : {"wait 86400.001\n", "wait 1e30\n", "wait 1e308\nwait 1e308\n"}) {
        const Result r = runSim("", script);
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_NE(r.out.find("line 1: wait takes at most 86400 seconds (one day) at a time"),
                  std::string::npos)
            << r.out;
    }
    // Exactly a day is still taken, and the clock shows it whole.
    const Result day = runSim("", "wait 86400\nprint menu\n");
    EXPECT_EQ(day.status, 0) << day.out;
    EXPECT_NE(day.out.find("[86400.000] print menu closed"), std::string::npos) << day.out;
}

TEST(VelkorSim, ANonFiniteSettingIsRefusedWithStatusTwo) {
    // 1e39 is an ordinary number as a double but lies beyond the largest float, about 3.4e38, so
    // it would turn infinite on being stored as one.
    for (const char* script :
         {"set CardLockingDelay nan\n", "set obrightness inf\n", "set cbrightness 1e39\n"}) {
        const Result r = runSim("", script);
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_NE(r.out.find(" takes a finite number"), std::string::npos) << r.out;
    }
}

// A value from the store does not pass the slider, so the performance has to bound it itself: the
// 1e30 seconds stored here count down from 15.
TEST(VelkorSim, AHugeStoredLockingDelayCountsDownNoLongerThanTheSlidersLongest) {
    const std::string store = testing::TempDir() + "velkor_sim_delay_" + std::to_string(getpid()) + ".txt";
    {
        // The file is written in the store's own format, fields separated by tabs, because the
        // delays must come from the file and not from a command.
        std::ofstream f(store);
        f << "velkor-settings 1\nCardLockingDelay\tfloat\t1e30\nCardRevealingDelay\tfloat\t1e30\n"
             "enableZeroTouch\tbool\ttrue\nlaunchCount\tint\t3\n";
    }
    const Result r = runSim("--store " + store,
                            "tap btnStart\nwait 1\naccel 0 0.3\ncover\nuncover\nwait 600\nprint card\n");
    std::remove(store.c_str());
    EXPECT_EQ(r.status, 0) << r.out;
    std::size_t lines = 0;
    // Counts the countdown's log lines, starting each search one character after the last find.
    for (std::size_t at = r.out.find("COUNTDOWN TO LOCK"); at != std::string::npos;
         at = r.out.find("COUNTDOWN TO LOCK", at + 1)) {
        ++lines;
    }
    // One line a second from 15 down gives at most 15; the wait of 600 seconds leaves ample time
    // for a longer countdown to show itself.
    EXPECT_LE(lines, 15u) << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find("log COUNTDOWN TO LOCK: 15.000000"), std::string::npos) << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find("log DELAY FOR REVEAL = 24.000000"), std::string::npos) << r.out.substr(0, 3000);
    // This is 1e30 as a float prints it in full, so the raw stored delay must not turn up in the
    // output.
    EXPECT_EQ(r.out.find("1000000000000000019884624838656"), std::string::npos);
    EXPECT_LT(r.out.size(), 20000u);
}

}  // namespace

TEST(VelkorSim, ADragScrollsSettingsAndPrintShowsOffsetsAndStatesWhileNothingStoredChanges) {
    const Result r = runSim("", R"(tap btnMenu
wait 1
tap btnSettings
wait 1
print scrollSettings
print lblTextCardRevealDelay
print swZeroTouch
# from the sensitivity slider's track, upward in a fifth of a second
drag 300 600 300 450 0.2
wait 3
print scrollSettings
print setting CardValueSensitivity
print sldCardValueSensitivity
)");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(
        r.out.find("print scrollSettings frame=(0,112,390,615) center=(195,419.5) alpha=1 hidden=0 touch=1 "
                   "transform=[1,0,0,1,0,0] offset=(0,0)\n"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("text=\"Reveal Delay\" enabled=0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("on=0 enabled=1 selected=0\n"), std::string::npos) << r.out;
    // The search begins at the second print, as the first one rightly shows the offset (0,0).
    EXPECT_EQ(r.out.find("offset=(0,0)\n", r.out.find("[5.200] print scrollSettings")), std::string::npos)
        << "the page moved: " << r.out;
    EXPECT_NE(r.out.find("[5.200] print setting CardValueSensitivity 30\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("value=2 enabled=1 selected=0\n"), std::string::npos) << r.out;
}

TEST(VelkorSim, MailFinishesThePresentedFormAndIsRefusedWithoutOne) {
    const Result ok =
        runSim("", "tap btnMenu\nwait 1\ntap btnAbout\nwait 1\ntap btnEmail\nmail cancelled\nmail sent\n");
    EXPECT_EQ(ok.status, 2) << "the form went with the first answer: " << ok.out;
    EXPECT_NE(ok.out.find("line 7: no mail form is presented"), std::string::npos) << ok.out;
    EXPECT_NE(ok.out.find("] mail to="), std::string::npos) << ok.out;
    // An answer that is none of the three is refused for its word, before it matters that no form
    // is open.
    const Result bad = runSim("", "mail lost\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("mail takes sent, cancelled or failed"), std::string::npos) << bad.out;
    // 61 is one second over the longest drag.
    const Result slow = runSim("", "drag 1 2 3 4 61\n");
    EXPECT_EQ(slow.status, 2);
    EXPECT_NE(slow.out.find("drag needs a time from 0 to 60 seconds"), std::string::npos) << slow.out;
}

TEST(VelkorSim, AnimationsShowTheirOptionsAndTransitions) {
    const Result r = runSim("--animations", "tap btnMenu\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(" options=allow-user-interaction\n"), std::string::npos) << r.out;
}

TEST(VelkorSim, ARelaunchOpensDarkIntoAPerformanceOnlyWithinTenMinutes) {
    // The dark screen: brightness 0 at launch, and a cover starts a performance there.
    const std::string script = "wait 1\ncover\nuncover\nwait 1\ntouch 195 422\nwait 1\nprint card\n";
    struct Case {
        const char* options;
        bool dark;
    };
    // The limit itself counts as within the ten minutes: 600 seconds opens dark, 601 does not. The
    // run without the option is an ordinary launch.
    for (const Case c : {Case{"--relaunch 540", true}, Case{"--relaunch 600", true},
                         Case{"--relaunch 601", false}, Case{"--relaunch 660", false}, Case{"", false}}) {
        const Result r = runSim(c.options, script);
        EXPECT_EQ(r.status, 0) << c.options;
        // One check serves both ways: the line must be there when dark is true and missing when it
        // is false.
        EXPECT_EQ(r.out.find("[0.000] brightness 0.000\n") != std::string::npos, c.dark)
            << c.options << r.out;
        // The script does not tap btnStart, so a card can come only from the cover on the dark
        // screen.
        EXPECT_EQ(r.out.find("print card 7_of_diamonds") != std::string::npos, c.dark) << c.options << r.out;
    }
    // A word and a negative time are refused when the options are read, with the status that bad
    // scripts give.
    EXPECT_EQ(runSim("--relaunch soon", "").status, 2);
    EXPECT_EQ(runSim("--relaunch -5", "").status, 2);
}

TEST(VelkorSim, NoMotionMakesThePhonesSilenceNoReadingAndNoCardIsShown) {
    const std::string script =
        "tap btnStart\nwait 1\ncover\nuncover\nwait 1\ntouch 195 422\nwait 1\nprint card\n";
    const Result silent = runSim("--no-motion", script);
    EXPECT_EQ(silent.status, 0);
    // The cover comes at 1 and the touch at 2. The sound must follow the log line directly, at the
    // same instant, so both are looked for as one text.
    EXPECT_NE(silent.out.find("[2.000] log NO MOTION READINGS: NO CARD SHOWN\n[2.000] sound 4095\n"),
              std::string::npos)
        << silent.out;
    // With no card to show, the reveal must not even be scheduled.
    EXPECT_EQ(silent.out.find("DELAY FOR REVEAL"), std::string::npos);
    // The default phone sends nothing either, and lies flat.
    const Result flat = runSim("", script);
    EXPECT_NE(flat.out.find("print card 7_of_diamonds"), std::string::npos) << flat.out;
    // A silent phone whose script sends a tilt shows its card.
    const Result tilted = runSim("--no-motion", "tap btnStart\nwait 1\naccel 0 0.3\n" + script.substr(20));
    EXPECT_NE(tilted.out.find("print card 2_of_diamonds"), std::string::npos) << tilted.out;
}

// ---------------------------------------------------------------------------------------------
// The reveal styles, chosen on the SHOW OPTIONS page and performed end to end.

namespace {

/// Picks the style's switch on the SHOW OPTIONS page, goes back to the main screen and starts a
/// performance whose card is the king of diamonds (tilted to the right and toward the performer).
std::string showWith(const std::string& styleSwitch) {
    // The waits add up to 10 seconds, so what a test appends begins at 10.000, and the stamps
    // expected below rest on that. The three backs undo the three pages opened, and the tilt and
    // heading are sent before the cover, which takes the card.
    return "wait 1\ntap btnMenu\nwait 1\ntap btnSettings\nwait 2\ntap btnShowOptions\nwait 1\n"
           "switch " +
           styleSwitch +
           " on\nback\nwait 1\nback\nwait 1\nback\nwait 1\n"
           "tap btnStart\nwait 1\naccel 0.3 -0.3\nheading 90\ncover\nuncover\nwait 1\n";
}

// Finds the text anywhere in the output; a test that cares about the moment puts the time stamp
// into the text.
bool has(const Result& r, const std::string& line) {
    return r.out.find(line) != std::string::npos;
}

TEST(VelkorSim, ThePhotoStyleOpensAViewerWithTheCardAndNoVeil) {
    // The touch comes at 10, and waits of 0.1 and 0.5 lead to 10.600, when the viewer must be
    // fully visible. The unknown name is printed last because it ends the run.
    const Result r =
        runSim("", showWith("swOption_photoReveal") +
                       "touch 195 422\nwait 0.1\npresent viewPhotoViewer alpha\nwait 0.5\n"
                       "present viewPhotoViewer alpha\nprint card\nprint imgPhotoCard\nprint imgTheImage\n");
    EXPECT_EQ(r.status, 2) << "the veil's card was never made: its name is unknown";
    EXPECT_TRUE(has(r, "[10.600] print present viewPhotoViewer alpha 1\n")) << r.out;
    EXPECT_TRUE(has(r, "[10.600] print card king_of_diamonds\n"));
    EXPECT_TRUE(has(r, "image=king_of_diamonds\n"));
    EXPECT_TRUE(has(r, "unknown name 'imgTheImage'"));
}

TEST(VelkorSim, TheScratchStyleStaysDarkUntilRubbedAndKeepsTheRubbing) {
    // Strokes across nearly the whole width, from y 150 to 690 in steps of 30: 19 of them, enough
    // for the card to come in whole.
    std::string rub;
    for (int y = 150; y <= 700; y += 30)
        rub += "move 10 " + std::to_string(y) + " 380 " + std::to_string(y) + " 12\n";
    // The same two tiles are asked about three times, after the reveal, after one stroke and after
    // all the strokes, so the answers can be compared.
    const std::string tiles = "present viewScratchTile5_3 alpha\npresent viewScratchTile0_0 alpha\n";
    const Result r = runSim("", showWith("swOption_scratchReveal") + "touch 195 422\nwait 3\nprint card\n" +
                                    tiles + "move 20 422 370 422 4\nwait 5\n" + tiles + rub + "wait 1\n" +
                                    tiles + "print viewScratchSurface\n");
    EXPECT_EQ(r.status, 0) << r.out;
    // The card is already known here, although both tiles are still dark.
    EXPECT_TRUE(has(r, "[13.000] print card king_of_diamonds\n"));
    // Dark after the reveal; the middle row rubbed and kept seconds later; the corner only once
    // the card has come in whole.
    EXPECT_TRUE(has(r,
                    "[13.000] print present viewScratchTile5_3 alpha 0\n[13.000] print present "
                    "viewScratchTile0_0 alpha 0\n"))
        << r.out;
    // The stroke ran along y 422, half the height of 844. Strokes take no time on the script's
    // clock, so the wait of 5 leads from 13 to 18.
    EXPECT_TRUE(has(r,
                    "[18.000] print present viewScratchTile5_3 alpha 1\n[18.000] print present "
                    "viewScratchTile0_0 alpha 0\n"));
    EXPECT_TRUE(has(r,
                    "[19.000] print present viewScratchTile5_3 alpha 1\n[19.000] print present "
                    "viewScratchTile0_0 alpha 1\n"));
    EXPECT_TRUE(
        has(r, "print viewScratchSurface frame=(0,0,390,844) center=(195,422) alpha=1 hidden=0 touch=0"))
        << "the whole card takes no more rubbing";
}

// The waits after the touch at 10 lead to 11, 14 and 20: the card must not be fully clear at 14
// and must be so at 20. At 11 only the name matters, since an unknown viewDevelop would end the
// run with status 2.
TEST(VelkorSim, TheSlowDevelopStyleClearsOverSeconds) {
    const Result r =
        runSim("", showWith("swOption_developReveal") +
                       "touch 195 422\nwait 1\npresent viewDevelop alpha\nwait 3\n"
                       "present imgDevelopCard alpha\nwait 6\npresent imgDevelopCard alpha\nprint card\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r, "print card king_of_diamonds\n"));
    EXPECT_TRUE(has(r, "[20.000] print present imgDevelopCard alpha 1\n")) << r.out;
    EXPECT_FALSE(has(r, "[14.000] print present imgDevelopCard alpha 1\n")) << "still developing";
}

TEST(VelkorSim, WithAStyleChosenTheRealCardNeverTakesTheNextTrigger) {
    // The real-card effect on: the veil would wait for a cover to show the real card; a photo
    // has none, so the cover after a shake starts the next performance.
    const Result r =
        runSim("", "set enableRealReveal YES\nset enableZeroTouch YES\n" + showWith("swOption_photoReveal") +
                       "wait 12\ncover\nuncover\nshake\nwait 2\ncover\nuncover\nwait 1\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(has(r, "Draw Real Card")) << r.out;
    // Each performance logs this text once as it starts, so counting it counts the performances:
    // the one begun by showWith and the one after the shake.
    std::size_t starts = 0;
    for (auto at = r.out.find("ZERO TOUCH IS ON"); at != std::string::npos;
         at = r.out.find("ZERO TOUCH IS ON", at + 1))
        ++starts;
    EXPECT_EQ(starts, 2u) << "the cover after the shake started a performance";
}

}  // namespace

namespace {

// Here the card entered and the card shown differ: the entered one serves only as a number into
// the deck's order.
TEST(VelkorSim, TheMemorisedDeckRevealsTheCardAtTheEnteredPosition) {
    // The ace of hearts (tilted left and away, turned left past the sensitivity) is position 1:
    // a new deck's first card, the ace of spades, is revealed.
    std::string script = showWith("swOption_memorisedDeck");
    // This must match the text in showWith to the letter. If it is not found there, replace gets a
    // position past the end and throws.
    const std::string kingOfDiamonds = "accel 0.3 -0.3\nheading 90\ncover\nuncover\n";
    // The heading of 100 holds while the phone is covered; the 40 comes after the uncover and
    // makes the turn to the left, 60 degrees.
    script.replace(script.find(kingOfDiamonds), kingOfDiamonds.size(),
                   "accel -0.3 0.3\nheading 100\ncover\nuncover\nheading 40\n");
    const Result r = runSim("", script + "touch 195 422\nwait 4\nprint card\nprint imgTheImage\n");
    EXPECT_EQ(r.status, 0) << r.out;
    // print card still names the card that was entered, while the image on the screen is the one
    // found at its position.
    EXPECT_TRUE(has(r, "print card ace_of_hearts\n")) << r.out;
    EXPECT_TRUE(has(r, "image=ace_of_spades\n")) << r.out;
}

}  // namespace
