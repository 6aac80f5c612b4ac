#pragma once
// The animation model.
//
// Inside an animation block (View::animate, View::animateSpring, View::transition) every
// animatable property that changes records an AnimationRecord {target, property, from, to,
// begin = now + delay, duration, curve, options}; the model takes the new value at once. A
// negative delay counts as none. Layer transactions with an animation duration record gradient
// location changes the same way. Every other set of an animatable property (outside a block, or
// to the value it already holds) records a PropertySetRecord. Records go to the sinks of the
// current UiContext (the sim keeps them; the web backend turns them into Web Animations).
//
// The presentation rule, kept by every backend: every set of an animatable property of a view
// (either record) supersedes every earlier animation of that property on that view, running or
// still waiting for its delay: from that instant the older animation draws nothing. The screen
// shows, of the newest set: its value, for a PropertySetRecord; for an AnimationRecord, its
// `from` while it waits for its delay, the curve between `from` and `to` while it runs, and `to`
// afterwards. A transition animates its view's whole look (the old look dissolves or flips into
// the new one); the property changes of its block (records of kind Transition) show at once, as a
// set does. Only drawing follows this rule: completions, timers and the model are untouched.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/color.hpp"
#include "platform/geometry.hpp"

namespace platform {

class View;
class Layer;

/// Animation options, with the phone toolkit's bit values.
enum class AnimationOption : std::uint64_t {
    None = 0,
    AllowUserInteraction = 2,
    BeginFromCurrentState = 4,
    CurveEaseIn = 0x10000,
    CurveEaseOut = 0x20000,
    CurveLinear = 0x30000,
    TransitionFlipFromLeft = 0x100000,
    TransitionFlipFromRight = 0x200000,
    TransitionCurlUp = 0x300000,
    TransitionCurlDown = 0x400000,
    TransitionCrossDissolve = 0x500000,
    TransitionFlipFromTop = 0x600000,
    TransitionFlipFromBottom = 0x700000,
};

/// A set of options; converts from one option and combines with |.
class AnimationOptions {
  public:
    constexpr AnimationOptions() = default;
    constexpr AnimationOptions(AnimationOption o) : bits_(static_cast<std::uint64_t>(o)) {}  // NOLINT
    static constexpr AnimationOptions fromBits(std::uint64_t bits) {
        AnimationOptions o;
        o.bits_ = bits;
        return o;
    }
    constexpr std::uint64_t bits() const { return bits_; }
    constexpr bool has(AnimationOption o) const {
        return (bits_ & static_cast<std::uint64_t>(o)) == static_cast<std::uint64_t>(o);
    }
    /// The transition kind held in bits 20 to 23.
    constexpr AnimationOption transition() const { return static_cast<AnimationOption>(bits_ & 0xF00000); }
    constexpr AnimationOptions operator|(AnimationOptions o) const { return fromBits(bits_ | o.bits_); }
    constexpr bool operator==(const AnimationOptions&) const = default;

