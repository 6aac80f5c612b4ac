// The card arithmetic against a plain table look-up of the same answers. The baseline
// costs only the memory traffic of reading the inputs' results, so the ratio of the two
// figures is the price of the comparisons themselves, independent of the machine.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "bench/paired_timer.hpp"
#include "trick/card_selection.hpp"

namespace {

struct Sample {
    double x;
    double y;
    double turn;
};

struct Answer {
    std::optional<std::string_view> prefix;
    std::optional<std::string_view> suffix;
};

constexpr std::size_t kSamples = 4096;
constexpr double kSensitivity = 30.0;

/// Tilts across the whole grid (boundaries included) and turns across every suit band,
/// from a fixed linear congruential sequence so that every run sees the same inputs.
const std::array<Sample, kSamples>& samples() {
    static const std::array<Sample, kSamples> all = [] {
        std::array<Sample, kSamples> s{};
        std::uint32_t state = 12345u;
        auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);  // [0, 1)
        };
        for (std::size_t i = 0; i < kSamples; ++i) {
            s[i] = {next() * 0.8 - 0.4, next() * 0.8 - 0.4, next() * 720.0 - 360.0};
            if (i % 16 == 0) s[i].x = 0.08;  // a share of exact boundary points
            if (i % 16 == 1) s[i].y = -0.1;
        }
        return s;
    }();
    return all;
}

const std::array<Answer, kSamples>& answers() {
    static const std::array<Answer, kSamples> all = [] {
        std::array<Answer, kSamples> a{};
        for (std::size_t i = 0; i < kSamples; ++i) {
            const Sample& s = samples()[i];
            a[i] = {velkor::cards::cardValuePrefix(s.x, s.y),
                    velkor::cards::cardSuitSuffix(s.turn, kSensitivity)};
        }
        return a;
    }();
    return all;
}

// Passes over the samples a batch: some 200 us of table look-ups.
constexpr int kPassesPerBatch = 64;

void computeAll(const std::array<Sample, kSamples>& input) {
    for (const Sample& s : input) {
        auto prefix = velkor::cards::cardValuePrefix(s.x, s.y);
        auto suffix = velkor::cards::cardSuitSuffix(s.turn, kSensitivity);
        benchmark::DoNotOptimize(prefix);
        benchmark::DoNotOptimize(suffix);
    }
}

void lookUpAll(const std::array<Sample, kSamples>& input, const std::array<Answer, kSamples>& table) {
    for (std::size_t i = 0; i < kSamples; ++i) {
        benchmark::DoNotOptimize(input[i]);
        auto prefix = table[i].prefix;
        auto suffix = table[i].suffix;
        benchmark::DoNotOptimize(prefix);
        benchmark::DoNotOptimize(suffix);
    }
}

void BM_CardValueAndSuit(benchmark::State& state) {
    const auto& input = samples();
    for (auto _ : state) computeAll(input);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kSamples));
}
BENCHMARK(BM_CardValueAndSuit);

void BM_CardValueAndSuitTableBaseline(benchmark::State& state) {
    const auto& input = samples();
    const auto& table = answers();
    for (auto _ : state) lookUpAll(input, table);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kSamples));
}
BENCHMARK(BM_CardValueAndSuitTableBaseline);

/// The two above in alternation, batch against batch: their ratio, steady on a busy machine.
void BM_CardValueAndSuitVsTable(benchmark::State& state) {
    const auto& input = samples();
    const auto& table = answers();
    velkor::bench::PairedTimer timer(static_cast<std::int64_t>(kSamples) * kPassesPerBatch);
    for (auto _ : state) {
        state.SetIterationTime(timer.measure(
            [&] {
                for (int pass = 0; pass < kPassesPerBatch; ++pass) computeAll(input);
            },
            [&] {
                for (int pass = 0; pass < kPassesPerBatch; ++pass) lookUpAll(input, table);
            }));
    }
    timer.report(state, "a table look-up of the same answers");
}
BENCHMARK(BM_CardValueAndSuitVsTable)->UseManualTime();

}  // namespace
