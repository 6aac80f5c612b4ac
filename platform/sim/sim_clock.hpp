#pragma once
// The virtual clock: it moves only when the backend sets it.
#include "platform/clock.hpp"

namespace platform::sim {

class SimClock : public Clock {
  public:
    double now() const override { return now_; }
    void set(double t) {
        if (t > now_) now_ = t;
    }

  private:
    double now_ = 0;
};

}  // namespace platform::sim
