// The relaunch record: a relaunch opens into a new performance only soon after one was live.
#include "platform/relaunch_record.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace platform {
namespace {

TEST(RelaunchRecordTest, OpensIntoAPerformanceOnlyWithinTenMinutesOfTheLastLiveMoment) {
    const double live = 1767427200;
    const std::string record = relaunchRecord(live);
    EXPECT_EQ(record, "start@1767427200");
    // The fraction is cut off, not rounded: 0.9 s later the text is still the same, where rounding
    // would end it in 201.
    EXPECT_EQ(relaunchRecord(live + 0.9), record) << "whole seconds: the window is counted in minutes";
    struct Case {
        double after;
        bool opensDark;
    };
    // The limit is inclusive: 600 s still opens into the performance and 601 does not. At -5 the
    // clock stands before the recorded moment, and that counts as no recent performance.
    for (const Case c : {Case{0, true}, Case{60, true}, Case{540, true}, Case{600, true}, Case{601, false},
                         Case{660, false}, Case{86400, false}, Case{-5, false}}) {
        EXPECT_EQ(relaunchesIntoPerformance(record, live + c.after), c.opensDark) << c.after << " s after";
    }
}

TEST(RelaunchRecordTest, AnythingButARecordOfThisKindOpensNormally) {
    const double now = 1767427200;
    // The number must fill the whole rest of the text: a trailing letter, a leading space, a lone
    // sign or far too many digits all make it no record.
    for (const char* text : {"", "start", "start@", "start@abc", "start@1767427200x", "start@ 1767427200",
                             "stop@1767427200", "start@99999999999999999999999", "start@-"}) {
        EXPECT_FALSE(relaunchesIntoPerformance(text, now)) << '"' << text << '"';
    }
    EXPECT_FALSE(relaunchesIntoPerformance(relaunchRecord(now), std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace platform
