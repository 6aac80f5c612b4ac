#pragma once
// Where the backend's compass and accelerometer samples arrive, and the managers that receive
// them. Contract: a sample reaches only the managers alive and running at that moment; the hub
// never owns a manager (managers register themselves and leave when destroyed).
//
// Silence: what it means on this machine that a sensor has sent nothing. A real phone's sensors
// send readings as soon as they run, so silence there is no reading at all (motion blocked for
// the site, refused, missing); a scripted phone sends only what its script says, and its silence
// is a phone lying flat and still. The backend says which; the app decides what to do with it.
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

/// What a sensor that has sent nothing stands for.
enum class SensorSilence {
    /// A phone at rest: flat, not turned (a scripted phone's default).
    AtRest,
    /// No reading at all: nothing can be told from it.
    NoReading,
};

class SensorHub {
  public:
    SensorSilence silence() const { return silence_; }
    /// Backend: what silence means here (AtRest unless it says otherwise).
    void setSilence(SensorSilence silence) { silence_ = silence; }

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
    SensorSilence silence_ = SensorSilence::AtRest;
};

}  // namespace platform
