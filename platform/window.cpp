#include "platform/window.hpp"

#include "platform/control.hpp"
#include "platform/gesture_recognizer.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "platform/ui_context.hpp"
#include "platform/view_controller_base.hpp"

namespace platform {

Window::Window(const Rect& frame) : View(frame) { UiContext::current().addWindow(this); }

Window::~Window() { UiContext::current().removeWindow(this); }

void Window::setRootViewController(std::shared_ptr<ViewControllerBase> vc) {
    root_ = std::move(vc);
    if (root_) {
        auto& v = root_->view();
        if (v != nullptr && v->superview() != this) addSubview(v);
    }
}

void Window::touchDown(Point p) {
    if (down_) touchUp(last_);
    down_ = true;
    last_ = p;
    viewTouchesCancelled_ = false;
    watching_.clear();
    View* hit = hitTest(p);
    touched_ = hit ? hit->shared_from_this() : nullptr;
    const bool onControl = hit && dynamic_cast<Control*>(hit) != nullptr;
    for (View* v = hit; v != nullptr; v = v->superview()) {
        for (const auto& r : v->gestureRecognizers()) {
            if (!r->isEnabled()) continue;
            if (onControl && v != hit && dynamic_cast<TapGestureRecognizer*>(r.get())) continue;
            r->reset();
            watching_.push_back(r);
        }
    }
    const Touch touch{p, p};
    for (const auto& r : watching_) r->touchBegan(touch);
    if (touched_) touched_->touchesBegan({touch});
}

void Window::cancelViewTouches() {
    if (viewTouchesCancelled_) return;
    viewTouchesCancelled_ = true;
    if (touched_) touched_->touchesCancelled({Touch{last_, last_}});
}

void Window::touchMove(Point p) {
    if (!down_) return;
    const Touch touch{p, last_};
    last_ = p;
    bool claimed = false;
    for (const auto& r : watching_) {
        if (r->state() == GestureState::Failed || r->state() == GestureState::Ended) continue;
        r->touchMoved(touch);
        if (r->hasRecognized()) {
            claimed = true;
            for (const auto& other : watching_) {
                if (other != r && other->state() == GestureState::Possible) other->fail();
            }
        }
    }
    if (claimed) cancelViewTouches();
    if (!viewTouchesCancelled_ && touched_) touched_->touchesMoved({touch});
}

void Window::touchUp(Point p) {
    if (!down_) return;
    if (p != last_) touchMove(p);
    const Touch touch{p, last_};
    down_ = false;
    for (const auto& r : watching_) {
        if (r->state() == GestureState::Failed) continue;
        if (r->state() == GestureState::Ended) continue;  // a swipe already recognized
        r->touchEnded(touch);
        // The recognizer's touchEnded may have ended it just now.
        // cppcheck-suppress identicalConditionAfterEarlyExit
        if (r->state() == GestureState::Ended) {
            for (const auto& other : watching_) {
                if (other != r && other->state() == GestureState::Possible) other->fail();
            }
            // A tap that recognizes cancels the touch in the views before they see it end.
            cancelViewTouches();
        }
    }
    if (!viewTouchesCancelled_ && touched_) touched_->touchesEnded({touch});
    watching_.clear();
    touched_.reset();
}

void Window::fingers(const std::vector<Point>& points) {
    if (points.size() >= 2 && down_) cancelViewTouches();
    UiContext& ui = UiContext::current();
    const double now = ui.now();
    const std::optional<double> due = hold_.update(now, points);
    if (!due) return;
    holdAt_ = {(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2};
    ui.runLoop().dispatchAfter(
        *due - now,
        [this] {
            if (!hold_.complete(UiContext::current().now())) return;
            if (View* hit = hitTest(holdAt_)) hit->twoFingerHoldEnded();
        },
        lifetime_);
}

void Window::shake() {
    if (View* responder = UiContext::current().firstResponder()) responder->motionEnded();
}

}  // namespace platform
