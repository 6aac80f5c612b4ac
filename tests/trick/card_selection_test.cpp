/*
 * Checks the functions that turn a tilt and a compass turn into a card name, without a device or a
 * view. A tilt (x, y) gives a value prefix such as "7_of", and two headings give a turn that falls
 * into a suit band and gives a suffix such as "_clubs". cardName then joins the halves, filling a
 * missing one from the previous card or from the seven of diamonds. Most tests are tables of
 * points placed on a bound and next to it, because which cell or band owns a bound is part of the
 * contract.
 */
#include "trick/card_selection.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace velkor::cards {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Gives the nearest double above v, so a case sits directly past a bound with no gap left
// untested: y = 0.25 is still "4_of", while above(0.25) is "2_of".
double above(double v) {
    return std::nextafter(v, kInf);
}
double below(double v) {
    return std::nextafter(v, -kInf);
}

struct PrefixCase {
    double x;
    double y;
    std::string_view prefix;
};

void expectPrefixes(const std::vector<PrefixCase>& cases) {
    for (const PrefixCase& c : cases) {
        // The expected prefix is wrapped in an optional, so a missing result shows up as a failed
        // comparison and nothing has to be dereferenced.
        EXPECT_EQ(cardValuePrefix(c.x, c.y), std::optional<std::string_view>(c.prefix))
            << "x=" << c.x << " y=" << c.y;
    }
}

TEST(CardSelectionTest, WorkedExample) {
    struct Case {
        double x, y, initialHeading, magneticHeading;
        double instant, turn;
        std::string_view card;
    };
    // Row two: 245 - 200 = 45, past the sensitivity of 30, gives clubs. Row five crosses north
    // from 10 to 350, so the subtraction is reversed: 10 - 350 = -340, which gives hearts.
    const Case cases[] = {
        {0.01, -0.02, 123, 123.7, 123, 0, "7_of_diamonds"},
        {-0.30, 0.00, 200, 245.9, 245, 45, "5_of_clubs"},
        {-0.12, 0.20, 40, 70.0, 70, 30, "ace_of_spades"},
        {0.00, -0.40, 40, 9.0, 9, -31, "queen_of_hearts"},
        {0.10, -0.12, 10, 350.2, 350, -340, "king_of_hearts"},
        {0.00, 0.30, 355, 5.9, 5, 350, "2_of_clubs"},
    };
    for (const Case& c : cases) {
        // The heading is truncated before the turn is computed. In the first row 123.7 becomes 123
        // and the turn is 0, diamonds; a turn of 0.7 would land in the spades band.
        const double instant = truncateHeading(c.magneticHeading);
        EXPECT_EQ(instant, c.instant);
        const double turn = headingChange(c.initialHeading, instant);
        EXPECT_EQ(turn, c.turn);
        EXPECT_EQ(cardName(cardValuePrefix(c.x, c.y), std::nullopt, cardSuitSuffix(turn, 30.0)),
                  std::optional<std::string>(c.card));
    }
}

TEST(CardSelectionTest, KeypadCells) {
    // One point inside every cell of the keypad, row by row from the top (Y > 0.25).
    const double columns[] = {-0.4, -0.15, 0.0, 0.15, 0.4};
    const double rows[] = {0.4, 0.15, 0.0, -0.09, -0.15, -0.4};
    // The middle column shows that the row at -0.09 still belongs to the seven, since the ten
    // begins below -0.1. In the outer columns the same height is already jack or king, whose cells
    // begin right below -0.08.
    const std::string_view grid[6][5] = {
        {"ace_of", "ace_of", "2_of", "3_of", "3_of"},
        {"ace_of", "ace_of", "4_of", "3_of", "3_of"},
        {"5_of", "6_of", "7_of", "8_of", "9_of"},
        {"jack_of", "jack_of", "7_of", "king_of", "king_of"},
        {"jack_of", "jack_of", "10_of", "king_of", "king_of"},
        {"jack_of", "jack_of", "queen_of", "king_of", "king_of"},
    };
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 5; ++c) expectPrefixes({{columns[c], rows[r], grid[r][c]}});
    }
}

