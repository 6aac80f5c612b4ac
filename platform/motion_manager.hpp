#pragma once
// A source of accelerometer samples. Contract: between start and stop every sample reaches the
// handler, on the main queue, through its owner's lifetime.
#include <functional>

#include "platform/lifetime.hpp"
#include "platform/sensor_hub.hpp"

namespace platform {

class MotionManager {
  public:
    using Handler = std::function<void(const Acceleration&)>;
    explicit MotionManager(SensorHub& hub);
    ~MotionManager();
    MotionManager(const MotionManager&) = delete;
    MotionManager& operator=(const MotionManager&) = delete;

    void startAccelerometerUpdates(LifetimeRef owner, Handler handler);
    void stopAccelerometerUpdates() { running_ = false; }
    bool isAccelerometerActive() const { return running_; }

    /// From the hub.
    void receive(const Acceleration& a);

  private:
    SensorHub& hub_;
    LifetimeRef owner_;
    Handler handler_;
    bool running_ = false;
};

}  // namespace platform
