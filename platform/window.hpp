#pragma once
// The window: the root of the view tree, and where the backend delivers input.
//
// Contract: one finger at a time (the app needs no more). touchDown hit-tests from the front;
// the touch then belongs to the hit view and to the recognizers on it and its ancestors until
// touchUp. A recognizer that recognizes cancels the touch in the views. A tap on a control is
// the control's: the tap recognizers of its ancestors do not see it. shake() sends motionEnded to
// the first responder.
//
// Every finger: fingers() is told all the fingers on the glass whenever one lands, moves or lifts
// (the first finger still comes through touchDown/touchMove/touchUp as well). A second finger
// cancels the first one's touch in the views (they get touchesCancelled, and no more of it), so
// that a two-finger press never counts as a one-finger trigger from then on; its recognizers
// carry on. Two fingers held still for TwoFingerHold::kSeconds send twoFingerHoldEnded to the
// view under the point between them, at that time, on the main queue.
#include <memory>
#include <vector>

#include "platform/lifetime.hpp"
#include "platform/two_finger_hold.hpp"
#include "platform/view.hpp"

namespace platform {

class ViewControllerBase;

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
    void shake();
    void fingers(const std::vector<Point>& points);
    /// The view the current touch belongs to, if a finger is down.
    View* touchedView() const { return touched_.get(); }

private:
    void cancelViewTouches();
    std::shared_ptr<ViewControllerBase> root_;
    std::shared_ptr<View> touched_;
    std::vector<std::shared_ptr<GestureRecognizer>> watching_;
    bool viewTouchesCancelled_ = false;
    bool down_ = false;
    Point last_;
    TwoFingerHold hold_;
    Point holdAt_;
    Lifetime lifetime_;
};

}  // namespace platform
