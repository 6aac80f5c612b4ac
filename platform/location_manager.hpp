#pragma once
// A source of compass headings. Contract: while updating, a sample reaches the delegate only if
// it differs from the last one delivered by at least the heading filter (the angle between the
// two, across north the short way); the first sample always passes. The delegate is called
// through its owner's lifetime.
#include <functional>
#include <optional>

#include "platform/lifetime.hpp"
#include "platform/sensor_hub.hpp"

namespace platform {

class LocationManager {
  public:
    using Delegate = std::function<void(const Heading&)>;
    explicit LocationManager(SensorHub& hub);
    ~LocationManager();
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    void setDelegate(LifetimeRef owner, Delegate delegate);
    double headingFilter() const { return filter_; }
    void setHeadingFilter(double degrees) { filter_ = degrees; }
    void startUpdatingHeading() { updating_ = true; }
    void stopUpdatingHeading() { updating_ = false; }
    bool isUpdatingHeading() const { return updating_; }

    /// From the hub.
    void receive(const Heading& heading);

  private:
    SensorHub& hub_;
    LifetimeRef owner_;
    Delegate delegate_;
    double filter_ = 1;
    bool updating_ = false;
    std::optional<double> last_;
};

}  // namespace platform
