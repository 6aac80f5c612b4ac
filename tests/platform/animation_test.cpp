#include <gtest/gtest.h>

#include "platform/gradient_layer.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/view.hpp"

using namespace platform;

namespace {

class AnimationTest : public ::testing::Test {
protected:
    sim::SimBackend backend;
};

TEST_F(AnimationTest, ABlockRecordsEachChangeAndTheModelTakesTheNewValueAtOnce) {
    auto v = std::make_shared<View>(Rect{0, 0, 100, 100});
    v->setAccessibilityIdentifier("box");
    backend.advance(2);
    double finishedAt = -1;
    View::animate(0.3, 0.6, AnimationOption::AllowUserInteraction, [&] {
        v->setAlpha(0.5);
        v->setTransform(AffineTransform::makeScale(2, 2));
        v->setHidden(true);  // not animatable: at once, no record
        v->setAlpha(0.5);    // no change: no record
    }, [&](Finished f) {
        EXPECT_EQ(f, Finished::Yes);
        finishedAt = backend.now();
    });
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
    backend.advance(0.89);
    EXPECT_EQ(finishedAt, -1);
    backend.advance(0.02);
    EXPECT_NEAR(finishedAt, 2.9, 1e-9);
}

TEST_F(AnimationTest, NegativeDelayCountsAsNoneAndOptionsChooseTheCurve) {
    auto v = std::make_shared<View>();
    View::animate(0.25, -1.0, AnimationOption::CurveEaseOut, [&] { v->setAlpha(0); });
    ASSERT_EQ(backend.animations().size(), 1u);
    EXPECT_DOUBLE_EQ(backend.animations()[0].begin, 0);
    EXPECT_EQ(backend.animations()[0].curve, Curve::EaseOut);
}

TEST_F(AnimationTest, SpringsAndTransitionsAreRecordedWithTheirParameters) {
    auto v = std::make_shared<View>();
    View::animateSpring(1.0, 0.05, 0.8, 0.5, AnimationOptions::fromBits(0x600002),
                        [&] { v->setTransform(AffineTransform::makeTranslation(0, 40)); });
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

TEST_F(AnimationTest, TheSpringSettlesAtItsDurationAndOvershootsWhenUnderdamped) {
    const SpringCurve spring{1.0, 0.8, 0.5};
    EXPECT_DOUBLE_EQ(spring.progress(0), 0);
    EXPECT_NEAR(spring.progress(1.0), 1.0, 0.002);
    double peak = 0;
    for (int i = 1; i <= 100; ++i) peak = std::max(peak, spring.progress(i / 100.0));
    EXPECT_GT(peak, 1.0);
    EXPECT_LT(peak, 1.1);
}

TEST_F(AnimationTest, GradientLocationsAnimateOnlyInsideATransactionWithADuration) {
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    auto mask = std::make_shared<GradientLayer>();
    v->setMask(mask);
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

}  // namespace
