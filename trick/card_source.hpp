#pragma once
// Where a performance reads the spectator's card from: the seam between the performance
// (triggers, timers, reveal) and the way the performer enters the card. Today's source is the
// tilt of the phone and its turn since the start (TiltCompassSource); a trainer or a second
// device plugs in here without touching the performance.
//
// Guaranteed by the performance (Draw) to a source:
// - arm() is called on every "lock", before any beginPerformance() or read() of that arming;
//   all calls come on the main queue.
// - beginPerformance() is called once per start trigger (cover, finger movement), before the
//   first read() of that performance.
// - read() is called when the card is computed: at the start in zero-touch mode, then once a
//   second while the card is followed, and on the reveal tap.
// Asked of a source:
// - arm() may be called again while armed: it then replaces its registrations (sensors,
//   observers), never adds a second one.
// - read() has no effect on the timeline (no log line, no timer, no animation): the performance's
//   logs and records are the same whichever source it reads.
// - A half that cannot be read is absent; the performance then keeps that half of the previous
//   card (see cards::cardName). Absent halves are normal, never an error.
// - heard() says what the sensors behind the source have sent since the last arm(): a source
//   that has heard nothing to read the card from answers Nothing, and the performance then
//   reveals no card (a card made of no readings is a guess shown as a success).
#include <optional>
#include <string_view>

#include "trick/reading_geometry.hpp"

namespace velkor {

/// One reading: the value prefix and the suit suffix of the card (each one of
/// cards::kValuePrefixes / cards::kSuitSuffixes when present), and what they were read from: the
/// tilt in g and the turn since the start in degrees (zero for a source that has none).
struct CardReading {
    std::optional<std::string_view> valuePrefix;
    std::optional<std::string_view> suitSuffix;
    double x = 0;
    double y = 0;
    double turn = 0;
};

/// What a source has heard from its sensors since it was armed.
enum class SourceHeard {
    /// Enough to read a card.
    Readings,
    /// The value can be read, the suit cannot (no compass: no turn counts as none).
    NoTurn,
    /// Nothing the card can be read from.
    Nothing,
};

class CardSource {
  public:
    virtual ~CardSource() = default;

    /// The performance view is armed ("lock"): take readings from now on.
    virtual void arm() = 0;
    /// A performance starts: the reference for what is read next (e.g. the start heading).
    virtual void beginPerformance() = 0;
    /// The card as entered now.
    virtual CardReading read() = 0;
    /// The performance has been left (the way out): take no more readings, release the sensors.
    /// The next arm() takes them again. Does nothing unless overridden.
    virtual void disarm() {}
    /// What has been heard since the last arm(); a source with no sensors of its own always has
    /// readings.
    virtual SourceHeard heard() const { return SourceHeard::Readings; }
    /// How near the latest read() was to another card (none: the source cannot tell).
    virtual std::optional<cards::ReadingMargins> margins() const { return std::nullopt; }
};

}  // namespace velkor
