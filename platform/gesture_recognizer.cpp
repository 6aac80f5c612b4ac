/*
 * Recognizes taps, pans and swipes from one touch's positions in window coordinates. touchBegan
 * records the start, and later moves and lifts are measured from it while the state is Possible.
 * Recognition sets the state before calling the actions, so an action can read it. The touchBegan
 * methods here leave the state alone, so reset() has to run before a recognizer can take another
 * touch.
 */
#include "platform/gesture_recognizer.hpp"

#include <cmath>

#include "platform/pan_gesture_recognizer.hpp"
#include "platform/swipe_gesture_recognizer.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "platform/touch_thresholds.hpp"
#include "platform/view.hpp"

namespace platform {
namespace {
using touch::kPanThreshold;
using touch::kSwipeDistance;
using touch::kTapSlop;

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

Point GestureRecognizer::locationIn(const View* view) const {
    return view ? view->convertFromWindow(location_) : location_;
}

void GestureRecognizer::touchCancelled() {
    // Actions hear of a cancel only if the gesture was under way; in any other state the call
    // changes nothing.
    if (state_ == GestureState::Began || state_ == GestureState::Changed) {
        state_ = GestureState::Cancelled;
        sendActions();
    }
}

bool GestureRecognizer::hasRecognized() const {
    return state_ == GestureState::Began || state_ == GestureState::Changed || state_ == GestureState::Ended;
}

void GestureRecognizer::sendActions() {
    // Copy: an action may add targets or drop the recognizer's view.
    const auto actions = actions_;
    for (const auto& t : actions) {
        // Tested just before each call, since an earlier action may have ended the life of a later
        // target's owner.
        if (t.owner.alive() && t.action) t.action(*this);
    }
}

void TapGestureRecognizer::touchBegan(const Touch& touch) {
    start_ = location_ = touch.windowLocation;
}
void TapGestureRecognizer::touchMoved(const Touch& touch) {
    location_ = touch.windowLocation;
    // Failing is final for this touch: moving back near the start does not revive the tap, because
    // the lift accepts only Possible.
    if (state() == GestureState::Possible && distance(start_, location_) > kTapSlop) fail();
}
void TapGestureRecognizer::touchEnded(const Touch& touch) {
    location_ = touch.windowLocation;
    if (state() != GestureState::Possible) return;
    // The lift can be at a new position that no move reported, so the distance is tested once
    // more.
    if (distance(start_, location_) > kTapSlop) {
        fail();
        return;
    }
    setState(GestureState::Ended);
    sendActions();
}
bool TapGestureRecognizer::activate() {
    const View* v = view();
    if (!isEnabled() || v == nullptr) return false;
    // Places the tap at the middle of the view, so an action that asks locationIn gets a point
    // that makes sense without a finger.
    start_ = location_ = v->convertToWindow({v->bounds().midX(), v->bounds().midY()});
    setState(GestureState::Ended);
    sendActions();
    // No touch follows to clear the Ended state, and a recognizer left in it would ignore the next
    // real tap.
    reset();
    return true;
}

void PanGestureRecognizer::touchBegan(const Touch& touch) {
    start_ = location_ = touch.windowLocation;
}
void PanGestureRecognizer::touchMoved(const Touch& touch) {
    location_ = touch.windowLocation;
    if (state() == GestureState::Possible) {
        // The move that reaches the threshold sends Began alone; Changed starts with the move
        // after it, even if the finger has come back within the threshold.
        if (distance(start_, location_) >= kPanThreshold) {
            setState(GestureState::Began);
            sendActions();
        }
    } else if (state() == GestureState::Began || state() == GestureState::Changed) {
        setState(GestureState::Changed);
        sendActions();
    }
}
void PanGestureRecognizer::touchEnded(const Touch& touch) {
    location_ = touch.windowLocation;
    if (state() == GestureState::Began || state() == GestureState::Changed) {
        setState(GestureState::Ended);
        sendActions();
    } else if (state() == GestureState::Possible) {
        // The finger lifted before reaching the threshold, so no action is called.
        fail();
    }
}

void SwipeGestureRecognizer::touchBegan(const Touch& touch) {
    start_ = location_ = touch.windowLocation;
}
void SwipeGestureRecognizer::touchMoved(const Touch& touch) {
    location_ = touch.windowLocation;
    if (state() != GestureState::Possible) return;
    const double dx = location_.x - start_.x, dy = location_.y - start_.y;
    // along is the travel in the wanted direction and across the sideways drift. For Left, a dx of
    // -80 gives along = 80, so one test below serves the four directions.
    double along = 0, across = 0;
    switch (direction_) {
        case SwipeDirection::Right:
            along = dx;
            across = dy;
            break;
        case SwipeDirection::Left:
            along = -dx;
            across = dy;
            break;
        case SwipeDirection::Down:
            along = dy;
            across = dx;
            break;
        case SwipeDirection::Up:
            along = -dy;
            across = dx;
            break;
    }
    // Recognizes during the move, without waiting for the lift. The drift must be strictly smaller
    // than the travel: 80 along with 80 across is no swipe.
    if (along >= kSwipeDistance && std::abs(across) < along) {
        setState(GestureState::Ended);
        // Too far backwards or sideways rules the swipe out. Once along reaches the distance the
        // touch is decided either way, because a drift at least as large has reached it too.
        sendActions();
    } else if (-along >= kSwipeDistance || std::abs(across) >= kSwipeDistance) {
        fail();
    }
}
void SwipeGestureRecognizer::touchEnded(const Touch& touch) {
    location_ = touch.windowLocation;
    // A swipe that was recognized is already Ended and keeps that state; one still undecided at
    // the lift was too short.
    if (state() == GestureState::Possible) fail();
}

}  // namespace platform
