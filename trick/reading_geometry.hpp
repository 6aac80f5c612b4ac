#pragma once
// Where a reading falls: the tilt grid's thirteen cells as rectangles, the card a reading gives,
// and how far a reading lies from the nearest place where the card would change (a cell border
// for the tilt, a suit boundary for the turn). Pure functions of plain numbers, shared by the
// performance, the pre-show check and the trainer, so that all three read a tilt and a turn the
// same way.
//
// Guaranteed: cellOf agrees with cards::cardValuePrefix at every finite point (boundary points
// included: it asks it); the cells cover the plane without overlap. Not guaranteed: anything for
// non-finite readings beyond "none".
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "trick/card_selection.hpp"

namespace velkor::cards {

/// A cell of the tilt grid: index 0 (ace) to 12 (king), in the order of kValuePrefixes.
using CellIndex = int;
/// A suit: index 0 (hearts) to 3 (clubs), in the order of kSuitSuffixes.
using SuitIndex = int;

/// An axis-aligned rectangle in g, x growing right, y growing up; an open side is infinite.
struct CellBounds {
    double minX, maxX, minY, maxY;
};

/// The thirteen cells' bounds, by cell index (outer cells open outward).
const std::array<CellBounds, 13>& cellBounds();

/// The cell that holds (x, y), as the performance reads it; none when a coordinate is not finite.
std::optional<CellIndex> cellOf(double x, double y);

/// The distance in g from (x, y) to the nearest border of the cell that holds it (the nearest
/// point where the value would change); none for a reading that is not finite. 0 on a border.
std::optional<double> distanceToCellBorder(double x, double y);

/// The suit band of a turn for a sensitivity (as cardSuitSuffix), as an index.
std::optional<SuitIndex> suitOf(double turn, double sensitivity, SuitBands bands = SuitBands::AsWritten);

/// The nearest suit boundary (one of suitBounds) to a turn, and how far the turn is from it
/// (degrees, never negative).
struct SuitMargin {
    double boundary;
    double degrees;
};
std::optional<SuitMargin> distanceToSuitBoundary(double turn, double sensitivity,
                                                 SuitBands bands = SuitBands::AsWritten);

/// A distance in g on the tilt grid as the tilt from flat that reads that much, in degrees.
double tiltDegrees(double g);

/// How near the card of a reading was to changing: the tilt's distance from its cell's nearest
/// border and the turn's from the nearest suit bound, both in degrees.
struct ReadingMargins {
    double tiltDegrees;
    double turnDegrees;
};

/// The margins under which a reading counts as near a border, for the private warning at the
/// lock: 1.5 degrees of tilt (a third of the way from flat to the centre cell's border at
/// 0.08 g, about 4.6 degrees) and 5 degrees of turn (the compass jitter the pre-show check still
/// calls green).
inline constexpr double kNearBorderTiltDegrees = 1.5;
inline constexpr double kNearBorderTurnDegrees = 5.0;
/// Whether a reading lies within those margins (at a margin counts as within).
bool nearBorder(const ReadingMargins& margins);

/// Everything one computation of the card needs: the tilt, the start heading and the heading of
/// this instant (both as the compass gave them), and the suit sensitivity.
struct Reading {
    double x = 0, y = 0;
    double initialHeading = 0;
    double instantHeading = 0;
    double sensitivity = 0;
    SuitBands bands = SuitBands::AsWritten;
};

/// The card a reading gives: its cell, suit and name, with the turn the suit came from; none for
/// a reading that gives no cell or no suit.
struct CardRead {
    CellIndex cell;
    SuitIndex suit;
    double turn;
    std::string name;
};
std::optional<CardRead> cardForReading(const Reading& reading);

/// The index of a card name among allCardNames() (cell * 4 + suit), none for anything else.
std::optional<int> cardIndex(std::string_view name);

/// Names for people: "Ace", "2" … "10", "Jack", "Queen", "King"; "Hearts" … "Clubs".
std::string_view valueTitle(CellIndex cell);
std::string_view suitTitle(SuitIndex suit);
/// "Queen of Hearts" for "queen_of_hearts"; the name itself for anything that is not a card.
std::string cardTitle(std::string_view name);

}  // namespace velkor::cards
