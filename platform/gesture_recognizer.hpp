#pragma once
// Gesture recognizers: they watch the touches that land on their view or its descendants.
//
// Contract: the window feeds every recognizer on the hit view and its ancestors. A recognizer
// that recognizes calls its actions (through a LifetimeRef: never keeping the target alive) and
// cancels the touches in the views (they get touchesCancelled and no more events of that touch);
// the other recognizers of that touch fail.
#include <functional>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/lifetime.hpp"

namespace platform {

class View;
class TapGestureRecognizer;
struct Touch;

enum class GestureState { Possible, Began, Changed, Ended, Cancelled, Failed };

class GestureRecognizer {
  public:
    using Action = std::function<void(GestureRecognizer&)>;
    virtual ~GestureRecognizer() = default;
    /// Whether this recognizer recognizes taps (a control's touch goes before a tap recognizer of
    /// a view behind it).
    virtual bool recognizesTaps() const { return false; }
    /// This recognizer as a tap recognizer, else nullptr (the web build has no run-time types).
    virtual TapGestureRecognizer* asTap() { return nullptr; }

    void addTarget(LifetimeRef owner, Action action) {
        actions_.push_back({std::move(owner), std::move(action)});
    }
    View* view() const { return view_; }
    GestureState state() const { return state_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Where the touch is, in `view`'s coordinates (window coordinates for nullptr).
    Point locationIn(const View* view) const;

    // Fed by the window, in window coordinates.
    virtual void touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& touch) = 0;
    virtual void touchEnded(const Touch& touch) = 0;
    void touchCancelled();
    /// Back to Possible for the next touch.
    void reset() { state_ = GestureState::Possible; }
    /// Whether the recognizer has claimed the touch (began or recognized).
    bool hasRecognized() const;
    void fail() { state_ = GestureState::Failed; }

  protected:
    void setState(GestureState s) { state_ = s; }
    void sendActions();
    Point start_;
    Point location_;

  private:
    friend class View;
    struct Target {
        LifetimeRef owner;
        Action action;
    };
    View* view_ = nullptr;
    GestureState state_ = GestureState::Possible;
    bool enabled_ = true;
    std::vector<Target> actions_;
};

}  // namespace platform
