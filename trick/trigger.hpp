#pragma once
// The covert trigger: the seam between the performance (what a trigger means in each phase) and
// how the spectator's or performer's gesture is noticed. Two ways exist: covering the proximity
// sensor (ProximityTrigger) and, where a device has none, moving a finger on the dark screen
// (FingerMovementTrigger); CovertTrigger chooses between them.
//
// Guaranteed to a listener, all on the main queue:
// - fired() runs once per noticed gesture, only between listen() and stop() (a finger movement
//   counts once per listen(); a cover counts each time while listening).
// - released() runs when the gesture ends (the sensor uncovered), for the triggers that have an
//   end; the listener decides whether to go on listening.
// Asked of a trigger:
// - listen() may be called while listening: it then stays listening, with one registration.
// - No log line, timer or animation of its own: the timeline is the performance's.
#include <functional>

#include "platform/lifetime.hpp"

namespace velkor {

/// Which gesture a trigger notices (the veil grows further over a finger than over a cover).
enum class TriggerKind { Proximity, FingerMovement };

struct TriggerListener {
    /// The callbacks reach into the listener: they run only while it is alive.
    platform::LifetimeRef owner;
    std::function<void(TriggerKind)> fired;
    std::function<void()> released;
};

class Trigger {
  public:
    virtual ~Trigger() = default;

    virtual TriggerKind kind() const = 0;
    /// Starts noticing the gesture; false when this device cannot notice it (nothing listens then).
    virtual bool listen() = 0;
    /// Stops noticing it until the next listen().
    virtual void stop() = 0;
    virtual bool isListening() const = 0;
};

}  // namespace velkor
