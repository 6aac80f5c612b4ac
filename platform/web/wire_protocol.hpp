#pragma once
// The wire protocol between the web backend and the page: the keys of the messages the DOM
// presenter writes (a view's state, an animation, a transition), the values some of them take,
// and the numbers that the page's functions and the backend's exports pass (view kinds, touch
// phases, sensor sources, lifecycle events, the page's facts, sound identifiers, the pre-show
// check's answers).
//
// Contract:
// - This file is the protocol's one statement. The web build turns it into the page's constants
//   (wire_protocol.js, the library object VKW, written by web/tools/wire_protocol_js.cpp); the
//   page names a key or code only through VKW, C++ only through the names below.
// - Each list is X(name, value): the name is the readable one on both sides (C++ prefixes enum
//   codes with k), the value is what travels. Keys are short because every view's whole state
//   crosses at each change.
// - A key's meaning is fixed by the message it is in: view keys, layer keys, animation keys and
//   transition keys are separate sets (the same text may mean different things in two of them).
// - View kind codes are the protocol's own numbers, not the order of the toolkit's ViewKind: a
//   reordered enum changes nothing on the wire (viewKindCode() maps one onto the other).
// The lists hold nothing but macros and literals, so that the generator can expand them alone.

// The lists keep their hand-made lines (a group of keys a line, a comment on its own line).
// clang-format off
// A view's state (vk_sync): every view.
#define VELKOR_WIRE_VIEW_KEYS(X)                                                                  \
    X(kind, "k") X(identifier, "i") X(center, "c") X(bounds, "b") X(transform, "t") X(alpha, "a") \
    X(hidden, "h") X(clips, "cl") X(cornerRadius, "r") X(maskedCorners, "m") X(contentMode, "cm") \
    X(background, "bg") X(tint, "tn") X(children, "ch") X(layers, "ly") X(mask, "mk")            \
    /* made ahead of being shown (hidden until then, but laid out) */                             \
    X(ahead, "pre")                                                                               \
    /* labels and buttons */                                                                      \
    X(text, "tx") X(font, "f") X(textColor, "fc") X(alignment, "al") X(lines, "nl")              \
    X(enabled, "en") X(selected, "se") X(highlighted, "hl")                                                              \
    /* images (image views; a button's image and background image), with their natural sizes */  \
    X(image, "img") X(imageSize, "is") X(backgroundImage, "bi") X(backgroundImageSize, "bs")      \
    /* switches, sliders, page controls, scroll views, effect views */                            \
    X(on, "on") X(value, "v") X(minimum, "mn") X(maximum, "mx") X(pages, "np")                    \
    X(currentPage, "cp") X(pageTint, "pt") X(currentPageTint, "pc") X(contentSize, "cs")          \
    X(effect, "fx")                                                                               \
    /* for assistive technology: the role's code, the label and value set, left out, modal */     \
    X(role, "xr") X(accessibleLabel, "xl") X(accessibleValue, "xv") X(leftOut, "xh") X(modal, "xm")

// A layer in a view's state (its sublayers, its mask): a gradient or a shape.
#define VELKOR_WIRE_LAYER_KEYS(X)                                                                 \
    X(gradient, "g") X(shape, "sh") X(frame, "fr") X(colors, "co") X(locations, "lo")             \
    X(startPoint, "sp") X(endPoint, "ep") X(path, "pa") X(lineWidth, "lw") X(lineCap, "lc")       \
    X(strokeColor, "sc") X(fillColor, "fc")

// An animation (vk_animate). `layer` is absent for the view's own property, "m" for its mask
// (maskLayer), a sublayer's index, or -1 for a sublayer that is gone. An animation with `cancel`
// carries only its property and layer: the page ends what runs of it.
#define VELKOR_WIRE_ANIMATION_KEYS(X)                                                             \
    X(property, "p") X(from, "f") X(to, "t") X(start, "s") X(duration, "d") X(easing, "e")        \
    X(options, "o") X(layer, "ly") X(cancel, "x")
#define VELKOR_WIRE_ANIMATION_LAYERS(X) X(maskLayer, "m")

// The animated properties, as an animation's `property`.
#define VELKOR_WIRE_PROPERTIES(X)                                                                 \
    X(bounds, "bounds") X(center, "center") X(transform, "transform") X(alpha, "alpha")           \
    X(background, "bg") X(tint, "tint") X(blur, "fx") X(locations, "loc") X(pageTint, "pt")       \
    X(currentPageTint, "pc")

// The values of the view and layer fields that carry a toolkit enum: a view's `contentMode`, the
// bits of its `maskedCorners`, a label's `alignment`, a shape's `lineCap`.
#define VELKOR_WIRE_CONTENT_MODES(X)                                                              \
    X(ScaleToFill, 0) X(ScaleAspectFit, 1) X(ScaleAspectFill, 2) X(Redraw, 3) X(Center, 4)       \
    X(Top, 5) X(Bottom, 6) X(Left, 7) X(Right, 8)
