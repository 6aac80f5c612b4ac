#include "platform/web/compass_heading.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// The heading worked out the long way: the device-to-earth rotation R = Rz(alpha) Rx(beta)
// Ry(gamma) of the orientation angles applied to the top edge (0, 1, 0), or, where the top edge
// points too steeply up or down to give a direction (its ground part shorter than 0.35), to the
// back of the phone (0, 0, -1); the ground direction read clockwise from north.
struct Vec {
    double x, y, z;
};
using Mat = std::array<std::array<double, 3>, 3>;

Mat multiply(const Mat& a, const Mat& b) {
    Mat m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) m[i][j] += a[i][k] * b[k][j];
    return m;
}
Vec apply(const Mat& m, Vec v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}
double referenceHeading(double alphaDeg, double betaDeg, double gammaDeg) {
    const double r = 3.14159265358979323846 / 180.0;
    const double a = alphaDeg * r, b = betaDeg * r, g = gammaDeg * r;
    const Mat rz{{{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}}};
    const Mat rx{{{1, 0, 0}, {0, std::cos(b), -std::sin(b)}, {0, std::sin(b), std::cos(b)}}};
    const Mat ry{{{std::cos(g), 0, std::sin(g)}, {0, 1, 0}, {-std::sin(g), 0, std::cos(g)}}};
    const Mat rot = multiply(multiply(rz, rx), ry);
    Vec v = apply(rot, {0, 1, 0});
    if (std::hypot(v.x, v.y) < 0.35) v = apply(rot, {0, 0, -1});
    const double heading = std::atan2(v.x, v.y) / r;  // x east, y north
    return std::fmod(heading + 360.0, 360.0);
}

double angleBetween(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

TEST(CompassHeading, AnUprightRolledPhoneGivesTheDirectionItsBackFaces) {
    struct Case {
        double alpha, beta, gamma, heading;
    };
    for (const Case c : {Case{30, 85, 30, 299.905}, Case{30, 85, -30, 0.095}, Case{0, 85, 30, 329.905},
                         Case{0, 85, -30, 30.095}, Case{0, 90, 0, 0}}) {
        const auto h = compassHeading(c.alpha, c.beta, c.gamma);
        ASSERT_TRUE(h.has_value());
        EXPECT_LT(angleBetween(*h, c.heading), 0.01)
            << c.alpha << " " << c.beta << " " << c.gamma << ": " << *h;
    }
}

TEST(CompassHeading, AGridOfOrientationsAgreesWithTheRotationMatrix) {
    int checked = 0;
    for (double alpha = 0; alpha < 360; alpha += 15) {
        for (double beta = -180; beta <= 180; beta += 5) {
            for (double gamma = -85; gamma <= 85; gamma += 10) {
                // Too close to where the source changes, or where the back points straight
                // up or down, the direction is a matter of rounding.
                const double ground = std::abs(std::cos(beta * 3.14159265358979323846 / 180.0));
                if (std::abs(ground - 0.35) < 0.01) continue;
                const double r = 3.14159265358979323846 / 180.0;
                if (ground < 0.35 &&
                    std::hypot(std::sin(gamma * r), std::cos(gamma * r) * std::sin(beta * r)) < 0.05)
                    continue;
                const auto h = compassHeading(alpha, beta, gamma);
                ASSERT_TRUE(h.has_value()) << alpha << " " << beta << " " << gamma;
                EXPECT_LT(angleBetween(*h, referenceHeading(alpha, beta, gamma)), 1e-6)
                    << "alpha " << alpha << " beta " << beta << " gamma " << gamma << ": " << *h;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 10000);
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
