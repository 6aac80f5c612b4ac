#pragma once
// The toolkit's link to its backend: the run loop, text metrics, the presenter (where animation
// records, view changes and modal presentation go), the first responder and the windows. The
// backend installs one UiContext for the life of the app (tests install one per test through the
// sim backend). Main thread only.
//
// Contract: current() always answers; before any install it is a context with a clock stopped at
// 0, a presenter that does nothing and no windows, so that views can be built and inspected in
// isolation.
#include <memory>
#include <vector>

#include "platform/animation.hpp"
#include "platform/presenter.hpp"
#include "platform/run_loop.hpp"
#include "platform/text_metrics.hpp"

namespace platform {

class View;
class Window;
class ViewControllerBase;

class UiContext {
  public:
    UiContext(RunLoop& runLoop, const TextMetrics& metrics) : runLoop_(runLoop), metrics_(metrics) {}
    UiContext(const UiContext&) = delete;
    UiContext& operator=(const UiContext&) = delete;

    static UiContext& current();
    /// Installs `context` (not owned) as current; nullptr goes back to the stand-alone context.
    static void install(UiContext* context);

    RunLoop& runLoop() const { return runLoop_; }
    const TextMetrics& textMetrics() const { return metrics_; }
    double now() const { return runLoop_.now(); }

    /// Where presentation goes (not owned; it must outlive this context or be replaced first);
    /// nullptr presents nothing.
    void setPresenter(Presenter* presenter) { presenter_ = presenter ? presenter : &nothing_; }
    Presenter& presenter() const { return *presenter_; }

    void recordAnimation(const AnimationRecord& r) const { presenter_->animation(r); }
    void recordSet(const PropertySetRecord& r) const { presenter_->propertySet(r); }
    void recordTransition(const TransitionRecord& r) const { presenter_->transition(r); }
    void viewChanged(const View& v) const { presenter_->viewChanged(v); }
    void viewDestroyed(const View& v) const { presenter_->viewDestroyed(v); }
    void present(ViewControllerBase& presenter, const std::shared_ptr<ViewControllerBase>& vc) const {
        presenter_->present(presenter, vc);
    }
    void dismiss(ViewControllerBase& presented) const { presenter_->dismiss(presented); }

    /// The first responder (shakes go to it), or nullptr. Not owned.
    View* firstResponder() const { return firstResponder_; }
    void setFirstResponder(View* view) { firstResponder_ = view; }

    /// The app's windows in the order they were made (the first is the host of popups). Not owned.
    const std::vector<Window*>& windows() const { return windows_; }
    void addWindow(Window* w) { windows_.push_back(w); }
    void removeWindow(Window* w);

  private:
    RunLoop& runLoop_;
    const TextMetrics& metrics_;
    Presenter nothing_;
    Presenter* presenter_ = &nothing_;
    View* firstResponder_ = nullptr;
    std::vector<Window*> windows_;
};

}  // namespace platform