#define VELKOR_WIRE_CORNERS(X) X(MinXMinY, 1) X(MaxXMinY, 2) X(MinXMaxY, 4) X(MaxXMaxY, 8)
#define VELKOR_WIRE_ALIGNMENTS(X) X(Left, 0) X(Center, 1) X(Right, 2)
#define VELKOR_WIRE_LINE_CAPS(X) X(Butt, 0) X(Round, 1) X(Square, 2)

// The animation option bits the page reads from an animation's `options`.
#define VELKOR_WIRE_OPTIONS(X) X(BeginFromCurrentState, 4)

// A transition (vk_snap, then vk_transition), and its kinds.
#define VELKOR_WIRE_TRANSITION_KEYS(X) X(start, "s") X(duration, "d") X(kind, "k")
#define VELKOR_WIRE_TRANSITIONS(X)                                                                \
    X(flipFromLeft, "l") X(flipFromRight, "r") X(flipFromTop, "t") X(flipFromBottom, "b")         \
    X(crossDissolve, "x")

// View kinds: the code in a view's `kind`, and the class its element carries.
#define VELKOR_WIRE_VIEW_KINDS(X)                                                                 \
    X(Plain, 0, "") X(ImageView, 1, "iv") X(Label, 2, "lb") X(Button, 3, "bn") X(Switch, 4, "sw") \
    X(Slider, 5, "sl") X(ScrollView, 6, "sc") X(PageControl, 7, "pg")                             \
    X(VisualEffectView, 8, "fx") X(Window, 9, "win")

// Accessibility roles: the code in a view's `role` (absent for none).
#define VELKOR_WIRE_ROLES(X) X(Button, 1) X(Switch, 2) X(Slider, 3) X(Heading, 4) X(Image, 5)
// What a key does to the control that has the keyboard's focus (vk_accessibility).
#define VELKOR_WIRE_ACCESS_ACTIONS(X) X(Activate, 0) X(Decrement, 1) X(Increment, 2)

// The numbers of the page's functions and of the backend's exports.
#define VELKOR_WIRE_ENV_STRINGS(X) X(UserAgent, 0) X(LaunchAction, 1) X(RelaunchRecord, 2) X(Language, 3)
#define VELKOR_WIRE_ENV_NUMBERS(X)                                                        \
    X(WindowWidth, 0) X(WindowHeight, 1) X(MaxTouchPoints, 2) X(Year, 3) X(CanVibrate, 4) \
    X(PastTop, 5) X(PastLeft, 6) X(PastBottom, 7) X(PastRight, 8) X(WallClock, 9)
#define VELKOR_WIRE_TOUCH_PHASES(X) X(TouchDown, 0) X(TouchMove, 1) X(TouchUp, 2) X(TouchCancel, 3)
#define VELKOR_WIRE_MOTION_SOURCES(X) X(BrowserReading, 0) X(PadReading, 1)
#define VELKOR_WIRE_ORIENTATION_SOURCES(X) X(IosCompass, 0) X(AbsoluteOrientation, 1) X(PadHeading, 2)
#define VELKOR_WIRE_LIFECYCLE_EVENTS(X) X(Hidden, 0) X(Visible, 1) X(PageHide, 2)
// The sounds the page plays as vibrations (vk_vibrate); any other is one short buzz.
#define VELKOR_WIRE_SOUNDS(X) X(LightTick, 1519) X(ThreeTicks, 1521) X(TwoTicks, 1520) X(LongBuzz, 4095)
// The pre-show check's answers about the browser (_vk_check_facts): each yes-no fact (Asking
// while the browser has not answered yet) and the motion permission.
#define VELKOR_WIRE_CHECK_ANSWERS(X) X(Yes, 0) X(No, 1) X(Unknown, 2) X(Asking, 3)
#define VELKOR_WIRE_CHECK_MOTION(X) \
    X(NotNeeded, 0) X(NotAsked, 1) X(Granted, 2) X(Denied, 3) X(Unavailable, 4) X(Asking, 5)
// clang-format on

#ifndef VELKOR_WIRE_LISTS_ONLY
#include "platform/animation.hpp"
#include "platform/label.hpp"
#include "platform/shape_layer.hpp"
#include "platform/system_sound.hpp"
#include "platform/view.hpp"

