/*
 * Drives a launched app through its entrance, its menu and the start of a performance, and checks
 * what the main screen does at each step. The tests tap or send the quick action, step the
 * simulated clock, and then read the views together with the recorded animations, the posted
 * notifications and the brightness events. These records pile up from the launch on, so a test
 * that looks at one step clears them first or counts the earlier ones in. Performance and menu are
 * followed separately: a start covers the menu and arms the performance view but leaves the menu's
 * state alone. Each test launches its own app, so nothing carries over between them.
 */
#include "shell/view_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gradient_layer.hpp"
#include "prefs/settings_keys.hpp"
#include "shell/shell_fixture.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

using platform::AffineTransform;
using platform::AnimatedProperty;
using platform::AnimationRecord;
using platform::Curve;
using testing::LaunchedApp;

TEST(MainScreenLaunchTest, LaunchSeedsTheStoreOnceAndLeavesTheScreenReady) {
    LaunchedApp a;
    // The count goes up by one per launch, so 1 shows that a single launch has been written to the
    // store.
    EXPECT_EQ(a.app.settings().integerForKey(keys::kLaunchCount), 1);
    EXPECT_TRUE(a.sim.env().application.isIdleTimerDisabled());
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Closed);
    EXPECT_EQ(a.app.window().rootViewController().get(), &a.main());
    EXPECT_TRUE(a.main().prefersStatusBarHidden());
    EXPECT_TRUE(a.main().prefersHomeIndicatorAutoHidden());

    // The embedded pages sit in their containers at the containers' size.
    const MainScreenOutlets& o = a.main().outlets();
    // The tutorial's container also holds the pre-show panels, the show options and the stack,
    // over the pages.
    ASSERT_EQ(o.viewTutorial->subviews().size(), 4u);
    // ASSERT, because the indexed reads below would run past the end of a shorter list.
    ASSERT_EQ(o.viewAbout->subviews().size(), 1u);
    // The order matters: a later subview is drawn over an earlier one, so the stack lies on top
    // and the tutorial pages at the bottom.
    EXPECT_EQ(o.viewTutorial->subviews()[0]->accessibilityIdentifier(), "tutorialPages");
    EXPECT_EQ(o.viewTutorial->subviews()[1]->accessibilityIdentifier(), "preshowPanels");
    EXPECT_EQ(o.viewTutorial->subviews()[2]->accessibilityIdentifier(), "viewShowOptionsRoot");
    EXPECT_EQ(o.viewTutorial->subviews()[3]->accessibilityIdentifier(), "viewStackRoot");
    for (const auto& page : o.viewTutorial->subviews())
        EXPECT_EQ(page->bounds().size, o.viewTutorial->bounds().size);
    EXPECT_EQ(o.viewAbout->subviews()[0]->bounds().size, o.viewAbout->bounds().size);

    // Containers off screen to the right and transparent; the blur without effect, not touchable.
    for (const platform::View* c : {o.viewTutorial, o.viewAbout}) {
        // 390 is the width of the window, so the containers start exactly beyond its right edge.
        EXPECT_EQ(c->transform(), AffineTransform::makeTranslation(390, 0));
        EXPECT_EQ(c->alpha(), 0.0);
    }
    EXPECT_EQ(o.myBlur->effect(), platform::BlurEffect::None);
    EXPECT_FALSE(o.myBlur->isHidden());
    EXPECT_FALSE(o.myBlur->isUserInteractionEnabled());
    // Compared as a list, so the order of the entries counts as well as their number.
    EXPECT_EQ(a.main().arrayButtons(),
              (std::vector<platform::Button*>{o.btnInstructions, o.btnSettings, o.btnAbout, o.btnRate,
                                              o.btnQuorvane}));
    EXPECT_EQ(o.btnStart->center(), a.root().center());
}

