// A window that changes size (a rotation, a resized browser window) under the main screen: the
// screen is laid out again for the new size and keeps its state, mid-menu, mid-sub-menu and
// mid-performance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "layout/main_screen_layout.hpp"
#include "platform/image_view.hpp"
#include "platform/layer.hpp"
#include "platform/switch_control.hpp"
#include "screens/tutorial_view_controller.hpp"
#include "shell/shell_fixture.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

using platform::SafeAreaFill;
using testing::LaunchedApp;

constexpr double kEps = 1e-9;

/// Where the view shows: its centre moved by its transform's translation (the transforms here
/// scale about the centre, so the translation alone moves it).
platform::Point shownCentre(const platform::View& v) {
    return {v.center().x + v.transform().tx, v.center().y + v.transform().ty};
}

void expectRect(const platform::Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.origin.x, x, kEps);
    EXPECT_NEAR(r.origin.y, y, kEps);
    EXPECT_NEAR(r.size.width, w, kEps);
    EXPECT_NEAR(r.size.height, h, kEps);
}

// Launched at 390 x 844, the menu opened, then the phone turned to 844 x 390: an entry is
// 7 % of 390 = 27.3 high, 300 wide, 36.036 apart about the centre (422, 195); the start disc
// 97.5 across; the menu button 160 x 27.3 at 390 - 1.6 x 27.3 = 346.32.
TEST(WindowChangeTest, ARotationMidMenuLaysTheOpenMenuOutForTheNewWindow) {
    LaunchedApp a;
    a.openMenu();
    a.app.window().resize({844, 390});
    a.sim.settle();
    const MainScreenOutlets& o = a.outlets();

    EXPECT_EQ(a.main().btnSwitch(), MenuState::Open);
    EXPECT_EQ(o.btnMenu->title(), "BACK");
    EXPECT_EQ(o.myBlur->effect(), platform::BlurEffect::Dark);
    expectRect(a.root().frame(), 0, 0, 844, 390);
    expectRect(o.myBlur->frame(), 0, 0, 844, 390);
    for (const auto& layer : a.root().sublayers()) {
        if (layer->kind() == platform::LayerKind::Gradient) expectRect(layer->frame(), 0, 0, 844, 390);
    }

    const struct {
        const platform::Button* entry;
        double centreY;
    } entries[] = {{o.btnInstructions, 122.928},
                   {o.btnSettings, 158.964},
                   {o.btnAbout, 195},
                   {o.btnRate, 231.036},
                   {o.btnQuorvane, 267.072}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry->accessibilityIdentifier());
        EXPECT_NEAR(e.entry->center().x, 422, kEps);
        EXPECT_NEAR(e.entry->center().y, e.centreY, kEps);
        EXPECT_NEAR(e.entry->bounds().size.width, 300, kEps);
        EXPECT_NEAR(e.entry->bounds().size.height, 27.3, kEps);
        EXPECT_DOUBLE_EQ(e.entry->alpha(), 1.0);
    }
    // The open menu's pose from the new places: the menu button lowered to 25 points above
    // the bottom edge (its half height under the 0.8 scale counted as 13.65), the start
    // disc below it, its old centre the new middle.
    EXPECT_NEAR(shownCentre(*o.btnMenu).y, 390 - 13.65 - 25, kEps);
    EXPECT_NEAR(shownCentre(*o.btnStart).y, 390 - 10.92 - 25, kEps);
    EXPECT_NEAR(a.main().oldCenterStart().x, 422, kEps);
    EXPECT_NEAR(a.main().oldCenterStart().y, 195, kEps);
    EXPECT_EQ(a.sim.env().application.safeAreaFill(), SafeAreaFill::Black);

    // Closing the menu from there brings the main screen back at the new size.
    a.tap("btnMenu");
    a.sim.advance(1.0);
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Closed);
    expectRect(o.btnStart->frame(), 373.25, 146.25, 97.5, 97.5);
    expectRect(o.btnMenu->frame(), 342, 332.67, 160, 27.3);
    EXPECT_EQ(a.sim.env().application.safeAreaFill(), SafeAreaFill::Gradient);
}

