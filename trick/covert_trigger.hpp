#pragma once
// The performance's trigger: a cover of the proximity sensor where the device has one, and
// otherwise a finger moved on the dark screen. This class is the one place that rule lives.
//
// Guaranteed: listen() tries the proximity sensor first, every time (the device turns monitoring
// on), and falls back to finger movement only when monitoring reads back off; the trigger chosen
// by the latest listen() is the one kind() reports.
#include "platform/device.hpp"
#include "platform/notification_center.hpp"
#include "trick/finger_movement_trigger.hpp"
#include "trick/proximity_trigger.hpp"
#include "trick/trigger.hpp"

namespace velkor {

class CovertTrigger {
  public:
    CovertTrigger(platform::Device& device, platform::NotificationCenter& notifications,
                  const TriggerListener& listener)
        : proximity_(device, notifications, listener), finger_(listener) {}

    /// Starts listening with the proximity sensor, or with finger movement where there is none.
    TriggerKind listen() {
        if (proximity_.listen()) {
            chosen_ = &proximity_;
        } else {
            finger_.listen();
            chosen_ = &finger_;
        }
        return chosen_->kind();
    }
    /// Stops both: nothing is noticed until the next listen().
    void stop() {
        proximity_.stop();
        finger_.stop();
    }
    /// Ends a cover's listening (the sensor uncovered); a finger's is ended by the movement itself.
    void stopProximity() { proximity_.stop(); }
    TriggerKind kind() const { return chosen_->kind(); }

    ProximityTrigger& proximity() { return proximity_; }
    FingerMovementTrigger& finger() { return finger_; }
    const FingerMovementTrigger& finger() const { return finger_; }

  private:
    ProximityTrigger proximity_;
    FingerMovementTrigger finger_;
    Trigger* chosen_ = &proximity_;
};

}  // namespace velkor