TEST(MainScreenLaunchTest, AGradientLayerGoesUnderEverythingAtEachAppearance) {
    LaunchedApp a;
    // Collects the gradients anew at each call, in drawing order, so the same lambda serves before
    // and after the second appearance. The pointers belong to the root view's layers and stay
    // usable as long as those layers do.
    auto gradients = [&] {
        std::vector<const platform::GradientLayer*> out;
        for (const auto& l : a.root().sublayers()) {
            if (auto g = dynamic_cast<const platform::GradientLayer*>(l.get())) out.push_back(g);
        }
        return out;
    };
    ASSERT_EQ(gradients().size(), 1u);
    const platform::GradientLayer& g = *gradients()[0];
    // The first sublayer is drawn first and so lies under the others.
    EXPECT_EQ(a.root().sublayers().front().get(), &g);
    EXPECT_EQ(g.colors(), (std::vector<platform::Color>{platform::Color::rgb255(18, 18, 18),
                                                        platform::Color::rgb255(255, 102, 0)}));
    EXPECT_EQ(g.frame(), a.root().bounds());
    EXPECT_EQ(g.startPoint(), (platform::Point{0.5, 0}));
    EXPECT_EQ(g.endPoint(), (platform::Point{0.5, 1}));

    a.sim.env().screen.setBrightness(0.3);
    // A second appearance adds a second gradient with the same colours and frame and keeps the
    // first, so the count goes from one to two.
    a.main().viewWillAppear(platform::Animated::Yes);
    const auto both = gradients();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->colors(), both[1]->colors());
    EXPECT_EQ(both[0]->frame(), both[1]->frame());
    // The appearance also stores the screen's brightness of that moment under this key, the value
    // that the way out of a performance puts back.
    EXPECT_FLOAT_EQ(a.app.settings().floatForKey(keys::kOBrightness), 0.3f);
}

TEST(MainScreenLaunchTest, ButtonsStayInvisibleUntilSixTenthsThenGrowAndFadeInOverThreeTenths) {
    LaunchedApp a;
    const MainScreenOutlets& o = a.main().outlets();
    for (const platform::View* b :
         {static_cast<const platform::View*>(o.btnStart), static_cast<const platform::View*>(o.btnMenu)}) {
        SCOPED_TRACE(b->accessibilityIdentifier());
        // The clock is not moved in this test: a record is made when the animation is asked for
        // and carries its later begin time, so the delay can be read at once.
        const auto alpha = a.records(*b, AnimatedProperty::Alpha);
        ASSERT_EQ(alpha.size(), 1u);  // set to 0 outside any animation, so nothing shows before B
        EXPECT_EQ(alpha[0].from, platform::AnimatedValue(0.0));
        EXPECT_EQ(alpha[0].to, platform::AnimatedValue(1.0));
        // 0.6 + 0.3 = 0.9: the entrance is over within the one second that other tests let pass
        // before they tap.
        EXPECT_DOUBLE_EQ(alpha[0].begin, 0.6);
        EXPECT_DOUBLE_EQ(alpha[0].duration, 0.3);
        EXPECT_EQ(alpha[0].curve, Curve::EaseInOut);
        EXPECT_EQ(alpha[0].options,
                  platform::AnimationOptions(platform::AnimationOption::AllowUserInteraction));

        const auto grow = a.records(*b, AnimatedProperty::Transform);
        ASSERT_EQ(grow.size(), 1u);
        // Half size and 25 points lower, then the identity.
        EXPECT_EQ(grow[0].from, platform::AnimatedValue(AffineTransform{0.5, 0, 0, 0.5, 0, 25}));
        EXPECT_EQ(grow[0].to, platform::AnimatedValue(AffineTransform::identity()));
        EXPECT_DOUBLE_EQ(grow[0].begin, 0.6);
        EXPECT_DOUBLE_EQ(grow[0].duration, 0.3);
    }
}

