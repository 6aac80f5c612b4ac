#pragma once
// A shake from the accelerometer: the change between two successive readings is larger than
// 1.5 g (a magnitude test, so it does not matter which sign convention the readings follow), and
// at most one shake is reported a second. Contract: feed() returns true exactly when a shake is
// to be reported; readings with non-finite components are ignored. Header-only, for the tests.
#include <cmath>
#include <optional>

#include "platform/sensor_hub.hpp"

namespace platform::web {

class ShakeDetector {
  public:
    static constexpr double kThreshold = 1.5;  // g
    static constexpr double kQuiet = 1.0;      // seconds between two shakes

    /// A reading in g at `time` seconds.
    bool feed(const Acceleration& a, double time) {
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return false;
        const std::optional<Acceleration> before = last_;
        last_ = a;
        if (!before) return false;
        const double dx = a.x - before->x, dy = a.y - before->y, dz = a.z - before->z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) <= kThreshold) return false;
        if (lastShake_ && time - *lastShake_ < kQuiet) return false;
        lastShake_ = time;
        return true;
    }

  private:
    std::optional<Acceleration> last_;
    std::optional<double> lastShake_;
};

}  // namespace platform::web
