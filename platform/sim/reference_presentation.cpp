#include "platform/sim/reference_presentation.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/page_control.hpp"
#include "platform/visual_effect_view.hpp"

namespace platform::sim {
namespace {

// The view table's first size: a launch notes some hundreds of views, and each growth on the way
// there would move every slot again.
constexpr std::size_t kFirstSlots = 1024;
// A forgotten property's list kept for reuse up to this many sets.
constexpr std::size_t kReusedRoom = 16;

/// `to = from`, without the general variant assignment's visit for the plain kinds (a value of
/// the same kind, the common case, is copied in place).
template <class T>
bool assignAs(AnimatedValue& to, const AnimatedValue& from) {
    const T* value = std::get_if<T>(&from);
    if (value == nullptr) return false;
    if (T* held = std::get_if<T>(&to))
        *held = *value;
    else
        to.emplace<T>(*value);
    return true;
}
void assign(AnimatedValue& to, const AnimatedValue& from) {
    if (assignAs<double>(to, from) || assignAs<Point>(to, from) || assignAs<Rect>(to, from) ||
        assignAs<AffineTransform>(to, from) || assignAs<Color>(to, from))
        return;
    to = from;
}

double lerp(double a, double b, double p) {
    return a + (b - a) * p;
}

// The properties that can be looked up by name; one added to modelValue() but not here stays
// unknown to propertyNamed().
const AnimatedProperty kNamed[] = {
    AnimatedProperty::Bounds,
    AnimatedProperty::Center,
    AnimatedProperty::Transform,
    AnimatedProperty::Alpha,
    AnimatedProperty::BackgroundColor,
    AnimatedProperty::TintColor,
    AnimatedProperty::BlurEffect,
    AnimatedProperty::GradientLocations,
    AnimatedProperty::PageIndicatorTint,
    AnimatedProperty::CurrentPageIndicatorTint,
};

}  // namespace

const View* ReferencePresentation::tombstone() {
    static const char mark = 0;
    return reinterpret_cast<const View*>(&mark);
}

std::size_t ReferencePresentation::probe(const View* view) const {
    // Fibonacci hashing of the address: views are allocated a few dozen bytes apart.
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = (reinterpret_cast<std::uintptr_t>(view) * 0x9E3779B97F4A7C15ULL) >> 20 & mask;
    std::size_t reusable = SIZE_MAX;
    while (slots_[i].view != nullptr && slots_[i].view != view) {
        if (slots_[i].view == tombstone() && reusable == SIZE_MAX) reusable = i;
        i = (i + 1) & mask;
    }
    return slots_[i].view == nullptr && reusable != SIZE_MAX ? reusable : i;
}

void ReferencePresentation::rehash(std::size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    slotsUsed_ = 0;
    for (const Slot& s : old) {
        if (s.view == nullptr || s.view == tombstone()) continue;
        slots_[probe(s.view)] = s;
        ++slotsUsed_;
    }
}

std::size_t ReferencePresentation::recentSlot(const View* view, const Layer* layer,
                                              AnimatedProperty property) {
    const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(view) ^
                               (reinterpret_cast<std::uintptr_t>(layer) << 1) ^
                               static_cast<std::uintptr_t>(property);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & (kRecent - 1);
}

ReferencePresentation::Property& ReferencePresentation::propertyOf(const View& view, const Layer* layer,
                                                                   AnimatedProperty property) {
    std::uint32_t& recent = recent_[recentSlot(&view, layer, property)];
    if (recent < madeProperties_) {
        Property& p = at(recent);
        if (p.view == &view && p.layer == layer && p.property == property) return p;
    }
    // At most half the slots taken (tombstones count), so that probes stay short.
    if (2 * (slotsUsed_ + 1) > slots_.size()) rehash(std::max<std::size_t>(kFirstSlots, 2 * slots_.size()));
    Slot& slot = slots_[probe(&view)];
    if (slot.view != &view) {
        if (slot.view == nullptr) ++slotsUsed_;
        slot = Slot{&view, kNone};
    }
    for (std::uint32_t p = slot.first; p != kNone; p = at(p).next) {
        if (at(p).layer == layer && at(p).property == property) {
            recent = p;
            return at(p);
        }
    }
    std::uint32_t made = freeProperties_;
    if (made != kNone) {
        freeProperties_ = at(made).next;
    } else {
        // In chunks, allocated once each and never moved: one long list would be allocated
        // apart from the heap (and handed back) by every backend, faulting its pages in anew.
        made = madeProperties_++;
        if (made % kChunk == 0) chunks_.push_back(std::make_unique<std::array<Property, kChunk>>());
    }
    Property& p = at(made);
    p.view = &view;
    p.layer = layer;
    p.property = property;
    p.next = slot.first;
    slot.first = made;
    recent = made;
    return p;
}

const ReferencePresentation::Property* ReferencePresentation::find(const View& view, const Layer* layer,
                                                                   AnimatedProperty property) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[probe(&view)];
    if (slot.view != &view) return nullptr;
    for (std::uint32_t p = slot.first; p != kNone; p = at(p).next) {
        if (at(p).layer == layer && at(p).property == property) return &at(p);
    }
    return nullptr;
}

