#include "platform/web/table_text_metrics.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace platform::web {
namespace {

// A small face, 1000 units to the em: a space of 250, A and V of 600, everything else it has 500;
// A before V kerns -100, V before A -80, A before a space -20.
constexpr char16_t kCodes[] = {u' ', u'A', u'V', u'a', u'b', u'\u00e9'};
// Entry i of this table and of the two class tables below belongs to entry i of kCodes.
constexpr unsigned short kAdvances[] = {250, 600, 600, 500, 500, 500};
constexpr unsigned char kLeft[] = {0, 1, 2, 0, 0, 0};
constexpr unsigned char kRight[] = {3, 2, 1, 0, 0, 0};
// The row is the left character's class and the column the right one's, four columns to a row. A
// before V is row 1, column 1, so entry 5, which holds -100.
constexpr short kKerning[] = {
    0, 0,    0,   0,    // class 0 kerns nothing
    0, -100, 0,   -20,  // A before V, before a space
    0, 0,    -80, 0,    // V before A
};
constexpr FontMetricsTable::Face kFace500{500, 1000, 6, kCodes, kAdvances, kLeft, kRight, 4, kKerning};
constexpr FontMetricsTable::Face kFace700{700, 2000, 6, kCodes, kAdvances, kLeft, kRight, 4, kKerning};
constexpr std::array<FontMetricsTable::Face, 2> kFaces{kFace500, kFace700};

const Font kMedium{"Futura-Medium", 10};

struct Case {
    const char* what;
    const char* text;
    // Zero sets no width limit here, and zero lines below sets no limit on lines.
    double maxWidth;
    int lines;
    double width;  // unrounded, in points
    int count;
};

template <std::size_t N>
void expectLayouts(const TableTextMetrics& metrics, const Font& font, const Case (&cases)[N]) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto l = metrics.layout(c.text, font, c.maxWidth, c.lines);
        EXPECT_NEAR(l.width, c.width, 1e-9);
        EXPECT_EQ(l.count, c.count);
    }
}

TEST(TableTextMetrics, LinesFromAdvancesKerningAndWrapping) {
    const TableTextMetrics metrics(kFaces);
    const Case cases[] = {
        {"advances at size / em", "ab", 0, 0, 10, 1},
        {"a kerned pair", "AV", 0, 0, 11, 1},
        {"each adjacent pair kerned", "AVA", 0, 0, 16.2, 1},
        {"kerning before a space", "A ab", 0, 0, 18.3, 1},
        {"the same within a wide width", "A ab", 100, 0, 18.3, 1},
        {"empty", "", 0, 0, 0, 0},
        {"newline", "a\nbb", 0, 0, 10, 2},
        {"CR LF is one break", "a\r\nb", 0, 0, 5, 2},
        {"CR alone breaks", "a\rb", 0, 0, 5, 2},
        {"an empty last line counts", "ab\n", 0, 0, 10, 2},
        {"wraps greedily at spaces", "ab ab ab", 25, 0, 22.5, 2},
        {"a space at a break takes no width", "ab ab", 12, 0, 10, 2},
        {"exactly the width fits", "ab ab", 22.5, 0, 22.5, 1},
        {"a long word breaks where it stops fitting", "aaaaa", 12, 0, 10, 3},
        {"one character a line at the least", "ab", 1, 0, 5, 2},
        {"lines cut to the number asked", "a\nbb\nbbb", 0, 2, 10, 2},
        {"no limit on lines", "a\nbb\nbbb", 0, 0, 15, 3},
        {"a character the face lacks: half the size", "z", 0, 0, 5, 1},
        {"two-byte UTF-8 is one character", "\xc3\xa9\xc3\xa9", 0, 0, 10, 1},
        {"a stray byte is one missing character", "a\xff", 0, 0, 10, 1},
        {"a cut sequence is one missing character", "a\xc3", 0, 0, 10, 1},
        {"four-byte UTF-8 is one missing character", "\xf0\x9f\x82\xa1", 0, 0, 5, 1},
    };
    expectLayouts(metrics, kMedium, cases);
}

TEST(TableTextMetrics, MeasureRoundsUpWidthAndLineHeights) {
    const TableTextMetrics metrics(kFaces);
    EXPECT_EQ(metrics.measure("AVA", kMedium, 0, 0), (Size{17, 12}));
    EXPECT_EQ(metrics.measure("ab", kMedium, 0, 0), (Size{10, 12}));
    // The sum of the line heights is rounded, not each line: 39.6 becomes 40, where three lines of
    // 14 would give 42.
    EXPECT_EQ(metrics.measure("a\nb\nb", Font{"Futura-Medium", 11}, 0, 0), (Size{6, 40}));  // 5.5; 3 × 13.2
    EXPECT_EQ(metrics.measure("", kMedium, 0, 0), (Size{0, 0}));
}

