// A notification posted to its observers through the notification centre, against a direct call
// of the same handlers through std::function, batch against batch. The ratio is the price of the
// centre itself: the name comparison, the owners' lifetime checks, the sender filter and the copy
// of each registration it makes so that a handler may register more observers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench/paired_timer.hpp"
#include "platform/lifetime.hpp"
#include "platform/notification_center.hpp"
#include "prefs/notification_names.hpp"

namespace velkor::bench {
namespace {

/// The observers' handlers: each adds to a sum the compiler cannot drop.
std::vector<platform::NotificationCenter::Handler> handlers(std::size_t count, std::uint64_t& sum) {
    std::vector<platform::NotificationCenter::Handler> out;
    for (std::size_t i = 0; i < count; ++i) {
        out.emplace_back([&sum, i](const platform::Notification& n) { sum += n.name.size() + i; });
    }
    return out;
}

void BM_NotificationPost(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    // Some 200 us of direct calls a batch (a few nanoseconds each).
    const std::int64_t postsPerBatch = 150000 / state.range(0);
    std::uint64_t posted = 0;
    std::uint64_t called = 0;
    platform::NotificationCenter centre;
    // One owner per observer, as every observing object has its own lifetime.
    std::vector<platform::Lifetime> owners(count);
    const auto viaCentre = handlers(count, posted);
    for (std::size_t i = 0; i < count; ++i) {
        centre.addObserver(owners[i], notifications::kLock, nullptr, viaCentre[i]);
    }
    const auto direct = handlers(count, called);
    const int sender = 0;
    const platform::Notification note{notifications::kLock, &sender};

    PairedTimer timer(postsPerBatch);
    for (auto _ : state) {
        state.SetIterationTime(timer.measure(
            [&] {
                for (std::int64_t i = 0; i < postsPerBatch; ++i) {
                    centre.post(notifications::kLock, &sender);
                    benchmark::DoNotOptimize(posted);
                }
            },
            [&] {
                for (std::int64_t i = 0; i < postsPerBatch; ++i) {
                    for (const auto& handler : direct) handler(note);
                    benchmark::DoNotOptimize(called);
                }
            }));
    }
    if (posted == 0 || posted != called) {
        state.SkipWithError("the centre and the direct calls did not run the same handlers");
        return;
    }
    timer.report(state, "a direct call of the same handlers through std::function");
}
BENCHMARK(BM_NotificationPost)->Arg(3)->Arg(10)->UseManualTime();

}  // namespace
}  // namespace velkor::bench
