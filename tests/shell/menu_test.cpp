// The menu of the main screen and its sub-menus, driven by taps through the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "shell/shell_fixture.hpp"
#include "shell/view_controller.hpp"

namespace velkor {
namespace {

using platform::AffineTransform;
using platform::AnimatedProperty;
using platform::AnimationRecord;
using platform::Button;
using testing::LaunchedApp;

constexpr double kH = 844;  // the default window's height

/// Where the view shows: its centre moved by its transform's translation (transforms here scale
/// about the centre, so the translation alone moves it).
platform::Point shownCentre(const platform::View& v) {
    // The layout centre stays put while a transform moves the view, so tests compare this sum with
    // screen positions and use center() alone for layout places.
    return {v.center().x + v.transform().tx, v.center().y + v.transform().ty};
}

/// The last record of the view's property.
std::optional<AnimationRecord> lastRecord(const LaunchedApp& a, const platform::View& v, AnimatedProperty p) {
    // The empty case becomes nullopt because back() on an empty vector is undefined;
    // expectMenuSpring then reports the missing record as a test failure.
    const auto all = a.records(v, p);
    if (all.empty()) return std::nullopt;
    return all.back();
}

/// The menu spring: 1.0 s, damping 0.8, velocity 0.5, allowing user interaction.
void expectMenuSpring(const std::optional<AnimationRecord>& record, double begin) {
    // ASSERT returns from this helper only, which is enough to protect the dereference below; the
    // calling test carries on with its other checks.
    ASSERT_TRUE(record.has_value());
    const AnimationRecord& r = *record;
    EXPECT_EQ(r.kind, platform::AnimationKind::Spring);
    // The begin time is compared with the clock as read before the tap, so a spring started with
    // even a small delay fails here.
    EXPECT_DOUBLE_EQ(r.begin, begin);
    EXPECT_DOUBLE_EQ(r.duration, 1.0);
    EXPECT_DOUBLE_EQ(r.spring.dampingRatio, 0.8);
    EXPECT_DOUBLE_EQ(r.spring.initialVelocity, 0.5);
    // The whole option set is compared, so an additional option fails as much as a missing one.
    EXPECT_EQ(r.options, platform::AnimationOptions(platform::AnimationOption::AllowUserInteraction));
}

/// The entries' alpha records of one menu transition, in the order of their begin times.
struct EntryMove {
    std::string name;
    double delay;
};
// Keeps the order in which the sim lists its records and sorts nothing; a test that cares about
// the order in time has to compare the delays.
std::vector<EntryMove> entryMoves(const LaunchedApp& a, double t0) {
    std::vector<EntryMove> out;
    for (const auto& r : a.sim.animations()) {
        // rfind with position 0 is a prefix test. The name alone is not enough, since btnStart
        // also starts with "btn" and fades with the menu; its record carries only
        // AllowUserInteraction, so the exact options match keeps it out of the list.
        if (r.property == AnimatedProperty::Alpha && r.targetName.rfind("btn", 0) == 0 &&
            r.options == platform::AnimationOptions::fromBits(0x600002)) {
            out.push_back({r.targetName, r.begin - t0});
        }
    }
    return out;
}

TEST(MenuTest, OpeningDropsTheEntriesInOneAfterAnotherAndShrinksTheStartButtonAway) {
    LaunchedApp a;
    a.sim.advance(1.0);
    // Dropping the earlier records matters for the counts below: five entry moves and exactly two
    // transform records an entry must come from this tap alone.
    a.sim.clearAnimations();
    const MainScreenOutlets& o = a.main().outlets();
    const double t0 = a.sim.now();
    // Taken before the tap, because opening moves the start button away; the controller has to
    // remember this same point in oldCenterStart to bring the button back on closing.
    const platform::Point startCentre = o.btnStart->center();
    const double hm = o.btnMenu->frame().height();

    a.tap("btnMenu");
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Open);  // at once, not when the springs end
    EXPECT_EQ(a.main().oldCenterStart(), startCentre);

