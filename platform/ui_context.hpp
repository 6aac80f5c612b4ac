#pragma once
// The toolkit's link to its backend: the run loop, text metrics, where animation records go, the
// first responder, the windows and modal presentation. The backend installs one UiContext for the
// life of the app (tests install one per test through the sim backend). Main thread only.
//
// Contract: current() always answers; before any install it is a context with a clock stopped at
// 0, no sinks and no windows, so that views can be built and inspected in isolation.
#include <functional>
#include <memory>
#include <vector>

#include "platform/animation.hpp"
#include "platform/run_loop.hpp"
#include "platform/text_metrics.hpp"

namespace platform {

class View;
class Window;
class ViewControllerBase;

class UiContext {
public:
    using AnimationSink = std::function<void(const AnimationRecord&)>;
    using TransitionSink = std::function<void(const TransitionRecord&)>;
    using SetSink = std::function<void(const PropertySetRecord&)>;
    using ChangeSink = std::function<void(const View&)>;
    using PresentSink = std::function<void(ViewControllerBase& presenter, const std::shared_ptr<ViewControllerBase>&)>;
    using DismissSink = std::function<void(ViewControllerBase& presented)>;
    /// Called from View's destructor: the view's address is about to be free (backends that keep
    /// per-view state by address forget it here). Only the address may be used.
    using DestroySink = std::function<void(const View&)>;

    UiContext(RunLoop& runLoop, const TextMetrics& metrics) : runLoop_(runLoop), metrics_(metrics) {}

    static UiContext& current();
    /// Installs `context` (not owned) as current; nullptr goes back to the stand-alone context.
    static void install(UiContext* context);

    RunLoop& runLoop() const { return runLoop_; }
    const TextMetrics& textMetrics() const { return metrics_; }
    double now() const { return runLoop_.now(); }

    void setAnimationSink(AnimationSink sink) { animationSink_ = std::move(sink); }
    void setTransitionSink(TransitionSink sink) { transitionSink_ = std::move(sink); }
    void setSetSink(SetSink sink) { setSink_ = std::move(sink); }
    void setChangeSink(ChangeSink sink) { changeSink_ = std::move(sink); }
    void setPresentSink(PresentSink sink) { presentSink_ = std::move(sink); }
    void setDismissSink(DismissSink sink) { dismissSink_ = std::move(sink); }
    void setDestroySink(DestroySink sink) { destroySink_ = std::move(sink); }

    void recordAnimation(const AnimationRecord& r) const {
        if (animationSink_) animationSink_(r);
    }
    void recordSet(const PropertySetRecord& r) const {
        if (setSink_) setSink_(r);
    }
    void recordTransition(const TransitionRecord& r) const {
        if (transitionSink_) transitionSink_(r);
    }
    void viewChanged(const View& v) const {
        if (changeSink_) changeSink_(v);
    }
    void viewDestroyed(const View& v) const {
        if (destroySink_) destroySink_(v);
    }
    void present(ViewControllerBase& presenter, const std::shared_ptr<ViewControllerBase>& vc) const {
        if (presentSink_) presentSink_(presenter, vc);
    }
    void dismiss(ViewControllerBase& presented) const {
        if (dismissSink_) dismissSink_(presented);
    }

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
    AnimationSink animationSink_;
    TransitionSink transitionSink_;
    SetSink setSink_;
    ChangeSink changeSink_;
    PresentSink presentSink_;
    DismissSink dismissSink_;
    DestroySink destroySink_;
    View* firstResponder_ = nullptr;
    std::vector<Window*> windows_;
};

}  // namespace platform
