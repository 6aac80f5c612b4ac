#pragma once
// The window: the root of the view tree, and where the backend delivers input.
//
// Contract: one finger at a time (the app needs no more). touchDown hit-tests from the front;
// the touch then belongs to the hit view and to the recognizers on it and its ancestors until
// touchUp. A recognizer that recognizes cancels the touch in the views. A tap on a control is
// the control's: the tap recognizers of its ancestors do not see it. shake() sends motionEnded to
// the first responder.
#include <memory>
#include <vector>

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
};

}  // namespace platform
