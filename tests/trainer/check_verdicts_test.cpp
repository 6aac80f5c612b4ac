#include "trainer/check_verdicts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace velkor::check {
namespace {

constexpr Verdict G = Verdict::Green, A = Verdict::Amber, R = Verdict::Red;

void expectJudged(const Judgement& j, Verdict v, const char* what) {
    EXPECT_EQ(verdictName(j.verdict), verdictName(v)) << what << ": " << j.detail;
    // Every row that is not green says what to do, in one line; a green one says nothing.
    EXPECT_EQ(j.fix.empty(), v == G) << what << ": " << j.fix;
    EXPECT_EQ(j.fix.find('\n'), std::string::npos) << what;
}

TEST(CheckVerdictsTest, ThresholdsAtTheirEdges) {
    const double under = std::nextafter(5.0, 0.0);
    const struct {
        Judgement j;
        Verdict v;
        const char* what;
    } table[] = {
        {judgeAccelerometer(5.0), G, "rate 5"},
        {judgeAccelerometer(under), A, "rate just under 5"},
        {judgeAccelerometer(1.0), A, "rate 1"},
        {judgeAccelerometer(std::nextafter(1.0, 0.0)), R, "rate just under 1"},
        {judgeAccelerometer(0), R, "no readings"},
        {judgeAccelerometer(std::nan("")), R, "rate not a number"},
        {judgeFlatCalibration(-1.0), G, "flat, z -1"},
        {judgeFlatCalibration(-0.8), G, "z -0.8"},
        {judgeFlatCalibration(std::nextafter(-0.8, 0.0)), A, "z just over -0.8"},
        {judgeFlatCalibration(0.0), A, "on its edge"},
        {judgeFlatCalibration(std::nextafter(0.8, 0.0)), A, "z just under 0.8"},
        {judgeFlatCalibration(0.8), R, "z 0.8: mirrored"},
        {judgeFlatCalibration(std::nullopt), A, "moving"},
        {judgeCompass(true, 0.0, std::nullopt), G, "still compass"},
        {judgeCompass(true, 5.0, std::nullopt), G, "jitter 5"},
        {judgeCompass(true, std::nextafter(5.0, 9.0), std::nullopt), A, "jitter just over 5"},
        {judgeCompass(true, 15.0, std::nullopt), A, "jitter 15"},
        {judgeCompass(true, std::nextafter(15.0, 99.0), std::nullopt), R, "jitter just over 15"},
        {judgeCompass(true, std::nullopt, std::nullopt), A, "moving phone"},
        {judgeCompass(false, 0.0, std::nullopt), R, "no headings"},
        {judgeCompass(true, 1.0, 20.0), G, "accuracy 20"},
        {judgeCompass(true, 1.0, std::nextafter(20.0, 99.0)), A, "accuracy just over 20"},
        {judgeCompass(true, 1.0, 45.0), A, "accuracy 45"},
        {judgeCompass(true, 1.0, std::nextafter(45.0, 99.0)), R, "accuracy just over 45"},
        {judgeCompass(true, 1.0, -1.0), R, "uncalibrated"},
        {judgeCompass(true, 20.0, 10.0), R, "jitter beats accuracy"},
        // The worse of the two verdicts wins, whichever it is.
        {judgeCompass(true, 10.0, 50.0), R, "amber jitter, red accuracy"},
        {judgeCompass(true, 10.0, 30.0), A, "amber jitter, amber accuracy"},
        {judgeCompass(true, 1.0, std::nan("")), R, "accuracy not a number"},
        {judgeCompass(true, 1.0, std::numeric_limits<double>::infinity()), R, "accuracy infinite"},
        {judgeCompass(true, std::nullopt, 50.0), R, "moving phone, red accuracy"},
        {judgeCompass(true, std::nullopt, -1.0), R, "moving phone, uncalibrated"},
        {judgeMotionPermission(Permission::Granted), G, "granted"},
        {judgeMotionPermission(Permission::NotNeeded), G, "not needed"},
        {judgeMotionPermission(Permission::NotAsked), A, "not asked"},
        {judgeMotionPermission(Permission::Denied), R, "denied"},
        {judgeMotionPermission(Permission::Unavailable), R, "no sensors"},
        {judgeTrigger(TriggerKind::Proximity, false), A, "proximity untried"},
        {judgeTrigger(TriggerKind::FingerMovement, true), G, "finger tried"},
        {judgeWakeLock(Support::Yes), G, "wake lock"},
        {judgeWakeLock(Support::No), R, "wake lock refused"},
        {judgeWakeLock(Support::Unknown), A, "no wake lock API"},
        {judgeInstalled(Support::Yes, InstallHint::Ios), G, "installed"},
        {judgeInstalled(Support::No, InstallHint::Ios), A, "in Safari"},
        {judgeOffline(Support::Yes), G, "offline"},
        {judgeOffline(Support::No), A, "caching"},
        {judgeOffline(Support::Unknown), R, "no service worker"},
        {judgePersistentStorage(Support::No), A, "not persisted"},
        {judgeSettingsStorage(true, true), G, "storage fine"},
        {judgeSettingsStorage(true, false), R, "storage full"},
        {judgeSettingsStorage(false, false), R, "storage blocked"},
        {judgeVibration(Support::No, Feature::Off), G, "no vibration, not wanted"},
        {judgeVibration(Support::No, Feature::On), A, "no vibration, wanted"},
        {judgeAuthenticator(Support::No, Feature::On), A, "no authenticator, protection on"},
        {judgeAuthenticator(Support::Yes, Feature::On), G, "authenticator"},
    };
    for (const auto& row : table) expectJudged(row.j, row.v, row.what);
    EXPECT_NE(judgeCompass(true, 16.0, std::nullopt).fix.find("calibrate"), std::string::npos);
    EXPECT_NE(judgeMotionPermission(Permission::Denied).fix.find("settings"), std::string::npos);
}

TEST(CheckVerdictsTest, SummaryAndWorse) {
    EXPECT_EQ(summaryLine(0), "Ready for the show");
    EXPECT_EQ(summaryLine(1), "1 thing to fix");
    EXPECT_EQ(summaryLine(2), "2 things to fix");
    EXPECT_EQ(worse(G, A), A);
    EXPECT_EQ(worse(R, A), R);
}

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
    for (const auto& c : cases) EXPECT_NEAR(headingSpread(c.h.data(), c.h.size()), c.spread, 1e-9);
}

}  // namespace
}  // namespace velkor::check