    const auto moves = entryMoves(a, t0);
    const std::vector<std::string> order = {"btnSettings", "btnInstructions", "btnAbout", "btnRate",
                                            "btnQuorvane"};
    ASSERT_EQ(moves.size(), 5u);
    // Each entry starts 0.05 s after the one before, so the delays are 0, 0.05, 0.10, 0.15 and
    // 0.20 s. Here the records themselves are expected in that order, without sorting.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(moves[i].name, order[i]);
        EXPECT_NEAR(moves[i].delay, 0.05 * static_cast<double>(i), 1e-9);
    }
    for (Button* entry : a.main().arrayButtons()) {
        SCOPED_TRACE(entry->accessibilityIdentifier());
        // Alpha and transform already hold their final values right after the tap, while the
        // springs are still running; the path taken to them is visible only in the records.
        EXPECT_EQ(entry->alpha(), 1.0);
        EXPECT_EQ(entry->transform(), AffineTransform::makeTranslation(0, 40));
        const auto moved = a.records(*entry, AnimatedProperty::Transform);
        ASSERT_EQ(moved.size(), 2u);  // through 1.1 to its place 40 points lower
        EXPECT_EQ(moved[0].to, platform::AnimatedValue(AffineTransform::makeScale(1.1, 1.1)));
        EXPECT_EQ(moved[0].kind, platform::AnimationKind::Spring);
        EXPECT_DOUBLE_EQ(moved[0].duration, 0.6);
        EXPECT_DOUBLE_EQ(moved[0].spring.dampingRatio, 0.8);
        EXPECT_DOUBLE_EQ(moved[0].spring.initialVelocity, 0.5);
    }

    // The menu button shrinks to 0.8 and sits hm/2 + 25 above the bottom edge; the start button
    // halves, fades and sinks to the same height, the blur darkens. In the 844-point window with
    // its 50-point menu button: 794 and 799.
    EXPECT_EQ(o.btnMenu->title(), "BACK");
    // The literals below hold for this height only: 844 - (50 / 2 + 25) = 794. With another height
    // the test stops here instead of failing on positions that no longer apply.
    ASSERT_EQ(hm, 50);
    EXPECT_DOUBLE_EQ(o.btnMenu->transform().a, 0.8);
    EXPECT_NEAR(shownCentre(*o.btnMenu).y, 794, 1e-9);
    EXPECT_DOUBLE_EQ(o.btnStart->transform().a, 0.5);
    EXPECT_NEAR(shownCentre(*o.btnStart).y, 799, 1e-9);
    EXPECT_EQ(o.btnStart->alpha(), 0.0);
    EXPECT_EQ(o.myBlur->effect(), platform::BlurEffect::Dark);
    expectMenuSpring(lastRecord(a, *o.myBlur, AnimatedProperty::BlurEffect), t0);

    // The start button is disabled only when the spring ends.
    a.sim.advance(0.99);
    // The two steps straddle the end of the 1.0 s spring: at 0.99 s the button must still be
    // enabled, and the last 0.01 s brings the completion that disables it.
    EXPECT_TRUE(o.btnStart->isEnabled());
    a.sim.advance(0.01);
    EXPECT_FALSE(o.btnStart->isEnabled());
}

