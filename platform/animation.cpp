/*
 * Turns changes of view properties into records, and holds the curve arithmetic and text names
 * that go with them. Blocks push an AnimationFrame onto a stack; recordViewChange reads the
 * innermost one and hands UiContext either an animation record that copies the frame's timing or a
 * plain set record. Layer transactions keep a separate stack of durations. Both stacks and the id
 * counter are unguarded statics, so calls belong on the main thread, with each push matched by a
 * pop and each begin by a commit.
 */
#include "platform/animation.hpp"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/ui_context.hpp"
#include "platform/view.hpp"

namespace platform {
namespace {

std::vector<AnimationFrame>& frames() {
    static std::vector<AnimationFrame> stack;
    return stack;
}
std::vector<double>& transactions() {
    static std::vector<double> stack;
    return stack;
}
std::uint64_t& idCounter() {
    static std::uint64_t id = 0;
    return id;
}

double cubic(double a, double b, double t) {
    // One coordinate of a cubic bezier from 0 to 1 with control values a, b.
    const double u = 1 - t;
    // The start point's term is multiplied by 0 and drops out, and the end point's is t³ times 1.
    // With a = 0, b = 1, t = 0.5 the sum is 0 + 0.375 + 0.125 = 0.5.
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

}  // namespace

// The curve bits are a number, not separate flags: 0x30000 (linear) contains both 0x10000 and
// 0x20000, so the whole masked field is compared. Zero and unlisted values give ease-in-out.
Curve curveForOptions(AnimationOptions options) {
    switch (options.bits() & 0xF0000) {
        case 0x10000:
            return Curve::EaseIn;
        case 0x20000:
            return Curve::EaseOut;
        case 0x30000:
            return Curve::Linear;
        default:
            return Curve::EaseInOut;
    }
}

const char* curveName(Curve curve) {
    switch (curve) {
        case Curve::EaseInOut:
            return "ease-in-out";
        case Curve::EaseIn:
            return "ease-in";
        case Curve::EaseOut:
            return "ease-out";
        case Curve::Linear:
            return "linear";
        case Curve::Spring:
            return "spring";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new curve lacks a name.
    return "?";
}

const char* transitionName(AnimationOption transition) {
    switch (transition) {
        case AnimationOption::TransitionFlipFromLeft:
            return "flip-from-left";
        case AnimationOption::TransitionFlipFromRight:
            return "flip-from-right";
        case AnimationOption::TransitionCurlUp:
            return "curl-up";
        case AnimationOption::TransitionCurlDown:
            return "curl-down";
        case AnimationOption::TransitionCrossDissolve:
            return "cross-dissolve";
        case AnimationOption::TransitionFlipFromTop:
            return "flip-from-top";
        case AnimationOption::TransitionFlipFromBottom:
            return "flip-from-bottom";
        default:
            return "none";
    }
}

std::string optionsName(AnimationOptions options) {
    std::uint64_t rest = options.bits();
    std::string out;
    // Compares a whole field and, on a match, clears it from `rest`, so that whatever remains at
    // the end is unknown. 0x20002 gives "allow-user-interaction|curve-ease-out" and leaves 0.
    auto add = [&](const char* name, std::uint64_t bits, std::uint64_t mask) {
        if ((rest & mask) != bits || bits == 0) return;
        rest &= ~mask;
        if (!out.empty()) out += '|';
        out += name;
    };
    add("allow-user-interaction", 2, 2);
    add("begin-from-current-state", 4, 4);
    const std::uint64_t curveMask = 0xF0000;
    add("curve-ease-in", 0x10000, curveMask);
    add("curve-ease-out", 0x20000, curveMask);
    add("curve-linear", 0x30000, curveMask);
    const std::uint64_t kind = rest & 0xF00000;
    if (kind != 0) {
        const char* name = transitionName(static_cast<AnimationOption>(kind));
        // An unlisted kind such as 0x800000 is named "none"; it is not added and its bits stay in
        // `rest` for the hexadecimal tail.
        if (std::string_view(name) != "none") add(name, kind, 0xF00000);
    }
    if (rest != 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(rest));
        if (!out.empty()) out += '|';
        out += buf;
    }
    return out.empty() ? "none" : out;
}

double bezierProgress(Curve curve, double f) {
    if (f <= 0) return 0;
    if (f >= 1) return 1;
    if (curve == Curve::Linear) return f;
    const auto [x1, y1, x2, y2] = bezierControlPoints(curve);
    // Solve x(t) = f by bisection: monotone for these control points.
    double lo = 0, hi = 1, t = f;
    // Fifty halvings narrow the interval to 2^-50, below 1e-15, with a fixed cost per call.
    for (int i = 0; i < 50; ++i) {
        t = (lo + hi) / 2;
        if (cubic(x1, x2, t) < f)
            lo = t;
        else
            hi = t;
    }
    return cubic(y1, y2, t);
}

// Fraction of the distance covered `t` seconds after the start, unlike bezierProgress, which takes
// a fraction of time. A duration of zero or less counts as finished, which also keeps it out of
// the division below.
double SpringCurve::progress(double t) const {
    if (duration <= 0) return 1;
    if (t <= 0) return 0;
    const double zeta = std::clamp(dampingRatio, 0.01, 1.0);
    // Envelope e^(-ζ ω0 t) reaches 0.001 at the duration.
    const double w0 = std::log(1000.0) / (zeta * duration);
    // x(t) is the remaining distance (1 at t = 0); the velocity is given in distance per second
    // relative to the whole distance, towards the target.
    const double v0 = -initialVelocity;
    double x;
    // Critical damping needs its own formula, since `wd` would be 0 in the other branch and `b`
    // divides by it. Both formulas start at x = 1 with slope `v0`.
    if (zeta >= 1.0) {
        x = (1 + (v0 + w0) * t) * std::exp(-w0 * t);
    } else {
        const double wd = w0 * std::sqrt(1 - zeta * zeta);
        const double a = 1, b = (v0 + zeta * w0 * a) / wd;
        x = std::exp(-zeta * w0 * t) * (a * std::cos(wd * t) + b * std::sin(wd * t));
    }
    // Below critical damping x can turn negative, so the result may pass 1 (overshoot); callers
    // must not assume it stays within 0 and 1.
    return 1 - x;
}

const char* propertyName(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Bounds:
            return "bounds";
        case AnimatedProperty::Center:
            return "center";
        case AnimatedProperty::Transform:
            return "transform";
        case AnimatedProperty::Alpha:
            return "alpha";
        case AnimatedProperty::BackgroundColor:
            return "backgroundColor";
        case AnimatedProperty::TintColor:
            return "tintColor";
        case AnimatedProperty::BlurEffect:
            return "effect";
        case AnimatedProperty::GradientLocations:
            return "locations";
        case AnimatedProperty::PageIndicatorTint:
            return "pageIndicatorTintColor";
        case AnimatedProperty::CurrentPageIndicatorTint:
            return "currentPageIndicatorTintColor";
    }
    return "?";
}

std::string formatAnimatedValue(const AnimatedValue& value) {
    char buf[256];
    if (const auto* d = std::get_if<double>(&value)) {
        std::snprintf(buf, sizeof buf, "%g", *d);
    } else if (const auto* p = std::get_if<Point>(&value)) {
        std::snprintf(buf, sizeof buf, "(%g,%g)", p->x, p->y);
    } else if (const auto* r = std::get_if<Rect>(&value)) {
        std::snprintf(buf, sizeof buf, "(%g,%g,%g,%g)", r->origin.x, r->origin.y, r->size.width,
                      r->size.height);
    } else if (const auto* t = std::get_if<AffineTransform>(&value)) {
        std::snprintf(buf, sizeof buf, "[%g,%g,%g,%g,%g,%g]", t->a, t->b, t->c, t->d, t->tx, t->ty);
    } else if (const auto* c = std::get_if<Color>(&value)) {
        // Color channels are scaled by 255 while alpha is printed as stored: a red of 1 prints as
        // 255, an alpha of 1 as 1.
        std::snprintf(buf, sizeof buf, "rgba(%g,%g,%g,%g)", c->red * 255, c->green * 255, c->blue * 255,
                      c->alpha);
    } else {
        std::string s = "[";
        // The vector is the only alternative left here. A type added to AnimatedValue needs its
        // own branch above, or std::get throws.
        for (double v : std::get<std::vector<double>>(value)) {
            // A size above 1 means a number already follows the bracket, so {0, 0.5} becomes
            // "[0,0.5]".
            std::snprintf(buf, sizeof buf, "%s%g", s.size() > 1 ? "," : "", v);
            s += buf;
        }
        return s + "]";
    }
    return buf;
}

// The pointer refers into the stack's vector: a push may reallocate it and a pop ends the frame,
// so don't keep it across either.
const AnimationFrame* AnimationContext::current() {
    return frames().empty() ? nullptr : &frames().back();
}
void AnimationContext::push(const AnimationFrame& frame) {
    frames().push_back(frame);
}
void AnimationContext::pop() {
    if (!frames().empty()) frames().pop_back();
}
// Increments first, so the first id is 1 and 0 remains the value of a record no block has filled
// in.
std::uint64_t AnimationContext::nextId() {
    return ++idCounter();
}

bool animatesOnScreen(const AnimationRecord& record) {
    return record.kind != AnimationKind::Transition;
}

void AnimationContext::recordViewChange(const View& view, AnimatedProperty property,
                                        const AnimatedValue& from, const AnimatedValue& to) {
    const AnimationFrame* frame = current();
    if (frame == nullptr || from == to) {
        // Not an animation, but still a set: it supersedes what is animating on screen.
        UiContext::current().recordSet(PropertySetRecord{&view, nullptr, property, to});
        return;
    }
    AnimationRecord record;
    record.animationId = frame->id;
    record.view = &view;
    record.targetName = view.accessibilityIdentifier();
    record.property = property;
    record.from = from;
    record.to = to;
    record.begin = frame->begin;
    record.duration = frame->duration;
    record.curve = frame->curve;
    record.spring = frame->spring;
    record.options = frame->options;
    record.kind = frame->kind;
    // Blocks without AllowUserInteraction tell the view when they end, begin plus duration.
    // Changes that took the early return above never get here, so they leave no such note.
    if (!frame->options.has(AnimationOption::AllowUserInteraction))
        view.noteInFlightUntil(frame->begin + frame->duration);
    UiContext::current().recordAnimation(record);
}

void LayerTransaction::begin() {
    // Each transaction starts at 0 rather than inheriting the outer one's duration; after commit
    // the outer value applies again.
    transactions().push_back(0);
}
void LayerTransaction::setAnimationDuration(double seconds) {
    // Outside a transaction the duration is dropped, not kept for the next begin().
    if (!transactions().empty()) transactions().back() = seconds;
}
void LayerTransaction::commit() {
    if (!transactions().empty()) transactions().pop_back();
}
double LayerTransaction::animationDuration() {
    return transactions().empty() ? 0 : transactions().back();
}

}  // namespace platform