// Settings open at 390 x 844, then 844 x 390: the header raised to 1.5 entry heights (40.95),
// the other entries beyond the edges, the Settings page's container the whole new window with
// the page laid out in it, and the About container off to its right.
TEST(WindowChangeTest, ARotationMidSubMenuKeepsTheSubMenuAndItsWayBack) {
    LaunchedApp a;
    a.openMenu();
    a.tap("btnSettings");
    a.sim.advance(1.0);
    a.app.window().resize({844, 390});
    a.sim.settle();
    const MainScreenOutlets& o = a.outlets();

    EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
    EXPECT_EQ(o.btnMenu->title(), "X");
    EXPECT_NEAR(shownCentre(*o.btnSettings).y, 40.95, kEps);
    EXPECT_FALSE(o.btnSettings->isUserInteractionEnabled());
    for (const platform::Button* other : {o.btnInstructions, o.btnAbout, o.btnRate, o.btnQuorvane}) {
        SCOPED_TRACE(other->accessibilityIdentifier());
        const double y = shownCentre(*other).y;
        EXPECT_TRUE(y <= -27.3 / 2 || y >= 390 + 27.3 / 2) << y;
        EXPECT_FALSE(other->isUserInteractionEnabled());
    }
    expectRect(o.viewTutorial->frame(), 0, 0, 844, 390);
    EXPECT_DOUBLE_EQ(o.viewTutorial->alpha(), 1.0);
    EXPECT_FALSE(o.viewTutorial->isHidden());
    EXPECT_NEAR(o.viewAbout->transform().tx, 844, kEps);

    // The Settings page is laid out for the window, unscaled: between the raised header and the
    // menu button (entries 27.3 high: 66.6 from the top, 69.33 from the bottom), the whole width.
    platform::View& page = *a.app.tutorial().view();
    EXPECT_TRUE(page.transform().isIdentity());
    expectRect(page.frame(), 0, 0, 844, 390);
    expectRect(a.app.tutorial().scrollSettings()->frame(), 0, 66.6, 844, 390 - 66.6 - 69.33);
    auto& zeroTouch = dynamic_cast<platform::Switch&>(a.named("swZeroTouch"));
    const bool was = zeroTouch.isOn();
    a.tap("swZeroTouch");
    a.sim.advance(0.5);
    EXPECT_NE(zeroTouch.isOn(), was);

    // X closes to the menu, the entries at their new places.
    a.tap("btnMenu");
    a.sim.advance(1.0);
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Open);
    EXPECT_NEAR(o.btnSettings->center().y, 158.964, kEps);
    EXPECT_TRUE(o.btnSettings->transform().isIdentity());
}

// A performance at 390 x 844, then a window of 430 x 932: the dark screen stays dark and
// armed, filling the new window; the way out brings the main screen back laid out for it
// (the disc min(215, 233) = 215 across about (215, 466), the menu button 160 x 50 at
// 932 - 80 = 852).
TEST(WindowChangeTest, AResizeMidPerformanceKeepsTheDarkScreen) {
    LaunchedApp a;
    a.tap("btnStart");
    a.sim.advance(1.0);
    ASSERT_TRUE(a.main().isPerforming());
    a.posted.clear();
    a.app.window().resize({430, 932});
    a.sim.advance(1.0);
    const MainScreenOutlets& o = a.outlets();

    EXPECT_TRUE(a.main().isPerforming());
    expectRect(o.viewDraw->frame(), 0, 0, 430, 932);
    EXPECT_DOUBLE_EQ(o.viewDraw->alpha(), 1.0);
    EXPECT_TRUE(o.viewDraw->isUserInteractionEnabled());
    EXPECT_DOUBLE_EQ(a.sim.env().screen.brightness(), 0.0);
    EXPECT_TRUE(a.posted.names().empty());  // no second "lock", nothing re-armed
    EXPECT_EQ(a.sim.env().application.safeAreaFill(), SafeAreaFill::Black);
    // The dark screen still covers the window: the front-most view at its far corner.
    EXPECT_EQ(a.app.window().hitTest({429, 931}), o.viewDraw.get());

    a.main().leavePerformance();
    a.sim.advance(2.0);
    expectRect(o.btnStart->frame(), 107.5, 358.5, 215, 215);
    expectRect(o.btnMenu->frame(), 135, 827, 160, 50);
    expectRect(o.ivBackground_1->frame(), -20, -20, 470, 972);
    EXPECT_EQ(a.sim.env().application.safeAreaFill(), SafeAreaFill::Gradient);
}

