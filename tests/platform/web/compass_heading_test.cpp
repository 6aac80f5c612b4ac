#include "platform/web/compass_heading.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::web {
namespace {

TEST(CompassHeading, FlatPhoneIsThreeSixtyLessAlpha) {
    struct Case {
        double alpha, heading;
    };
    for (const Case c : {Case{0, 0}, Case{90, 270}, Case{270, 90}, Case{359.5, 0.5}, Case{123.9, 236.1}}) {
        const auto h = compassHeading(c.alpha, 0, 0);
        ASSERT_TRUE(h.has_value());
        EXPECT_NEAR(*h, c.heading, 1e-9) << "alpha " << c.alpha;
    }
}

TEST(CompassHeading, TiltIsCompensated) {
    // Tilting about the phone's own axes does not turn the top edge's direction ...
    for (double beta : {-60.0, -20.0, 30.0, 65.0}) {
        for (double gamma : {-45.0, 0.0, 40.0}) EXPECT_NEAR(*compassHeading(30, beta, gamma), 330, 1e-9);
    }
    // ... until the phone is past upright (beta beyond ±90°): the top edge points the other way.
    EXPECT_NEAR(*compassHeading(30, 150, 0), 150, 1e-9);
    // Standing upright, the back of the phone gives the direction, continuing the flat reading.
    EXPECT_NEAR(*compassHeading(30, 90, 0), 330, 1e-9);
    EXPECT_NEAR(*compassHeading(30, 85, 0), 330, 1e-9);
}

TEST(CompassHeading, ResultsStayInRangeAndBadInputGivesNone) {
    for (double alpha = -720; alpha <= 720; alpha += 7.3) {
        const auto h = compassHeading(alpha, 10, -5);
        ASSERT_TRUE(h.has_value());
        EXPECT_GE(*h, 0.0);
        EXPECT_LT(*h, 360.0);
    }
    EXPECT_FALSE(compassHeading(NAN, 0, 0).has_value());
    EXPECT_TRUE(compassHeading(10, NAN, NAN).has_value());
    EXPECT_FALSE(iosCompassHeading(-1).has_value()) << "iOS reports -1 while uncalibrated";
    EXPECT_NEAR(*iosCompassHeading(370), 10, 1e-9);
}

}  // namespace
}  // namespace platform::web
