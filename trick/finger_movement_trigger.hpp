#pragma once
// A finger moved on the dark screen as the trigger, where there is no proximity sensor (a tablet,
// a browser): one movement counts once per listen(), so the rest of the same stroke does nothing.
#include "trick/trigger.hpp"

namespace velkor {

class FingerMovementTrigger final : public Trigger {
  public:
    explicit FingerMovementTrigger(TriggerListener listener) : listener_(std::move(listener)) {}

    TriggerKind kind() const override { return TriggerKind::FingerMovement; }
    /// Always possible: every screen takes a finger.
    bool listen() override {
        listening_ = true;
        return true;
    }
    void stop() override { listening_ = false; }
    bool isListening() const override { return listening_; }

    /// A finger moved on the performance view: fires once if listening, then stops.
    void fingerMoved();

  private:
    TriggerListener listener_;
    bool listening_ = false;
};

}  // namespace velkor
