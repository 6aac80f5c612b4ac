#pragma once
// What the screen shows: the presentation value of any animatable property of any view at any
// virtual time, computed from the records the toolkit makes (animations with their curves,
// springs and delays, transitions, and every plain set), by the presentation rule of
// platform/animation.hpp. The browser is checked against it.
//
// Contract:
// - Each set (an AnimationRecord, or a PropertySetRecord) is noted with the virtual time at which
//   it was made. At time T the newest set made at or before T decides: every earlier one is
//   superseded. A plain set shows its value; an animation shows its `from` until its begin, its
//   curve from `from` to `to` while it runs, then `to`. Changes inside a transition's block show
//   at once.
// - Before the first set it knows of, a property shows that set's `from` (for a plain set, its
//   value); a property never set since the backend started shows the model's value.
// - Values between `from` and `to` are interpolated component by component (numbers, points,
//   rectangles, transforms, colours, the gradient's stops); a spring may overshoot, except an
//   alpha, which is drawn within 0 and 1.
// - History is kept per property, at most kHistory sets each (the oldest go first: a time
//   before the kept history answers as before its first kept set). A destroyed view's history
//   is forgotten at once (its address may be reused).
// Main thread only.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation.hpp"
#include "platform/view.hpp"

namespace platform::sim {

class ReferencePresentation {
  public:
    static constexpr std::size_t kHistory = 256;

    /// Notes an animation record made at virtual time `madeAt`.
    void animation(const AnimationRecord& record, double madeAt);
    /// Notes a plain set made at virtual time `madeAt`.
    void set(const PropertySetRecord& record, double madeAt);
    /// Forgets everything about `view` (it is being destroyed).
    void forget(const View& view);
    void clear() { history_.clear(); }

    /// The value the screen shows of `property` of `view` at `time`. Gradient locations are the
    /// view's mask's. With `madeBy`, the newest set made at or before `madeBy` decides instead:
    /// what a frame drawn for the instant `time` shows once the model has gone on to `madeBy`
    /// (a browser draws a frame for an instant a little before its clock's).
    AnimatedValue valueAt(const View& view, AnimatedProperty property, double time,
                          std::optional<double> madeBy = std::nullopt) const;
    /// The frame the screen shows: the presented bounds transformed about the presented centre.
    Rect frameAt(const View& view, double time, std::optional<double> madeBy = std::nullopt) const;

    /// The model's value of a property (what a set leaves once its animation is over).
    static AnimatedValue modelValue(const View& view, AnimatedProperty property);
    /// The property named as the records print it ("alpha", "transform", "center", "bounds",
    /// "backgroundColor", "tintColor", "effect", "locations", "pageIndicatorTintColor",
    /// "currentPageIndicatorTintColor").
    static std::optional<AnimatedProperty> propertyNamed(const std::string& name);
    /// `from` + (`to` − `from`) × `progress`, component by component; `to` when the kinds differ.
    static AnimatedValue interpolate(const AnimatedValue& from, const AnimatedValue& to, double progress);

  private:
    struct Mark {
        double madeAt = 0;
        bool animated = false;
        AnimatedValue from, to;
        double begin = 0, duration = 0;
        Curve curve = Curve::EaseInOut;
        SpringCurve spring;
    };
    struct Key {
        const View* view;
        const Layer* layer;
        AnimatedProperty property;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    void note(const Key& key, Mark mark);
    static AnimatedValue show(const Mark& mark, double time);

    std::unordered_map<Key, std::vector<Mark>, KeyHash> history_;
};

}  // namespace platform::sim
