#pragma once
// Covering the proximity sensor as the trigger: listening is the device's proximity monitoring.
//
// Guaranteed: one observer of the device's proximity notification however often listen() is
// called (a second would deliver every change twice and start two performances from one cover);
// a change reaches the listener only while monitoring is on, as the device posts it.
#include "platform/device.hpp"
#include "platform/lifetime.hpp"
#include "platform/notification_center.hpp"
#include "trick/trigger.hpp"

namespace velkor {

class ProximityTrigger final : public Trigger {
  public:
    ProximityTrigger(platform::Device& device, platform::NotificationCenter& notifications,
                     TriggerListener listener);

    TriggerKind kind() const override { return TriggerKind::Proximity; }
    /// Turns monitoring on; false where the device has no sensor (monitoring reads back off).
    bool listen() override;
    void stop() override;
    bool isListening() const override { return device_.isProximityMonitoringEnabled(); }

    /// The device's proximity notification: a cover fires, an uncover releases.
    void proximityChanged(const platform::Notification& notification);

  private:
    platform::Device& device_;
    platform::NotificationCenter& notifications_;
    TriggerListener listener_;
    bool observing_ = false;
    // Last member: the notification centre stops calling back before anything above goes.
    platform::Lifetime lifetime_;
};

}  // namespace velkor
