#pragma once
// Where the backend's compass and accelerometer samples arrive, and the managers that receive
// them. Contract: a sample reaches only the managers alive and running at that moment; the hub
// never owns a manager (managers register themselves and leave when destroyed).
#include <optional>
#include <vector>

namespace platform {

class LocationManager;
class MotionManager;

struct Heading {
    Heading(double degrees = 0, std::optional<double> headingAccuracy = std::nullopt)
        : magneticHeading(degrees), accuracy(headingAccuracy) {}
    double magneticHeading = 0;  // degrees clockwise from magnetic north, 0 up to 360; negative when invalid
    /// The largest error of the heading in degrees, where the compass reports one (negative:
    /// not calibrated).
    std::optional<double> accuracy;
};

struct Acceleration {
    double x = 0, y = 0, z = 0;  // in g
};

class SensorHub {
  public:
    /// Backend: a compass sample.
    void deliverHeading(const Heading& heading);
    /// Backend: an accelerometer sample.
    void deliverAcceleration(const Acceleration& acceleration);

    /// Managers that are running (for invariants and tests).
    int runningHeadingSources() const;
    int runningAccelerometerSources() const;

  private:
    friend class LocationManager;
    friend class MotionManager;
    std::vector<LocationManager*> locations_;
    std::vector<MotionManager*> motions_;
};

}  // namespace platform
