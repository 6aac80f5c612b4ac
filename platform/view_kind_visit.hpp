#pragma once
// From a view to the function written for its kind: the one place that turns a view's kind()
// into its class, for a backend's per-kind code (what a presenter sends of a label, what a
// harness prints of a switch).
//
// Contract:
// - visitViewKind(view, visitor) calls visitor(view as its class, the kind's tag) for the kind
//   view.kind() answers, with the class the list in view.hpp pairs with that kind, and returns
//   what that call returns (every call must return the same type).
// - The visitor has one call for each kind in the list, taking that kind's tag
//   (view_kind::Label is the tag of ViewKind::Label). A tag converts to no other kind's tag, so a
//   call for a plain View does not stand in for a missing Label: a visitor that lacks a kind is
//   refused at compile time, naming the kind. A kind with nothing of its own to say has a call
//   that does nothing, written out.
// - A kind() answer outside the list (a corrupted value) is visited as a plain view.
#include <type_traits>

#include "platform/button.hpp"
#include "platform/image_view.hpp"
#include "platform/label.hpp"
#include "platform/page_control.hpp"
#include "platform/scroll_view.hpp"
#include "platform/slider.hpp"
#include "platform/switch_control.hpp"
#include "platform/view.hpp"
#include "platform/visual_effect_view.hpp"
#include "platform/window.hpp"

namespace platform {

/// The tag of one view kind: the second argument of a visitor's call for that kind.
template <ViewKind K>
using ViewKindTag = std::integral_constant<ViewKind, K>;

/// The tags by the kinds' names: view_kind::Button is ViewKindTag<ViewKind::Button>.
namespace view_kind {
// A name being declared cannot stand in parentheses.
#define VELKOR_VIEW_KIND_TAG(kind, Class) \
    using kind = ViewKindTag<ViewKind::kind>;  // NOLINT(bugprone-macro-parentheses)
VELKOR_VIEW_KINDS(VELKOR_VIEW_KIND_TAG)
#undef VELKOR_VIEW_KIND_TAG
}  // namespace view_kind

/// The class of the views of kind K.
template <ViewKind K>
struct ViewClassOf;
#define VELKOR_VIEW_CLASS_OF(kind, Class)                            \
    template <>                                                      \
    struct ViewClassOf<ViewKind::kind> {                             \
        using type = Class;                                          \
        static_assert(std::is_base_of_v<View, Class>, "not a view"); \
    };
VELKOR_VIEW_KINDS(VELKOR_VIEW_CLASS_OF)
#undef VELKOR_VIEW_CLASS_OF
template <ViewKind K>
using ViewClass = typename ViewClassOf<K>::type;

/// Whether `Visitor` has its call for kind K.
template <typename Visitor, ViewKind K>
inline constexpr bool kVisitsViewKind = std::is_invocable_v<Visitor&, const ViewClass<K>&, ViewKindTag<K>>;

template <typename Visitor>
decltype(auto) visitViewKind(const View& view, Visitor&& visitor) {
    // One assertion a kind, so that the message names the kind that has no call.
#define VELKOR_VIEW_KIND_VISITED(kind, Class)               \
    static_assert(kVisitsViewKind<Visitor, ViewKind::kind>, \
                  "the visitor has no call for the view kind " #kind);
    VELKOR_VIEW_KINDS(VELKOR_VIEW_KIND_VISITED)
#undef VELKOR_VIEW_KIND_VISITED
    switch (view.kind()) {
#define VELKOR_VIEW_KIND_CASE(kind, Class) \
    case ViewKind::kind:                   \
        return visitor(static_cast<const Class&>(view), view_kind::kind{});
        VELKOR_VIEW_KINDS(VELKOR_VIEW_KIND_CASE)
#undef VELKOR_VIEW_KIND_CASE
    }
    return visitor(view, view_kind::Plain{});
}

}  // namespace platform
