/*
 * Resolves one finger's touch among gesture recognizers, a scroll view and the hit view, and
 * passes size changes on to the root controller. touchDown gathers the candidates, touchMove and
 * touchUp let them compete, and touchUp or touchCancel drops them again. Two states carry the
 * outcome: viewTouch_ says what the views have been told, scrolling_ how far the scroll view has
 * got. Two-finger holds are timed beside this, through fingers().
 */
#include "platform/window.hpp"

#include <cmath>

#include "platform/control.hpp"
#include "platform/gesture_recognizer.hpp"
#include "platform/scroll_view.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "platform/touch_thresholds.hpp"
#include "platform/ui_context.hpp"
#include "platform/view_controller_base.hpp"

namespace platform {

Window::Window(const Rect& frame) : View(frame) {
    UiContext::current().addWindow(this);
}

Window::~Window() {
    UiContext::current().removeWindow(this);
}

void Window::setRootViewController(std::shared_ptr<ViewControllerBase> vc) {
    root_ = std::move(vc);
    if (root_) {
        auto& v = root_->view();
        if (v != nullptr && v->superview() != this) addSubview(v);
    }
}

void Window::resize(Size size) {
    if (!(std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 && size.height > 0))
        return;
    if (size.width == bounds().size.width && size.height == bounds().size.height) return;
    // Cancelled before the frame changes, so the views hear of it while the geometry that last_
    // refers to still stands.
    if (down_) touchCancel();
    setFrame({{0, 0}, size});
    if (root_) root_->viewWillTransitionToSize(size);
}

void Window::screenChanged() {
    if (down_) touchCancel();
    if (root_) root_->viewWillTransitionToSize(bounds().size);
}

ScrollView* Window::draggingScrollView() const {
    return scrolling_ == Scrolling::Dragging ? scroll_.get() : nullptr;
}

void Window::touchDown(Point p) {
    // A second touch-down without a lift ends the earlier touch at its last known point, before
    // its state is overwritten below.
    if (down_) touchUp(last_);
    down_ = true;
    start_ = last_ = p;
    // The delayed delivery below compares this number, so a block left over from one touch cannot
    // act on the next.
    ++touchNumber_;
    watching_.clear();
    scroll_.reset();
    scrolling_ = Scrolling::None;
    View* hit = hitTest(p);
    // Shared ownership keeps the view alive until the touch ends, even if a handler takes it out
    // of the tree.
    touched_ = hit ? hit->shared_from_this() : nullptr;
    for (View* v = hit; v != nullptr; v = v->superview()) {
        auto* sv = v->kind() == ViewKind::ScrollView ? static_cast<ScrollView*>(v) : nullptr;
        if (sv != nullptr && (sv->scrollsHorizontally() || sv->scrollsVertically())) {
            scroll_ = std::static_pointer_cast<ScrollView>(sv->shared_from_this());
            scrolling_ = Scrolling::Watching;
            break;
        }
    }
    const bool onControl = hit && hit->asControl() != nullptr;
    for (View* v = hit; v != nullptr; v = v->superview()) {
        for (const auto& r : v->gestureRecognizers()) {
            if (!r->isEnabled()) continue;
            // Recognizers on the control itself are still watched; only tap recognizers further up
            // are left out.
            if (onControl && v != hit && r->recognizesTaps()) continue;
            r->reset();
            watching_.push_back(r);
        }
    }
    const Touch touch{p, p};
    for (const auto& r : watching_) r->touchBegan(touch);

    if (scroll_ && scroll_->isMoving()) {
        // The finger catches the moving content: this touch is the scroll view's alone.
        scroll_->stopMotion();
        // Nothing has been delivered yet, so the state is set directly and the views get no
        // touchesCancelled.
        viewTouch_ = ViewTouch::Cancelled;
    } else if (scroll_ && touched_.get() != scroll_.get()) {
        viewTouch_ = ViewTouch::Held;
        const std::uint64_t number = touchNumber_;
        UiContext::current().runLoop().dispatchAfter(
            touch::kContentTouchDelay,
            [this, number] {
                if (!down_ || number != touchNumber_ || viewTouch_ != ViewTouch::Held) return;
                deliverHeld();
                // The finger may have moved a little meanwhile.
                if (last_ != start_ && touched_) touched_->touchesMoved({Touch{last_, start_}});
            },
            lifetime_);
    } else {
        viewTouch_ = ViewTouch::Delivered;
        if (touched_) touched_->touchesBegan({touch});
    }
}

void Window::deliverHeld() {
    if (viewTouch_ != ViewTouch::Held) return;
    // Set before the call: if the view's handler cancels the touch, cancelViewTouches must find it
    // Delivered to send touchesCancelled.
    viewTouch_ = ViewTouch::Delivered;
    // Where the finger went down: a slider's thumb is looked for there.
    if (touched_) touched_->touchesBegan({Touch{start_, start_}});
}

// Views that have seen the touch begin are told of its end; a held touch is dropped silently.
// Calling this again does nothing, since the state is then Cancelled.
void Window::cancelViewTouches() {
    const ViewTouch was = viewTouch_;
    viewTouch_ = ViewTouch::Cancelled;
    if (was == ViewTouch::Delivered && touched_) touched_->touchesCancelled({Touch{last_, last_}});
}

void Window::failPossibleRecognizers(const GestureRecognizer* except) {
    for (const auto& other : watching_) {
        if (other.get() != except && other->state() == GestureState::Possible) other->fail();
    }
}

void Window::touchMove(Point p) {
    if (!down_) return;
    const Touch touch{p, last_};
    last_ = p;
    const double now = UiContext::current().now();
    bool claimed = false;
    for (const auto& r : watching_) {
        // watching_ runs from the hit view outward, so an inner recognizer that claims the touch
        // has already failed the outer ones by the time the loop gets to them.
        if (r->state() == GestureState::Failed || r->state() == GestureState::Ended) continue;
        r->touchMoved(touch);
        if (r->hasRecognized()) {
            claimed = true;
            failPossibleRecognizers(r.get());
        }
    }
    if (claimed) {
        cancelViewTouches();
        if (scrolling_ == Scrolling::Dragging) scroll_->endDragging(p, now);
        scrolling_ = Scrolling::None;
    }

    if (scrolling_ == Scrolling::Watching) {
        const double dx = std::abs(p.x - start_.x), dy = std::abs(p.y - start_.y);
        const bool h = scroll_->scrollsHorizontally(), v = scroll_->scrollsVertically();
        // Moved 3 across and 4 down since touch-down, a horizontal scroll view has along 3 and
        // across 4 and does not take the touch; one that scrolls both ways has along 5 and across
        // 0.
        const double along = h && v ? std::hypot(dx, dy) : h ? dx : dy;
        const double across = h && v ? 0 : h ? dy : dx;
        if (along > touch::kScrollSlop && along > across) {
            scrolling_ = Scrolling::Dragging;
            failPossibleRecognizers(nullptr);
            cancelViewTouches();
            scroll_->beginDragging(p, now);
            return;
        }
        if (viewTouch_ == ViewTouch::Held && std::hypot(dx, dy) > touch::kScrollSlop) {
            // Moving across the scroll axis: the content's to follow (a slider's thumb, a switch).
            deliverHeld();
        }
    } else if (scrolling_ == Scrolling::Dragging) {
        scroll_->dragTo(p, now);
        return;
    }
    // Also reached right after deliverHeld above, so the content gets its began at start_ and then
    // this movement.
    if (viewTouch_ == ViewTouch::Delivered && touched_) touched_->touchesMoved({touch});
}

void Window::touchUp(Point p) {
    if (!down_) return;
    // A lift at a new point counts as a movement first, so a recognizer or the scroll view can
    // still claim the touch there.
    if (p != last_) touchMove(p);
    const Touch touch{p, last_};
    // Cleared before the handlers run, so a touchMove or touchCancel they cause returns at once.
    down_ = false;
    for (const auto& r : watching_) {
        if (r->state() == GestureState::Failed) continue;
        if (r->state() == GestureState::Ended) continue;  // a swipe already recognized
        r->touchEnded(touch);
        // The recognizer's touchEnded may have ended it just now.
        // cppcheck-suppress identicalConditionAfterEarlyExit
        if (r->state() == GestureState::Ended) {
            failPossibleRecognizers(r.get());
            // A tap that recognizes cancels the touch in the views before they see it end.
            cancelViewTouches();
        }
    }
    if (scrolling_ == Scrolling::Dragging) scroll_->endDragging(p, UiContext::current().now());
    scrolling_ = Scrolling::None;
    // A touch that lifts before the content's delay reaches it now, began and ended together.
    if (viewTouch_ == ViewTouch::Held) deliverHeld();
    if (viewTouch_ == ViewTouch::Delivered && touched_) touched_->touchesEnded({touch});
    watching_.clear();
    touched_.reset();
    scroll_.reset();
}

void Window::fingers(const std::vector<Point>& points) {
    if (points.size() >= 2 && down_) {
        cancelViewTouches();
        // Lifted soon, the press would end as a tap of the first finger: a short two-finger hold
        // on a tappable view would act on it.
        for (const auto& r : watching_) {
            if (r->recognizesTaps() && r->state() == GestureState::Possible) r->fail();
        }
    }
    const UiContext& ui = UiContext::current();
    const double now = ui.now();
    const std::optional<double> due = hold_.update(now, points);
    if (!due) return;
    // Midway between the first two fingers: (100, 200) and (140, 220) give (120, 210).
    holdAt_ = {(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2};
    ui.runLoop().dispatchAfter(
        *due - now,
        [this] {
            // Asked again when the time comes, since the fingers may have moved or lifted; the
            // view is looked up only then.
            if (!hold_.complete(UiContext::current().now())) return;
            if (View* hit = hitTest(holdAt_)) hit->twoFingerHoldEnded();
        },
        lifetime_);
}

void Window::touchCancel() {
    if (!down_) return;
    down_ = false;
    for (const auto& r : watching_) r->touchCancelled();
    if (scrolling_ == Scrolling::Dragging) scroll_->cancelDragging();
    scrolling_ = Scrolling::None;
    // Needs touched_, so it comes before the resets below.
    cancelViewTouches();
    watching_.clear();
    touched_.reset();
    scroll_.reset();
}

void Window::shake() {
    if (View* responder = UiContext::current().firstResponder()) responder->motionEnded();
}

}  // namespace platform
