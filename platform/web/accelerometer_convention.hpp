#pragma once
// The one place where the browser's accelerometer readings become the toolkit's convention:
// x to the right, y towards the top of the screen, in g, a phone lying face up reading z = -1.
//
// Browsers disagree on the sign of devicemotion's accelerationIncludingGravity: iOS reports the
// toolkit's sign (face up: z = -9.81 m/s²), the standard and Android the opposite (face up:
// z = +9.81). The sign is decided once:
// - from the platform, when it is known (iOS, Android);
// - otherwise from the first samples that show the phone lying flat (|z| of at least 0.8 g, three
//   in a row with the same sign), taken to be face up: that is how a performer holds it;
// - until then, the standard's sign.
// Contract: convert() never fails; a non-finite component reads 0. Header-only, for the tests.
#include <cmath>

#include "platform/sensor_hub.hpp"

namespace platform::web {

enum class PlatformHint { Unknown, IOS, Android };
enum class AccelerationSign { Undecided, AsToolkit, Opposite };

class AccelerometerConvention {
  public:
    static constexpr double kStandardGravity = 9.80665;

    explicit AccelerometerConvention(PlatformHint hint) {
        if (hint == PlatformHint::IOS) sign_ = AccelerationSign::AsToolkit;
        if (hint == PlatformHint::Android) sign_ = AccelerationSign::Opposite;
    }

    AccelerationSign sign() const { return sign_; }

    /// A reading in m/s², as the browser reports it, in the toolkit's convention.
    Acceleration convert(double x, double y, double z) {
        x = finite(x);
        y = finite(y);
        z = finite(z);
        if (sign_ == AccelerationSign::Undecided) learn(z);
        const double factor = (sign_ == AccelerationSign::AsToolkit ? 1.0 : -1.0) / kStandardGravity;
        return {x * factor, y * factor, z * factor};
    }

  private:
    static double finite(double v) { return std::isfinite(v) ? v : 0.0; }

    void learn(double z) {
        const double g = z / kStandardGravity;
        if (std::abs(g) < 0.8) {
            flatRun_ = 0;
            return;
        }
        const int side = g < 0 ? -1 : 1;
        if (flatRun_ != 0 && side != runSide_) flatRun_ = 0;
        runSide_ = side;
        if (++flatRun_ >= 3) sign_ = side < 0 ? AccelerationSign::AsToolkit : AccelerationSign::Opposite;
    }

    AccelerationSign sign_ = AccelerationSign::Undecided;
    int flatRun_ = 0;
    int runSide_ = 0;
};

}  // namespace platform::web
