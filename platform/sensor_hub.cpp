/*
 * Fans each sample out to the managers on the hub's lists, and each manager then decides in
 * receive() whether its callback runs. That needs updates switched on, a callback and a living
 * owner, and for a heading also a large enough turn. Manager destructors reach into the hub, so
 * the hub must outlive them.
 */
#include "platform/sensor_hub.hpp"

#include <algorithm>
#include <cmath>

#include "platform/location_manager.hpp"
#include "platform/motion_manager.hpp"

namespace platform {

void SensorHub::deliverHeading(const Heading& heading) {
    const auto managers = locations_;  // a delegate may make or drop managers
    for (LocationManager* m : managers) {
        // The copied list may hold a manager that an earlier callback destroyed, so its address is
        // looked up in the live list before it is used.
        if (std::find(locations_.begin(), locations_.end(), m) != locations_.end()) m->receive(heading);
    }
}

void SensorHub::deliverAcceleration(const Acceleration& a) {
    const auto managers = motions_;
    for (MotionManager* m : managers) {
        if (std::find(motions_.begin(), motions_.end(), m) != motions_.end()) m->receive(a);
    }
}

int SensorHub::runningHeadingSources() const {
    return static_cast<int>(
        std::count_if(locations_.begin(), locations_.end(), [](auto* m) { return m->isUpdatingHeading(); }));
}

int SensorHub::runningAccelerometerSources() const {
    return static_cast<int>(
        std::count_if(motions_.begin(), motions_.end(), [](auto* m) { return m->isAccelerometerActive(); }));
}

LocationManager::LocationManager(SensorHub& hub) : hub_(hub) {
    hub_.locations_.push_back(this);
}
LocationManager::~LocationManager() {
    std::erase(hub_.locations_, this);
}

void LocationManager::setDelegate(LifetimeRef owner, Delegate delegate) {
    owner_ = std::move(owner);
    delegate_ = std::move(delegate);
}

void LocationManager::receive(const Heading& heading) {
    if (!updating_ || !delegate_ || !owner_.alive()) return;
    const double h = heading.magneticHeading;
    if (last_ && std::isfinite(h) && std::isfinite(*last_)) {
        // Takes the shorter way round the circle: from 350 to 10 the raw difference is 340, which
        // becomes 20. last_ changes only on delivery, so small turns add up until they reach
        // filter_.
        double diff = std::fmod(std::abs(h - *last_), 360.0);
        if (diff > 180) diff = 360 - diff;
        if (diff < filter_) return;
    }
    last_ = h;
    delegate_(heading);
}

MotionManager::MotionManager(SensorHub& hub) : hub_(hub) {
    hub_.motions_.push_back(this);
}
MotionManager::~MotionManager() {
    std::erase(hub_.motions_, this);
}

void MotionManager::startAccelerometerUpdates(LifetimeRef owner, Handler handler) {
    owner_ = std::move(owner);
    handler_ = std::move(handler);
    running_ = true;
}

void MotionManager::receive(const Acceleration& a) {
    if (running_ && handler_ && owner_.alive()) handler_(a);
}

}  // namespace platform
