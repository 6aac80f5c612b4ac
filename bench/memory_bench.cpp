// Memory over scripted performances in one app (the argument: 200), each ended by a shake and
// the next started by the next cover, set against the views the app keeps by design: every
// reveal adds its card image, every real card its backdrop with the real card in it, and the
// first reveal places the revelation overlay once. Not a timing: one iteration, one repetition;
// the figures are counters. Run it in a process of its own (scripts/bench.sh does) for a
// resident-set figure that earlier cases' freed memory does not hide.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/process_memory.hpp"
#include "bench/scripted_app.hpp"
#include "platform/device.hpp"
#include "prefs/notification_names.hpp"
#include "trick/draw.hpp"

namespace velkor::bench {
namespace {

void countNames(const platform::View& view, std::map<std::string, int>& names) {
    ++names[view.accessibilityIdentifier()];
    for (const auto& sub : view.subviews()) countNames(*sub, names);
}

/// Takes the card images and backdrops of earlier performances out of the view tree, keeping the
/// newest of each (the view's own fields point at those).
void dropKeptViews(Draw& draw) {
    std::vector<platform::View*> old;
    for (const auto& sub : draw.subviews()) {
        const std::string& name = sub->accessibilityIdentifier();
        if ((name == "imgTheImage" && sub != draw.imgTheImage()) ||
            (name == "viewRealCardBackdrop" && sub != draw.viewRealCardBackdrop())) {
            old.push_back(sub.get());
        }
    }
    for (platform::View* v : old) v->removeFromSuperview();
}

void runMemory(benchmark::State& state, Presentation presentation) {
    const int performances = static_cast<int>(state.range(0));  // at least 2
    for (auto _ : state) {
        const bool keepEvents = presentation != Presentation::Off;
        ScriptedApp scripted(presentation);
        scripted.enableZeroTouchWithRealCard();
        scripted.start();
        if (!keepEvents) scripted.sim().clearEvents();

        std::map<std::string, int> namesBefore;
        countNames(scripted.app().window(), namesBefore);
        const double viewsBefore = static_cast<double>(scripted.viewCount());
        const double rssBefore = static_cast<double>(residentKiB());
        const double heapBefore = static_cast<double>(heapBytesInUse());
        double heapHalfway = 0;

        for (int i = 0; i < performances; ++i) {
            scripted.performance();
            if (!keepEvents) scripted.sim().clearEvents();
            if (i + 1 == performances / 2) heapHalfway = static_cast<double>(heapBytesInUse());
        }

        const double rssAfter = static_cast<double>(residentKiB());
        const double heapAfter = static_cast<double>(heapBytesInUse());
        std::map<std::string, int> namesAfter;
        countNames(scripted.app().window(), namesAfter);
        const double viewsAfter = static_cast<double>(scripted.viewCount());
        // By design: one card image, one backdrop and its real card per performance; the overlay
        // once, on the first reveal.
        const auto grown = [&](const char* name) { return namesAfter[name] - namesBefore[name]; };
        const int byDesign = grown("imgTheImage") + grown("viewRealCardBackdrop") + grown("imgTheRealImage") +
                             grown("imgRevelation");
        const bool asDesigned = grown("imgTheImage") == performances &&
                                grown("viewRealCardBackdrop") == performances &&
                                grown("imgTheRealImage") == performances && grown("imgRevelation") == 1;

        const std::size_t events = scripted.sim().events().size();
        const std::size_t records = scripted.sim().animations().size() + scripted.sim().transitions().size();
        auto& env = scripted.sim().env();
        const double lockObservers =
            static_cast<double>(env.notifications.observerCount(notifications::kLock));
        const double proximityObservers = static_cast<double>(
            env.notifications.observerCount(platform::kProximityStateDidChangeNotification));
        const double liveTimers = static_cast<double>(env.runLoop.liveTimerCount());

        dropKeptViews(scripted.app().draw());
        const double heapDropped = static_cast<double>(heapBytesInUse());
        const double viewsDropped = static_cast<double>(scripted.viewCount());

        state.counters["views_before"] = viewsBefore;
        state.counters["views_after"] = viewsAfter;
        state.counters["views_by_design"] = byDesign;
        state.counters["views_other"] = viewsAfter - viewsBefore - byDesign;
        state.counters["views_after_dropping_kept"] = viewsDropped;
        state.counters["rss_before_kib"] = rssBefore;
        state.counters["rss_after_kib"] = rssAfter;
        state.counters["heap_before"] = heapBefore;
        state.counters["heap_after"] = heapAfter;
        state.counters["heap_per_perf_2nd_half"] =
            (heapAfter - heapHalfway) / static_cast<double>(performances - performances / 2);
        state.counters["heap_after_dropping_kept"] = heapDropped;
        state.counters["heap_left_after_dropping"] = heapDropped - heapBefore;
        state.counters["events_kept"] = static_cast<double>(events);
        state.counters["records_kept"] = static_cast<double>(records);
        state.counters["lock_observers"] = lockObservers;
        state.counters["proximity_observers"] = proximityObservers;
        state.counters["live_timers"] = liveTimers;
        if (!asDesigned)
            state.SkipWithError("the performances did not keep the views a reveal keeps by design");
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
