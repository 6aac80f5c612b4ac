#pragma once
// Controls: target-action for events, enabled and selected states.
//
// Contract: actions are called through a LifetimeRef (the control never keeps the target alive),
// in the order they were added. A disabled control takes touches but sends nothing.
#include <functional>
#include <vector>

#include "platform/lifetime.hpp"
#include "platform/view.hpp"

namespace platform {

enum class ControlEvent { TouchUpInside = 64, ValueChanged = 4096 };

class Control : public View {
public:
    using Action = std::function<void(Control& sender)>;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    void addTarget(LifetimeRef owner, ControlEvent event, Action action);
    void sendActions(ControlEvent event);

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

protected:
    /// A finger went down, moved, or lifted inside the control's reach (enabled only).
    virtual void trackBegan(Point) {}
    virtual void trackMoved(Point) {}
    virtual void trackEnded(Point local, bool inside);
    bool tracking_ = false;

private:
    struct Target {
        LifetimeRef owner;
        ControlEvent event;
        Action action;
    };
    std::vector<Target> targets_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace platform
