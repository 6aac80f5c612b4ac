// Memory over scripted performances in one app (the argument: 200), each ended by a shake and
// the next started by the next cover, set against the first performance: each replaces the card
// image, the backdrop with its real card and the overlay the one before placed, so the view tree
// after the last is the tree after the first, and the heap grows only by what is recorded (the
// events and records a recording backend keeps). Not a timing: one iteration, one repetition;
// the figures are counters. Run it in a process of its own (scripts/bench.sh does) for a
// resident-set figure that earlier cases' freed memory does not hide.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench/process_memory.hpp"
#include "bench/scripted_app.hpp"
#include "platform/device.hpp"
#include "prefs/notification_names.hpp"

namespace velkor::bench {
namespace {

void countNames(const platform::View& view, std::map<std::string, int>& names) {
    ++names[view.accessibilityIdentifier()];
    for (const auto& sub : view.subviews()) countNames(*sub, names);
}

void runMemory(benchmark::State& state, Presentation presentation) {
    const int performances = static_cast<int>(state.range(0));  // at least 3
    for (auto _ : state) {
        const bool keepEvents = presentation != Presentation::Off;
        ScriptedApp scripted(presentation);
        scripted.enableZeroTouchWithRealCard();
        scripted.start();
        if (!keepEvents) scripted.sim().clearEvents();

        // The first performance places what every later one replaces (the card, the backdrop
        // with its real card, the overlay): the figures compare the others with it.
        scripted.performance();
        if (!keepEvents) scripted.sim().clearEvents();
        std::map<std::string, int> namesFirst;
        countNames(scripted.app().window(), namesFirst);
        const double viewsFirst = static_cast<double>(scripted.viewCount());
        const double rssFirst = static_cast<double>(residentKiB());
        const double heapFirst = static_cast<double>(heapBytesInUse());
        double heapHalfway = 0;

        for (int i = 1; i < performances; ++i) {
            scripted.performance();
            if (!keepEvents) scripted.sim().clearEvents();
            if (i + 1 == performances / 2) heapHalfway = static_cast<double>(heapBytesInUse());
        }

        const double rssAfter = static_cast<double>(residentKiB());
        const double heapAfter = static_cast<double>(heapBytesInUse());
        std::map<std::string, int> namesAfter;
        countNames(scripted.app().window(), namesAfter);
        const double viewsAfter = static_cast<double>(scripted.viewCount());
        const bool oneEach = namesAfter["imgTheImage"] == 1 && namesAfter["viewRealCardBackdrop"] == 1 &&
                             namesAfter["imgTheRealImage"] == 1 && namesAfter["imgRevelation"] == 1;

        const std::size_t events = scripted.sim().events().size();
        const std::size_t records = scripted.sim().animations().size() + scripted.sim().transitions().size();
        auto& env = scripted.sim().env();
        const double lockObservers =
            static_cast<double>(env.notifications.observerCount(notifications::kLock));
        const double proximityObservers = static_cast<double>(
            env.notifications.observerCount(platform::kProximityStateDidChangeNotification));
        const double liveTimers = static_cast<double>(env.runLoop.liveTimerCount());

        state.counters["views_after_first"] = viewsFirst;
        state.counters["views_after"] = viewsAfter;
        state.counters["views_grown"] = viewsAfter - viewsFirst;
        state.counters["rss_after_first_kib"] = rssFirst;
        state.counters["rss_after_kib"] = rssAfter;
        state.counters["heap_after_first"] = heapFirst;
        state.counters["heap_after"] = heapAfter;
        state.counters["heap_grown"] = heapAfter - heapFirst;
        state.counters["heap_per_perf_2nd_half"] =
            (heapAfter - heapHalfway) / static_cast<double>(performances - performances / 2);
        state.counters["events_kept"] = static_cast<double>(events);
        state.counters["records_kept"] = static_cast<double>(records);
        state.counters["lock_observers"] = lockObservers;
        state.counters["proximity_observers"] = proximityObservers;
        state.counters["live_timers"] = liveTimers;
        if (!oneEach || viewsAfter != viewsFirst)
            state.SkipWithError("the view tree grew from one performance to the next");
    }
}

void BM_MemoryPerformancesRecording(benchmark::State& state) {
    runMemory(state, Presentation::Records);
}
BENCHMARK(BM_MemoryPerformancesRecording)
    ->Arg(200)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

void BM_MemoryPerformancesAppAlone(benchmark::State& state) {
    runMemory(state, Presentation::Off);
}
BENCHMARK(BM_MemoryPerformancesAppAlone)
    ->Arg(200)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor::bench