TEST(CardSelectionTest, BoundaryPointsFollowTheOrderOfTheCells) {
    // The bounds at 0.08 and 0.25 belong to the cell nearer the centre: x = -0.25 is still "6_of"
    // and the next double outward is "5_of". Where cells share a corner, the order in which they
    // are tried decides.
    expectPrefixes({
        {0.0, 0.0, "7_of"},  // flat
        {-0.08, 0.0, "6_of"},
        {0.08, 0.0, "8_of"},
        {0.0, 0.08, "4_of"},
        {-0.08, 0.08, "4_of"},  // 4 wins over 6 and 8
        {0.08, 0.08, "4_of"},
        {0.0, -0.1, "7_of"},
        {0.0, -0.1000001, "10_of"},
        {0.0, 0.25, "4_of"},
        {0.0, above(0.25), "2_of"},
        {-0.08, above(0.08), "4_of"},
        {below(-0.08), above(0.08), "ace_of"},
        {above(0.08), above(0.08), "3_of"},
        {-0.25, 0.0, "6_of"},
        {below(-0.25), 0.0, "5_of"},
        {0.25, 0.0, "8_of"},
        {above(0.25), 0.0, "9_of"},
        {0.0, -0.25, "10_of"},
        {0.0, below(-0.25), "queen_of"},
        {-0.08, -0.08, "6_of"},
        {0.08, -0.08, "8_of"},
        {0.0, -0.08, "7_of"},
        {below(-0.08), below(-0.08), "jack_of"},
        {above(0.08), below(-0.08), "king_of"},
        {-0.08, below(-0.1), "10_of"},
        {0.08, -0.25, "10_of"},
        {0.08, below(-0.25), "queen_of"},
        {below(-0.08), -0.09, "jack_of"},
        {above(0.08), -0.09, "king_of"},
    });
}

TEST(CardSelectionTest, EdgesOfTheCentreCellBelowTheMiddleRowGiveSeven) {
    // No cell of the grid holds on these two segments; they close the centre cell.
    for (double x : {-0.08, 0.08}) {
        // The four heights span the segment from both ends: -0.1 is its lowest point and
        // below(-0.08) its highest. At -0.08 itself the six or the eight takes over, as the
        // boundary table shows.
        for (double y : {-0.1, -0.09, below(-0.08), above(-0.1)}) expectPrefixes({{x, y, "7_of"}});
    }
    // The name is a whole card even when the previous one was a full name.
    EXPECT_EQ(cardName(cardValuePrefix(0.08, -0.09), std::string("king_of_hearts"), cardSuitSuffix(5, 30)),
              std::optional<std::string>("7_of_spades"));
}

TEST(CardSelectionTest, EveryFinitePointGivesAPrefix) {
    std::vector<double> values;
    for (double t : {0.0, 0.08, -0.08, 0.25, -0.25, -0.1, 0.1, 1.0, -1.0}) {
        values.insert(values.end(), {t, above(t), below(t)});
    }
    // Nine thresholds with two neighbours each and eight further values make 35 numbers, so the
    // loops below try 1225 points.
    values.insert(values.end(), {1e300, -1e300, 0.05, -0.05, 0.16, -0.16, -0.09, 3.0});
    for (double x : values) {
        for (double y : values) EXPECT_TRUE(cardValuePrefix(x, y)) << "x=" << x << " y=" << y;
    }
}

TEST(CardSelectionTest, NonFiniteTiltGivesNoPrefix) {
    // The other coordinate is 0.0, which is a seven by itself, so the missing prefix is due to the
    // bad component alone.
    for (double bad : {kNaN, kInf, -kInf}) {
        EXPECT_FALSE(cardValuePrefix(bad, 0.0));
        EXPECT_FALSE(cardValuePrefix(0.0, bad));
    }
}

