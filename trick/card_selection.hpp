#pragma once
// The card arithmetic of the trick: tilt selects the value, the turn since the start
// selects the suit. Pure functions of plain numbers; nothing here reads a sensor, the
// clock or the settings store.
//
// A card name is a value prefix ("ace_of" … "king_of") followed directly by a suit
// suffix ("_hearts", "_diamonds", "_spades", "_clubs"); it is also the artwork name of
// that card's face.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velkor::cards {

/// The thirteen value prefixes, ace to king.
extern const std::array<std::string_view, 13> kValuePrefixes;
/// The four suit suffixes in band order: hearts, diamonds, spades, clubs.
extern const std::array<std::string_view, 4> kSuitSuffixes;

/// A compass reading in whole degrees: the fraction dropped toward zero (359.99 gives 359,
/// never 360). A reading that is not finite or lies outside [0, 360) gives 0; such a
/// value never reaches an integer conversion.
double truncateHeading(double magneticHeading);

/// The signed turn from `initial` to `instant` (whole degrees). When the turn is taken to
/// have crossed north (initial < 90 and instant >= 270, or initial > 270 and instant <= 90)
/// the order of the subtraction is reversed and nothing else changes, so 10 -> 350 gives
/// -340 and 355 -> 5 gives +350. Otherwise instant - initial.
double headingChange(double initial, double instant);

/// The value prefix of the cell of the tilt grid that holds (x, y), in g. Every finite
/// point gives a prefix; a point with a coordinate that is not finite gives none.
std::optional<std::string_view> cardValuePrefix(double x, double y);

/// Where the four suit bands lie about the start heading.
enum class SuitBands {
    /// Below -s hearts, -s..0 diamonds, above 0 up to s spades, above s clubs: no turn at all is
    /// diamonds, on its border with spades.
    AsWritten,
    /// Every bound moved by s/2, so that no turn lies in the middle of diamonds: below -s/2
    /// hearts, -s/2..s/2 diamonds, above s/2 up to 3s/2 spades, above 3s/2 clubs. The bands keep
    /// their order, their width s and the same inclusive and strict bounds.
    DiamondsAhead,
};

/// The three bounds between hearts, diamonds, spades and clubs, in that order, in degrees.
std::array<double, 3> suitBounds(double sensitivity, SuitBands bands = SuitBands::AsWritten);

/// The suit band of a turn (degrees) for the given sensitivity (degrees) and bands: with the
/// bounds b0 < b1 < b2 of suitBounds, below b0 hearts, b0..b1 diamonds, above b1 up to b2
/// spades, above b2 clubs. A turn or sensitivity that is not finite gives none.
std::optional<std::string_view> cardSuitSuffix(double turn, double sensitivity,
                                               SuitBands bands = SuitBands::AsWritten);

/// The card after one computation, always one of the 52 names: the prefix and the suffix
/// found, each missing half taken from the previous card when that is one of the 52, and
/// otherwise from the seven of diamonds ("7_of", "_diamonds"). The name is built whole from
/// one prefix and one suffix, never a bare half and never a second suffix on the previous name,
/// whatever `previousCard` holds.
std::string cardName(std::optional<std::string_view> prefix, const std::optional<std::string>& previousCard,
                     std::optional<std::string_view> suffix);

/// The 52 card names, value by value (ace_of_hearts, ace_of_diamonds, … king_of_clubs).
const std::array<std::string, 52>& allCardNames();

/// Whether `name` is one of the 52 card names (exactly, case-sensitively).
bool isCardName(std::string_view name);

}  // namespace velkor::cards