namespace platform::web::wire {

#define VELKOR_WIRE_TEXT(name, text) inline constexpr char name[] = text;
#define VELKOR_WIRE_CODE(name, value) k##name = value,
#define VELKOR_WIRE_KIND_CODE(name, value, cssClass) k##name = value,

namespace view {
VELKOR_WIRE_VIEW_KEYS(VELKOR_WIRE_TEXT)
}
namespace layer {
VELKOR_WIRE_LAYER_KEYS(VELKOR_WIRE_TEXT)
}
namespace animation {
VELKOR_WIRE_ANIMATION_KEYS(VELKOR_WIRE_TEXT)
VELKOR_WIRE_ANIMATION_LAYERS(VELKOR_WIRE_TEXT)
}  // namespace animation
namespace property {
VELKOR_WIRE_PROPERTIES(VELKOR_WIRE_TEXT)
}
namespace transition {
VELKOR_WIRE_TRANSITION_KEYS(VELKOR_WIRE_TEXT)
VELKOR_WIRE_TRANSITIONS(VELKOR_WIRE_TEXT)
}  // namespace transition

enum ViewKindCode { VELKOR_WIRE_VIEW_KINDS(VELKOR_WIRE_KIND_CODE) };

/// The code of a view kind on the wire.
constexpr int viewKindCode(ViewKind kind) {
    switch (kind) {
#define VELKOR_WIRE_KIND_CASE(name, value, cssClass) \
    case ViewKind::name:                             \
        return k##name;
        VELKOR_WIRE_VIEW_KINDS(VELKOR_WIRE_KIND_CASE)
#undef VELKOR_WIRE_KIND_CASE
    }
    return kPlain;
}

#undef VELKOR_WIRE_TEXT
#undef VELKOR_WIRE_KIND_CODE

}  // namespace platform::web::wire

namespace platform::web {
enum AnimationOptionBit { VELKOR_WIRE_OPTIONS(VELKOR_WIRE_CODE) };
enum EnvString { VELKOR_WIRE_ENV_STRINGS(VELKOR_WIRE_CODE) };
enum EnvNumber { VELKOR_WIRE_ENV_NUMBERS(VELKOR_WIRE_CODE) };
enum TouchPhase { VELKOR_WIRE_TOUCH_PHASES(VELKOR_WIRE_CODE) };
enum MotionSource { VELKOR_WIRE_MOTION_SOURCES(VELKOR_WIRE_CODE) };
enum OrientationSource { VELKOR_WIRE_ORIENTATION_SOURCES(VELKOR_WIRE_CODE) };
enum LifecycleEvent { VELKOR_WIRE_LIFECYCLE_EVENTS(VELKOR_WIRE_CODE) };
enum SoundCode { VELKOR_WIRE_SOUNDS(VELKOR_WIRE_CODE) };
enum class RoleCode { VELKOR_WIRE_ROLES(VELKOR_WIRE_CODE) };
enum class AccessAction { VELKOR_WIRE_ACCESS_ACTIONS(VELKOR_WIRE_CODE) };
// Scoped: their short names (kYes, kOther) would be ambiguous beside the other codes.
enum class CheckAnswer { VELKOR_WIRE_CHECK_ANSWERS(VELKOR_WIRE_CODE) };
enum class CheckMotion { VELKOR_WIRE_CHECK_MOTION(VELKOR_WIRE_CODE) };

// The codes that are a toolkit enum's values travel as those values: the lists must agree.
#define VELKOR_WIRE_SAME(list, name, value) static_assert(static_cast<long>(list::name) == (value));
#define VELKOR_WIRE_CONTENT_MODE_SAME(name, value) VELKOR_WIRE_SAME(ContentMode, name, value)
#define VELKOR_WIRE_ALIGNMENT_SAME(name, value) VELKOR_WIRE_SAME(TextAlignment, name, value)
#define VELKOR_WIRE_LINE_CAP_SAME(name, value) VELKOR_WIRE_SAME(LineCap, name, value)
#define VELKOR_WIRE_SOUND_SAME(name, value) VELKOR_WIRE_SAME(SoundId, name, value)
#define VELKOR_WIRE_OPTION_SAME(name, value) VELKOR_WIRE_SAME(AnimationOption, name, value)
#define VELKOR_WIRE_CORNER_SAME(name, value) static_assert(k##name##Corner == (value));
VELKOR_WIRE_CONTENT_MODES(VELKOR_WIRE_CONTENT_MODE_SAME)
VELKOR_WIRE_ALIGNMENTS(VELKOR_WIRE_ALIGNMENT_SAME)
VELKOR_WIRE_LINE_CAPS(VELKOR_WIRE_LINE_CAP_SAME)
VELKOR_WIRE_SOUNDS(VELKOR_WIRE_SOUND_SAME)
VELKOR_WIRE_OPTIONS(VELKOR_WIRE_OPTION_SAME)
VELKOR_WIRE_CORNERS(VELKOR_WIRE_CORNER_SAME)
#undef VELKOR_WIRE_SAME
#undef VELKOR_WIRE_CONTENT_MODE_SAME
#undef VELKOR_WIRE_ALIGNMENT_SAME
#undef VELKOR_WIRE_LINE_CAP_SAME
#undef VELKOR_WIRE_SOUND_SAME
#undef VELKOR_WIRE_OPTION_SAME
#undef VELKOR_WIRE_CORNER_SAME
}  // namespace platform::web
#undef VELKOR_WIRE_CODE
#endif
