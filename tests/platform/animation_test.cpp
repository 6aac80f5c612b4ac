/*
 * Checks how changes to views and gradient layers become animations, against a simulated backend
 * whose clock moves when a test advances it. A change made inside an animation block, or inside a
 * layer transaction with a duration, sets the model value at once and leaves a record in the
 * backend. The tests read that record for its values, begin time, curve and options, then advance
 * the clock past the end to see completions run. The curve and spring functions are also called
 * directly, at chosen instants, and compared with known numbers or an integration done in the
 * test.
 */
#include <gtest/gtest.h>

#include "platform/gradient_layer.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/view.hpp"

using namespace platform;

namespace {

class AnimationTest : public ::testing::Test {
  protected:
    // A new backend for each test, so the clock starts at 0 and the record lists start empty; the
    // sizes and begin times checked below count on both.
    sim::SimBackend backend;
};

TEST_F(AnimationTest, ABlockRecordsEachChangeAndTheModelTakesTheNewValueAtOnce) {
    auto v = std::make_shared<View>(Rect{0, 0, 100, 100});
    v->setAccessibilityIdentifier("box");
    // Starting at 2 rather than 0 shows that a record's begin is a time on the clock, not a delay:
    // 2 + 0.6 = 2.6.
    backend.advance(2);
    double finishedAt = -1;
    View::animate(
        0.3, 0.6, AnimationOption::AllowUserInteraction,
        [&] {
            v->setAlpha(0.5);
            v->setTransform(AffineTransform::makeScale(2, 2));
            v->setHidden(true);  // not animatable: at once, no record
            v->setAlpha(0.5);    // no change: no record
        },
        [&](Finished f) {
            EXPECT_EQ(f, Finished::Yes);
            finishedAt = backend.now();
        });
    // The model already reads 0.5 although the animation does not begin until 2.6. Of the four
    // calls in the block, the first two leave records, in call order.
    EXPECT_DOUBLE_EQ(v->alpha(), 0.5);
    ASSERT_EQ(backend.animations().size(), 2u);
    const AnimationRecord& r = backend.animations()[0];
    EXPECT_EQ(r.targetName, "box");
    EXPECT_EQ(r.property, AnimatedProperty::Alpha);
    EXPECT_EQ(std::get<double>(r.from), 1.0);
    EXPECT_EQ(std::get<double>(r.to), 0.5);
    EXPECT_DOUBLE_EQ(r.begin, 2.6);
    EXPECT_DOUBLE_EQ(r.duration, 0.3);
    EXPECT_EQ(r.curve, Curve::EaseInOut);
    EXPECT_TRUE(r.options.has(AnimationOption::AllowUserInteraction));
    // The block ends at 2.6 + 0.3 = 2.9. This step reaches 2.89, where the completion must still
    // wait, and the next reaches 2.91.
    backend.advance(0.89);
    EXPECT_EQ(finishedAt, -1);
    backend.advance(0.02);
    // The completion sees 2.9, not 2.91: the backend stops its clock at the end of the block
    // before it goes on to the time asked for.
    EXPECT_NEAR(finishedAt, 2.9, 1e-9);
}

TEST_F(AnimationTest, NegativeDelayCountsAsNoneAndOptionsChooseTheCurve) {
    auto v = std::make_shared<View>();
    // A delay taken literally would put the begin at -1, before the clock's start.
    View::animate(0.25, -1.0, AnimationOption::CurveEaseOut, [&] { v->setAlpha(0); });
    ASSERT_EQ(backend.animations().size(), 1u);
    EXPECT_DOUBLE_EQ(backend.animations()[0].begin, 0);
    EXPECT_EQ(backend.animations()[0].curve, Curve::EaseOut);
}

TEST_F(AnimationTest, SpringsAndTransitionsAreRecordedWithTheirParameters) {
    auto v = std::make_shared<View>();
    View::animateSpring(1.0, 0.05, 0.8, 0.5, AnimationOptions::fromBits(0x600002),
                        [&] { v->setTransform(AffineTransform::makeTranslation(0, 40)); });
    // The transition leaves two traces: one entry in transitions() for itself, and one in
    // animations() for the alpha change in its block, marked with the Transition kind. With the
    // spring's record that makes two animations.
    View::transition(*v, 0.3, AnimationOptions::fromBits(0x200006), [&] { v->setAlpha(0.2); });
    ASSERT_EQ(backend.animations().size(), 2u);
    const AnimationRecord& s = backend.animations()[0];
    EXPECT_EQ(s.curve, Curve::Spring);
    EXPECT_DOUBLE_EQ(s.spring.dampingRatio, 0.8);
    EXPECT_DOUBLE_EQ(s.begin, 0.05);
    EXPECT_EQ(s.options.transition(), AnimationOption::TransitionFlipFromTop);
    ASSERT_EQ(backend.transitions().size(), 1u);
    EXPECT_EQ(backend.transitions()[0].options.transition(), AnimationOption::TransitionFlipFromRight);
    EXPECT_EQ(backend.animations()[1].kind, AnimationKind::Transition);
}

// The four curves at a quarter, a half and three quarters of the time: the cubic beziers
// (0.42, 0, 0.58, 1), (0.42, 0, 1, 1) and (0, 0, 0.58, 1), solved independently of the toolkit.
TEST_F(AnimationTest, EachCurveFollowsItsOwnBezier) {
    struct Case {
        Curve curve;
        double quarter, half, threeQuarters;
    };
    // Ease-in and ease-out mirror each other, which is a check on the numbers: 0.0934646507 at a
    // quarter of one and 0.9065353493 at three quarters of the other add up to 1.
    for (const Case& c : {Case{Curve::EaseInOut, 0.1291619310, 0.5, 0.8708380690},
                          Case{Curve::EaseIn, 0.0934646507, 0.3153568126, 0.6218618692},
                          Case{Curve::EaseOut, 0.3781381308, 0.6846431874, 0.9065353493},
                          Case{Curve::Linear, 0.25, 0.5, 0.75}}) {
        EXPECT_NEAR(bezierProgress(c.curve, 0.25), c.quarter, 1e-9) << curveName(c.curve);
        EXPECT_NEAR(bezierProgress(c.curve, 0.5), c.half, 1e-9) << curveName(c.curve);
        EXPECT_NEAR(bezierProgress(c.curve, 0.75), c.threeQuarters, 1e-9) << curveName(c.curve);
    }
}

TEST_F(AnimationTest, ASpringDampedAboveCriticalMovesAsACriticallyDampedOne) {
    for (const double velocity : {0.0, 2.0}) {
        // The fields are duration, damping ratio and initial velocity. A ratio of 3 must give the
        // same progress as 1, with and without an initial velocity.
        const SpringCurve critical{1.0, 1.0, velocity}, over{1.0, 3.0, velocity};
        for (const double t : {0.05, 0.2, 0.5, 0.9})
            EXPECT_DOUBLE_EQ(over.progress(t), critical.progress(t)) << velocity << " at " << t;
    }
}

TEST_F(AnimationTest, TheSpringSettlesAtItsDurationAndOvershootsWhenUnderdamped) {
    const SpringCurve spring{1.0, 0.8, 0.5};
    EXPECT_DOUBLE_EQ(spring.progress(0), 0);
    // At its duration the spring is not exactly at rest: a remainder in the order of a thousandth
    // is left, hence the tolerance of 0.002.
    EXPECT_NEAR(spring.progress(1.0), 1.0, 0.002);
    double peak = 0;
    // Samples each hundredth of the duration, since the overshoot lies somewhere before the end.
    // The peak must pass the target, but by less than a tenth of the distance.
    for (int i = 1; i <= 100; ++i) peak = std::max(peak, spring.progress(i / 100.0));
    EXPECT_GT(peak, 1.0);
    EXPECT_LT(peak, 1.1);
}

// The spring against the same physics integrated step by step in the test (mass 1, stiffness
// ω0², damping 2ζω0, the remaining distance starting at 1 and moving towards the target at the
// given velocity), at early instants too, where the initial velocity shows most.
TEST_F(AnimationTest, TheSpringFollowsItsEquationOfMotionFromTheFirstInstant) {
    struct Case {
        double duration, damping, velocity;
    };
    for (const Case c : {Case{1.0, 0.8, 0.5}, Case{1.0, 0.8, -2.0}, Case{0.5, 1.0, 3.0}, Case{1.0, 0.3, 0.0},
                         Case{2.0, 0.6, 8.0}}) {
        const SpringCurve spring{c.duration, c.damping, c.velocity};
        // The frequency follows from the duration: the decay factor exp(-ζ·ω0·duration) is to be
        // 1/1000 at the end. With damping 0.8 over 1 s, ω0 is 6.908 / 0.8, about 8.63.
        const double w0 = std::log(1000.0) / (c.damping * c.duration);
        // x'' = -w0² x - 2ζw0 x', x(0) = 1, x'(0) = -velocity; RK4 in steps of 1e-5 s.
        double x = 1, v = -c.velocity, t = 0;
        const double h = 1e-5;
        const auto accel = [&](double px, double pv) { return -w0 * w0 * px - 2 * c.damping * w0 * pv; };
        // These are fractions of the duration, in rising order, because x, v and t carry on from
        // one instant to the next and are not restarted.
        for (const double at : {0.001, 0.01, 0.05, 0.2, 0.5}) {
            // The half step of slack keeps rounding in the summed t from adding one step too many.
            while (t < at * c.duration - h / 2) {
                const double k1x = v, k1v = accel(x, v);
                const double k2x = v + h / 2 * k1v, k2v = accel(x + h / 2 * k1x, v + h / 2 * k1v);
                const double k3x = v + h / 2 * k2v, k3v = accel(x + h / 2 * k2x, v + h / 2 * k2v);
                const double k4x = v + h * k3v, k4v = accel(x + h * k3x, v + h * k3v);
                x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
                v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
                t += h;
            }
            // Progress is the distance covered, so it is 1 minus the remaining x. The spring is
            // asked at the summed t, the instant the integration really reached.
            EXPECT_NEAR(spring.progress(t), 1 - x, 1e-6)
                << "duration " << c.duration << " damping " << c.damping << " velocity " << c.velocity
                << " at " << t;
        }
    }
    // The first instant moves with the initial velocity: forwards for a positive one.
    const SpringCurve forwards{1.0, 0.8, 0.5}, backwards{1.0, 0.8, -2.0};
    // Over so short a time the path is nearly velocity × time: 0.5 × 0.001 = 0.0005. A negative
    // velocity first moves away from the target, below 0.
    EXPECT_NEAR(forwards.progress(0.001), 0.0005, 0.0001);
    EXPECT_LT(backwards.progress(0.001), 0.0);
}

TEST_F(AnimationTest, GradientLocationsAnimateOnlyInsideATransactionWithADuration) {
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    auto mask = std::make_shared<GradientLayer>();
    v->setMask(mask);
    // Outside a transaction the locations change with no record; they become the starting value of
    // the animation below.
    mask->setLocations({0, 1, 1.5, 2});
    EXPECT_TRUE(backend.animations().empty());
    backend.advance(0.5);
    LayerTransaction::begin();
    LayerTransaction::setAnimationDuration(2.0);
    mask->setLocations({-1, -0.5, 0, 1});
    LayerTransaction::commit();
    ASSERT_EQ(backend.animations().size(), 1u);
    const AnimationRecord& r = backend.animations()[0];
    EXPECT_EQ(r.property, AnimatedProperty::GradientLocations);
    EXPECT_EQ(std::get<std::vector<double>>(r.from), (std::vector<double>{0, 1, 1.5, 2}));
    EXPECT_DOUBLE_EQ(r.begin, 0.5);
    EXPECT_DOUBLE_EQ(r.duration, 2.0);
    EXPECT_EQ(*mask->locations(), (std::vector<double>{-1, -0.5, 0, 1}));
}

TEST_F(AnimationTest, ACompletionWithAnOwnerRunsOnlyWhileTheOwnerLives) {
    // Each kind of block, with its owner kept or gone before the block ends.
    using Start = void (*)(View&, Completion, LifetimeRef);
    // One signature for the three calls lets the loop below run the same checks on each. Each
    // block lasts 1 s with no delay.
    const Start starts[] = {
        [](View& v, Completion c, LifetimeRef o) {
            View::animate(
                1, 0, AnimationOption::None, [&] { v.setAlpha(0.5); }, std::move(c), std::move(o));
        },
        [](View& v, Completion c, LifetimeRef o) {
            View::animateSpring(
                1, 0, 0.8, 0.5, AnimationOption::None, [&] { v.setAlpha(0.5); }, std::move(c), std::move(o));
        },
        [](View& v, Completion c, LifetimeRef o) {
            View::transition(
                v, 1, AnimationOption::TransitionCrossDissolve, [&] { v.setAlpha(0.5); }, std::move(c),
                std::move(o));
        },
    };
    for (const Start start : starts) {
        for (const bool ownerGoes : {false, true}) {
            // A fresh view for each case has its alpha back at 1, so setting 0.5 is a real change
            // and not one that leaves no record.
            auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
            auto owner = std::make_unique<Lifetime>();
            int runs = 0;
            start(
                *v, [&](Finished) { ++runs; }, *owner);
            backend.advance(0.5);
            // The owner goes halfway through the block, after the completion was handed over. The
            // next step reaches 1.5 s past the start, beyond the end, so a completion not tied to
            // its owner would have run.
            if (ownerGoes) owner.reset();
            backend.advance(1);
            EXPECT_EQ(runs, ownerGoes ? 0 : 1);
        }
    }
}

}  // namespace