TEST(MainScreenLaunchTest, TheNameGlidesFromTheCentreAndTheBackgroundsSlideInFromThreeSides) {
    LaunchedApp a;
    const MainScreenOutlets& o = a.main().outlets();
    const platform::Point c = a.root().center();
    const platform::Point l = o.lblAppName->center();

    const auto label = a.records(*o.lblAppName, AnimatedProperty::Transform);
    ASSERT_EQ(label.size(), 1u);  // A finds it at the identity already
    // Moving the label by the difference of the two centres shows it at the middle of the screen;
    // at the identity it is back at its own place.
    EXPECT_EQ(label[0].from, platform::AnimatedValue(AffineTransform::makeTranslation(c.x - l.x, c.y - l.y)));
    EXPECT_EQ(label[0].to, platform::AnimatedValue(AffineTransform::identity()));
    EXPECT_DOUBLE_EQ(label[0].begin, 0.3);
    EXPECT_DOUBLE_EQ(label[0].duration, 0.6);

    // The starting offset of 20 points is also how far these pictures reach beyond each edge of
    // the window, so no bare edge shows while they slide.
    const struct {
        const platform::View* view;
        AffineTransform from;
    } backgrounds[] = {{o.ivBackground_1, AffineTransform::makeTranslation(20, 0)},
                       {o.ivBackground_2, AffineTransform::makeTranslation(-20, 0)},
                       {o.ivBackground_3, AffineTransform::makeTranslation(0, 20)}};
    for (const auto& bg : backgrounds) {
        SCOPED_TRACE(bg.view->accessibilityIdentifier());
        EXPECT_EQ(bg.view->center(), c);
        const auto slide = a.records(*bg.view, AnimatedProperty::Transform);
        ASSERT_EQ(slide.size(), 1u);
        EXPECT_EQ(slide[0].from, platform::AnimatedValue(bg.from));
        EXPECT_DOUBLE_EQ(slide[0].begin, 0.3);
        EXPECT_DOUBLE_EQ(slide[0].duration, 0.6);
        const auto fade = a.records(*bg.view, AnimatedProperty::Alpha);
        ASSERT_EQ(fade.size(), 1u);
        EXPECT_EQ(fade[0].from, platform::AnimatedValue(0.0));
        EXPECT_DOUBLE_EQ(fade[0].duration, 0.6);
        // The view's own values are already the final ones although no time has passed; the way
        // there exists in the records alone.
        EXPECT_EQ(bg.view->alpha(), 1.0);
        EXPECT_TRUE(bg.view->transform().isIdentity());
    }
}

TEST(MainScreenStartTest, StartDarkensAtOnceShowsThePerformanceOverSevenTenthsThenPostsLock) {
    LaunchedApp a;
    a.sim.advance(1.0);  // the entrance is over
    // The entrance left records for the same views, which would spoil the counts below.
    a.sim.clearAnimations();
    a.sim.clearEvents();
    const MainScreenOutlets& o = a.main().outlets();
    const double t0 = a.sim.now();

    a.tap("btnStart");
    // The screen goes dark with the tap itself, before any time passes, and with a single
    // brightness event.
    EXPECT_EQ(a.sim.payloads("brightness"), std::vector<std::string>{"0.000"});
    EXPECT_TRUE(a.posted.posts.empty());
    const auto show = a.records(a.app.draw(), AnimatedProperty::Alpha);
    ASSERT_EQ(show.size(), 1u);
    EXPECT_DOUBLE_EQ(show[0].begin, t0);
    EXPECT_DOUBLE_EQ(show[0].duration, 0.7);
    EXPECT_EQ(show[0].options, platform::AnimationOptions(platform::AnimationOption::AllowUserInteraction));
    EXPECT_TRUE(a.app.draw().isUserInteractionEnabled());
    EXPECT_EQ(o.btnStart->alpha(), 0.7);
    EXPECT_EQ(o.btnMenu->alpha(), 0.0);
    // The disc grows to ten times its size and loses its title while it stays partly visible at
    // 0.7.
    EXPECT_EQ(o.btnStart->transform(), AffineTransform::makeScale(10, 10));
    EXPECT_EQ(o.btnStart->title(), "");

    // Stops just short of 0.7 s and then takes the last hundredth, which pins the post to the end
    // of the fade: nothing at 0.69, "lock" at 0.70.
    a.sim.advance(0.69);
    EXPECT_TRUE(a.posted.posts.empty());
    a.sim.advance(0.01);
    ASSERT_EQ(a.posted.names(), std::vector<std::string>{"lock"});
    EXPECT_DOUBLE_EQ(a.posted.posts[0].time, t0 + 0.7);
    EXPECT_EQ(a.posted.posts[0].sender, &a.main());
    EXPECT_TRUE(a.app.draw().isArmed());
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Closed);  // the menu's state is left as it was
}

