/*
 * Works out what value a view's property shows at a given time, from a record of the changes made
 * to it. animation() and set() turn each change into a mark stored under view, layer and property;
 * valueAt() picks the newest mark that counts at that moment, show() turns it into a value, and
 * frameAt() combines three such values into a frame. A property with no marks falls back to the
 * view's current value. Marks must arrive in order of madeAt, because the lookup is a binary
 * search, and forget() must be called before a view's address can be reused.
 */
#include "platform/sim/reference_presentation.hpp"

#include <algorithm>
#include <functional>

#include "platform/page_control.hpp"
#include "platform/visual_effect_view.hpp"

namespace platform::sim {
namespace {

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

std::size_t ReferencePresentation::KeyHash::operator()(const Key& k) const {
    const std::size_t h = std::hash<const void*>()(k.view) ^ (std::hash<const void*>()(k.layer) << 1);
    return h ^ (static_cast<std::size_t>(k.property) << 7);
}

void ReferencePresentation::note(const Key& key, Mark mark) {
    if (key.view == nullptr) return;
    auto& marks = history_[key];
    // Drops the oldest mark once kHistory are held. Times before the oldest one left then show its
    // from value.
    if (marks.size() >= kHistory) marks.erase(marks.begin());
    marks.push_back(std::move(mark));
}

void ReferencePresentation::animation(const AnimationRecord& r, double madeAt) {
    Mark m;
    m.madeAt = madeAt;
    m.from = r.from;
    m.to = r.to;
    // A transition's block changes show at once: the transition animates the view's look.
    m.animated = animatesOnScreen(r);
    m.begin = r.begin;
    m.duration = r.duration;
    m.curve = r.curve;
    m.spring = r.spring;
    note({r.view, r.layer, r.property}, std::move(m));
}

void ReferencePresentation::set(const PropertySetRecord& r, double madeAt) {
    Mark m;
    m.madeAt = madeAt;
    m.from = r.value;
    m.to = r.value;
    note({r.view, r.layer, r.property}, std::move(m));
}

void ReferencePresentation::forget(const View& view) {
    std::erase_if(history_, [&](const auto& entry) { return entry.first.view == &view; });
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
    // Gradient marks are looked up by the current mask layer; after the view gets another mask,
    // marks of the old one are no longer found.
    const Layer* layer = property == AnimatedProperty::GradientLocations ? view.mask().get() : nullptr;
    const auto it = history_.find(Key{&view, layer, property});
    if (it == history_.end() || it->second.empty()) return modelValue(view, property);
    // madeBy limits which marks count, while time says when to look. With marks made at 1, 2, 2
    // and 5, madeBy 2 and time 6 pick the second mark made at 2 and show it as it stands at 6.
    const auto& marks = it->second;
    // The newest set made at or before `time` supersedes every earlier one.
    const auto after = std::upper_bound(marks.begin(), marks.end(), madeBy.value_or(time),
                                        [](double t, const Mark& m) { return t < m.madeAt; });
    if (after == marks.begin()) return marks.front().from;
    AnimatedValue shown = show(*(after - 1), time);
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
