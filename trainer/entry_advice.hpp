#pragma once
// What the trainer tells the performer about one entry, in the terms a hand feels: degrees of
// tilt and of turn, and the way to move. Pure functions of the reading and of the card asked;
// the trainer's screen and velkor-sim both say exactly these words, in the language shown (the
// string table's sentences, the cards as it names them).
//
// Directions are the phone's as the performer holds it, screen up, as the Instructions name
// them: away from you (top edge down, the 4 and the 2), toward you (bottom edge down, the 10 and
// the Queen), left and right (that edge down); a turn is left or right as on a turntable.
// Degrees are of tilt (the angle whose sine is the reading in g) and of turn, rounded up to a
// whole degree where they say how far to move, so that following them reaches the cell.
#include <optional>
#include <string>

#include "trick/reading_geometry.hpp"

namespace velkor::advice {

/// The tilt, in degrees, of a reading in g (its arcsine; readings beyond 1 g count as 1 g).
double tiltDegrees(double g);

/// For a tilt that read the asked cell: how far inside it lies from its nearest border and
/// which cell lies across it ("4° inside the 7, nearest the 8"). For another cell: the way to
/// the asked one and where it was ("tilt 2° further to the left (read the 8)"). None for a
/// reading that is not finite.
std::optional<std::string> tiltAdvice(double x, double y, cards::CellIndex asked);

/// For a turn that read the asked suit: how far inside its band it lies from the nearest bound
/// ("12° inside Spades, nearest Clubs"). For another suit: how far past the bound toward the
/// asked one, and the way to turn ("2° inside Spades: turn left"). None for a turn or
/// sensitivity that is not finite.
std::optional<std::string> turnAdvice(double turn, double sensitivity, cards::SuitIndex asked,
                                      cards::SuitBands bands = cards::SuitBands::AsWritten);

/// The bounds of a suit's band of turns at a sensitivity: as written, hearts below -s, diamonds
/// -s to 0, spades 0 to s, clubs above s; with diamonds straight ahead every bound moved by s/2
/// (the outer bands open, here to +-180).
struct SuitBand {
    double from, to;
};
SuitBand suitBand(cards::SuitIndex suit, double sensitivity,
                  cards::SuitBands bands = cards::SuitBands::AsWritten);

}  // namespace velkor::advice