TEST(MenuTest, ClosingSendsTheEntriesAwayInReverseAndEnablesStartWhenTheSpringEnds) {
    LaunchedApp a;
    a.openMenu();
    a.sim.clearAnimations();
    const MainScreenOutlets& o = a.main().outlets();
    const double t0 = a.sim.now();

    a.tap("btnMenu");
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Closed);
    const auto moves = entryMoves(a, t0);
    // The opening order read backwards: the entry that came in last leaves first.
    const std::vector<std::string> order = {"btnQuorvane", "btnRate", "btnAbout", "btnInstructions",
                                            "btnSettings"};
    ASSERT_EQ(moves.size(), 5u);
    std::vector<EntryMove> byBegin = moves;
    // Sorting by delay makes the check independent of the order in which the records were made;
    // the reverse order needs to hold only in time.
    std::stable_sort(byBegin.begin(), byBegin.end(), [](auto& l, auto& r) { return l.delay < r.delay; });
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(byBegin[i].name, order[i]);
        EXPECT_NEAR(byBegin[i].delay, 0.05 * static_cast<double>(i), 1e-9);
    }
    for (Button* entry : a.main().arrayButtons()) {
        EXPECT_EQ(entry->alpha(), 0.0);
        // Entries come in to 40 points below their layout place but leave to 40 points above it,
        // hence the opposite sign.
        EXPECT_EQ(entry->transform(), AffineTransform::makeTranslation(0, -40));
    }
    EXPECT_EQ(o.btnMenu->title(), "MENU");
    EXPECT_TRUE(o.btnMenu->transform().isIdentity());
    EXPECT_TRUE(o.btnStart->transform().isIdentity());
    EXPECT_EQ(o.btnStart->center(), a.main().oldCenterStart());
    EXPECT_EQ(o.btnStart->alpha(), 1.0);
    EXPECT_EQ(o.myBlur->effect(), platform::BlurEffect::None);
    // The records were cleared before the tap, so the last alpha record of the start button can
    // only belong to this closing.
    expectMenuSpring(lastRecord(a, *o.btnStart, AnimatedProperty::Alpha), t0);

    a.sim.advance(0.99);
    // The mirror of the opening: the start button stays disabled through the closing spring, so it
    // cannot be used until the main screen is back in place.
    EXPECT_FALSE(o.btnStart->isEnabled());
    a.sim.advance(0.01);
    EXPECT_TRUE(o.btnStart->isEnabled());
}

TEST(MenuTest, ASecondTapInQuickSuccessionClosesAtOnce) {
    LaunchedApp a;
    a.sim.advance(1.0);
    a.tap("btnMenu");
    a.sim.advance(0.1);
    a.tap("btnMenu");  // the springs still run: they allow user interaction
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Closed);
    // Counted from the first tap, the opening spring ends at 1.0 s and the closing one at 0.1 +
    // 1.0 = 1.1 s, so this step reaches both completions. Run the other way round, they would
    // leave the start button disabled on a closed menu.
    a.sim.advance(1.0);
    // Both completions have run, in order: disabled by the first, enabled by the second.
    EXPECT_TRUE(a.main().outlets().btnStart->isEnabled());
    EXPECT_EQ(a.main().outlets().btnMenu->title(), "MENU");
}

struct SubMenuCase {
    const char* entry;
    int index;
    std::vector<std::string> posts;
    // True expects viewTutorial in place and viewAbout parked out of sight, false the reverse;
    // btnAbout and btnQuorvane share viewAbout and differ in the notification they post.
    bool tutorial;  // which container comes in
};

// btnRate has no case because its tap opens no sub-menu, and the indices pass over 3. The order of
// the posts counts, as they are compared as a list.
const std::vector<SubMenuCase>& subMenuCases() {
    static const std::vector<SubMenuCase> cases = {
        {"btnInstructions", 0, {"Scroll", "Instructions"}, true},
        {"btnSettings", 1, {"Scroll", "Settings"}, true},
        {"btnAbout", 2, {"About"}, false},
        {"btnQuorvane", 4, {"Quorvane"}, false},
    };
    return cases;
}

