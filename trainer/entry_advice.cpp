/*
 * Turns one reading and the card asked for into a sentence, by measuring angles to the borders of
 * the cell or suit band the reading fell in. The tilt and turn paths have the same shape: classify
 * the reading, return nothing if it has no class or the asked index is out of range, then report
 * either the margin to the nearest border or the way to the asked card. Cell borders are in g and
 * are converted to degrees before any distance is taken; turns are in degrees throughout. Nothing
 * is stored between calls.
 */
#include "trainer/entry_advice.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "strings/card_words.hpp"
#include "strings/string_table.hpp"

namespace velkor::advice {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Rounds up, because a move rounded down would stop short of the border: 2.1 gives 3. Subtracting
// 1e-9 keeps floating-point noise from turning an exact 2 into 3, and the floor of 1 avoids
// telling the performer to move by 0 degrees.
std::string degrees(double d) {
    return std::to_string(static_cast<int>(std::max(1.0, std::ceil(d - 1e-9)))) + "\u00b0";
}

/// An angle already rounded for showing ("3°").
std::string whole(double d) {
    // Rounds to the nearest degree, so 3.4 shows as 3. The clamp stops a margin that noise made
    // slightly negative from printing as "-0".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f\u00b0", std::max(0.0, d));
    return buf;
}

/// The way along one axis, as the Instructions name it; `further` where the phone already leans
/// that way.
TextKey wayOf(bool yAxis, double delta, bool further) {
    // Positive y means away and positive x means right; tiltAdvice relies on these signs when it
    // passes target minus current tilt.
    if (yAxis) {
        if (delta > 0) return further ? TextKey::AdviceAwayFurther : TextKey::AdviceAway;
        return further ? TextKey::AdviceTowardFurther : TextKey::AdviceToward;
    }
    if (delta > 0) return further ? TextKey::AdviceRightFurther : TextKey::AdviceRight;
    return further ? TextKey::AdviceLeftFurther : TextKey::AdviceLeft;
}

}  // namespace

double tiltDegrees(double g) {
    // The clamp keeps the argument within the domain of asin, which would give NaN for a reading
    // such as 1.02 g. A reading of 0.5 g gives 30 degrees.
    return std::asin(std::clamp(g, -1.0, 1.0)) * kDegreesPerRadian;
}