ReferencePresentation::Mark& ReferencePresentation::add(Property& p) {
    if (!p.single && p.marks.empty()) {
        p.single = true;
        return p.only;
    }
    if (p.single) {
        p.marks.reserve(4);
        p.marks.push_back(std::move(p.only));
        p.single = false;
    }
    if (p.marks.size() < kHistory) return p.marks.emplace_back();
    Mark& oldest = p.marks[p.oldest];
    p.oldest = p.oldest + 1 == p.marks.size() ? 0 : p.oldest + 1;
    return oldest;
}

void ReferencePresentation::animation(const AnimationRecord& r, double madeAt) {
    if (r.view == nullptr) return;
    Mark& m = add(propertyOf(*r.view, r.layer, r.property));
    m.madeAt = madeAt;
    // A transition's block changes show at once: the transition animates the view's look.
    m.animated = animatesOnScreen(r);
    m.ownFrom = true;
    assign(m.from, r.from);
    assign(m.to, r.to);
    m.begin = r.begin;
    m.duration = r.duration;
    m.curve = r.curve;
    m.spring = r.spring;
}

void ReferencePresentation::set(const PropertySetRecord& r, double madeAt) {
    if (r.view == nullptr) return;
    Property& p = propertyOf(*r.view, r.layer, r.property);
    // A set made at the same instant as the property's newest supersedes it at every time it
    // could answer for, but as the first kept, whose `from` shows before it: that stays.
    Mark* newest = p.newest();
    if (newest != nullptr && newest->madeAt == madeAt) {
        assign(newest->to, r.value);
        newest->animated = false;
        return;
    }
    // A plain set holds its value alone: it shows the same before it.
    Mark& m = add(p);
    m.madeAt = madeAt;
    m.animated = false;
    m.ownFrom = false;
    assign(m.to, r.value);
}

void ReferencePresentation::forget(const View& view) {
    if (slots_.empty()) return;
    Slot& slot = slots_[probe(&view)];
    if (slot.view != &view) return;
    // Its properties go back to be reused, their lists with the room they had (a long one
    // goes: a view animated over and over should not hold its memory after it).
    std::uint32_t p = slot.first;
    while (p != kNone) {
        Property& gone = at(p);
        const std::uint32_t next = gone.next;
        if (gone.marks.capacity() > kReusedRoom) std::vector<Mark>().swap(gone.marks);
        gone.marks.clear();
        gone.oldest = 0;
        gone.single = false;
        gone.view = nullptr;
        gone.next = freeProperties_;
        freeProperties_ = p;
        p = next;
    }
    slot = Slot{tombstone(), kNone};
}

void ReferencePresentation::clear() {
    chunks_.clear();
    madeProperties_ = 0;
    recent_.fill(0);
    freeProperties_ = kNone;
    slots_.clear();
    slotsUsed_ = 0;
}

AnimatedValue ReferencePresentation::interpolate(const AnimatedValue& from, const AnimatedValue& to,
                                                 double p) {
    // Values of different kinds have no midpoint, so the new one shows at once; this check also
    // lets the std::get calls on the second value succeed.
    if (from.index() != to.index()) return to;
    // p may lie outside 0 to 1: from 0 to 10 at p = 1.1 gives 11, which is how a spring's
    // overshoot shows.
    if (const auto* a = std::get_if<double>(&from)) return lerp(*a, std::get<double>(to), p);
    if (const auto* a = std::get_if<Point>(&from)) {
        const Point& b = std::get<Point>(to);
        return Point{lerp(a->x, b.x, p), lerp(a->y, b.y, p)};
    }
    if (const auto* a = std::get_if<Rect>(&from)) {
        const Rect& b = std::get<Rect>(to);
        return Rect{lerp(a->origin.x, b.origin.x, p), lerp(a->origin.y, b.origin.y, p),
                    lerp(a->size.width, b.size.width, p), lerp(a->size.height, b.size.height, p)};
    }
    if (const auto* a = std::get_if<AffineTransform>(&from)) {
        // The six entries are blended one by one, not as angle and scale: halfway from scale 1 to
        // scale 3 is scale 2.
        const AffineTransform& b = std::get<AffineTransform>(to);
        return AffineTransform{lerp(a->a, b.a, p), lerp(a->b, b.b, p),   lerp(a->c, b.c, p),
                               lerp(a->d, b.d, p), lerp(a->tx, b.tx, p), lerp(a->ty, b.ty, p)};
    }
    if (const auto* a = std::get_if<Color>(&from)) {
        const Color& b = std::get<Color>(to);
        return Color{lerp(a->red, b.red, p), lerp(a->green, b.green, p), lerp(a->blue, b.blue, p),
                     lerp(a->alpha, b.alpha, p)};
    }
    const auto& a = std::get<std::vector<double>>(from);
    std::vector<double> b = std::get<std::vector<double>>(to);
    if (a.size() != b.size()) return b;  // stops that appear have nothing to come from
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = lerp(a[i], b[i], p);
    return b;
}

