#include "trick/reading_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "trick/card_selection.hpp"

namespace velkor::cards {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ReadingGeometryTest, CellsAgreeWithTheCardArithmeticEverywhere) {
    // Random points and every threshold and its neighbours: the rectangles and the ordered tests
    // of the card arithmetic must name the same cell, and the point must lie in its rectangle.
    std::vector<double> edges = {-0.25, -0.1, -0.08, 0.0, 0.08, 0.25};
    std::vector<double> coords;
    for (double e : edges) {
        coords.push_back(e);
        coords.push_back(std::nextafter(e, kInf));
        coords.push_back(std::nextafter(e, -kInf));
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> d(-0.6, 0.6);
    for (int i = 0; i < 2000; ++i) coords.push_back(d(rng));
    for (double x : coords) {
        for (double y : {-0.3, -0.25, -0.1000001, -0.1, -0.09, -0.08, 0.0, 0.08, 0.2, 0.25, 0.3, x}) {
            const auto cell = cellOf(x, y);
            ASSERT_TRUE(cell);
            EXPECT_EQ(kValuePrefixes[static_cast<std::size_t>(*cell)], *cardValuePrefix(x, y));
            const CellBounds& b = cellBounds()[static_cast<std::size_t>(*cell)];
            EXPECT_TRUE(x >= b.minX && x <= b.maxX && y >= b.minY && y <= b.maxY) << x << "," << y;
        }
    }
    EXPECT_FALSE(cellOf(std::nan(""), 0));
    EXPECT_FALSE(distanceToCellBorder(0, kInf));
}

TEST(ReadingGeometryTest, DistanceToTheNearestCellBorder) {
    struct Case {
        double x, y, distance;
    } cases[] = {
        {0.0, 0.0, 0.08},    // flat: the 7's sides at +-0.08 (and its top at 0.08)
        {0.0, -0.05, 0.05},  // nearer the 7's bottom at -0.1
        {0.0, 0.2, 0.05},    // the 4, under the 2 at 0.25
        {0.5, 0.0, 0.08},    // the 9: open to the right, the 3 and king 0.08 away
        {-0.6, 0.6, 0.52},   // the ace's corner: open on two sides
        {0.08, 0.0, 0.0},    // on a border
        {0.0, -0.3, 0.05},   // the queen: 0.05 below the 10
        {0.0, -0.12, 0.02},  // the 10: 0.02 below the 7's bottom at -0.1
        {0.07, -0.2, 0.01},  // the 10: 0.01 from the king
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(*distanceToCellBorder(c.x, c.y), c.distance, 1e-12) << c.x << "," << c.y;
    }
}

TEST(ReadingGeometryTest, SuitBoundaries) {
    struct Case {
        double turn, sensitivity;
        int suit;
        double boundary, degrees;
    } cases[] = {
        {0, 30, 1, 0, 0},                          // no turn: diamonds, on the boundary with spades
        {-30, 30, 1, -30, 0},                      // still diamonds at -s
        {-31, 30, 0, -30, 1},                      // hearts
        {12, 30, 2, 0, 12},                        // spades, nearer 0
        {20, 30, 2, 30, 10},                       // spades, nearer +s
        {-340, 30, 0, -30, 310}, {5, 0, 3, 0, 5},  // sensitivity never written: spades cannot occur
    };
    for (const Case& c : cases) {
        EXPECT_EQ(*suitOf(c.turn, c.sensitivity), c.suit) << c.turn;
        const auto m = distanceToSuitBoundary(c.turn, c.sensitivity);
        EXPECT_DOUBLE_EQ(m->boundary, c.boundary) << c.turn;
        EXPECT_DOUBLE_EQ(m->degrees, c.degrees) << c.turn;
    }
    EXPECT_FALSE(distanceToSuitBoundary(std::nan(""), 30));
}

TEST(ReadingGeometryTest, SuitBoundariesWithDiamondsAhead) {
    struct Case {
        double turn;
        int suit;
        double boundary, degrees;
    } cases[] = {
        {0, 1, 15, 15},    // no turn: the middle of diamonds, as far from both its bounds
        {-10, 1, -15, 5},  // diamonds, near hearts
        {16, 2, 15, 1},    // spades, just past diamonds
        {40, 2, 45, 5},    // spades, near clubs
        {-20, 0, -15, 5},  // hearts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(*suitOf(c.turn, 30, SuitBands::DiamondsAhead), c.suit) << c.turn;
        const auto m = distanceToSuitBoundary(c.turn, 30, SuitBands::DiamondsAhead);
        EXPECT_DOUBLE_EQ(m->boundary, c.boundary) << c.turn;
        EXPECT_DOUBLE_EQ(m->degrees, c.degrees) << c.turn;
    }
}

TEST(ReadingGeometryTest, NearABorderAtEachSideOfEachMargin) {
    struct Case {
        double tiltDegrees, turnDegrees;
        bool near;
    } cases[] = {
        {1.4, 20, true}, {1.5, 20, true}, {1.6, 20, false},  // the tilt's margin
        {5, 4, true},    {5, 5, true},    {5, 6, false},     // the turn's (whole degrees)
        {0, 0, true},    {10, 30, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearBorder({c.tiltDegrees, c.turnDegrees}), c.near)
            << c.tiltDegrees << " " << c.turnDegrees;
    }
    // A distance in g as the tilt from flat that gives it.
    EXPECT_NEAR(tiltDegrees(std::sin(1.5 * M_PI / 180)), 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(tiltDegrees(0), 0);
    EXPECT_DOUBLE_EQ(tiltDegrees(2), 90);
}

TEST(ReadingGeometryTest, CardForReadingFollowsThePerformance) {
    // The worked example of the card arithmetic, through one call.
    struct Case {
        Reading r;
        const char* card;
    } cases[] = {
        {{0.01, -0.02, 123, 123.7, 30}, "7_of_diamonds"}, {{-0.30, 0.00, 200, 245.9, 30}, "5_of_clubs"},
        {{-0.12, 0.20, 40, 70.0, 30}, "ace_of_spades"},   {{0.00, -0.40, 40, 9.0, 30}, "queen_of_hearts"},
        {{0.10, -0.12, 10, 350.2, 30}, "king_of_hearts"}, {{0.00, 0.30, 355, 5.9, 30}, "2_of_clubs"},
    };
    for (const Case& c : cases) {
        const auto read = cardForReading(c.r);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->name, c.card);
        EXPECT_EQ(*cardIndex(read->name), read->cell * 4 + read->suit);
    }
    EXPECT_FALSE(cardForReading({std::nan(""), 0, 0, 0, 30}));
    EXPECT_EQ(cardTitle("queen_of_hearts"), "Queen of Hearts");
    EXPECT_EQ(cardTitle("10_of_clubs"), "10 of Clubs");
    EXPECT_EQ(cardTitle("joker"), "joker");
    EXPECT_FALSE(cardIndex("ace_of_hearts_f"));
}

}  // namespace
}  // namespace velkor::cards
