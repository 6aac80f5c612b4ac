#pragma once
// One tap: the finger goes down and up within 10 points of where it went down.
#include "platform/gesture_recognizer.hpp"

namespace platform {

class TapGestureRecognizer : public GestureRecognizer {
  public:
    bool recognizesTaps() const override { return true; }
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
};

}  // namespace platform
