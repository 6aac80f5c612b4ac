#pragma once
// A quick swipe in one direction: recognized once the finger has travelled 40 points in that
// direction, further than across it.
#include "platform/gesture_recognizer.hpp"

namespace platform {

enum class SwipeDirection { Right = 1, Left = 2, Up = 4, Down = 8 };

class SwipeGestureRecognizer : public GestureRecognizer {
  public:
    explicit SwipeGestureRecognizer(SwipeDirection direction = SwipeDirection::Right)
        : direction_(direction) {}
    SwipeDirection direction() const { return direction_; }
    void setDirection(SwipeDirection d) { direction_ = d; }

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

  private:
    SwipeDirection direction_;
};

}  // namespace platform
