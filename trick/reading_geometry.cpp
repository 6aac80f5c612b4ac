/*
 * Turns a tilt and a turn into a card and measures how near each is to giving another one.
 * cardValuePrefix and cardSuitSuffix make the choice, and cellOf and suitOf turn their answers
 * into indices. The distances come from cellBounds() and suitBounds instead, so these must agree
 * with that arithmetic.
 */
#include "trick/reading_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "trick/card_selection.hpp"

namespace velkor::cards {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// Rows run ace to king, each as minX, maxX, minY, maxY. Neighbours share their thresholds, so
// moving one means changing each row that borders on it.
const std::array<CellBounds, 13>& cellBounds() {
    // The same thresholds as the card arithmetic: 0.08 and 0.25 on both axes, and -0.1 on y,
    // where the centre cell reaches down below the middle row.
    static const std::array<CellBounds, 13> cells = {{
        {-kInf, -0.08, 0.08, kInf},    // ace
        {-0.08, 0.08, 0.25, kInf},     // 2
        {0.08, kInf, 0.08, kInf},      // 3
        {-0.08, 0.08, 0.08, 0.25},     // 4
        {-kInf, -0.25, -0.08, 0.08},   // 5
        {-0.25, -0.08, -0.08, 0.08},   // 6
        {-0.08, 0.08, -0.1, 0.08},     // 7
        {0.08, 0.25, -0.08, 0.08},     // 8
        {0.25, kInf, -0.08, 0.08},     // 9
        {-0.08, 0.08, -0.25, -0.1},    // 10
        {-kInf, -0.08, -kInf, -0.08},  // jack
        {-0.08, 0.08, -kInf, -0.25},   // queen
        {0.08, kInf, -kInf, -0.08},    // king
    }};
    return cells;
}

std::optional<CellIndex> cellOf(double x, double y) {
    const auto prefix = cardValuePrefix(x, y);
    if (!prefix) return std::nullopt;
    // The prefix's place in the list is the cell's number, so the list, cellBounds() and
    // valueTitle must keep one order.
    const auto it = std::find(kValuePrefixes.begin(), kValuePrefixes.end(), *prefix);
    return static_cast<CellIndex>(it - kValuePrefixes.begin());
}

std::optional<double> distanceToCellBorder(double x, double y) {
    const auto cell = cellOf(x, y);
    if (!cell) return std::nullopt;
    // The cells tile the plane, so the nearest point of another cell lies across the nearest
    // closed side of this one; an open side has no neighbour.
    const CellBounds& b = cellBounds()[static_cast<std::size_t>(*cell)];
    // Infinite sides never win the minimum. For x 0.1, y 0 in the 8's cell the sides are 0.02,
    // 0.15, 0.08 and 0.08 away, giving 0.02.
    double d = kInf;
    for (const double side : {x - b.minX, b.maxX - x, y - b.minY, b.maxY - y})
        d = std::min(d, std::abs(side));
    return d;
}

std::optional<SuitIndex> suitOf(double turn, double sensitivity, SuitBands bands) {
    const auto suffix = cardSuitSuffix(turn, sensitivity, bands);
    if (!suffix) return std::nullopt;
    const auto it = std::find(kSuitSuffixes.begin(), kSuitSuffixes.end(), *suffix);
    return static_cast<SuitIndex>(it - kSuitSuffixes.begin());
}

std::optional<SuitMargin> distanceToSuitBoundary(double turn, double sensitivity, SuitBands bands) {
    // A NaN turn would fail each comparison below and come back as the middle bound with a NaN
    // margin.
    if (!std::isfinite(turn) || !std::isfinite(sensitivity)) return std::nullopt;
    const auto bounds = suitBounds(sensitivity, bands);
    // The middle bound first: where two are as near, it is the one named.
    SuitMargin best{bounds[1], std::abs(turn - bounds[1])};
    for (const double boundary : {bounds[0], bounds[2]}) {
        const double d = std::abs(turn - boundary);
        if (d < best.degrees) best = {boundary, d};
    }
    return best;
}

double tiltDegrees(double g) {
    constexpr double kPi = 3.14159265358979323846;
    // asin is defined only up to 1, hence the clamp: 0.5 gives 30 degrees, anything above 1 gives
    // 90 and a negative value 0.
    return std::asin(std::clamp(g, 0.0, 1.0)) * 180.0 / kPi;
}

bool nearBorder(const ReadingMargins& margins) {
    return margins.tiltDegrees <= kNearBorderTiltDegrees || margins.turnDegrees <= kNearBorderTurnDegrees;
}

std::optional<CardRead> cardForReading(const Reading& reading) {
    const auto cell = cellOf(reading.x, reading.y);
    // Both headings are truncated before the change is taken, and the result carries this same
    // turn, so a margin measured from it matches the suit chosen.
    const double turn =
        headingChange(truncateHeading(reading.initialHeading), truncateHeading(reading.instantHeading));
    const auto suit = suitOf(turn, reading.sensitivity, reading.bands);
    if (!cell || !suit) return std::nullopt;
    // Names are grouped by value, four suits each: cell 6 and suit 1 give index 25, which
    // cardTitle splits back into 25 / 4 = 6 and 25 % 4 = 1. The memorised deck numbers by suit
    // first, so the two must not be mixed.
    return CardRead{*cell, *suit, turn,
                    allCardNames()[static_cast<std::size_t>(*cell) * 4 + static_cast<std::size_t>(*suit)]};
}

std::optional<int> cardIndex(std::string_view name) {
    const auto& names = allCardNames();
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

std::string_view valueTitle(CellIndex cell) {
    static constexpr std::array<std::string_view, 13> titles = {"Ace", "2", "3",  "4",    "5",     "6",   "7",
                                                                "8",   "9", "10", "Jack", "Queen", "King"};
    if (cell < 0 || cell >= 13) return "?";
    return titles[static_cast<std::size_t>(cell)];
}

std::string_view suitTitle(SuitIndex suit) {
    static constexpr std::array<std::string_view, 4> titles = {"Hearts", "Diamonds", "Spades", "Clubs"};
    if (suit < 0 || suit >= 4) return "?";
    return titles[static_cast<std::size_t>(suit)];
}

std::string cardTitle(std::string_view name) {
    const auto index = cardIndex(name);
    if (!index) return std::string(name);
    return std::string(valueTitle(*index / 4)) + " of " + std::string(suitTitle(*index % 4));
}

}  // namespace velkor::cards
