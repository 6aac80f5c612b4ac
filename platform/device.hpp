#pragma once
// The device: model, system name and version, the user's language, and the proximity sensor.
//
// Contract: proximity monitoring can be switched on only where a sensor is present; it reads
// back off elsewhere. While monitoring is on, each change of the proximity state posts
// "UIDeviceProximityStateDidChangeNotification" with this device as its sender on the
// notification centre. A change while monitoring is off is remembered but not posted.
#include <string>

#include "platform/notification_center.hpp"

namespace platform {

inline constexpr const char* kProximityStateDidChangeNotification =
    "UIDeviceProximityStateDidChangeNotification";

class Device {
  public:
    Device(NotificationCenter& center, std::string model, std::string systemVersion, bool hasProximitySensor)
        : center_(center),
          model_(std::move(model)),
          systemVersion_(std::move(systemVersion)),
          hasSensor_(hasProximitySensor) {}

    const std::string& model() const { return model_; }
    const std::string& systemVersion() const { return systemVersion_; }
    /// The system's name as people know it ("iOS" unless the backend says otherwise).
    const std::string& systemName() const { return systemName_; }
    void setSystemName(std::string name) { systemName_ = std::move(name); }
    /// The language the phone's user reads, as a BCP 47 tag ("en" unless the backend says).
    const std::string& preferredLanguage() const { return language_; }
    void setPreferredLanguage(std::string tag) { language_ = std::move(tag); }
    bool hasProximitySensor() const { return hasSensor_; }

    bool isProximityMonitoringEnabled() const { return monitoring_; }
    void setProximityMonitoringEnabled(bool enabled) { monitoring_ = enabled && hasSensor_; }
    /// True while something covers the sensor.
    bool proximityState() const { return covered_; }

    /// Backend: the sensor reports a new state.
    void sensorChanged(bool covered);

  private:
    NotificationCenter& center_;
    std::string model_;
    std::string systemVersion_;
    std::string systemName_ = "iOS";
    std::string language_ = "en";
    bool hasSensor_;
    bool monitoring_ = false;
    bool covered_ = false;
};

}  // namespace platform
