// A paragraph laid out by the typeface's table, against the same paragraph laid out with an
// engine's own advances (the page's measure, each character's kept after its first use), batch
// against batch: the ratio is what measuring as an engine that differs costs each layout once the
// advances are known (the map lookup of the face and size, and the kept advance per character).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "bench/paired_timer.hpp"
#include "platform/web/table_text_metrics.hpp"

namespace velkor::bench {
namespace {

using platform::web::FontMetricsTable;

// A face of the printable ASCII characters, 1000 units to the em, advances between 250 and 750,
// kerning classes for a few capitals and the space, as a real face has.
struct AsciiFace {
    std::array<char16_t, 95> codes{};
    std::array<unsigned short, 95> advances{};
    std::array<unsigned char, 95> left{};
    std::array<unsigned char, 95> right{};
    std::array<short, 16> kerning{};
    AsciiFace() {
        for (int i = 0; i < 95; ++i) {
            codes[i] = static_cast<char16_t>(32 + i);
            advances[i] = static_cast<unsigned short>(i == 0 ? 250 : 350 + (i * 37) % 400);
            const char c = static_cast<char>(32 + i);
            left[i] = c == 'A' ? 1 : c == 'T' ? 2 : c == 'V' ? 3 : 0;
            right[i] = c == 'A' ? 1 : c == 'o' ? 2 : c == ' ' ? 3 : 0;
        }
        kerning = {0, 0, 0, 0, 0, 0, -30, -20, 0, -60, 0, -10, 0, -80, -40, 0};
    }
    FontMetricsTable::Face face(int weight) const {
        return {weight,       1000, codes.size(),  codes.data(), advances.data(), left.data(),
                right.data(), 4,    kerning.data()};
    }
};

// The engine's advances: the table's rounded to a whole pixel, as WebKitGTK draws them.
class RoundedAdvances final : public platform::web::EngineAdvances {
  public:
    explicit RoundedAdvances(const AsciiFace& face) : face_(face) {}
    double advance(int /*weight*/, double size, char32_t c) override {
        return std::round(face_.advances[static_cast<std::size_t>(c - 32)] * size / 1000);
    }

  private:
    const AsciiFace& face_;
};

constexpr const char* kParagraph =
    "Picture the thirteen values laid out on a keypad: tilt the phone towards the value the spectator "
    "named, left or right, towards you or away, and hold it there. The card is read when you trigger "
    "it, and the turn from where you started chooses the suit. Turn left for Hearts or Diamonds, right "
    "for Spades or Clubs; a wide turn is the outer suit, a small one the inner.";

void BM_TextLayoutWithEngineAdvances(benchmark::State& state) {
    const AsciiFace ascii;
    const std::array<FontMetricsTable::Face, 2> faces{ascii.face(500), ascii.face(700)};
    const platform::web::TableTextMetrics table(faces);
    platform::web::TableTextMetrics engine(faces);
    RoundedAdvances rounded(ascii);
    engine.useEngineAdvances(&rounded);
    const platform::Font font{"Futura-Medium", 15};
    constexpr std::int64_t kLayoutsPerBatch = 20;
    double sum = 0;
    engine.layout(kParagraph, font, 350, 0);  // the advances asked once, before the timing
    PairedTimer timer(kLayoutsPerBatch);
    for (auto _ : state) {
        state.SetIterationTime(timer.measure(
            [&] {
                for (std::int64_t i = 0; i < kLayoutsPerBatch; ++i)
                    sum += engine.layout(kParagraph, font, 350, 0).width;
                benchmark::DoNotOptimize(sum);
            },
            [&] {
                for (std::int64_t i = 0; i < kLayoutsPerBatch; ++i)
                    sum += table.layout(kParagraph, font, 350, 0).width;
                benchmark::DoNotOptimize(sum);
            }));
    }
    timer.report(state, "the same paragraph laid out by the table");
}
BENCHMARK(BM_TextLayoutWithEngineAdvances)->UseManualTime();

}  // namespace
}  // namespace velkor::bench
