#include "trainer/entry_advice.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace velkor::advice {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

std::string degrees(double d) {
    return std::to_string(static_cast<int>(std::max(1.0, std::ceil(d - 1e-9)))) + "\u00b0";
}

std::string theCell(cards::CellIndex cell) {
    return "the " + std::string(cards::valueTitle(cell));
}

/// The way along one axis, as the Instructions name it.
const char* wayOf(bool yAxis, double delta) {
    if (yAxis) return delta > 0 ? "away from you" : "toward you";
    return delta > 0 ? "to the right" : "to the left";
}

}  // namespace

double tiltDegrees(double g) {
    return std::asin(std::clamp(g, -1.0, 1.0)) * kDegreesPerRadian;
}

std::optional<std::string> tiltAdvice(double x, double y, cards::CellIndex asked) {
    const auto cell = cards::cellOf(x, y);
    if (!cell || asked < 0 || asked > 12) return std::nullopt;
    const double ax = tiltDegrees(x), ay = tiltDegrees(y);
    if (*cell == asked) {
        // The nearest closed side, and the cell across it.
        const cards::CellBounds& b = cards::cellBounds()[static_cast<std::size_t>(asked)];
        struct Side {
            double margin;
            double px, py;  // a point just across the side
        };
        const Side sides[] = {
            {ax - tiltDegrees(b.minX), b.minX - 1e-6, y},
            {tiltDegrees(b.maxX) - ax, b.maxX + 1e-6, y},
            {ay - tiltDegrees(b.minY), x, b.minY - 1e-6},
            {tiltDegrees(b.maxY) - ay, x, b.maxY + 1e-6},
        };
        const Side* nearest = nullptr;
        for (const Side& s : sides) {
            if (std::isfinite(s.margin) && (nearest == nullptr || s.margin < nearest->margin)) nearest = &s;
        }
        if (nearest == nullptr) return theCell(asked);
        const auto across = cards::cellOf(nearest->px, nearest->py);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f\u00b0", std::max(0.0, nearest->margin));
        return std::string(buf) + " inside " + theCell(asked) +
               (across ? ", nearest " + theCell(*across) : std::string());
    }
    // The nearest point of the asked cell, and the tilt on each axis that reaches it.
    const cards::CellBounds& b = cards::cellBounds()[static_cast<std::size_t>(asked)];
    const auto reach = [](double v, double lo, double hi) { return std::clamp(v, lo, hi); };
    const double tx = reach(x, b.minX, b.maxX), ty = reach(y, b.minY, b.maxY);
    const double dx = tiltDegrees(tx) - ax, dy = tiltDegrees(ty) - ay;
    std::string out = "tilt ";
    const auto part = [&](bool yAxis, double delta, double now) {
        // "further" where the phone already leans that way.
        const bool further = now != 0 && (now > 0) == (delta > 0);
        return degrees(std::abs(delta)) + (further ? " further " : " ") + wayOf(yAxis, delta);
    };
    const bool moveY = std::abs(dy) > 1e-9, moveX = std::abs(dx) > 1e-9;
    if (moveY) out += part(true, dy, ay);
    if (moveY && moveX) out += " and ";
    if (moveX) out += part(false, dx, ax);
    return out + " (read " + theCell(*cell) + ")";
}

SuitBand suitBand(cards::SuitIndex suit, double s, cards::SuitBands bands) {
    const auto b = cards::suitBounds(s, bands);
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
    const std::string name(cards::suitTitle(*suit));
    char buf[32];
    if (*suit == asked) {
        // The nearer of the band's inner bounds (an outer band has one).
        const double toLow = *suit > 0 ? turn - band.from : INFINITY;
        const double toHigh = *suit < 3 ? band.to - turn : INFINITY;
        const bool low = toLow <= toHigh;
        std::snprintf(buf, sizeof buf, "%.0f\u00b0", std::max(0.0, low ? toLow : toHigh));
        return std::string(buf) + " inside " + name + ", nearest " +
               std::string(cards::suitTitle(*suit + (low ? -1 : 1)));
    }
    // Past the bound on the asked side, and the way back over it.
    const bool left = asked < *suit;
    std::snprintf(buf, sizeof buf, "%.0f\u00b0", std::max(0.0, left ? turn - band.from : band.to - turn));
    std::string out = std::string(buf) + " inside " + name + ": turn " + (left ? "left" : "right");
    if (std::abs(asked - *suit) > 1) out += " into " + std::string(cards::suitTitle(asked));
    return out;
}

}  // namespace velkor::advice
