/*
 * Switches the device's proximity monitoring and turns its changes into listener calls. The
 * observer is added on the first listen() that finds monitoring on and stays through stop(), so
 * later rounds reuse it.
 */
#include "trick/proximity_trigger.hpp"

namespace velkor {

ProximityTrigger::ProximityTrigger(platform::Device& device, platform::NotificationCenter& notifications,
                                   TriggerListener listener)
    : device_(device), notifications_(notifications), listener_(std::move(listener)) {}

bool ProximityTrigger::listen() {
    device_.setProximityMonitoringEnabled(true);
    if (!device_.isProximityMonitoringEnabled()) return false;
    if (!observing_) {
        notifications_.addObserver(lifetime_, platform::kProximityStateDidChangeNotification, &device_,
                                   [this](const platform::Notification& n) { proximityChanged(n); });
        observing_ = true;
    }
    return true;
}

void ProximityTrigger::stop() {
    device_.setProximityMonitoringEnabled(false);
}

void ProximityTrigger::proximityChanged(const platform::Notification& notification) {
    if (notification.object != &device_ || !listener_.owner.alive()) return;
    // The state is read from the device when the notification arrives; the notification only tells
    // which device changed.
    if (device_.proximityState()) {
        if (listener_.fired) listener_.fired(kind());
    } else if (listener_.released) {
        listener_.released();
    }
}

}  // namespace velkor
