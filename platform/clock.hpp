#pragma once
// The backend's clock. Contract: now() is seconds since launch, never decreasing. The sim
// clock moves only when told; the web clock is the browser's.
namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

}  // namespace platform