AnimatedValue ReferencePresentation::show(const Mark& m, double time) {
    if (!m.animated) return m.to;
    if (time < m.begin) return m.from;  // waiting for its delay: the value before it
    // A duration of zero, or one that is not a number, ends here, so the division below never
    // meets it. At the end time the exact target is returned, whatever the curve gives.
    if (!(m.duration > 0) || time >= m.begin + m.duration) return m.to;
    const double elapsed = time - m.begin;
    // A spring takes the elapsed time, the other curves a fraction of the duration: with begin 10,
    // duration 2 and time 10.5, a spring gets 0.5 and a Bezier curve 0.25.
    const double progress =
        m.curve == Curve::Spring ? m.spring.progress(elapsed) : bezierProgress(m.curve, elapsed / m.duration);
    return interpolate(m.from, m.to, progress);
}

AnimatedValue ReferencePresentation::valueAt(const View& view, AnimatedProperty property, double time,
                                             std::optional<double> madeBy) const {
    const Layer* layer = property == AnimatedProperty::GradientLocations ? view.mask().get() : nullptr;
    const Property* p = find(view, layer, property);
    if (p == nullptr) return modelValue(view, property);
    const std::size_t count = p->count();
    if (count == 0) return modelValue(view, property);
    // The newest set made at or before `time` supersedes every earlier one: the first kept set
    // made after it, found by halving.
    const double made = madeBy.value_or(time);
    std::size_t low = 0, high = count;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (made < p->mark(mid).madeAt)
            high = mid;
        else
            low = mid + 1;
    }
    if (low == 0) return p->mark(0).before();
    AnimatedValue shown = show(p->mark(low - 1), time);
    // A spring overshoots; an opacity is drawn within 0 and 1 all the same.
    if (property == AnimatedProperty::Alpha) shown = std::clamp(std::get<double>(shown), 0.0, 1.0);
    return shown;
}

Rect ReferencePresentation::frameAt(const View& view, double time, std::optional<double> madeBy) const {
    const auto bounds = std::get<Rect>(valueAt(view, AnimatedProperty::Bounds, time, madeBy));
    const auto center = std::get<Point>(valueAt(view, AnimatedProperty::Center, time, madeBy));
    const auto transform =
        std::get<AffineTransform>(valueAt(view, AnimatedProperty::Transform, time, madeBy));
    // Centred on zero so that the transform acts about the middle of the view; the origin of
    // bounds plays no part. A 100 by 40 view centred at (200, 50) with no transform gives (150,
    // 30, 100, 40).
    const Rect local{-bounds.size.width / 2, -bounds.size.height / 2, bounds.size.width, bounds.size.height};
    return applyToRect(concat(transform, AffineTransform::makeTranslation(center.x, center.y)), local);
}

AnimatedValue ReferencePresentation::modelValue(const View& view, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Bounds:
            return view.bounds();
        case AnimatedProperty::Center:
            return view.center();
        case AnimatedProperty::Transform:
            return view.transform();
        case AnimatedProperty::Alpha:
            return view.alpha();
        case AnimatedProperty::BackgroundColor:
            return view.backgroundColor().value_or(Color::clear());
        case AnimatedProperty::TintColor:
            return view.tintColor();
        case AnimatedProperty::BlurEffect:
            // The kind is tested first, as the static_cast itself checks nothing.
            if (view.kind() == ViewKind::VisualEffectView) {
                return static_cast<const VisualEffectView&>(view).effect() == BlurEffect::Dark ? 1.0 : 0.0;
            }
            return 0.0;
        case AnimatedProperty::GradientLocations:
            if (view.mask() && view.mask()->locations()) return *view.mask()->locations();
            return std::vector<double>{};
        case AnimatedProperty::PageIndicatorTint:
            if (view.kind() == ViewKind::PageControl)
                return static_cast<const PageControl&>(view).pageIndicatorTintColor();
            return Color::clear();
        case AnimatedProperty::CurrentPageIndicatorTint:
            if (view.kind() == ViewKind::PageControl) {
                return static_cast<const PageControl&>(view).currentPageIndicatorTintColor();
            }
            return Color::clear();
    }
    return 0.0;
}

std::optional<AnimatedProperty> ReferencePresentation::propertyNamed(const std::string& name) {
    for (AnimatedProperty p : kNamed) {
        if (name == propertyName(p)) return p;
    }
    return std::nullopt;
}

}  // namespace platform::sim