  private:
    std::uint64_t bits_ = 0;
};
constexpr AnimationOptions operator|(AnimationOption l, AnimationOption r) {
    return AnimationOptions(l) | AnimationOptions(r);
}

enum class Curve { EaseInOut, EaseIn, EaseOut, Linear, Spring };

/// The curve an options set selects (bits 16 to 19); ease-in-out by default.
Curve curveForOptions(AnimationOptions options);
const char* curveName(Curve curve);
/// The options as their names joined by '|' ("allow-user-interaction|curve-ease-out"), "none" for
/// none; unknown bits as one hexadecimal number at the end.
std::string optionsName(AnimationOptions options);
/// The transition kind's name ("cross-dissolve", "flip-from-left", …), "none" for none.
const char* transitionName(AnimationOption transition);

/// The toolkit's spring: mass 1, ω0 such that the envelope falls to 0.001 of the distance at the
/// duration, stiffness ω0², damping 2ζω0, initial slope the given velocity. progress(0) = 0 and
/// progress(duration) ≈ 1. The damping ratio ζ is taken within 0.01 and 1: a spring damped above
/// critical moves as a critically damped one.
struct SpringCurve {
    double duration = 1, dampingRatio = 1, initialVelocity = 0;
    double progress(double t) const;
};
/// The control points (x1, y1) and (x2, y2) of a timing curve's cubic bezier: the one statement
/// of each curve, for the model's progress and the page's easing alike. Linear is the straight
/// (0, 0)-(1, 1); a spring has none (it is given the ease-in-out's).
struct BezierControlPoints {
    double x1, y1, x2, y2;
};
constexpr BezierControlPoints bezierControlPoints(Curve curve) {
    switch (curve) {
        case Curve::EaseIn:
            return {0.42, 0, 1, 1};
        case Curve::EaseOut:
            return {0, 0, 0.58, 1};
        case Curve::Linear:
            return {0, 0, 1, 1};
        default:
            return {0.42, 0, 0.58, 1};
    }
}
/// Progress 0..1 of a cubic-bezier curve at time fraction `f`.
double bezierProgress(Curve curve, double f);

enum class AnimatedProperty {
    Bounds,
    Center,
    Transform,
    Alpha,
    BackgroundColor,
    TintColor,
    BlurEffect,
    GradientLocations,
    PageIndicatorTint,
    CurrentPageIndicatorTint,
};
const char* propertyName(AnimatedProperty property);

using AnimatedValue = std::variant<double, Point, Rect, AffineTransform, Color, std::vector<double>>;
std::string formatAnimatedValue(const AnimatedValue& value);

enum class AnimationKind { Plain, Spring, Transition, LayerTransaction };

struct AnimationRecord {
    std::uint64_t animationId = 0;  // the block that made it
    const View* view = nullptr;     // the view whose property moves (for layers: the layer's host, if known)
    const Layer* layer = nullptr;   // set for layer properties
    std::string targetName;         // the view's accessibilityIdentifier at the time
    AnimatedProperty property = AnimatedProperty::Alpha;
    AnimatedValue from, to;
    double begin = 0, duration = 0;
    Curve curve = Curve::EaseInOut;
    SpringCurve spring;  // for Curve::Spring
    AnimationOptions options;
    AnimationKind kind = AnimationKind::Plain;
};

/// A set of an animatable property that is not an animation: made outside any animation block, or
/// inside one to the value the property already holds.
struct PropertySetRecord {
    const View* view = nullptr;    // the view whose property is set (for layers: the layer's host)
    const Layer* layer = nullptr;  // set for layer properties
    AnimatedProperty property = AnimatedProperty::Alpha;
    AnimatedValue value;
};

/// Whether a record moves the property on screen or shows its new value at once (the changes
/// inside a transition's block: the transition itself animates the view's look).
bool animatesOnScreen(const AnimationRecord& record);

/// A transition started on a view (cross-dissolve, flips).
struct TransitionRecord {
    std::uint64_t animationId = 0;
    const View* view = nullptr;
    std::string targetName;
    double begin = 0, duration = 0;
    AnimationOptions options;
};

/// The parameters of the block being run; internal to the toolkit.
struct AnimationFrame {
    std::uint64_t id;
    double begin, duration;
    Curve curve;
    SpringCurve spring;
    AnimationOptions options;
    AnimationKind kind;
};

/// The animation block stack (main thread only).
class AnimationContext {
  public:
    /// The innermost running block, or nullptr outside any.
    static const AnimationFrame* current();
    static void push(const AnimationFrame& frame);
    static void pop();
    static std::uint64_t nextId();
    /// Records a change of a view property when inside a block and the value changes.
    static void recordViewChange(const View& view, AnimatedProperty property, const AnimatedValue& from,
                                 const AnimatedValue& to);
};

/// Layer transactions (begin, animation duration, commit). Gradient `locations` set inside a
/// transaction with a positive duration animate over it.
class LayerTransaction {
  public:
    static void begin();
    static void setAnimationDuration(double seconds);
    static void commit();
    /// The duration of the innermost open transaction, 0 outside any.
    static double animationDuration();
};

}  // namespace platform
