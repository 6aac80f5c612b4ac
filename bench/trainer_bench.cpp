// The trainer opened over the check and closed again, on an app whose history holds the 200
// tries it keeps against the same app with none, batch against batch: an opening reads the
// history's stamp (two keys) and the tries only when it has changed, and places the plotted dots
// only for new tries, so a repeated opening costs about the same whatever the history holds. The
// first opening after a launch (BM_TrainerFirstOpenWith200Tries) finds the tries read and its page
// filled in while the check showed, so it costs the same too. Two apps
// serve the two sides; both open the check outside the timing. Each operation is one opening and
// one closing of the trainer with their slides run to the end in virtual time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/paired_timer.hpp"
#include "bench/scripted_app.hpp"
#include "trainer/preshow_view_controller.hpp"
#include "trainer/training_history.hpp"

namespace velkor::bench {
namespace {

// Some 200 us of the baseline a batch.
constexpr int kRoundsPerBatch = 40;

/// An app with the check open and `tries` tries in its history, spread over the cards.
class TrainerApp {
  public:
    explicit TrainerApp(int tries) : scripted_(Presentation::Off) {
        TrainingHistory history(scripted_.sim().env().store, {});
        for (int i = 0; i < tries; ++i) {
            const int asked = (i * 7) % 52;
            history.record({asked, i % 5 == 0 ? (asked + 4) % 52 : asked, 0.01 * (i % 30 - 15),
                            0.01 * (i % 20 - 10), static_cast<double>(i % 90 - 45), 30});
        }
        scripted_.sim().advance(1.0);
        preShow().openCheck();
        scripted_.sim().advance(0.5);
    }
    PreShowViewController& preShow() { return scripted_.app().preShow(); }
    void openAndClose() {
        preShow().openTrainer();
        scripted_.sim().advance(0.4);
        preShow().closeTrainer();
        scripted_.sim().advance(0.4);
    }

  private:
    ScriptedApp scripted_;
};

void BM_TrainerOpenWith200Tries(benchmark::State& state) {
    TrainerApp full(TrainingHistory::kCapacity);
    TrainerApp empty(0);
    full.openAndClose();
    empty.openAndClose();
    if (full.preShow().tries().size() != static_cast<std::size_t>(TrainingHistory::kCapacity) ||
        !empty.preShow().tries().empty() || full.preShow().panel() != PreShowViewController::Panel::Check) {
        state.SkipWithError("the trainer did not open and close as scripted");
        return;
    }
    const auto batch = [](TrainerApp& app) {
        return [&app] {
            for (int i = 0; i < kRoundsPerBatch; ++i) app.openAndClose();
        };
    };
    PairedTimer timer(kRoundsPerBatch);
    for (auto _ : state) state.SetIterationTime(timer.measure(batch(full), batch(empty)));
    timer.report(state, "an empty history");
    // The tries are read once, at the first opening: the later ones find the history unchanged.
    state.counters["tries_reads"] = full.preShow().historyReads();
}
BENCHMARK(BM_TrainerOpenWith200Tries)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The first opening after a launch, the tries read from the store, against the same with none:
/// the apps are launched, filled and their checks opened outside the timing.
void BM_TrainerFirstOpenWith200Tries(benchmark::State& state) {
    constexpr int kApps = 16;
    std::vector<std::unique_ptr<TrainerApp>> full, empty;
    const auto batch = [](std::vector<std::unique_ptr<TrainerApp>>& apps) {
        return [&apps] {
            for (auto& app : apps) app->openAndClose();
        };
    };
    PairedTimer timer(kApps);
    for (auto _ : state) {
        full.clear();
        empty.clear();
        for (int i = 0; i < kApps; ++i) {
            full.push_back(std::make_unique<TrainerApp>(TrainingHistory::kCapacity));
            empty.push_back(std::make_unique<TrainerApp>(0));
        }
        state.SetIterationTime(timer.measure(batch(full), batch(empty)));
    }
    timer.report(state, "an empty history");
}
BENCHMARK(BM_TrainerFirstOpenWith200Tries)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkor::bench
