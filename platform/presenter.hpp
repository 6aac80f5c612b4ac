#pragma once
// What a backend does with the toolkit's presentation: the records of animations, transitions
// and plain sets, view changes and destructions, and modal presentation. The backend installs
// one Presenter in its UiContext; every method has a default that does nothing, so a backend
// overrides only what it draws or keeps.
//
// Contract:
// - Calls come on the main thread, as the toolkit makes them: a record when the property
//   changes (inside the animation block or the set), a change after the model has changed.
// - viewDestroyed is called from View's destructor: only the address may be used (backends
//   that keep per-view state by address forget it there).
// - A presenter never changes the model from these calls and never calls back into the
//   toolkit synchronously (no layout, no animation): what it is told has already happened.
#include <memory>

#include "platform/animation.hpp"

namespace platform {

class View;
class ViewControllerBase;

class Presenter {
  public:
    virtual ~Presenter() = default;

    virtual void animation(const AnimationRecord& /*record*/) {}
    virtual void transition(const TransitionRecord& /*record*/) {}
    virtual void propertySet(const PropertySetRecord& /*record*/) {}
    virtual void viewChanged(const View& /*view*/) {}
    virtual void viewDestroyed(const View& /*view*/) {}
    /// `presented` is shown modally over `presenter`'s view (a mail form, a full-screen page).
    virtual void present(ViewControllerBase& /*presenter*/,
                         const std::shared_ptr<ViewControllerBase>& /*presented*/) {}
    virtual void dismiss(ViewControllerBase& /*presented*/) {}
};

}  // namespace platform
