// A whole performance on the headless backend, from the launch to the shake, against the same
// script with the presenter off, batch against batch. Both run the same app code with the same
// virtual times; the ratio is the price of keeping the animation records (and of formatting them
// as events, as velkor-sim --animations does), independent of the machine.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/paired_timer.hpp"
#include "bench/scripted_app.hpp"

namespace velkor::bench {
namespace {

// Some 200 us of the baseline a batch.
constexpr int kPerformancesPerBatch = 4;

/// One operation: backend and app built and launched, zero touch and the real card switched on,
/// the start tap, the performance, and everything torn down again.
void onePerformance(Presentation presentation) {
    ScriptedApp scripted(presentation);
    scripted.enableZeroTouchWithRealCard();
    scripted.start();
    scripted.performance();
    benchmark::DoNotOptimize(scripted.sim().events().data());
}

std::optional<std::string> checkScript(Presentation presentation) {
    ScriptedApp probe(presentation);
    probe.enableZeroTouchWithRealCard();
    probe.start();
    probe.performance();
    return probe.checkPerformance();
}

void runPerformances(benchmark::State& state, Presentation presentation) {
    for (Presentation p : {presentation, Presentation::Off}) {
        if (const auto wrong = checkScript(p)) {
            state.SkipWithError(wrong->c_str());
            return;
        }
    }
    PairedTimer timer(kPerformancesPerBatch);
    const auto batch = [](Presentation p) {
        return [p] {
            for (int i = 0; i < kPerformancesPerBatch; ++i) onePerformance(p);
        };
    };
    for (auto _ : state) state.SetIterationTime(timer.measure(batch(presentation), batch(Presentation::Off)));
    timer.report(state, "the presenter off");
}

void BM_PerformanceRecords(benchmark::State& state) {
    runPerformances(state, Presentation::Records);
}
BENCHMARK(BM_PerformanceRecords)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PerformanceRecordsAndEvents(benchmark::State& state) {
    runPerformances(state, Presentation::RecordsAndEvents);
}
BENCHMARK(BM_PerformanceRecordsAndEvents)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkor::bench
