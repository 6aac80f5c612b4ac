/*
 * Checks how raw browser accelerations become readings in g with one fixed sign, whatever the
 * platform reports. The sign comes from the platform if that is known. Otherwise the converter
 * learns it from the readings themselves, so the order and number of the calls to convert matter.
 */
#include "platform/web/accelerometer_convention.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::web {
namespace {

constexpr double g = AccelerometerConvention::kStandardGravity;

TEST(AccelerometerConvention, PlatformDecidesTheSign) {
    // A phone lying face up: iOS reports -g on z, the standard and Android +g. Both read z = -1.
    AccelerometerConvention ios(PlatformHint::IOS);
    const Acceleration a = ios.convert(0.1 * g, -0.2 * g, -g);
    EXPECT_DOUBLE_EQ(a.x, 0.1);
    EXPECT_DOUBLE_EQ(a.y, -0.2);
    EXPECT_DOUBLE_EQ(a.z, -1.0);
    EXPECT_EQ(ios.sign(), AccelerationSign::AsToolkit);

    AccelerometerConvention android(PlatformHint::Android);
    // The same attitude as above with every raw sign reversed, so the results must be equal.
    const Acceleration b = android.convert(-0.1 * g, 0.2 * g, g);
    EXPECT_DOUBLE_EQ(b.x, 0.1);
    EXPECT_DOUBLE_EQ(b.y, -0.2);
    EXPECT_DOUBLE_EQ(b.z, -1.0);
    // The platform's word stands even if the phone is then put face down.
    for (int i = 0; i < 5; ++i) android.convert(0, 0, -g);
    EXPECT_EQ(android.sign(), AccelerationSign::Opposite);
}

TEST(AccelerometerConvention, UnknownPlatformLearnsFromThreeFlatReadings) {
    struct Case {
        double z;
        AccelerationSign learned;
    };
    for (const Case c : {Case{-g, AccelerationSign::AsToolkit}, Case{g, AccelerationSign::Opposite}}) {
        AccelerometerConvention conv(PlatformHint::Unknown);
        // Until it knows, the standard's sign.
        EXPECT_DOUBLE_EQ(conv.convert(0, g, 0).y, -1.0);
        // Two flat readings are not yet enough. The third decides, and its own result already uses
        // the sign it has just settled.
        conv.convert(0, 0, c.z);
        conv.convert(0, 0, c.z);
        EXPECT_EQ(conv.sign(), AccelerationSign::Undecided);
        const Acceleration a = conv.convert(0.3 * g, 0, c.z);
        EXPECT_EQ(conv.sign(), c.learned);
        EXPECT_DOUBLE_EQ(a.z, -1.0) << "face up reads z = -1 once learned";
    }
}

TEST(AccelerometerConvention, OnlyReadingsOfAtLeastPointEightGDecide) {
    struct Case {
        double zInG;
        AccelerationSign learned;
    };
    // The pairs 0.79 and 0.81 stand on either side of the limit, in both directions for the upper
    // one.
    for (const Case c : {Case{-0.6, AccelerationSign::Undecided}, Case{0.6, AccelerationSign::Undecided},
                         Case{-0.79, AccelerationSign::Undecided}, Case{-0.81, AccelerationSign::AsToolkit},
                         Case{0.81, AccelerationSign::Opposite}, Case{-1.0, AccelerationSign::AsToolkit}}) {
        AccelerometerConvention conv(PlatformHint::Unknown);
        // Five readings are more than the three needed, so where the sign stays undecided it is
        // their size that kept it so.
        for (int i = 0; i < 5; ++i) conv.convert(0, 0, c.zInG * g);
        EXPECT_EQ(conv.sign(), c.learned) << c.zInG << " g";
    }
}

TEST(AccelerometerConvention, UprightOrMixedReadingsDoNotDecide) {
    AccelerometerConvention conv(PlatformHint::Unknown);
    conv.convert(0, 0, -g);
    conv.convert(0, 0, -g);
    conv.convert(0, -g, 0.1 * g);  // held upright: z says nothing, the run starts again
    conv.convert(0, 0, g);
    // Three readings of -g have now come in all, but not in a row: the upright one and the one of
    // +g each broke the run.
    conv.convert(0, 0, -g);
    EXPECT_EQ(conv.sign(), AccelerationSign::Undecided);
}

TEST(AccelerometerConvention, NonFiniteComponentsReadZero) {
    AccelerometerConvention conv(PlatformHint::IOS);
    // Each component is judged by itself: the two bad ones read 0 while z is converted as usual.
    const Acceleration a = conv.convert(NAN, INFINITY, -g);
    EXPECT_EQ(a.x, 0.0);
    EXPECT_EQ(a.y, 0.0);
    EXPECT_DOUBLE_EQ(a.z, -1.0);
}

}  // namespace
}  // namespace platform::web
