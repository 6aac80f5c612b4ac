// The headless backend's presenter switch: off, the toolkit's records go nowhere and nothing is
// formatted, while the app behaves exactly as with the records kept. Streaming only: every event
// reaches the sink and none is kept.
#include "platform/sim/sim_backend.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/button.hpp"
#include "platform/view.hpp"
#include "prefs/build_settings.hpp"
#include "prefs/settings_keys.hpp"
#include "shell/velkor_app.hpp"
#include "shell/view_controller.hpp"

namespace {

using platform::sim::Presenter;
using platform::sim::SimBackend;
using platform::sim::SimOptions;

SimOptions withAnimationEvents() {
    SimOptions o;
    // Tests here read the formatted animation lines through `payloads("anim")` as well as the
    // records themselves.
    o.recordAnimations = true;
    return o;
}

TEST(SimBackendPresenterTest, OffKeepsNoRecordsAndFormatsNothingButBlocksAndCompletionsStillRun) {
    SimBackend backend(withAnimationEvents());
    EXPECT_EQ(backend.presenter(), Presenter::Recording);
    backend.setPresenter(Presenter::Off);
    auto v = std::make_shared<platform::View>(platform::Rect{0, 0, 10, 10});
    v->setAccessibilityIdentifier("box");
    // No clock reading is negative, so a completion that never ran cannot be mistaken for one.
    double finishedAt = -1;
    // Made at 0: a delay of 0.25 and a duration of 0.5 bring the completion at 0.75, records or
    // not.
    platform::View::animate(
        0.5, 0.25, platform::AnimationOption::AllowUserInteraction, [&] { v->setAlpha(0.5); },
        [&](platform::Finished) { finishedAt = backend.now(); });
    platform::View::transition(*v, 1.0, platform::AnimationOption::TransitionCrossDissolve,
                               [&] { v->setAlpha(0); });
    // Both blocks have run by now, without any time passing: the model went to 0.5 and then to 0.
    EXPECT_EQ(v->alpha(), 0.0);
    backend.advance(1);
    EXPECT_DOUBLE_EQ(finishedAt, 0.75);
    EXPECT_TRUE(backend.animations().empty());
    EXPECT_TRUE(backend.transitions().empty());
    EXPECT_TRUE(backend.payloads("anim").empty());

    // Back on, the records come again, formatted as before.
    backend.setPresenter(Presenter::Recording);
    platform::View::animate(0.5, 0, platform::AnimationOption::AllowUserInteraction, [&] { v->setAlpha(1); });
    // Exactly one: the animation made while the presenter was off is not recorded afterwards. The
    // line below starts from 0, the value the transition's block left in the model.
    ASSERT_EQ(backend.animations().size(), 1u);
    EXPECT_EQ(backend.payloads("anim"),
              std::vector<std::string>{"box alpha 0 -> 1 duration=0.5 delay=0 curve=ease-in-out "
                                       "options=allow-user-interaction"});
    // Transitions and every option by name.
    platform::View::transition(
        *v, 0.4, platform::AnimationOption::TransitionFlipFromLeft | platform::AnimationOption::CurveEaseOut,
        [&] { v->setAlpha(0.5); });
    EXPECT_EQ(backend.payloads("anim")[1],
              "box transition flip-from-left duration=0.4 options=curve-ease-out|flip-from-left");
    // 0x30000 and 0x500000 have two bits each but give one name each, so those groups are matched
    // as whole values. The bit without a name, 0x8, is written in hex rather than dropped.
    EXPECT_EQ(
        platform::optionsName(platform::AnimationOptions::fromBits(0x2 | 0x4 | 0x30000 | 0x500000 | 0x8)),
        "allow-user-interaction|begin-from-current-state|curve-linear|cross-dissolve|0x8");
    EXPECT_EQ(platform::optionsName({}), "none");
}

/// Every event but the animations of a zero-touch performance with the real card, from the launch
/// to the shake.
std::vector<std::string> performance(Presenter presenter) {
    // Declared outside the inner block, so the backend outlives the app that works through its
    // `env()`. The events are read after the app is destroyed and include what its teardown
    // reports.
    SimBackend backend(withAnimationEvents());
    backend.setPresenter(presenter);
    std::vector<std::string> seen;
    {
        velkor::VelkorApp app(backend.env(), velkor::BuildSettings::standard(), backend.options().window);
        app.launch();
        backend.settle();
        // The settings are changed after the launch and before the tap, so the performance starts
        // with both on.
        app.settings().setBool(true, velkor::keys::kEnableZeroTouch);
        app.settings().setBool(true, velkor::keys::kEnableRealReveal);
        const platform::Button& start = *app.mainScreen().outlets().btnStart;
        // Taps are given in window coordinates, while the button's bounds are in its own.
        backend.tap(start.convertToWindow(start.bounds().center()));
        backend.advance(1);
        backend.heading(120);
        backend.acceleration(0.3, 0.01, -1);
        backend.cover();
        backend.uncover();
        // Together with the second above this puts the next cover at 1 + 26.5 = 27.5, and three
        // seconds later the shake at 30.5. The log lines checked by the caller carry these times.
        backend.advance(26.5);
        backend.cover();
        backend.uncover();
        backend.advance(3);
        backend.shake();
        backend.advance(1);
    }
    for (const auto& e : backend.events()) {
        // Animation lines exist only while recording and would make the two runs differ by design.
        // The time is part of the text, six decimals long, so an event that moves in time shows up
        // as a difference too.
        if (e.kind != "anim") seen.push_back(std::to_string(e.time) + " " + e.kind + " " + e.payload);
    }
    return seen;
}

TEST(SimBackendPresenterTest, AWholePerformanceSeesTheSameEventsWithThePresenterOff) {
    // Each run has its own backend and app, so nothing carries over from the first to the second.
    const auto recorded = performance(Presenter::Recording);
    const auto unrecorded = performance(Presenter::Off);
    EXPECT_EQ(unrecorded, recorded);
    // The script reached the real card and the shake: the comparison is of a whole performance.
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "27.500000 log Draw Real Card"), recorded.end());
    // Two empty or cut-short runs would also be equal, which is why landmarks from late in the
    // script are looked for.
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "30.500000 log RESTART"), recorded.end());
}

