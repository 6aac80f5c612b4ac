#include "platform/view_kind_visit.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sim/sim_backend.hpp"

namespace {

using platform::kVisitsViewKind;
using platform::View;
using platform::ViewKind;
namespace view_kind = platform::view_kind;

/// What a visit saw: the kind of the call it made and the object it handed over.
struct Seen {
    ViewKind kind;
    const View* view;
};

struct Recorder {
    template <ViewKind K>
    Seen operator()(const platform::ViewClass<K>& v, platform::ViewKindTag<K>) const {
        return {K, &v};
    }
};

/// A view whose kind() answers no kind of the list, as a corrupted value would.
class Stray : public View {
  public:
    ViewKind kind() const override { return static_cast<ViewKind>(99); }
};

// Each entry of the list pairs a kind with the class whose views answer it: a view made of that
// class reports the kind, and is handed to the kind's call as itself. A pairing gone wrong (a
// kind with another kind's class) would have a view cast to a class it is not.
TEST(ViewKindVisit, EveryKindIsVisitedAsItsOwnClass) {
    platform::sim::SimBackend sim;  // a window registers with the context
#define VISIT_ONE(Kind, Class)                                                          \
    {                                                                                   \
        std::shared_ptr<View> view;                                                     \
        if constexpr (std::is_constructible_v<platform::Class, const platform::Rect&>)  \
            view = std::make_shared<platform::Class>(platform::Rect{{0, 0}, {10, 10}}); \
        else                                                                            \
            view = std::make_shared<platform::Class>();                                 \
        EXPECT_EQ(view->kind(), ViewKind::Kind) << #Class " answers another kind";      \
        const Seen seen = platform::visitViewKind(*view, Recorder{});                   \
        EXPECT_EQ(seen.kind, ViewKind::Kind) << #Kind;                                  \
        EXPECT_EQ(seen.view, view.get()) << #Kind;                                      \
    }
    VELKOR_VIEW_KINDS(VISIT_ONE)
#undef VISIT_ONE

    const Stray stray;
    const Seen seen = platform::visitViewKind(stray, Recorder{});
    EXPECT_EQ(seen.kind, ViewKind::Plain);
    EXPECT_EQ(seen.view, &stray);
}

// A visitor must have a call for each kind: one for a plain View does not take a label's place
// (a label is a View, but the tags do not convert into each other), so a new kind without its
// call is refused at compile time rather than sent as a plain view.
struct LacksLabel {
    void operator()(const View&, view_kind::Plain) const {}
    void operator()(const platform::Button&, view_kind::Button) const {}
};
static_assert(kVisitsViewKind<LacksLabel, ViewKind::Plain>);
static_assert(kVisitsViewKind<LacksLabel, ViewKind::Button>);
static_assert(!kVisitsViewKind<LacksLabel, ViewKind::Label>);
static_assert(!kVisitsViewKind<LacksLabel, ViewKind::Switch>);

// The call for a kind takes that kind's class or one it derives from, never a class of another
// kind.
struct TakesTheWrongClass {
    void operator()(const platform::Switch&, view_kind::Slider) const {}
    void operator()(const platform::Control&, view_kind::Button) const {}
};
static_assert(!kVisitsViewKind<TakesTheWrongClass, ViewKind::Slider>);
static_assert(kVisitsViewKind<TakesTheWrongClass, ViewKind::Button>);

}  // namespace
