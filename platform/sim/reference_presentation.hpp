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
// - Costs do not grow with the run: noting a set and forgetting a view take constant time
//   (amortised) however many views and sets came before, and a property's history never holds
//   more than kHistory sets in memory.
// Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
    void clear();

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
    // A table open-addressed by view finds a view's properties, each with its newest sets:
    // noting a set is a probe and an append, forgetting a view a probe (a map of histories
    // would allocate for every view the app builds, and a launch builds hundreds). A property's
    // first set is held in place, as most are set once; more go into a list of their own. The
    // properties noted last are found again without the probe (an animation moves the same few
    // views over and over).
    struct Mark {
        double madeAt = 0;
        bool animated = false;
        // Whether `from` is held: a plain set shows its value (`to`) before it as well.
        bool ownFrom = false;
        AnimatedValue from, to;
        double begin = 0, duration = 0;
        Curve curve = Curve::EaseInOut;
        SpringCurve spring;
        /// What shows before this set, when it is the oldest kept.
        const AnimatedValue& before() const { return ownFrom ? from : to; }
    };
    static constexpr std::uint32_t kNone = UINT32_MAX;
    /// One property (of a view or of one of its layers) and its kept sets. Past kHistory sets the
    /// list is a ring: each new set takes the place of the oldest, from `oldest` on, so that
    /// keeping the newest kHistory costs one assignment a set rather than a shift of the list.
    struct Property {
        const View* view = nullptr;  // nullptr: free
        const Layer* layer = nullptr;
        AnimatedProperty property = AnimatedProperty::Alpha;
        std::uint32_t next = kNone;  // the view's next property, or the next free one
        bool single = false;         // its only set is `only` (marks is empty)
        Mark only;
        std::vector<Mark> marks;
        std::size_t oldest = 0;
        std::size_t count() const { return single ? 1 : marks.size(); }
        /// The kept set `i` places after the oldest.
        const Mark& mark(std::size_t i) const {
            if (single) return only;
            const std::size_t j = oldest + i;
            return marks[j < marks.size() ? j : j - marks.size()];
        }
        Mark* newest() {
            if (single) return &only;
            if (marks.empty()) return nullptr;
            return &marks[(oldest == 0 ? marks.size() : oldest) - 1];
        }
    };
    /// The place of a new set, the newest, in the property's history (the oldest's past
    /// kHistory): the caller fills it in.
    static Mark& add(Property& property);
    struct Slot {
        const View* view = nullptr;   // nullptr: empty; tombstone(): a forgotten view's
        std::uint32_t first = kNone;  // the view's first property
    };
    static const View* tombstone();
    std::size_t probe(const View* view) const;
    /// The view's property, made (with no sets) when there is none yet.
    Property& propertyOf(const View& view, const Layer* layer, AnimatedProperty property);
    const Property* find(const View& view, const Layer* layer, AnimatedProperty property) const;
    void rehash(std::size_t capacity);
    static AnimatedValue show(const Mark& mark, double time);

    static constexpr std::size_t kRecent = 128;  // a power of two
    static std::size_t recentSlot(const View* view, const Layer* layer, AnimatedProperty property);
    std::array<std::uint32_t, kRecent> recent_{};  // property indices; checked against the key
    static constexpr std::uint32_t kChunk = 128;
    Property& at(std::uint32_t i) { return (*chunks_[i / kChunk])[i % kChunk]; }
    const Property& at(std::uint32_t i) const { return (*chunks_[i / kChunk])[i % kChunk]; }
    std::vector<std::unique_ptr<std::array<Property, kChunk>>> chunks_;
    std::uint32_t madeProperties_ = 0;
    std::uint32_t freeProperties_ = kNone;
    std::vector<Slot> slots_;    // a power of two long, or empty
    std::size_t slotsUsed_ = 0;  // views and tombstones
};

}  // namespace platform::sim