TEST(TableTextMetrics, WeightsAsThePageReadsThemAndTheFaceTheBrowserPicks) {
    const TableTextMetrics metrics(kFaces);
    // ExtraBold gives 800 although the name also contains Bold, and a name with no weight word
    // gives 400. Weights without a face of their own fall to one of the two there are, 300 and 400
    // to the 500 face and 800 to the 700 face.
    const struct {
        const char* name;
        int weight;
        int face;
    } cases[] = {
        {"Futura-Medium", 500, 500}, {"Futura-Bold", 700, 700},  {"Futura-MediumItalic", 500, 500},
        {"Helvetica", 400, 500},     {"Avenir-Light", 300, 500}, {"Futura-CondensedExtraBold", 800, 700},
        {"X-SemiBold", 700, 700},    {"X-DemiBold", 700, 700},   {"Futura-Black", 800, 700},
        {"futura-BOLD", 700, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TableTextMetrics::weightOf(c.name), c.weight);
        ASSERT_NE(metrics.faceFor(c.weight), nullptr);
        EXPECT_EQ(metrics.faceFor(c.weight)->weight, c.face);
    }
    EXPECT_EQ(metrics.faceFor(600)->weight, 700);  // above 500: heavier first
    // The bold face has 2000 units to the em: the same text half as wide.
    EXPECT_NEAR(metrics.layout("ab", Font{"Futura-Bold", 10}, 0, 0).width, 5, 1e-9);
    const TableTextMetrics none(std::span<const FontMetricsTable::Face>{});
    EXPECT_EQ(none.faceFor(500), nullptr);
    EXPECT_NEAR(none.layout("ab", kMedium, 0, 0).width, 10, 1e-9);  // every character missing
}

// An engine that draws each advance rounded to a whole pixel (as WebKitGTK does), counting what
// it is asked.
class RoundingEngine final : public EngineAdvances {
  public:
    double advance(int weight, double size, char32_t c) override {
        ++asked[{weight, size, c}];
        if (c == U'b') return answerForB;
        const double units = c == U' ' ? 250 : c == U'A' || c == U'V' ? 600 : 500;
        return std::round(units * size / (weight == 700 ? 2000 : 1000));
    }
    std::map<std::tuple<int, double, char32_t>, int> asked;
    double answerForB = 6;
};

TEST(TableTextMetrics, EngineAdvancesWithTheTablesKerning) {
    TableTextMetrics metrics(kFaces);
    RoundingEngine engine;
    metrics.useEngineAdvances(&engine);
    EXPECT_TRUE(metrics.usesEngineAdvances());
    const Font size13{"Futura-Medium", 13};  // a 6.5 and a 7.8: 7 and 8 drawn
    const Case cases[] = {
        {"the engine's advances", "ab", 0, 0, 13, 1},
        {"the table's kerning between them", "AV", 0, 0, 16 - 1.3, 1},
        {"a space the engine's too, its kerning the table's", "A a", 0, 0, 8 + 3 - 0.26 + 7, 1},
        // "a a" is 7 + 3 + 7 = 17 drawn, wider than 16.5, where the table's 16.25 would fit.
        {"wraps by the engine's widths", "a a a", 16.5, 0, 7, 3},
        {"a character the face lacks: half the size still", "z", 0, 0, 6.5, 1},
    };
    expectLayouts(metrics, size13, cases);
    // Asked once for a face, a size and a character; another size is asked anew.
    for (const auto& [key, count] : engine.asked) EXPECT_EQ(count, 1);
    EXPECT_EQ(engine.asked.count({500, 13, U'a'}), 1U);
    metrics.layout("a", Font{"Futura-Bold", 13}, 0, 0);
    metrics.layout("a", Font{"Futura-Medium", 14}, 0, 0);
    EXPECT_EQ((engine.asked[{700, 13, U'a'}]), 1);
    EXPECT_EQ((engine.asked[{500, 14, U'a'}]), 1);
    EXPECT_EQ(engine.asked.count({500, 13, U'z'}), 0U) << "a character the face lacks is not asked";

    // An answer that is no width counts as the table's advance.
    for (const double bad : {-1.0, std::nan(""), HUGE_VAL}) {
        RoundingEngine odd;
        odd.answerForB = bad;
        metrics.useEngineAdvances(&odd);
        EXPECT_NEAR(metrics.layout("b", size13, 0, 0).width, 6.5, 1e-9) << bad;
    }

    // Back to the table; a new source is asked afresh.
    metrics.useEngineAdvances(nullptr);
    EXPECT_FALSE(metrics.usesEngineAdvances());
    EXPECT_NEAR(metrics.layout("ab", size13, 0, 0).width, 13, 1e-9);
    EXPECT_EQ(metrics.layout("a a a", size13, 16.5, 0).count, 2);
    RoundingEngine again;
    metrics.useEngineAdvances(&again);
    metrics.layout("a", size13, 0, 0);
    EXPECT_EQ((again.asked[{500, 13, U'a'}]), 1);
}

}  // namespace
}  // namespace platform::web
