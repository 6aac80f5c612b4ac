#pragma once
// A drag: begins once the finger has moved 10 points from where it went down, reports Changed
// on every further movement and Ended when the finger lifts.
#include "platform/gesture_recognizer.hpp"

namespace platform {

class PanGestureRecognizer : public GestureRecognizer {
  public:
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
};

}  // namespace platform
