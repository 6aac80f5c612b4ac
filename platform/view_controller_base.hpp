#pragma once
// The base of the app's screen controllers and of system forms (the mail form).
//
// Contract: loadViewIfNeeded() makes the view (loadView) and calls viewDidLoad once. The backend
// (or the app's launch sequence) calls viewWillAppear / viewDidAppear. present() hands the
// controller to the backend's presentation and keeps it as presentedViewController until
// dismiss().
#include <memory>

#include "platform/view.hpp"

namespace platform {

class MailComposeViewController;

enum class ModalPresentationStyle { FullScreen = 0, OverCurrentContext = 6 };
enum class Animated { No, Yes };

class ViewControllerBase : public std::enable_shared_from_this<ViewControllerBase> {
  public:
    virtual ~ViewControllerBase() = default;
    /// This controller as the mail form, else nullptr (the backends present it themselves).
    virtual MailComposeViewController* asMailCompose() { return nullptr; }

    const std::shared_ptr<View>& view() {
        loadViewIfNeeded();
        return view_;
    }
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<View> v) { view_ = std::move(v); }
    void loadViewIfNeeded();

    virtual void viewDidLoad() {}
    virtual void viewWillAppear(Animated) {}
    virtual void viewDidAppear(Animated) {}
    virtual void didReceiveMemoryWarning() {}
    /// The window is changing to `size` (a rotation, a resized browser window). A window's root
    /// controller sizes its own view and lays it out again; the default does nothing.
    virtual void viewWillTransitionToSize(Size) {}

    void presentViewController(const std::shared_ptr<ViewControllerBase>& vc, Animated animated);
    void dismissViewController(Animated animated);
    const std::shared_ptr<ViewControllerBase>& presentedViewController() const { return presented_; }
    ModalPresentationStyle modalPresentationStyle() const { return style_; }
    void setModalPresentationStyle(ModalPresentationStyle s) { style_ = s; }

  protected:
    /// Makes the controller's view; the default is a plain view.
    virtual std::shared_ptr<View> loadView() { return std::make_shared<View>(); }

  private:
    std::shared_ptr<View> view_;
    std::shared_ptr<ViewControllerBase> presented_;
    ViewControllerBase* presenter_ = nullptr;
    ModalPresentationStyle style_ = ModalPresentationStyle::FullScreen;
    bool loading_ = false;
};

}  // namespace platform
