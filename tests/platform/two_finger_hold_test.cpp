/*
 * Feeds reports of the fingers on the glass to a hold detector and checks when it counts two still
 * fingers as a completed hold. The detector has no clock of its own: each report carries its time,
 * and the one that begins a hold returns the deadline at which the caller should ask whether it
 * completed. The first test runs whole sequences against one question at the end, the second
 * follows the answers step by step.
 */
#include "platform/two_finger_hold.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Point;
using platform::TwoFingerHold;

const Point kA{100, 400};
const Point kB{160, 400};

// One report of the fingers on the glass, at a time.
struct Report {
    double t;
    std::vector<Point> fingers;
};

struct HoldCase {
    std::string name;
    std::vector<Report> reports;
    double checkAt;
    bool completes;
};

TEST(TwoFingerHoldTest, CompletesOnlyForTwoStillFingersKeptDownForTheWholeTime) {
    const double T = TwoFingerHold::kSeconds;
    const double s = TwoFingerHold::kSlop;
    // The time counts from the moment the second finger lands, so a first finger at 0 and a second
    // at 0.05 complete at 0.05 + T. Once a hold is broken, or three fingers were down, going back
    // to two does not begin another: every finger must lift first, as in the last case with its
    // empty report.
    const std::vector<HoldCase> cases = {
        {"two fingers kept still", {{0, {kA}}, {0.05, {kA, kB}}}, 0.05 + T, true},
        {"two landing in one report", {{0, {kA, kB}}}, T, true},
        {"checked a moment early", {{0, {kA}}, {0.05, {kA, kB}}}, 0.05 + T - 0.01, false},
        {"drift just within the slop", {{0, {kA, kB}}, {0.5, {{kA.x + s, kA.y}, kB}}}, T, true},
        {"one finger drifts past the slop", {{0, {kA, kB}}, {0.5, {kA, {kB.x, kB.y + s + 0.5}}}}, T, false},
        {"one finger lifts", {{0, {kA, kB}}, {0.5, {kA}}}, T, false},
        {"a finger lifts and lands again", {{0, {kA, kB}}, {0.5, {kA}}, {0.6, {kA, kB}}}, 0.6 + T, false},
        {"a third finger", {{0, {kA, kB}}, {0.5, {kA, kB, {300, 300}}}}, T, false},
        {"three and then two", {{0, {kA, kB, {300, 300}}}, {0.2, {kA, kB}}}, 0.2 + T, false},
        {"one finger only", {{0, {kA}}}, T, false},
        {"all lift, then a new hold", {{0, {kA, kB}}, {0.5, {}}, {1, {kA}}, {1.1, {kA, kB}}}, 1.1 + T, true},
    };
    for (const auto& c : cases) {
        TwoFingerHold hold;
        for (const auto& r : c.reports) hold.update(r.t, r.fingers);
        EXPECT_EQ(hold.complete(c.checkAt), c.completes) << c.name;
    }
}

TEST(TwoFingerHoldTest, AnswersTheDeadlineOnceAndCompletesOncePerHold) {
    TwoFingerHold hold;
    EXPECT_FALSE(hold.update(0, {kA}).has_value());
    const auto due = hold.update(0.2, {kA, kB});
    ASSERT_TRUE(due.has_value());
    EXPECT_DOUBLE_EQ(*due, 0.2 + TwoFingerHold::kSeconds);
    // Only the report that begins a hold returns a deadline, so a caller can set one timer for
    // each deadline it gets.
    EXPECT_FALSE(hold.update(0.4, {{kA.x + 1, kA.y}, kB}).has_value()) << "a move does not begin another";
    EXPECT_TRUE(hold.isHolding());
    EXPECT_TRUE(hold.complete(*due));
    EXPECT_FALSE(hold.complete(*due + 1)) << "once per hold";
    EXPECT_FALSE(hold.update(3, {kA, kB}).has_value()) << "the fingers are still down: no new hold";
}

}  // namespace
