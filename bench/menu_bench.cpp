// The menu opened and closed on a launched app (the spring transitions of the entries, the start
// and menu buttons and the blur), with the animation records kept against the same app with the
// presenter off, batch against batch. One app serves both sides (one backend at a time): its
// presenter is switched before each batch. The app is launched outside the timing; each
// operation is one open and one close with their springs run to the end in virtual time.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/paired_timer.hpp"
#include "bench/scripted_app.hpp"
#include "shell/view_controller.hpp"

namespace velkor::bench {
namespace {

// Some 200 us of the baseline a batch.
constexpr int kRoundsPerBatch = 160;

void runMenu(benchmark::State& state, Presentation presentation) {
    ScriptedApp scripted(presentation);
    auto& sim = scripted.sim();
    sim.advance(1.0);  // the entrance
    sim.clearAnimations();
    scripted.openAndCloseMenu();
    const std::size_t recordsPerRound = sim.animations().size();
    sim.setPresenter(platform::sim::Presenter::Off);
    scripted.openAndCloseMenu();
    // The same records every round with the presenter on, none with it off, ending closed.
    if (scripted.app().mainScreen().btnSwitch() != MenuState::Closed || recordsPerRound == 0 ||
        sim.animations().size() != recordsPerRound) {
        state.SkipWithError("the menu did not open and close as scripted");
        return;
    }
    sim.clearAnimations();

    const auto batch = [&](platform::sim::Presenter presenter) {
        return [&, presenter] {
            sim.setPresenter(presenter);
            for (int i = 0; i < kRoundsPerBatch; ++i) {
                scripted.openAndCloseMenu();
                // Kept records would grow without end over the run; clearing keeps the vectors'
                // capacity, as a test that clears between steps does.
                sim.clearAnimations();
                sim.clearEvents();
            }
        };
    };
    PairedTimer timer(kRoundsPerBatch);
    for (auto _ : state) {
        state.SetIterationTime(
            timer.measure(batch(platform::sim::Presenter::Recording), batch(platform::sim::Presenter::Off)));
    }
    timer.report(state, "the presenter off");
}

void BM_MenuOpenCloseRecords(benchmark::State& state) {
    runMenu(state, Presentation::Records);
}
BENCHMARK(BM_MenuOpenCloseRecords)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_MenuOpenCloseRecordsAndEvents(benchmark::State& state) {
    runMenu(state, Presentation::RecordsAndEvents);
}
BENCHMARK(BM_MenuOpenCloseRecordsAndEvents)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkor::bench
