// What the screen shows, computed from the records: the superseding rule, delays, curves,
// springs, transitions and layer stops.
#include "platform/sim/reference_presentation.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gradient_layer.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/view.hpp"

using namespace platform;

namespace {

/// A fade of `view`'s alpha that begins at `begin` and lasts a second.
AnimationRecord alphaFade(const View& view, double from, double to, double begin) {
    // Fields left unset here keep the record's own defaults, so a test that needs a particular
    // curve has to set it on the returned record.
    AnimationRecord r;
    // The record holds a bare pointer and owns nothing, so the view has to outlive each question
    // asked about it.
    r.view = &view;
    r.property = AnimatedProperty::Alpha;
    r.from = from;
    r.to = to;
    // This is when the fade starts moving, not when it was made. The maker's time goes separately
    // to `animation()`: made at 0 with a begin of 5, the fade waits five seconds at its `from`.
    r.begin = begin;
    r.duration = 1;
    return r;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own backend, its
// clock at 0 and no records from the test before. Views are made inside the tests, after the
// backend exists, and their sets reach its presentation.
class ReferencePresentationTest : public ::testing::Test {
  protected:
    double alphaAt(const View& v, double t) const {
        // `valueAt` returns a variant. `std::get` throws when it holds another type, so a property
        // answered in the wrong type fails the test instead of being converted.
        return std::get<double>(backend.presentation().valueAt(v, AnimatedProperty::Alpha, t));
    }
    AffineTransform transformAt(const View& v, double t) const {
        return std::get<AffineTransform>(backend.presentation().valueAt(v, AnimatedProperty::Transform, t));
    }
    // Takes an absolute time and turns it into the step that `advance` wants. Callers only move
    // forward: a time before `now()` would give a negative step.
    void at(double t) { backend.advance(t - backend.now()); }

    sim::SimBackend backend;
};

// One way of setting alpha while an earlier fade still waits for its delay. Times in `shown` count
// from the start of the case, not from the backend's zero.
struct SupersedeCase {
    const char* name;
    /// Run at time 2, after a fade from 0 to 1 was made at time 0 with a delay of 5.
    std::function<void(View&)> later;
    /// (time, alpha shown) after that.
    std::vector<std::pair<double, double>> shown;
};

TEST_F(ReferencePresentationTest, EverySetSupersedesEarlierAnimationsRunningOrWaiting) {
    // In the animated case the set is made at 2 with a delay of 1, so it runs from 3 to 4, from
    // the model's 1 to 0.5. At 3.5 it is half way, 1 - 0.5 * 0.5 = 0.75, and at 5.5 the old fade,
    // which would be at 0.5 of its own way, no longer counts.
    const std::vector<SupersedeCase> cases = {
        {"a set to the value the model already holds",
         [](View& v) { v.setAlpha(1); },
         {{2, 1}, {5.5, 1}, {7, 1}}},
        {"a set outside any block", [](View& v) { v.setAlpha(0); }, {{2, 0}, {5.5, 0}, {6.5, 0}, {9, 0}}},
        {"an animated set: its own from, delay and curve",
         [](View& v) { View::animate(1, 1, AnimationOption::CurveLinear, [&] { v.setAlpha(0.5); }); },
         {{2.5, 1}, {3.5, 0.75}, {4, 0.5}, {5.5, 0.5}}},
        {"a set inside a block to the value it holds",
         [](View& v) { View::animate(1, 0, AnimationOption::None, [&] { v.setAlpha(1); }); },
         {{2, 1}, {5.5, 1}}},
        {"a change inside a transition's block: at once",
         [](View& v) {
             // The transition animates the view's picture, not its alpha, so the new 0 shows from
             // the instant of the set although the transition lasts a second.
             View::transition(v, 1, AnimationOption::TransitionCrossDissolve, [&] { v.setAlpha(0); });
         },
         {{2, 0}, {2.5, 0}, {5.5, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one backend, whose clock runs on from case to case. Old records are
        // dropped here and times are measured from `t0`.
        backend.clearAnimations();
        auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
        v->setAlpha(0);
        const double t0 = backend.now();
        // The model holds 1 as soon as the block has run, while the screen stays at 0 until `t0 +
        // 5`. This gap is what makes the first case, a set to 1 again, visible.
        View::animate(1, 5, AnimationOption::CurveLinear, [&] { v->setAlpha(1); });
        EXPECT_DOUBLE_EQ(alphaAt(*v, t0 + 1), 0) << "waiting for its delay: the value before it";
        // The clock still stands at `t0`: an instant to come is answered from the records made so
        // far. This one changes to the case's own value once `later` has run.
        EXPECT_DOUBLE_EQ(alphaAt(*v, t0 + 5.5), 0.5) << "not yet superseded";
        at(t0 + 2);
        c.later(*v);
        for (const auto& [t, alpha] : c.shown) EXPECT_NEAR(alphaAt(*v, t0 + t), alpha, 1e-9) << "at +" << t;
        // The superseding set was made at +2, so at +1.5 the waiting fade still decides and shows
        // its `from`.
        EXPECT_DOUBLE_EQ(alphaAt(*v, t0 + 1.5), 0) << "earlier instants keep what they showed";
        // Goes past the end of the first fade at +6 and of whatever the case started, so nothing
        // is still running when the next case begins.
        at(t0 + 10);
    }
}

TEST_F(ReferencePresentationTest, SupersedingChangesOnlyTheDrawingNotTheCompletions) {
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    std::vector<std::pair<double, Finished>> done;
    // Made at 0 with a delay of 3 and a duration of 1, so its completion is due at 4.
    View::animate(
        1, 3, AnimationOption::None, [&] { v->setAlpha(0); },
        [&](Finished f) { done.emplace_back(backend.now(), f); });
    at(1);
    // The model is already 0, yet this set still takes over the drawing at 1, during the delay.
    // The completion must neither come early nor report an interruption because of it.
    v->setAlpha(0);
    at(10);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_DOUBLE_EQ(done[0].first, 4);
    EXPECT_EQ(done[0].second, Finished::Yes);
}

TEST_F(ReferencePresentationTest, CurvesSpringsAndTheFrameFollowTheRecords) {
    auto v = std::make_shared<View>(Rect{0, 0, 100, 50});
    at(1);
    // No curve option means ease-in-out. The scale runs from 1 to 3, so at progress p it is 1 +
    // 2p.
    View::animate(2, 0, AnimationOption::None, [&] { v->setTransform(AffineTransform::makeScale(3, 3)); });
    // Time 1.5 is half a second into a two second animation that began at 1, hence the fraction
    // 0.25.
    const double half = bezierProgress(Curve::EaseInOut, 0.25);
    EXPECT_NEAR(transformAt(*v, 1.5).a, 1 + 2 * half, 1e-9);
    EXPECT_NEAR(transformAt(*v, 1.5).d, 1 + 2 * half, 1e-9);
    EXPECT_EQ(transformAt(*v, 0.5), AffineTransform::identity()) << "before the first set: its from";
    // At 3 the scale has reached 3. The frame grows about the centre, x = 50: the width is 100 * 3
    // = 300 and the left edge 50 - 150 = -100.
    const Rect f = backend.presentation().frameAt(*v, 3);
    EXPECT_NEAR(f.size.width, 300, 1e-9);
    EXPECT_NEAR(f.origin.x, 50 - 150, 1e-9);

    at(4);
    // Made at 4 with a delay of 0.5, so the spring starts at 4.5 and moves the centre's x from 50
    // to 150.
    View::animateSpring(1, 0.5, 0.5, 0, AnimationOption::None, [&] { v->setCenter({150, 25}); });
    const SpringCurve spring{1, 0.5, 0};
    for (double t : {4.2, 4.8, 5.0, 5.3}) {
        const auto c = std::get<Point>(backend.presentation().valueAt(*v, AnimatedProperty::Center, t));
        // 4.2 falls inside the delay, where the centre has not moved. The spring is asked only for
        // times from its own start onward.
        const double p = t < 4.5 ? 0 : spring.progress(t - 4.5);
        EXPECT_NEAR(c.x, 50 + 100 * p, 1e-9) << t;
    }
    EXPECT_GT(std::get<Point>(backend.presentation().valueAt(*v, AnimatedProperty::Center, 4.76)).x, 150)
        << "an underdamped spring overshoots";
    // Compared exactly: long after the spring's end at 5.5 the target itself is shown, with no
    // remainder of the oscillation.
    EXPECT_EQ(std::get<Point>(backend.presentation().valueAt(*v, AnimatedProperty::Center, 9)),
              (Point{150, 25}));

    // The same spring on an opacity: drawn within 0 and 1 all the same.
    at(10);
    // A plain set first, so that the spring below starts from 0.
    v->setAlpha(0);
    View::animateSpring(1, 0, 0.5, 0, AnimationOption::None, [&] { v->setAlpha(1); });
    // Guards the next check: unless the raw curve passes 1 at this instant, an alpha of exactly 1
    // would say nothing about the limit.
    ASSERT_GT(spring.progress(0.26), 1.0);
    EXPECT_DOUBLE_EQ(alphaAt(*v, 10.26), 1.0);
    EXPECT_NEAR(alphaAt(*v, 10.1), spring.progress(0.1), 1e-9);
}

TEST_F(ReferencePresentationTest, MaskStopsAndModelValuesOfViewsNeverAnimated) {
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    v->setBackgroundColor(Color::black());
    auto mask = std::make_shared<GradientLayer>();
    v->setMask(mask);
    // The stops before the transaction, from which the animation starts.
    mask->setLocations({0, 1});
    at(1);
    LayerTransaction::begin();
    LayerTransaction::setAnimationDuration(2);
    mask->setLocations({1, 2});
    LayerTransaction::commit();
    // The mask's stops are asked for through the view that carries it. The transaction began at 1
    // and lasts 2, so time 2 is half way: 0 to 1 gives 0.5 and 1 to 2 gives 1.5, each stop on its
    // own.
    const auto mid = std::get<std::vector<double>>(
        backend.presentation().valueAt(*v, AnimatedProperty::GradientLocations, 2));
    ASSERT_EQ(mid.size(), 2u);
    EXPECT_NEAR(mid[0], 0.5, 1e-9);
    EXPECT_NEAR(mid[1], 1.5, 1e-9);
    at(1.5);
    mask->setLocations({5, 6});  // outside a transaction: at once
    EXPECT_EQ(backend.presentation().valueAt(*v, AnimatedProperty::GradientLocations, 2),
              AnimatedValue(std::vector<double>{5, 6}));
    EXPECT_EQ(backend.presentation().valueAt(*v, AnimatedProperty::BackgroundColor, 2),
              AnimatedValue(Color::black()));

    // A view made and set before the backend was recording: the model's values.
    backend.setPresenter(sim::Presenter::Off);
    // With the presenter off the set below leaves no record, so the answer can come only from the
    // model, even for time 0.
    auto quiet = std::make_shared<View>(Rect{0, 0, 10, 10});
    quiet->setAlpha(0.25);
    backend.setPresenter(sim::Presenter::Recording);
    EXPECT_DOUBLE_EQ(alphaAt(*quiet, 0), 0.25);
}

TEST_F(ReferencePresentationTest, AForgottenViewShowsItsModelAndTheHistoryKeepsItsNewestSets) {
    // A destroyed view's address may be reused: what it had is forgotten.
    sim::ReferencePresentation shown;
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    // The record is handed over directly and the view itself is never set. Its model stays at 1,
    // which tells the fade's 0 from the model's value after `forget`.
    shown.animation(alphaFade(*v, 0.0, 1.0, 5), 0);
    EXPECT_DOUBLE_EQ(std::get<double>(shown.valueAt(*v, AnimatedProperty::Alpha, 1)), 0);
    shown.forget(*v);
    EXPECT_DOUBLE_EQ(std::get<double>(shown.valueAt(*v, AnimatedProperty::Alpha, 1)), 1) << "the model's";

    // Past the kept history, a time before it answers as before the oldest set kept.
    for (std::size_t i = 0; i <= sim::ReferencePresentation::kHistory; ++i) {
        shown.set(PropertySetRecord{v.get(), nullptr, AnimatedProperty::Alpha, static_cast<double>(i) / 1000},
                  10.0 + i);
    }
    // The loop makes `kHistory` + 1 sets, one more than is kept. The set with i = 0 drops out, and
    // the oldest left is i = 1, of value 1 / 1000.
    EXPECT_DOUBLE_EQ(std::get<double>(shown.valueAt(*v, AnimatedProperty::Alpha, 0)), 0.001);
    EXPECT_DOUBLE_EQ(std::get<double>(shown.valueAt(*v, AnimatedProperty::Alpha, 1e6)),
                     static_cast<double>(sim::ReferencePresentation::kHistory) / 1000);
}

TEST(ReferencePresentationStore, AHistoryKeptRoundAndRoundAnswersFromTheNewestSets) {
    // Fades made a second apart, then plain sets, several times the kept history over: each
    // instant answers with the set made then, however often the kept sets have been replaced,
    // and an instant before the oldest kept one answers as before that set (a plain set: its
    // value, not the `from` of a fade it replaced).
    constexpr std::size_t kept = sim::ReferencePresentation::kHistory;
    sim::ReferencePresentation shown;
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    const auto alphaAt = [&](double t) {
        return std::get<double>(shown.valueAt(*v, AnimatedProperty::Alpha, t));
    };
    // Neighbouring sets differ, and the values stop at 0.96, so a leftover `from` of 0.99 cannot
    // pass for one of them.
    const auto valueOf = [](std::size_t i) { return static_cast<double>(i % 97) / 100; };
    std::size_t made = 0;
    for (; made < 2 * kept + 3; ++made) {
        shown.animation(alphaFade(*v, 0.99, valueOf(made), static_cast<double>(made)),
                        static_cast<double>(made));
    }
    // This makes 3 * kept + 4 plain sets, more than the history holds, so no fade is left in it at
    // the end.
    for (; made < 5 * kept + 7; ++made) {
        shown.set(PropertySetRecord{v.get(), nullptr, AnimatedProperty::Alpha, valueOf(made)},
                  static_cast<double>(made));
    }
    const std::size_t oldest = made - kept;
    EXPECT_DOUBLE_EQ(alphaAt(0), valueOf(oldest)) << "before the oldest kept: its own value";
    // Each probe lies half a second after set i and before set i + 1, so set i is the newest one
    // made by then.
    for (const std::size_t i : {oldest, oldest + 1, oldest + kept / 2, made - 2, made - 1}) {
        EXPECT_DOUBLE_EQ(alphaAt(static_cast<double>(i) + 0.5), valueOf(i)) << "set " << i;
    }
    // A set made at the instant of the newest supersedes it, wherever the ring put it.
    shown.set(PropertySetRecord{v.get(), nullptr, AnimatedProperty::Alpha, 0.123},
              static_cast<double>(made - 1));
    EXPECT_DOUBLE_EQ(alphaAt(static_cast<double>(made)), 0.123);
    // Half a second before the replaced instant, the set before it still answers.
    EXPECT_DOUBLE_EQ(alphaAt(static_cast<double>(made) - 1.5), valueOf(made - 2));
}

TEST(ReferencePresentationStore, ManyViewsComeAndGoAndEachKeepsOnlyItsOwnSets) {
    // Thousands of views noted and half of them forgotten, interleaved, past every growth of the
    // table: the living answer with their own newest sets, the forgotten with their model.
    sim::ReferencePresentation shown;
    std::vector<std::shared_ptr<View>> views;
    for (int i = 0; i < 3000; ++i) {
        auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
        v->setAlpha(0.75);
        const double a = static_cast<double>(i % 100) / 100;
        shown.set(PropertySetRecord{v.get(), nullptr, AnimatedProperty::Alpha, a}, i);
        shown.set(PropertySetRecord{v.get(), nullptr, AnimatedProperty::Center, Point{a, 1}}, i);
        views.push_back(v);
        // Each odd view forgets the even one before it. `views` keeps the forgotten ones alive, so
        // their addresses are not reused and their models can still be asked.
        if (i % 2 == 1) shown.forget(*views[static_cast<std::size_t>(i - 1)]);
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        const double alpha = std::get<double>(shown.valueAt(*views[i], AnimatedProperty::Alpha, 1e6));
        const double a = static_cast<double>(i % 100) / 100;
        EXPECT_DOUBLE_EQ(alpha, i % 2 == 0 ? 0.75 : a) << "view " << i;
        if (i % 2 == 1) {
            // The centre is noted beside the alpha at the same instant, and each property answers
            // with its own set.
            EXPECT_EQ(std::get<Point>(shown.valueAt(*views[i], AnimatedProperty::Center, 1e6)),
                      (Point{a, 1}));
            // Before its first set, a property shows that set's value.
            EXPECT_DOUBLE_EQ(std::get<double>(shown.valueAt(*views[i], AnimatedProperty::Alpha, 0)), a);
        }
    }
}

TEST(ReferencePresentationStore, ASetAtTheInstantOfTheNewestSupersedesItButNotWhatShowsBefore) {
    sim::ReferencePresentation shown;
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    // Made at 3 but beginning at 5. The two plain sets that follow share the instant 3, so the
    // order of the calls decides among the three.
    shown.animation(alphaFade(*v, 0.2, 1.0, 5), 3);
    shown.set(PropertySetRecord{v.get(), nullptr, AnimatedProperty::Alpha, 0.5}, 3);
    shown.set(PropertySetRecord{v.get(), nullptr, AnimatedProperty::Alpha, 0.6}, 3);
    // `madeBy` parts the instant drawn from the sets that count. Left out, a set made after `t`
    // has no say at `t`.
    const auto alphaAt = [&](double t, std::optional<double> madeBy = std::nullopt) {
        return std::get<double>(shown.valueAt(*v, AnimatedProperty::Alpha, t, madeBy));
    };
    EXPECT_DOUBLE_EQ(alphaAt(1), 0.2) << "before its first set, the fade's from";
    EXPECT_DOUBLE_EQ(alphaAt(5.5), 0.6) << "the newest set of the instant, not the fade";
    shown.set(PropertySetRecord{v.get(), nullptr, AnimatedProperty::Alpha, 0.9}, 4);
    EXPECT_DOUBLE_EQ(alphaAt(3.5), 0.6);
    // With sets made up to 4 counted, the one of 0.9 decides even at 3.5, where the line above
    // still shows 0.6.
    EXPECT_DOUBLE_EQ(alphaAt(3.5, 4), 0.9);
    EXPECT_DOUBLE_EQ(alphaAt(10), 0.9);
}

TEST_F(ReferencePresentationTest, PropertyNamesAreTheRecordsOwn) {
    for (const char* name :
         {"alpha", "transform", "center", "bounds", "backgroundColor", "tintColor", "effect", "locations",
          "pageIndicatorTintColor", "currentPageIndicatorTintColor"}) {
        // Goes from name to property and back, so the two directions cannot drift apart for the
        // names listed.
        const auto p = sim::ReferencePresentation::propertyNamed(name);
        ASSERT_TRUE(p.has_value()) << name;
        EXPECT_STREQ(propertyName(*p), name);
    }
    EXPECT_FALSE(sim::ReferencePresentation::propertyNamed("opacity").has_value());
}

}  // namespace