TEST(SimBackendRetentionTest, StreamedEventsReachTheSinkInOrderAndNothingIsKept) {
    SimBackend backend(withAnimationEvents());
    // Written while events are still kept and no sink is set. It has to arrive first in
    // `streamed`, so the sink also receives what was kept before it.
    backend.env().log.write("before the sink");
    std::vector<std::string> streamed;
    backend.setEventSink(
        [&](const platform::sim::SimEvent& e) { streamed.push_back(e.kind + " " + e.payload); });
    // Set after the sink, so that the earlier event has somewhere to go before the kept ones are
    // dropped.
    backend.setRetention(platform::sim::Retention::StreamOnly);
    EXPECT_TRUE(backend.events().empty()) << "what the sink has had is let go";

    auto v = std::make_shared<platform::View>(platform::Rect{0, 0, 10, 10});
    v->setAccessibilityIdentifier("box");
    // Begins at 0 and lasts a second. Ease-in-out is symmetric, so at 0.5 the alpha is 1 - 0.5 =
    // 0.5, the value checked at the end.
    platform::View::animate(1.0, 0, platform::AnimationOption::AllowUserInteraction, [&] { v->setAlpha(0); });
    // The block changes nothing, yet the transition is still reported as an event.
    platform::View::transition(*v, 0.5, platform::AnimationOption::TransitionCrossDissolve, [] {});
    backend.env().log.write("after");
    EXPECT_EQ(streamed,
              (std::vector<std::string>{
                  "log before the sink",
                  "anim box alpha 1 -> 0 duration=1 delay=0 curve=ease-in-out options=allow-user-interaction",
                  "anim box transition cross-dissolve duration=0.5 options=cross-dissolve", "log after"}));
    EXPECT_TRUE(backend.events().empty());
    // The lists of records stay empty too, not just the events. The presentation keeps its own
    // history and does not read these lists.
    EXPECT_TRUE(backend.animations().empty());
    EXPECT_TRUE(backend.transitions().empty());
    // The screen is still computed from the records.
    EXPECT_NEAR(std::get<double>(backend.presentation().valueAt(*v, platform::AnimatedProperty::Alpha, 0.5)),
                0.5, 1e-9)
        << "half way through the ease-in-out fade";
}

}  // namespace
