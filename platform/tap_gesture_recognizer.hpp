#pragma once
// One tap: the finger goes down and up within 10 points of where it went down.
#include "platform/gesture_recognizer.hpp"

namespace platform {

class TapGestureRecognizer : public GestureRecognizer {
  public:
    bool recognizesTaps() const override { return true; }
    TapGestureRecognizer* asTap() override { return this; }
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    /// A tap at the centre of its view without a finger (assistive technology's activation):
    /// its actions run as for a tap, when it is enabled. Whether they ran.
    bool activate();
};

}  // namespace platform
