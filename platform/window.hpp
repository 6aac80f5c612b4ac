#pragma once
// The window: the root of the view tree, and where the backend delivers input.
//
// Contract: one finger at a time (the app needs no more). Times are the run loop's. A touch is
// resolved in this order, the first to claim it keeping it:
//  1. Hit testing from the front at touch-down (View::hitTest: hidden, nearly transparent,
//     non-interactive and in-flight views take no touches). The touch's scroll view is the
//     innermost one, the hit view or an ancestor, that scrolls along some axis. A finger down on a
//     scroll view in motion stops it, and that touch reaches none of its content.
//  2. Gesture recognizers on the hit view and its ancestors watch every movement (tap
//     recognizers of a control's ancestors stand aside for the control's tap). The first that
//     recognizes takes the touch: the views' touch is cancelled, the scroll view lets go and the
//     other recognizers fail.
//  3. The scroll view takes the touch when the finger has gone farther than touch::kScrollSlop
//     along an axis it scrolls and farther along it than across it, counted from touch-down.
//     It then drags with the finger, the views' touch is cancelled (a tracking control keeps no
//     change) and the recognizers still possible fail. A disabled control, or a slider touched
//     off its thumb, does not keep the scroll view from taking the touch.
//  4. The views: content inside a scroll view gets touchesBegan only after
//     touch::kContentTouchDelay, or earlier when the finger moves farther than the slop
//     mostly across the scroll axis, or when it lifts first (then began and ended together); a
//     touch the scroll view took before that never reaches the content. Outside scroll views the
//     hit view gets it at once. Unhandled touches go up the responder chain.
// touchCancel() (the system took the touch away: a browser gesture, an incoming call) ends the
// touch as if nothing had happened: the views' touch is cancelled (a tracking control keeps no
// change, no button fires), recognizers still in progress are cancelled, a dragging scroll view
// stays where it is without momentum, and held content never sees it.
// shake() sends motionEnded to the first responder.
//
// resize() (a rotation, a resized browser window): a touch in progress is cancelled first, as
// the system does when it rotates (touchCancel), then the window takes the new size at the
// origin and its root controller hears viewWillTransitionToSize. A size that is not finite and
// positive, or the window's own size, changes nothing. screenChanged() (the screen past the
// window took new safe areas while the window kept its size) is a resize to the window's own
// size that still happens: the touch is cancelled and the root controller hears
// viewWillTransitionToSize with that size, so that what reaches past the window is laid out again.
//
// Every finger: fingers() is told all the fingers on the glass whenever one lands, moves or lifts
// (the first finger still comes through touchDown/touchMove/touchUp as well). A second finger
// cancels the first one's touch in the views (they get touchesCancelled, and no more of it), so
// that a two-finger press never counts as a one-finger trigger from then on; its tap recognizers
// fail (a press of two fingers is no one-finger tap), its other recognizers carry on. Two fingers
// held still for TwoFingerHold::kSeconds send twoFingerHoldEnded to the view under the point
// between them, at that time, on the main queue.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lifetime.hpp"
#include "platform/two_finger_hold.hpp"
#include "platform/view.hpp"

namespace platform {

class ViewControllerBase;
class ScrollView;

class Window : public View {
  public:
    explicit Window(const Rect& frame);
    ~Window() override;
    ViewKind kind() const override { return ViewKind::Window; }

    void setRootViewController(std::shared_ptr<ViewControllerBase> vc);
    const std::shared_ptr<ViewControllerBase>& rootViewController() const { return root_; }

    void touchDown(Point p);
    void touchMove(Point p);
    void touchUp(Point p);
    void touchCancel();
    void shake();
    void resize(Size size);
    void screenChanged();
    void fingers(const std::vector<Point>& points);
    /// The view the current touch belongs to, if a finger is down.
    View* touchedView() const { return touched_.get(); }
    /// The scroll view dragging with the current touch, if any.
    ScrollView* draggingScrollView() const;

  private:
    /// Where the current touch stands with the views.
    enum class ViewTouch { Held, Delivered, Cancelled };
    enum class Scrolling { None, Watching, Dragging };
    void cancelViewTouches();
    void deliverHeld();
    void failPossibleRecognizers(const GestureRecognizer* except);
    std::shared_ptr<ViewControllerBase> root_;
    std::shared_ptr<View> touched_;
    std::shared_ptr<ScrollView> scroll_;
    std::vector<std::shared_ptr<GestureRecognizer>> watching_;
    ViewTouch viewTouch_ = ViewTouch::Delivered;
    Scrolling scrolling_ = Scrolling::None;
    bool down_ = false;
    Point start_;
    Point last_;
    std::uint64_t touchNumber_ = 0;
    TwoFingerHold hold_;
    Point holdAt_;
    Lifetime lifetime_;
};

}  // namespace platform
