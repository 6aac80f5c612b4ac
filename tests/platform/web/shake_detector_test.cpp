/*
 * Feeds a ShakeDetector readings with their times in seconds and checks which of them it reports.
 * The detector compares a reading with the one before it, so the order of the feed calls matters.
 */
#include "platform/web/shake_detector.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::web {
namespace {

TEST(ShakeDetector, LargeChangeIsAShakeAtMostOncePerSecond) {
    ShakeDetector d;
    EXPECT_FALSE(d.feed({0, 0, -1}, 0.0));
    EXPECT_FALSE(d.feed({0.5, 0.5, -1}, 0.02)) << "a tilt is no shake";
    EXPECT_TRUE(d.feed({2.0, -0.5, -1}, 0.04));
    // The change in x is 3 g, but only 0.46 s have passed since the shake at 0.04 s.
    EXPECT_FALSE(d.feed({-1.0, 0.5, -1}, 0.5)) << "within the second after a shake";
    EXPECT_TRUE(d.feed({1.5, -0.5, -1}, 1.1));
}

TEST(ShakeDetector, ThresholdAndQuietTimeAtTheirExactValues) {
    struct Case {
        const char* what;
        double dx;    // the change from the reading before, in g
        double time;  // of the second shake attempt, the first one at 0.5 s
        bool reported;
    };
    for (const Case c : {Case{"a change of exactly 1.5 g is no shake", 1.5, 3.0, false},
                         Case{"just over 1.5 g is one", 1.5000001, 3.0, true},
                         Case{"a second shake 1.000 s after the first counts", 2.0, 1.5, true},
                         Case{"one 0.999 s after it does not", 2.0, 1.499, false}}) {
        ShakeDetector d;
        EXPECT_FALSE(d.feed({0, 0, -1}, 0.0));
        ASSERT_TRUE(d.feed({2.0, 0, -1}, 0.5));
        EXPECT_FALSE(d.feed({2.0, 0, -1}, 0.7));  // no change, no shake: the next one starts here
        // 2.0 + 1.5 is exact in binary, so the first case sits right on the threshold.
        EXPECT_EQ(d.feed({2.0 + c.dx, 0, -1}, c.time), c.reported) << c.what;
    }
}

TEST(ShakeDetector, IndependentOfTheSignConvention) {
    ShakeDetector a, b;
    const Acceleration samples[] = {{0, 0, -1}, {1.2, 0.9, -0.2}, {-0.6, 0.1, -1}};
    bool shookA = false, shookB = false;
    double t = 0;
    for (const auto& s : samples) {
        shookA |= a.feed(s, t);
        // Turning all three axes round leaves the size of a change as it was.
        shookB |= b.feed({-s.x, -s.y, -s.z}, t);
        t += 0.02;
    }
    EXPECT_TRUE(shookA);
    EXPECT_EQ(shookA, shookB);
}

TEST(ShakeDetector, NonFiniteReadingsAreIgnored) {
    ShakeDetector d;
    EXPECT_FALSE(d.feed({0, 0, -1}, 0));
    // Were the finite z of 5 kept from this reading, the next one would look like a change of 6 g.
    EXPECT_FALSE(d.feed({NAN, 0, 5}, 0.1));
    EXPECT_FALSE(d.feed({0, 0, -1}, 0.2)) << "compared with the last good reading";
}

}  // namespace
}  // namespace platform::web