TEST(SubMenuTest, EachEntryPostsItsNotificationsInOrderAndBecomesTheHeader) {
    for (const SubMenuCase& c : subMenuCases()) {
        SCOPED_TRACE(c.entry);
        // A fresh launch for each case, so that no entry starts from where the previous sub-menu
        // left it.
        LaunchedApp a;
        a.openMenu();
        a.posted.clear();
        a.sim.clearAnimations();
        const MainScreenOutlets& o = a.main().outlets();
        const double t0 = a.sim.now();
        Button& header = a.button(c.entry);
        const double hb = header.frame().height();

        // Everything is posted within the tap, before anything else is due.
        a.sim.tap(a.centreOf(header));
        EXPECT_EQ(a.posted.names(), c.posts);
        for (const auto& p : a.posted.posts) {
            EXPECT_EQ(p.sender, &a.main());
            EXPECT_DOUBLE_EQ(p.time, t0);
        }
        EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
        EXPECT_EQ(o.btnMenu->title(), "X");
        EXPECT_EQ(a.root().subviews().back().get(), o.btnMenu);  // in front of the content views
        EXPECT_TRUE(a.sim.payloads("auth").empty());             // the protection is off

        platform::View& shown = c.tutorial ? *o.viewTutorial : *o.viewAbout;
        platform::View& other = c.tutorial ? *o.viewAbout : *o.viewTutorial;
        EXPECT_TRUE(shown.transform().isIdentity());
        EXPECT_EQ(shown.alpha(), 1.0);
        EXPECT_FALSE(shown.isHidden());
        expectMenuSpring(lastRecord(a, shown, AnimatedProperty::Transform), t0);
        EXPECT_EQ(other.alpha(), 0.0);
        // The container not in use waits one full width to the right and transparent.
        EXPECT_EQ(other.transform(), AffineTransform::makeTranslation(other.frame().width(), 0));

        // The header's centre 1.5 header heights below the top (50-point entries: 75); it keeps
        // its alpha.
        ASSERT_EQ(hb, 50);
        EXPECT_NEAR(shownCentre(header).y, 75, 1e-9);
        // The header is only a title now; taps on it must not open the sub-menu a second time.
        EXPECT_FALSE(header.isUserInteractionEnabled());
        EXPECT_EQ(header.alpha(), 1.0);
        expectMenuSpring(lastRecord(a, header, AnimatedProperty::Transform), t0);

        for (Button* e : a.main().arrayButtons()) {
            if (e == &header) continue;
            SCOPED_TRACE(e->accessibilityIdentifier());
            // Layout centres decide the side, since the transforms have already moved the entries.
            // Those below the header leave downwards, 844 + 50 = 894, and the others upwards, 0 -
            // 50 = -50.
            if (e->center().y > header.center().y) {
                EXPECT_NEAR(shownCentre(*e).y, 894, 1e-9);  // a height below the bottom edge (844)
            } else {
                EXPECT_NEAR(shownCentre(*e).y, -50, 1e-9);  // a height above the top edge
            }
            EXPECT_EQ(e->alpha(), 0.0);
            EXPECT_FALSE(e->isUserInteractionEnabled());
        }
    }
}

TEST(SubMenuTest, ClosingASubMenuHidesItsElementsAndBringsEveryEntryBackToItsLayoutPlace) {
    for (const SubMenuCase& c : subMenuCases()) {
        SCOPED_TRACE(c.entry);
        LaunchedApp a;
        a.openMenu();
        const MainScreenOutlets& o = a.main().outlets();
        // Saved while the plain menu is open, so that closing the sub-menu can be checked to give
        // the button back exactly this shrunken place at the bottom.
        const AffineTransform menuAtBottom = o.btnMenu->transform();
        a.tap(c.entry);
        a.sim.advance(1.0);
        a.posted.clear();
        a.sim.clearAnimations();
        const double t0 = a.sim.now();

        a.tap("btnMenu");  // "X"
        EXPECT_EQ(a.posted.names(), std::vector<std::string>{"HideElements"});
        EXPECT_EQ(a.main().btnSwitch(), MenuState::Open);
        EXPECT_EQ(o.btnMenu->title(), "BACK");
        EXPECT_EQ(o.btnMenu->transform(), menuAtBottom);
        EXPECT_EQ(o.myBlur->effect(), platform::BlurEffect::Dark);
        // Both containers must end up out of sight, whichever of them the sub-menu had brought in.
        for (const platform::View* v : {o.viewTutorial, o.viewAbout}) {
            EXPECT_EQ(v->transform(), AffineTransform::makeTranslation(v->frame().width(), 0));
            EXPECT_EQ(v->alpha(), 0.0);
        }
        for (Button* e : a.main().arrayButtons()) {
            SCOPED_TRACE(e->accessibilityIdentifier());
            EXPECT_TRUE(e->transform().isIdentity());  // the layout place, not the menu's 40 lower
            EXPECT_EQ(e->alpha(), 1.0);
            EXPECT_TRUE(e->isUserInteractionEnabled());
        }
        expectMenuSpring(lastRecord(a, c.tutorial ? *o.viewTutorial : *o.viewAbout, AnimatedProperty::Alpha),
                         t0);

        // A further tap closes the menu.
        a.sim.advance(1.0);
        a.tap("btnMenu");
        EXPECT_EQ(a.main().btnSwitch(), MenuState::Closed);
        EXPECT_EQ(o.btnMenu->title(), "MENU");
    }
}