std::optional<std::string> tiltAdvice(double x, double y, cards::CellIndex asked) {
    const auto cell = cards::cellOf(x, y);
    if (!cell || asked < 0 || asked > 12) return std::nullopt;
    const double ax = tiltDegrees(x), ay = tiltDegrees(y);
    const StringTable& texts = StringTable::current();
    if (*cell == asked) {
        // The nearest closed side, and the cell across it.
        const cards::CellBounds& b = cards::cellBounds()[static_cast<std::size_t>(asked)];
        struct Side {
            double margin;
            double px, py;  // a point just across the side
        };
        // Margins are compared in degrees, since equal steps in g are not equal tilts. Each probe
        // point lies 1e-6 g over one side and keeps the other coordinate, so cellOf can name the
        // neighbour met by moving straight across.
        const Side sides[] = {
            {ax - tiltDegrees(b.minX), b.minX - 1e-6, y},
            {tiltDegrees(b.maxX) - ax, b.maxX + 1e-6, y},
            {ay - tiltDegrees(b.minY), x, b.minY - 1e-6},
            {tiltDegrees(b.maxY) - ay, x, b.maxY + 1e-6},
        };
        const Side* nearest = nullptr;
        for (const Side& s : sides) {
            // With the strict comparison, a tie goes to the side listed first.
            if (std::isfinite(s.margin) && (nearest == nullptr || s.margin < nearest->margin)) nearest = &s;
        }
        const std::string cellName = words::value(asked);
        if (nearest == nullptr) return texts.format(TextKey::AdviceCell, {{"cell", cellName}});
        const auto across = cards::cellOf(nearest->px, nearest->py);
        const std::string deg = whole(nearest->margin);
        // The probe point may belong to no cell; the sentence then gives the margin without a
        // neighbour.
        if (!across) return texts.format(TextKey::AdviceInsideCell, {{"deg", deg}, {"cell", cellName}});
        return texts.format(TextKey::AdviceInsideCellNearest,
                            {{"deg", deg}, {"cell", cellName}, {"across", words::value(*across)}});
    }
    // The nearest point of the asked cell, and the tilt on each axis that reaches it.
    const cards::CellBounds& b = cards::cellBounds()[static_cast<std::size_t>(asked)];
    const auto reach = [](double v, double lo, double hi) { return std::clamp(v, lo, hi); };
    // Clamping each axis on its own gives the closest point of the asked rectangle. An axis
    // already within its range stays put and so contributes no move.
    const double tx = reach(x, b.minX, b.maxX), ty = reach(y, b.minY, b.maxY);
    const double dx = tiltDegrees(tx) - ax, dy = tiltDegrees(ty) - ay;
    const auto part = [&](bool yAxis, double delta, double now) {
        // "Further" applies only when the phone already leans the way it must go. From 30 degrees
        // right to a border at 20 the delta is -10, so the advice is plain left; from 10 to 20 it
        // is further right.
        const bool further = now != 0 && (now > 0) == (delta > 0);
        return texts.format(wayOf(yAxis, delta, further), {{"deg", degrees(std::abs(delta))}});
    };
    const bool moveY = std::abs(dy) > 1e-9, moveX = std::abs(dx) > 1e-9;
    const std::string read = words::value(*cell);
    if (moveY && moveX)
        return texts.format(TextKey::AdviceTiltBoth,
                            {{"first", part(true, dy, ay)}, {"second", part(false, dx, ax)}, {"cell", read}});
    const std::string move = moveY ? part(true, dy, ay) : moveX ? part(false, dx, ax) : std::string();
    return texts.format(TextKey::AdviceTilt, {{"move", move}, {"cell", read}});
}

SuitBand suitBand(cards::SuitIndex suit, double s, cards::SuitBands bands) {
    const auto b = cards::suitBounds(s, bands);
    // The three inner bounds split the turn into four bands, numbered from left to right. With
    // bounds at -20, 0 and 20, suit 2 gets 0 to 20 and suit 3 gets 20 to 180.
    switch (suit) {
        case 0:
            return {-180, b[0]};
        case 1:
            return {b[0], b[1]};
        case 2:
            return {b[1], b[2]};
        default:
            return {b[2], 180};
    }
}

std::optional<std::string> turnAdvice(double turn, double sensitivity, cards::SuitIndex asked,
                                      cards::SuitBands bands) {
    const auto suit = cards::suitOf(turn, sensitivity, bands);
    if (!suit || asked < 0 || asked > 3) return std::nullopt;
    const SuitBand band = suitBand(*suit, sensitivity, bands);
    const StringTable& texts = StringTable::current();
    const std::string name = words::suit(*suit);
    if (*suit == asked) {
        // The nearer of the band's inner bounds (an outer band has one).
        const double toLow = *suit > 0 ? turn - band.from : INFINITY;
        const double toHigh = *suit < 3 ? band.to - turn : INFINITY;
        const bool low = toLow <= toHigh;
        return texts.format(TextKey::AdviceInsideSuit, {{"deg", whole(low ? toLow : toHigh)},
                                                        {"suit", name},
                                                        {"other", words::suit(*suit + (low ? -1 : 1))}});
    }
    // Past the bound on the asked side, and the way back over it (naming the suit where one
    // lies between).
    const bool left = asked < *suit;
    const std::string deg = whole(left ? turn - band.from : band.to - turn);
    if (std::abs(asked - *suit) > 1)
        return texts.format(left ? TextKey::AdviceTurnLeftInto : TextKey::AdviceTurnRightInto,
                            {{"deg", deg}, {"suit", name}, {"asked", words::suit(asked)}});
    return texts.format(left ? TextKey::AdviceTurnLeft : TextKey::AdviceTurnRight,
                        {{"deg", deg}, {"suit", name}});
}

}  // namespace velkor::advice
