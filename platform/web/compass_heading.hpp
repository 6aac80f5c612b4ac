#pragma once
// The compass heading from an absolute device orientation (deviceorientationabsolute: alpha,
// beta, gamma in degrees, the W3C Z-X'-Y'' angles, alpha counter-clockwise from north).
//
// The heading is where the top edge of the phone points, projected onto the ground, in degrees
// clockwise from north, as the phone's own compass reports it. Lying flat that is
// (360 − alpha) mod 360; tilting about the phone's own axes is compensated by projecting the top
// edge (unaffected by gamma; it turns half a circle once beta passes ±90°). When the phone stands
// nearly upright the top edge points at the sky, so the direction the back of the phone faces is
// used instead. Contract: a result in [0, 360), or none when alpha is not a number.
// Header-only, for the native tests.
#include <cmath>
#include <optional>

namespace platform::web {

inline std::optional<double> compassHeading(double alpha, double beta, double gamma) {
    if (!std::isfinite(alpha)) return std::nullopt;
    if (!std::isfinite(beta)) beta = 0;
    if (!std::isfinite(gamma)) gamma = 0;
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    const double a = alpha * kRad, b = beta * kRad, g = gamma * kRad;
    // The direction in the phone's frame once beta and gamma are applied, before alpha.
    double vx = 0, vy = std::cos(b);
    if (std::abs(vy) < 0.35) {
        vx = -std::sin(g);
        vy = std::cos(g) * std::sin(b);
    }
    const double east = vx * std::cos(a) - vy * std::sin(a);
    const double north = vx * std::sin(a) + vy * std::cos(a);
    if (std::abs(east) < 1e-12 && std::abs(north) < 1e-12) return std::nullopt;
    double heading = std::atan2(east, north) / kRad;
    heading = std::fmod(heading + 360.0, 360.0);
    if (heading >= 360.0 || heading < 0) heading = 0;
    return heading;
}

/// iOS's webkitCompassHeading, already a compass heading: only normalised; none when invalid
/// (iOS reports a negative value while the compass is not calibrated).
inline std::optional<double> iosCompassHeading(double heading) {
    if (!std::isfinite(heading) || heading < 0) return std::nullopt;
    const double h = std::fmod(heading, 360.0);
    return h;
}

}  // namespace platform::web