TEST(WindowChangeTest, ATouchInProgressIsCancelledByTheChange) {
    for (const bool sameSize : {false, true}) {
        SCOPED_TRACE(sameSize ? "new safe areas" : "a new size");
        LaunchedApp a;
        const platform::Point start = a.centreOf(*a.outlets().btnStart);
        a.sim.touchDown(start);
        if (sameSize) {
            a.app.window().screenChanged();
        } else {
            a.app.window().resize({320, 568});
        }
        a.sim.touchUp(start);
        a.sim.advance(1.0);
        EXPECT_FALSE(a.main().isPerforming());
        EXPECT_FALSE(a.outlets().btnStart->isHighlighted());
    }
}

// A notched phone: the window is the screen less its safe areas (47 points above, 34 below), and
// the main screen's gradient and pictures reach over them, centred on the window, then over the
// new ones after a change of window. A value that is no distance counts as none.
TEST(WindowChangeTest, TheBackgroundsReachOverTheScreenPastTheWindow) {
    platform::sim::SimOptions options;
    options.window = {390, 763};
    platform::sim::SimBackend sim(options);
    sim.env().screen.setPastWindow({47, 0, 34, 0});
    VelkorApp app(sim.env(), BuildSettings::standard(), options.window);
    app.launch();
    sim.advance(2.0);
    const MainScreenOutlets& o = app.mainScreen().outlets();
    const platform::View& root = *app.mainScreen().view();

    const auto expectCovered = [&](double w, double h, double top, double bottom) {
        for (const auto& layer : root.sublayers()) {
            if (layer->kind() == platform::LayerKind::Gradient)
                expectRect(layer->frame(), 0, -top, w, h + top + bottom);
        }
        // As far out on both sides as the farther edge of the screen, and the entrance's 20 more.
        const double reach = std::max(top, bottom) + 20;
        for (const platform::ImageView* iv : {o.ivBackground_1, o.ivBackground_2, o.ivBackground_3}) {
            SCOPED_TRACE(iv->accessibilityIdentifier());
            expectRect(iv->frame(), -20, -reach, w + 40, h + 2 * reach);
            EXPECT_TRUE(iv->transform().isIdentity());
        }
    };
    expectCovered(390, 763, 47, 34);
    // The blur over them too (it fades out there as the menu closes); the window is laid out as
    // on any phone of its size: the safe areas hold nothing else.
    expectRect(o.myBlur->frame(), 0, -47, 390, 763 + 47 + 34);
    expectRect(o.viewDraw->frame(), 0, 0, 390, 763);
    expectRect(o.btnMenu->frame(), 115, 763 - 1.6 * 50 - 25, 160, 50);

    sim.env().screen.setPastWindow({59, 0, 34, 0});
    app.window().resize({430, 839});
    sim.settle();
    expectCovered(430, 839, 59, 34);

    // New safe areas about a window that keeps its size (a phone turned upside down, a bar that
    // comes and goes): the screen is told all the same.
    sim.env().screen.setPastWindow({0, 0, 21, 0});
    app.window().screenChanged();
    sim.settle();
    expectCovered(430, 839, 0, 21);
    expectRect(o.btnMenu->frame(), 135, 839 - 1.6 * 50 - 25, 160, 50);

    sim.env().screen.setPastWindow({-5, std::numeric_limits<double>::quiet_NaN(), 10, 0});
    EXPECT_EQ(sim.env().screen.pastWindow(), (platform::EdgeInsets{0, 0, 10, 0}));
}

TEST(WindowChangeTest, ASizeThatIsNoSizeChangesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const platform::Size bad[] = {{0, 500}, {500, 0}, {-390, 844}, {nan, 844}, {390, inf}};
    for (const platform::Size& size : bad) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        LaunchedApp a;
        a.app.window().resize(size);
        expectRect(a.app.window().frame(), 0, 0, 390, 844);
        expectRect(a.root().frame(), 0, 0, 390, 844);
    }
}

}  // namespace
}  // namespace velkor
