#include "platform/view_controller_base.hpp"

#include "platform/ui_context.hpp"

namespace platform {

void ViewControllerBase::loadViewIfNeeded() {
    if (view_ || loading_) return;
    loading_ = true;
    view_ = loadView();
    viewDidLoad();
    loading_ = false;
}

void ViewControllerBase::presentViewController(const std::shared_ptr<ViewControllerBase>& vc, Animated) {
    if (!vc || presented_) return;  // one modal at a time, as on the phone
    presented_ = vc;
    vc->presenter_ = this;
    UiContext::current().present(*this, vc);
}

void ViewControllerBase::dismissViewController(Animated) {
    // Called on the presented controller (or its presenter): either way the modal goes.
    ViewControllerBase* presenter = presenter_ ? presenter_ : this;
    if (!presenter->presented_) return;
    auto presented = presenter->presented_;
    presenter->presented_.reset();
    presented->presenter_ = nullptr;
    UiContext::current().dismiss(*presented);
}

}  // namespace platform
