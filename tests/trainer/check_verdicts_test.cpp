/*
 * Checks the functions that turn sensor readings, permissions and facts about the machine into a
 * green, amber or red Judgement with a detail and a fix text. Tables of cases call them at and
 * just beside their thresholds, and further tests look at the wording for each machine. The
 * language test collects the texts through one helper, once in English and again in the other
 * languages, and compares the lists position by position. The language in use is state shared
 * through StringTable: that test selects it, while the others expect English without selecting
 * anything.
 */
#include "trainer/check_verdicts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "strings/string_table.hpp"
#include "trainer/entry_advice.hpp"

namespace velkor::check {
namespace {

constexpr Verdict G = Verdict::Green, A = Verdict::Amber, R = Verdict::Red;

// Verdicts are compared by name, so a failure prints words instead of enum numbers, and the detail
// text follows to show what was judged. The fix is tied to the verdict in both directions: a green
// row with a fix fails just as an amber or red one without it does.
void expectJudged(const Judgement& j, Verdict v, const char* what) {
    EXPECT_EQ(verdictName(j.verdict), verdictName(v)) << what << ": " << j.detail;
    // Every row that is not green says what to do, in one line; a green one says nothing.
    EXPECT_EQ(j.fix.empty(), v == G) << what << ": " << j.fix;
    EXPECT_EQ(j.fix.find('\n'), std::string::npos) << what;
}

constexpr Flow On = Flow::Arriving, Off = Flow::Silent;
// With no permission needed, the rows that pass Ok are decided by the flow and the numbers rather
// than by an unanswered question.
constexpr Permission Ok = Permission::NotNeeded;
constexpr Host Ios = Host::Ios, Android = Host::Android, Desktop = Host::Desktop;

TEST(CheckVerdictsTest, ThresholdsAtTheirEdges) {
    // The largest double below 5. No other double lies between it and 5.0, so the pair of rows
    // pins both the threshold and the side that owns it: 5.0 itself is green, the next value down
    // is amber.
    const double under = std::nextafter(5.0, 0.0);
    // The judgements are computed while the table is being built, so all the calls have run before
    // the first row is compared. Where a limit is tested, one row sits exactly on it and its
    // neighbour one representable step away, which catches a < swapped for a <=.
    const struct {
        Judgement j;
        Verdict v;
        const char* what;
    } table[] = {
        {judgeAccelerometer(5.0, On, Ok, Ios), G, "rate 5"},
        {judgeAccelerometer(under, On, Ok, Ios), A, "rate just under 5"},
        {judgeAccelerometer(1.0, On, Ok, Ios), A, "rate 1"},
        {judgeAccelerometer(std::nextafter(1.0, 0.0), On, Ok, Ios), R, "rate just under 1"},
        {judgeAccelerometer(0, Off, Ok, Ios), R, "no readings"},
        {judgeAccelerometer(0, Flow::Waiting, Ok, Ios), A, "no readings yet, just opened"},
        {judgeAccelerometer(std::nan(""), Off, Ok, Ios), R, "rate not a number"},
        {judgeFlatCalibration(-1.0), G, "flat, z -1"},
        {judgeFlatCalibration(-0.8), G, "z -0.8"},
        {judgeFlatCalibration(std::nextafter(-0.8, 0.0)), A, "z just over -0.8"},
        {judgeFlatCalibration(0.0), A, "on its edge"},
        {judgeFlatCalibration(std::nextafter(0.8, 0.0)), A, "z just under 0.8"},
        {judgeFlatCalibration(0.8), R, "z 0.8: mirrored"},
        {judgeFlatCalibration(std::nullopt), A, "moving"},
        {judgeCompass(On, On, 0.0, std::nullopt, Ok, Ios), G, "still compass"},
        {judgeCompass(On, On, 5.0, std::nullopt, Ok, Ios), G, "jitter 5"},
        {judgeCompass(On, On, std::nextafter(5.0, 9.0), std::nullopt, Ok, Ios), A, "jitter just over 5"},
        {judgeCompass(On, On, 15.0, std::nullopt, Ok, Ios), A, "jitter 15"},
        {judgeCompass(On, On, std::nextafter(15.0, 99.0), std::nullopt, Ok, Ios), R, "jitter just over 15"},
        {judgeCompass(On, On, std::nullopt, std::nullopt, Ok, Ios), A, "moving phone"},
        {judgeCompass(Off, On, std::nullopt, std::nullopt, Ok, Ios), R, "a compass gone silent"},
        {judgeCompass(Flow::Waiting, On, std::nullopt, std::nullopt, Ok, Ios), A, "no heading yet"},
        {judgeCompass(On, On, 1.0, 20.0, Ok, Ios), G, "accuracy 20"},
        {judgeCompass(On, On, 1.0, std::nextafter(20.0, 99.0), Ok, Ios), A, "accuracy just over 20"},
        {judgeCompass(On, On, 1.0, 45.0, Ok, Ios), A, "accuracy 45"},
        {judgeCompass(On, On, 1.0, std::nextafter(45.0, 99.0), Ok, Ios), R, "accuracy just over 45"},
        {judgeCompass(On, On, 1.0, -1.0, Ok, Ios), R, "uncalibrated"},
        {judgeCompass(On, On, 20.0, 10.0, Ok, Ios), R, "jitter beats accuracy"},
        // The worse of the two verdicts wins, whichever it is.
        {judgeCompass(On, On, 10.0, 50.0, Ok, Ios), R, "amber jitter, red accuracy"},
        {judgeCompass(On, On, 10.0, 30.0, Ok, Ios), A, "amber jitter, amber accuracy"},
        {judgeCompass(On, On, 1.0, std::nan(""), Ok, Ios), R, "accuracy not a number"},
        {judgeCompass(On, On, 1.0, std::numeric_limits<double>::infinity(), Ok, Ios), R, "accuracy infinite"},
        {judgeCompass(On, On, std::nullopt, 50.0, Ok, Ios), R, "moving phone, red accuracy"},
        {judgeCompass(On, On, std::nullopt, -1.0, Ok, Ios), R, "moving phone, uncalibrated"},
        {judgeMotionPermission(Permission::Granted, On, Ios), G, "granted"},
        {judgeMotionPermission(Permission::NotNeeded, On, Android), G, "not needed"},
        {judgeMotionPermission(Permission::NotNeeded, Off, Android), R, "not needed, but nothing comes"},
        {judgeMotionPermission(Permission::Granted, Off, Ios), R, "granted, but nothing comes"},
        {judgeMotionPermission(Permission::NotAsked, Off, Ios), A, "not asked"},
        {judgeMotionPermission(Permission::Asking, Off, Ios), A, "the question on screen"},
        {judgeMotionPermission(Permission::Denied, Off, Ios), R, "denied"},
        {judgeMotionPermission(Permission::Unavailable, Off, Desktop), R, "no sensors"},
        {judgeTrigger(TriggerKind::Proximity, false), A, "proximity untried"},
        {judgeTrigger(TriggerKind::FingerMovement, true), G, "finger tried"},
        {judgeWakeLock(Support::Yes, Ios), G, "wake lock"},
        {judgeWakeLock(Support::No, Ios), R, "wake lock refused"},
        {judgeWakeLock(Support::Unknown, Android), A, "no wake lock API"},
        {judgeInstalled(Support::Yes, Ios), G, "installed"},
        {judgeInstalled(Support::No, Ios), A, "in Safari"},
        {judgeOffline(Support::Yes), G, "offline"},
        {judgeOffline(Support::No), A, "caching"},
        {judgeOffline(Support::Asking), A, "cache not counted yet"},
        {judgeOffline(Support::Unknown), R, "no service worker"},
        {judgePersistentStorage(Support::No), A, "not persisted"},
        {judgePersistentStorage(Support::Asking), A, "the browser's question unanswered"},
        {judgeSettingsStorage(true, true, Ios), G, "storage fine"},
        {judgeSettingsStorage(true, false, Ios), R, "storage full"},
        {judgeSettingsStorage(false, false, Android), R, "storage blocked"},
        {judgeVibration(Support::No, Feature::Off), G, "no vibration, not wanted"},
        {judgeVibration(Support::No, Feature::On), A, "no vibration, wanted"},
        {judgeAuthenticator(Support::No, Feature::On, Ios), A, "no authenticator, protection on"},
        {judgeAuthenticator(Support::Yes, Feature::On, Android), G, "authenticator"},
    };
    // The helper uses EXPECT, not ASSERT, so one wrong row does not hide those after it; the row's
    // label tells them apart in the output.
    for (const auto& row : table) expectJudged(row.j, row.v, row.what);
    // 16 degrees of jitter is past the red limit of 15, and no accuracy is given, so the advice to
    // calibrate has to come from the jitter alone.
    EXPECT_NE(judgeCompass(On, On, 16.0, std::nullopt, Ok, Ios).fix.find("calibrate"), std::string::npos);
    // A question still open is "asking…", never a failure.
    EXPECT_EQ(judgePersistentStorage(Support::Asking).detail, "asking\u2026");
    // The whole detail is compared and the ellipsis is the single character U+2026, so three full
    // stops would fail.
    EXPECT_EQ(judgeOffline(Support::Asking).detail, "asking\u2026");
}

// The rounding is for show only: 4.96 is written as 5.0 although it lies below the green limit of
// 5. From 10 up the decimal is dropped, so 10 reads "10", not "10.0".
TEST(CheckVerdictsTest, ReadingsPerSecondKeepOneDecimalBelowTen) {
    const struct {
        double rate;
        const char* detail;
    } cases[] = {{0.6, "0.6 readings/s"}, {0, "0.0 readings/s"}, {9.5, "9.5 readings/s"},
                 {10, "10 readings/s"},   {60, "60 readings/s"}, {4.96, "5.0 readings/s"}};
    // The flow stays Arriving even for a rate of 0, which makes the detail a number, "0.0
    // readings/s".
    for (const auto& c : cases) EXPECT_EQ(judgeAccelerometer(c.rate, On, Ok, Ios).detail, c.detail) << c.rate;
}

TEST(CheckVerdictsTest, EachMachineIsToldInItsOwnWords) {
    EXPECT_EQ(hostOf("iOS"), Ios);
    EXPECT_EQ(hostOf("Android"), Android);
    // A desktop system has no host of its own name: macOS is judged as Desktop.
    EXPECT_EQ(hostOf("macOS"), Desktop);
    EXPECT_EQ(hostOf(""), Desktop);
    const struct {
        Host host;
        const char* wake;       // in the wake lock's fix
        const char* title;      // the authenticator row's title
        const char* auth;       // in its fix
        const char* motion;     // in the fix of silent motion sensors
        const char* privately;  // in the storage's fix
    } cases[] = {
        {Ios, "Auto-Lock", "Face ID / Touch ID", "Face ID", "ALLOW MOTION", "Private Browsing"},
        {Android, "Screen timeout", "Screen lock / fingerprint", "screen lock",
         "Site settings, Motion sensors", "Incognito"},
        {Desktop, "power settings", "Device sign-in", "Windows Hello", "sensor pad", "private window"},
    };
    // Words that belong to iOS or Android. None of them is Desktop's own, so for Desktop all five
    // must be absent from its texts.
    const char* const foreign[] = {"Auto-Lock", "Screen timeout", "Face ID", "ALLOW MOTION", "Site settings"};
    for (const auto& c : cases) {
        // The order matters, because the checks below pick the texts by index. The accelerometer's
        // fix, at index 4, has no expected phrase; it takes part only in the search for another
        // machine's words.
        const std::string texts[] = {
            judgeWakeLock(Support::No, c.host).fix,
            std::string(authenticatorTitle(c.host)),
            judgeAuthenticator(Support::No, Feature::On, c.host).fix,
            judgeMotionPermission(Permission::Denied, Off, c.host).fix,
            judgeAccelerometer(0, Off, Permission::NotNeeded, c.host).fix,
            judgeSettingsStorage(true, false, c.host).fix,
        };
        EXPECT_NE(texts[0].find(c.wake), std::string::npos) << texts[0];
        EXPECT_EQ(texts[1], c.title);
        EXPECT_NE(texts[2].find(c.auth), std::string::npos) << texts[2];
        EXPECT_NE(texts[3].find(c.motion), std::string::npos) << texts[3];
        EXPECT_NE(texts[5].find(c.privately), std::string::npos) << texts[5];
        // No machine is told another's words.
        for (const char* word : foreign) {
            // A word is the machine's own if its case expects it. Title and motion are searched,
            // because there the word is part of a longer phrase: "Face ID" within "Face ID / Touch
            // ID", "Site settings" within "Site settings, Motion sensors". For iOS this leaves
            // "Screen timeout" and "Site settings" to be looked for in its six texts. The
            // std::string around each phrase makes == compare characters, not pointers.
            const bool own =
                std::string(c.wake) == word || std::string(c.title).find(word) != std::string::npos ||
                std::string(c.auth) == word || std::string(c.motion).find(word) != std::string::npos;
            if (own) continue;
            for (const std::string& t : texts)
                EXPECT_EQ(t.find(word), std::string::npos) << word << " in " << t;
        }
    }
}

TEST(CheckVerdictsTest, SummaryAndWorse) {
    EXPECT_EQ(summaryLine(0), "Ready for the show");
    EXPECT_EQ(summaryLine(1), "1 thing to fix");
    EXPECT_EQ(summaryLine(2), "2 things to fix");
    // The worse verdict is given once as the second argument and once as the first, so returning a
    // fixed side would fail.
    EXPECT_EQ(worse(G, A), A);
    EXPECT_EQ(worse(R, A), R);
}

// Headings are degrees on a circle, so highest minus lowest is wrong across north: 358, 2 and 1
// would give 357, while 358 counts as -2 and the spread is 4. The expected values equal 360 less
// the widest empty gap; 0, 120 and 240 leave gaps of 120, hence 240.
TEST(CheckVerdictsTest, HeadingSpreadTakesTheShortWayRound) {
    const struct {
        std::vector<double> h;
        double spread;
    } cases[] = {
        {{}, 0},
        {{10}, 0},
        {{10, 12, 11}, 2},
        {{358, 2, 1}, 4},  // across north
        {{0, 90, 180}, 180},
        {{0, 120, 240}, 240},
        {{350, std::nan(""), 5}, 15},
    };
    // For the empty case data() may be null, and the size of 0 has to be enough to give 0. The
    // heading that is not a number is left out of the spread: 350 and 5 remain, 15 apart.
    for (const auto& c : cases) EXPECT_NEAR(headingSpread(c.h.data(), c.h.size()), c.spread, 1e-9);
}

/// Every branch of every row on every machine, and the trainer's advice on a try, as one list of
/// the texts they show.
std::vector<std::string> everyCheckAndAdviceText() {
    // The order of the calls must not depend on the language, since the caller pairs the texts of
    // two runs by their index.
    std::vector<Judgement> js;
    const Host hosts[] = {Host::Ios, Host::Android, Host::Desktop};
    const Permission permissions[] = {Permission::NotNeeded, Permission::NotAsked, Permission::Asking,
                                      Permission::Granted,   Permission::Denied,   Permission::Unavailable};
    const Flow flows[] = {Flow::Waiting, Flow::Arriving, Flow::Silent};
    const Support supports[] = {Support::Yes, Support::No, Support::Unknown, Support::Asking};
    for (Host h : hosts) {
        for (Permission p : permissions) {
            for (Flow f : flows) {
                js.push_back(judgeMotionPermission(p, f, h));
                // By the limits tested above, arriving readings at these rates are red, red, amber
                // and green. The 0.6 also supplies the detail with a decimal that the language
                // test looks for.
                for (double rate : {0.0, 0.6, 3.0, 60.0}) js.push_back(judgeAccelerometer(rate, f, p, h));
                // The second flow is Silent here and Arriving in the sweep of accuracies further
                // down, so both are met.
                js.push_back(judgeCompass(f, Flow::Silent, 1.0, std::nullopt, p, h));
            }
        }
        for (Support s : supports) {
            js.push_back(judgeWakeLock(s, h));
            js.push_back(judgeInstalled(s, h));
            // Wanted and not wanted are both needed: a missing vibration is amber in the first
            // case and green in the second.
            js.push_back(judgeVibration(s, Feature::On));
            js.push_back(judgeVibration(s, Feature::Off));
            js.push_back(judgeAuthenticator(s, Feature::On, h));
            js.push_back(judgeAuthenticator(s, Feature::Off, h));
        }
        for (bool readable : {false, true})
            for (bool writable : {false, true}) js.push_back(judgeSettingsStorage(readable, writable, h));
    }
    for (Support s : supports) {
        js.push_back(judgeOffline(s));
        js.push_back(judgePersistentStorage(s));
    }
    for (Flow f : flows) {
        // No steady value, flat, mirrored and on edge: one value for each outcome of the
        // calibration row.
        for (std::optional<double> z : {std::optional<double>{}, std::optional<double>{-1.0},
                                        std::optional<double>{1.0}, std::optional<double>{0.2}})
            js.push_back(judgeFlatCalibration(z, f));
    }
    // Five accuracies (none, uncalibrated, green, amber, red) against four jitters (none, green,
    // amber, red) give 20 judgements, so either of the two can be the one that decides.
    for (std::optional<double> accuracy :
         {std::optional<double>{}, std::optional<double>{-1.0}, std::optional<double>{10.0},
          std::optional<double>{30.0}, std::optional<double>{60.0}}) {
        for (std::optional<double> jitter : {std::optional<double>{}, std::optional<double>{1.0},
                                             std::optional<double>{8.0}, std::optional<double>{20.0}})
            js.push_back(judgeCompass(Flow::Arriving, Flow::Arriving, jitter, accuracy, Permission::Granted,
                                      Host::Ios));
    }
    for (TriggerKind k : {TriggerKind::Proximity, TriggerKind::FingerMovement}) {
        js.push_back(judgeTrigger(k, false));
        js.push_back(judgeTrigger(k, true));
    }
    std::vector<std::string> texts;
    for (const Judgement& j : js) {
        texts.push_back(j.detail);
        // Green rows have no fix and add only their detail. The list's length therefore depends on
        // the verdicts, which must be the same in every language for the indexes to match.
        if (!j.fix.empty()) texts.push_back(j.fix);
    }
    // The 7 read as itself, as the 8, as the Queen two ways off; each suit read as itself and
    // one, two and three bands off.
    for (const auto& [x, y, asked] : std::vector<std::tuple<double, double, int>>{
             {0.0, 0.0, 6}, {0.09, 0.0, 6}, {0.09, 0.09, 0}, {0.0, -0.3, 6}, {0.3, 0.3, 6}})
        texts.push_back(advice::tiltAdvice(x, y, asked).value_or("none"));
    // At a sensitivity of 30 the suit bounds lie at -30, 0 and 30, so these turns fall one in each
    // band: Hearts, Diamonds, Spades, Clubs. Asked for 0 to 3 they make 16 pairs; a turn of 60
    // with 0 asked is Clubs read for Hearts, three bands off. Missing advice becomes "none", which
    // is the same in any language and so fails the comparison below.
    for (double turn : {-60.0, -10.0, 10.0, 60.0})
        for (int asked = 0; asked < 4; ++asked)
            texts.push_back(advice::turnAdvice(turn, 30, asked).value_or("none"));
    return texts;
}

// Every line the check and the trainer's advice show is said in the language shown: no sentence
// stays English, and the numbers come with the language's decimal mark.
TEST(CheckVerdictsTest, EveryLineIsSaidInTheLanguageShown) {
    // Selected explicitly, so that the reference list does not depend on what ran before.
    StringTable::use(Language::English);
    const std::vector<std::string> english = everyCheckAndAdviceText();
    // Makes sure the sweep really reaches a number with a decimal; without one the comparison
    // would say nothing about such lines.
    EXPECT_NE(std::find(english.begin(), english.end(), "0.6 readings/s"), english.end());
    for (Language language : kLanguages) {
        if (language == Language::English) continue;
        StringTable::use(language);
        const std::vector<std::string> said = everyCheckAndAdviceText();
        // Has to be ASSERT: the loop indexes both lists with the same i and would read past the
        // end of a shorter English one.
        ASSERT_EQ(said.size(), english.size());
        for (std::size_t i = 0; i < said.size(); ++i) {
            EXPECT_NE(said[i], english[i]) << languageTag(language) << " says it in English";
            EXPECT_EQ(said[i].find('{'), std::string::npos) << languageTag(language) << ": " << said[i];
            // Finds sentences translated only in part, which differ from the English and so pass
            // the first check. The space after "tilt", "turn" and "the" keeps longer foreign words
            // that merely contain those letters from matching.
            for (const char* word : {"reading", "inside", "nearest", "waiting", "tilt ", "turn ", "the "})
                EXPECT_EQ(said[i].find(word), std::string::npos) << languageTag(language) << ": " << said[i];
        }
    }
    // The selection outlives this test, and other tests compare English wording.
    StringTable::use(Language::English);
}

}  // namespace
}  // namespace velkor::check