TEST(SubMenuTest, EveryEntryStillWorksAfterASubMenuWasClosed) {
    LaunchedApp a;
    a.openMenu();
    a.tap("btnSettings");
    a.sim.advance(1.0);
    a.tap("btnMenu");
    a.sim.advance(1.0);
    a.posted.clear();
    // btnAbout was sent off screen and made untouchable while Settings was open, so this tap works
    // only if closing restored both its place and its interaction.
    a.tap("btnAbout");  // tapped at its layout place now
    EXPECT_EQ(a.posted.names(), std::vector<std::string>{"About"});
    EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
}

TEST(SubMenuTest, TheRatingEntryOpensTheStorePageAndChangesNothing) {
    LaunchedApp a;
    a.openMenu();
    a.posted.clear();
    a.sim.clearAnimations();
    // The sim's events are cleared too, so the single "open" payload expected below is the one
    // from this tap.
    a.sim.clearEvents();
    a.tap("btnRate");
    EXPECT_EQ(a.sim.payloads("open"), std::vector<std::string>{BuildSettings::standard().storePageLink});
    EXPECT_TRUE(a.posted.posts.empty());
    EXPECT_TRUE(a.sim.animations().empty());
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Open);
    EXPECT_EQ(a.main().outlets().btnMenu->title(), "BACK");
}

TEST(SubMenuTest, TheRatingEntryOpensTheStorePageOfTheBuild) {
    platform::sim::SimBackend sim;
    BuildSettings build;
    build.storePageLink = "https://apps.example/app/velkor-beta";
    // Assembled by hand instead of through the fixture, to pass a build with its own link. The app
    // is declared after the sim whose environment it is given, so it is destroyed first.
    VelkorApp app(sim.env(), build, sim.options().window);
    app.launch();
    sim.advance(1.0);
    app.mainScreen().handleMenu();
    // Lets the 1.0 s menu springs finish before the entry is looked up and tapped.
    sim.advance(1.0);
    platform::View* rate = app.window().findByIdentifier("btnRate");
    ASSERT_NE(rate, nullptr);
    sim.tap(rate->convertToWindow(rate->bounds().center()));
    EXPECT_EQ(sim.payloads("open"), std::vector<std::string>{"https://apps.example/app/velkor-beta"});
}

TEST(SubMenuTest, AnIndexOutsideTheMenuPlacesNoHeaderAndCrashesNothing) {
    LaunchedApp a;
    a.openMenu();
    // Just below the range, just past the five entries, and far outside. The same app is used
    // throughout, so the second and third calls also cover a sub-menu state that is already open.
    for (int index : {-1, 5, 99}) {
        SCOPED_TRACE(index);
        a.main().createSubMenuHeaderWithButton(index);
        EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
        EXPECT_EQ(a.main().outlets().btnMenu->title(), "X");
        // Each entry keeps the 40-point drop of the open menu: none becomes a header and none is
        // sent off screen, although the state and the button's title do change.
        for (Button* e : a.main().arrayButtons())
            EXPECT_EQ(e->transform(), AffineTransform::makeTranslation(0, 40));
    }
}

}  // namespace
}  // namespace velkor