TEST(CardSelectionTest, SuitBands) {
    struct Case {
        double turn;
        double sensitivity;
        std::string_view suffix;
    };
    // With sensitivity 0 the bounds meet at 0: a turn of exactly 0 is diamonds, anything below is
    // hearts, anything above is clubs, and no turn gives spades.
    const Case cases[] = {
        {-31, 30, "_hearts"},  {-30, 30, "_diamonds"}, {0, 30, "_diamonds"},   {-0.0, 30, "_diamonds"},
        {0.5, 30, "_spades"},  {30, 30, "_spades"},    {30.5, 30, "_clubs"},   {31, 30, "_clubs"},
        {-340, 45, "_hearts"}, {350, 45, "_clubs"},    {-15, 15, "_diamonds"}, {-16, 15, "_hearts"},
        {-1, 0, "_hearts"},    {0, 0, "_diamonds"},    {1, 0, "_clubs"},  // sensitivity never written
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardSuitSuffix(c.turn, c.sensitivity), std::optional<std::string_view>(c.suffix))
            << "turn=" << c.turn << " s=" << c.sensitivity;
    }
    // A float sensitivity keeps its value when widened.
    EXPECT_EQ(cardSuitSuffix(30.0, static_cast<double>(30.0f)), "_spades");
}

TEST(CardSelectionTest, DiamondsAheadMovesEveryBoundHalfABandAndKeepsItsSide) {
    // s = 30: the bounds at -15, +15 and +45 instead of -30, 0 and +30; at each bound the band it
    // belongs to as written (hearts strict below, diamonds and spades up to and on their bound).
    struct Case {
        double turn;
        double sensitivity;
        std::string_view suffix;
    };
    // With sensitivity 15 the bounds are -7.5, 7.5 and 22.5, so -8 is hearts, 8 is spades and 23
    // is clubs.
    const Case cases[] = {
        {-15.5, 30, "_hearts"}, {-15, 30, "_diamonds"},  {0, 30, "_diamonds"},   {15, 30, "_diamonds"},
        {15.5, 30, "_spades"},  {45, 30, "_spades"},     {45.5, 30, "_clubs"},   {-340, 30, "_hearts"},
        {-8, 15, "_hearts"},    {-7.5, 15, "_diamonds"}, {7.5, 15, "_diamonds"}, {8, 15, "_spades"},
        {22.5, 15, "_spades"},  {23, 15, "_clubs"},      {-1, 0, "_hearts"},     {0, 0, "_diamonds"},
        {1, 0, "_clubs"},  // sensitivity never written
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardSuitSuffix(c.turn, c.sensitivity, SuitBands::DiamondsAhead),
                  std::optional<std::string_view>(c.suffix))
            << "turn=" << c.turn << " s=" << c.sensitivity;
    }
    EXPECT_EQ(suitBounds(30, SuitBands::DiamondsAhead), (std::array<double, 3>{-15, 15, 45}));
    EXPECT_EQ(suitBounds(30), (std::array<double, 3>{-30, 0, 30}));
    EXPECT_FALSE(cardSuitSuffix(kNaN, 30, SuitBands::DiamondsAhead));
}

TEST(CardSelectionTest, NonFiniteTurnOrSensitivityGivesNoSuffix) {
    for (double bad : {kNaN, kInf, -kInf}) {
        EXPECT_FALSE(cardSuitSuffix(bad, 30));
        EXPECT_FALSE(cardSuitSuffix(0, bad));
    }
}

TEST(CardSelectionTest, HeadingChangeAcrossNorthOnlyReversesTheSubtraction) {
    struct Case {
        double initial, instant, turn;
    };
    // The pairs around 90 and 270 pin down when north counts as crossed: from 89 to 270 is
    // reversed, 89 - 270 = -181, but from 89 to 269 is plain, 180. No full circle is added, so 355
    // to 5 gives 350, not 10.
    const Case cases[] = {
        {89, 300, -211}, {90, 300, 210},  {270, 10, -260}, {271, 10, 261}, {10, 350, -340},
        {355, 5, 350},   {89, 270, -181}, {89, 269, 180},  {271, 90, 181}, {271, 91, -180},
        {123, 123, 0},   {0, 0, 0},       {0, 359, -359},  {359, 0, 359},  {200, 245, 45},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(headingChange(c.initial, c.instant), c.turn) << c.initial << " -> " << c.instant;
    }
}

