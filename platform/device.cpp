/*
 * Repeated readings of the same state stop here, so observers hear only real changes.
 */
#include "platform/device.hpp"

namespace platform {

void Device::sensorChanged(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    if (monitoring_) center_.post(kProximityStateDidChangeNotification, this);
}

}  // namespace platform