TEST(MainScreenStartTest, ThePerformanceViewTakesTheTouchesOnceShown) {
    LaunchedApp a;
    a.tap("btnStart");
    // The fade's full length, so the performance view is shown when the touches are tried.
    a.sim.advance(0.7);
    // Where the menu button was, a finger now reaches the performance view.
    const platform::Point menuPlace = a.centreOf(*a.main().outlets().btnMenu);
    EXPECT_EQ(a.app.window().hitTest(menuPlace), static_cast<platform::View*>(&a.app.draw()));
    // The second that follows would let a menu open if the tap had reached the button; its state
    // must still be Closed.
    a.sim.tap(menuPlace);
    a.sim.advance(1.0);
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Closed);
}

TEST(MainScreenStartTest, QuickActionDuringAPerformanceRunsTheStartAgainAndPostsLockAgain) {
    LaunchedApp a;
    a.tap("btnStart");
    a.sim.advance(1.0);
    a.sim.clearAnimations();
    a.app.delegate().performQuickAction();
    EXPECT_EQ(a.records(*a.main().outlets().btnStart, AnimatedProperty::Transform).size(), 1u);
    // The start scales the disc by 10 from where it stands: it was at 10 already, so the second
    // run takes it to 100.
    EXPECT_EQ(a.main().outlets().btnStart->transform(), AffineTransform::makeScale(100, 100));
    a.sim.advance(0.7);
    // The first "lock" belongs to the tap on Start, as the posts were not cleared in between; the
    // second comes 0.7 s after the quick action.
    EXPECT_EQ(a.posted.names(), (std::vector<std::string>{"lock", "lock"}));
}

TEST(MainScreenStartTest, QuickActionWithASubMenuOpenLeavesTheMenuBehindThePerformance) {
    LaunchedApp a;
    a.openMenu();
    a.tap("btnAbout");
    a.sim.advance(1.0);
    ASSERT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
    // Clears the posts of the way into the sub-menu, so the lists below hold the start's alone.
    a.posted.clear();
    const MainScreenOutlets& o = a.main().outlets();

    a.app.delegate().performQuickAction();
    a.sim.advance(0.7);
    EXPECT_EQ(a.posted.names(), std::vector<std::string>{"lock"});
    EXPECT_EQ(a.app.draw().alpha(), 1.0);
    EXPECT_EQ(o.btnStart->alpha(), 0.7);
    EXPECT_EQ(o.btnMenu->alpha(), 0.0);
    EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
    EXPECT_EQ(o.viewAbout->alpha(), 1.0);  // the sub-menu's view stays where it was
    EXPECT_EQ(o.btnMenu->title(), "X");

    // The "X" was brought to the front for the sub-menu, but it is transparent now: a finger at
    // its place reaches the performance view, and the sub-menu stays.
    a.sim.tap(a.centreOf(*o.btnMenu));
    a.sim.advance(1.0);
    EXPECT_EQ(a.main().btnSwitch(), MenuState::SubMenuOpen);
    EXPECT_EQ(a.posted.names(), std::vector<std::string>{"lock"});
}

TEST(MainScreenStartTest, QuickActionWithTheMenuOpenStillStartsAndArms) {
    LaunchedApp a;
    a.openMenu();
    a.app.delegate().performQuickAction();
    a.sim.advance(0.7);
    EXPECT_EQ(a.posted.names(), std::vector<std::string>{"lock"});
    // The menu still counts as open although the performance covers it.
    EXPECT_EQ(a.main().btnSwitch(), MenuState::Open);
    EXPECT_TRUE(a.app.draw().isArmed());
    // The entries are still there, behind the performance view, which takes the touch.
    const platform::Point entry = a.centreOf(*a.main().outlets().btnSettings);
    EXPECT_EQ(a.app.window().hitTest(entry), static_cast<platform::View*>(&a.app.draw()));
}

}  // namespace
}  // namespace velkor