TEST(CardSelectionTest, TruncateHeadingDropsTheFractionAndRejectsNonReadings) {
    struct Case {
        double reading, whole;
    };
    // Readings from 0 up to just under 360 lose their fraction; everything outside that range, NaN
    // and the infinities included, gives 0. So 359.99 gives 359 and 360.0 gives 0.
    const Case cases[] = {
        {359.99, 359}, {359.9, 359}, {below(360.0), 359}, {0.4, 0},   {0.0, 0},   {-0.0, 0},
        {123.7, 123},  {90.0, 90},   {360.0, 0},          {-0.5, 0},  {-90.0, 0}, {1e300, 0},
        {-1e300, 0},   {kNaN, 0},    {kInf, 0},           {-kInf, 0}, {4.5e9, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(truncateHeading(c.reading), c.whole) << c.reading;
}

TEST(CardSelectionTest, CardNameTakesAMissingHalfFromThePreviousCardOrTheSevenOfDiamonds) {
    struct Case {
        std::optional<std::string_view> prefix;
        std::optional<std::string> previous;
        std::optional<std::string_view> suffix;
        std::string card;
    };
    const std::nullopt_t none = std::nullopt;
    // A previous name counts as a whole or not at all: "9_of" with "_spades" gives "7_of_spades",
    // so its nine is not salvaged.
    const Case cases[] = {
        {"ace_of", "9_of_clubs", "_hearts", "ace_of_hearts"},
        {none, "9_of_clubs", "_hearts", "9_of_hearts"},
        {"ace_of", "9_of_clubs", none, "ace_of_clubs"},
        {none, "9_of_clubs", none, "9_of_clubs"},
        {"10_of", "queen_of_diamonds", none, "10_of_diamonds"},
        // No previous card, or one that is not a card name: the seven of diamonds fills in.
        {none, none, "_hearts", "7_of_hearts"},
        {"king_of", none, none, "king_of_diamonds"},
        {none, none, none, "7_of_diamonds"},
        {none, "9_of", "_spades", "7_of_spades"},
        {"2_of", "9_of_clubs_hearts", none, "2_of_diamonds"},
        {none, "", none, "7_of_diamonds"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardName(c.prefix, c.previous, c.suffix), c.card)
            << c.prefix.value_or("-") << " " << c.previous.value_or("-") << " " << c.suffix.value_or("-");
    }
    // The NaN tilt leaves the nine in place, while the turn of 0 is valid and replaces clubs with
    // diamonds.
    EXPECT_EQ(cardName(cardValuePrefix(kNaN, 0), std::string("9_of_clubs"), cardSuitSuffix(0, 30)),
              "9_of_diamonds");
}

TEST(CardSelectionTest, TheFiftyTwoNames) {
    const auto& names = allCardNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 52u);
    EXPECT_EQ(names.front(), "ace_of_hearts");
    EXPECT_EQ(names.back(), "king_of_clubs");
    for (const std::string& name : names) EXPECT_TRUE(isCardName(name)) << name;
    for (std::string_view name : {"10_of_spades", "queen_of_diamonds", "7_of_diamonds"})
        EXPECT_TRUE(isCardName(name));
    for (std::string_view name :
         {"", "7_of", "_hearts", "7_of_diamonds_hearts", "Ace_of_hearts", "1_of_hearts", "7_of_diamonds_f"}) {
        EXPECT_FALSE(isCardName(name)) << name;
    }
}

TEST(CardSelectionTest, EveryComputedCardIsOneOfTheFiftyTwo) {
    // Over many tilts and turns, starting from a full previous name, the result stays a card.
    std::optional<std::string> card;
    const double tilts[] = {-0.3, -0.25, -0.1, -0.09, -0.08, 0.0, 0.08, 0.09, 0.1, 0.25, 0.3};
    const double turns[] = {-350, -31, -30, -0.5, 0, 0.5, 30, 31, 350};
    for (double x : tilts) {
        for (double y : tilts) {
            for (double turn : turns) {
                // The card starts empty, and each result is the previous card for the next of the
                // 1089 combinations. The ASSERT below stops at the first bad name before it can be
                // fed back.
                card = cardName(cardValuePrefix(x, y), card, cardSuitSuffix(turn, 30));
                ASSERT_TRUE(card && isCardName(*card)) << "x=" << x << " y=" << y << " turn=" << turn;
            }
        }
    }
}

}  // namespace
}  // namespace velkor::cards
