// The sub-menus' pages through a change of window: each page is laid out again for the new size
// by its own rules, so that what it shows is what a page launched at that size shows (the same
// frames, fonts, texts, content sizes), with its state kept: the sub-menu open, the controls'
// values and states, the panel shown, and the scroll position (clamped to the new content).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dump_difference.hpp"
#include "layout/layout_metrics.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/page_control.hpp"
#include "platform/scroll_view.hpp"
#include "platform/slider.hpp"
#include "platform/switch_control.hpp"
#include "popup/td_notification_view.hpp"
#include "prefs/settings_keys.hpp"
#include "screens/about_view_controller.hpp"
#include "screens/tutorial_view_controller.hpp"
#include "shell/shell_fixture.hpp"
#include "trainer/preshow_view_controller.hpp"

namespace velkor {
namespace {

using platform::Size;
using testing::LaunchedApp;

std::string num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

/// Everything a layout sets or a page keeps, for `v` and the views under it, one line a view, the
/// numbers in full: equal dumps are literally equal frames. A scroll view's offset is left out
/// (the tests check it on its own: a fresh page is at its top).
void dump(const platform::View& v, const std::string& path, std::string& out) {
    const platform::Rect b = v.bounds();
    const platform::AffineTransform& t = v.transform();
    out += path + " centre=" + num(v.center().x) + "," + num(v.center().y) + " size=" + num(b.width()) + "," +
           num(b.height()) + " t=" + num(t.a) + "," + num(t.b) + "," + num(t.c) + "," + num(t.d) + "," +
           num(t.tx) + "," + num(t.ty) + " alpha=" + num(v.alpha()) +
           " hidden=" + (v.isHidden() ? "1" : "0") + " touch=" + (v.isUserInteractionEnabled() ? "1" : "0") +
           " radius=" + num(v.cornerRadius());
    if (const auto* s = dynamic_cast<const platform::ScrollView*>(&v)) {
        out += " content=" + num(s->contentSize().width) + "," + num(s->contentSize().height);
    } else {
        out += " origin=" + num(b.origin.x) + "," + num(b.origin.y);
    }
    if (const auto* l = dynamic_cast<const platform::Label*>(&v)) {
        out += " text=" + l->text() + " font=" + l->font().name + "/" + num(l->font().size) +
               " enabled=" + (l->isEnabled() ? "1" : "0");
    }
    if (const auto* c = dynamic_cast<const platform::Control*>(&v)) {
        out += std::string(" enabled=") + (c->isEnabled() ? "1" : "0") +
               " selected=" + (c->isSelected() ? "1" : "0");
    }
    if (const auto* btn = dynamic_cast<const platform::Button*>(&v)) {
        out += " title=" + btn->title() + " font=" + btn->font().name + "/" + num(btn->font().size) +
               " image=" + (btn->image() ? btn->image()->name : "none");
    }
    if (const auto* sw = dynamic_cast<const platform::Switch*>(&v)) out += sw->isOn() ? " on" : " off";
    if (const auto* sl = dynamic_cast<const platform::Slider*>(&v)) out += " value=" + num(sl->value());
    if (const auto* pc = dynamic_cast<const platform::PageControl*>(&v)) {
        out += " page=" + std::to_string(pc->currentPage());
    }
    out += "\n";
    int i = 0;
    for (const auto& child : v.subviews()) {
        dump(*child,
             path + "/" +
                 (child->accessibilityIdentifier().empty() ? std::to_string(i)
                                                           : child->accessibilityIdentifier()),
             out);
        ++i;
    }
}

/// The pages the main screen embeds, as the user sees them (the Settings page's container
/// holds the tutorial pages and the pre-show panels; the About container its pages).
std::string pages(LaunchedApp& a) {
    std::string out;
    for (const platform::View* container : {a.outlets().viewTutorial, a.outlets().viewAbout}) {
        dump(*container, container->accessibilityIdentifier(), out);
    }
    return out;
}

/// The first line where a resized dump parts from a launched one.
::testing::AssertionResult sameDump(const std::string& resized, const std::string& launched) {
    return velkor::dumps::same(resized, launched, "resized", "launched");
}

platform::sim::SimOptions at(Size size) {
    platform::sim::SimOptions o;
    o.window = size;
    return o;
}

/// The windows a resize goes through from the 390 x 844 launch: smaller, larger, and back.
const Size kResizes[] = {{320, 568}, {430, 932}, {390, 844}};

/// What a launch at each of kResizes shows (`dumpOf`) once `open` has run; the launches one at
/// a time (one backend at a time holds the toolkit's context).
template <typename Open, typename Dump>
std::vector<std::string> launchedAtEachSize(const Open& open, const Dump& dumpOf) {
    std::vector<std::string> dumps;
    for (const Size& size : kResizes) {
        LaunchedApp launched(at(size));
        open(launched);
        dumps.push_back(dumpOf(launched));
    }
    return dumps;
}

struct PageCase {
    const char* name;
    /// Opens the page and puts it in a state of its own (the same steps for every launch).
    std::function<void(LaunchedApp&)> open;
    /// The scroll view whose position the test keeps an eye on, if any.
    std::function<platform::ScrollView*(LaunchedApp&)> scroll;
};

void openSubMenu(LaunchedApp& a, const char* entry) {
    a.openMenu();
    a.tap(entry);
    a.sim.advance(1.0);
}

const PageCase kPages[] = {
    {"Instructions, scrolled far down", [](LaunchedApp& a) { openSubMenu(a, "btnInstructions"); },
     [](LaunchedApp& a) { return a.app.tutorial().scrollInstructions(); }},
    {"Settings, zero touch on and a delay moved, scrolled to its end",
     [](LaunchedApp& a) {
         openSubMenu(a, "btnSettings");
         a.tap("swZeroTouch");
         platform::Slider& delay = *a.app.tutorial().sldCardLockingDelay();
         delay.setValue(5);
         delay.sendActions(platform::ControlEvent::ValueChanged);
         a.sim.settle();
     },
     [](LaunchedApp& a) { return a.app.tutorial().scrollSettings(); }},
    {"About", [](LaunchedApp& a) { openSubMenu(a, "btnAbout"); }, nullptr},
    {"the catalogue on its second page",
     [](LaunchedApp& a) {
         openSubMenu(a, "btnQuorvane");
         AboutViewController& about = a.app.about();
         about.swipeleft(*about.swipeLeft());
         a.sim.advance(0.5);
     },
     nullptr},
    {"the pre-show check, with a tilt read",
     [](LaunchedApp& a) {
         openSubMenu(a, "btnSettings");
         a.tap("btnPreShowCheck");
         a.sim.acceleration(0.12, -0.2, -0.97);
         a.sim.advance(0.6);
     },
     [](LaunchedApp& a) { return a.app.preShow().checkLayout().scrollCheck; }},
    {"the trainer, with a try plotted",
     [](LaunchedApp& a) {
         openSubMenu(a, "btnSettings");
         a.tap("btnPreShowCheck");
         a.sim.advance(0.5);
         a.tap("btnTrain");
         a.sim.advance(0.5);
         // One entry, as in a show: trigger, tilt and turn, revealed by a tap.
         a.tap("btnTrainerGo");
         a.sim.advance(0.1);
         a.sim.heading(100);
         a.sim.cover();
         a.sim.uncover();
         a.sim.acceleration(0.2, 0.15, -0.96);
         a.sim.heading(110);
         a.sim.advance(0.5);
         a.sim.tap({195, 422});
         a.sim.advance(0.1);
         EXPECT_EQ(a.app.preShow().session().tries(), 1);
     },
     [](LaunchedApp& a) { return a.app.preShow().trainerLayout().scrollTrainer; }},
};

// Launched at 390 x 844 with a page open, then 320 x 568, 430 x 932 and 390 x 844 again: after
// each change the pages are what a launch at that size shows with the same page open, and the
// page's scroll position is where it was, or the end of the new content if that is nearer.
TEST(PageRelayoutTest, AResizedPageIsThePageALaunchAtThatSizeLaysOut) {
    for (const PageCase& page : kPages) {
        SCOPED_TRACE(page.name);
        const std::vector<std::string> launchedPages = launchedAtEachSize(page.open, pages);

        LaunchedApp resized;
        page.open(resized);
        platform::ScrollView* scroll = page.scroll ? page.scroll(resized) : nullptr;
        double expected = 0;
        if (scroll != nullptr) {
            // Far down the content (all the way on the Settings page), so that a taller window
            // has less room to scroll than this.
            expected = std::min(scroll->maximumOffset().y, 1500.0);
            scroll->setContentOffset({0, expected});
        }
        ASSERT_EQ(resized.main().btnSwitch(), MenuState::SubMenuOpen);
        for (std::size_t i = 0; i < std::size(kResizes); ++i) {
            const Size& size = kResizes[i];
            SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
            resized.app.window().resize(size);
            resized.sim.settle();

            EXPECT_TRUE(sameDump(pages(resized), launchedPages[i]));
            EXPECT_EQ(resized.main().btnSwitch(), MenuState::SubMenuOpen);
            if (scroll != nullptr) {
                expected = std::min(expected, scroll->maximumOffset().y);
                EXPECT_EQ(scroll->contentOffset().y, expected);
                EXPECT_EQ(scroll->contentOffset().x, 0);
                EXPECT_GT(scroll->contentSize().height, scroll->bounds().height());
            }
        }
    }
}

/// The item panel's views, over the main screen in the window, as the user sees them.
std::string itemPanel(LaunchedApp& a) {
    std::string out;
    for (const auto& view : a.app.window().subviews()) {
        if (view.get() != &a.root()) dump(*view, view->accessibilityIdentifier(), out);
    }
    return out;
}

TDNotificationView& panelOf(LaunchedApp& a) {
    return *a.app.about().tdNotificationView();
}

struct PanelCase {
    const char* name;
    /// Opens the panel and takes it through the steps (the same for every launch).
    std::function<void(LaunchedApp&)> open;
    /// The page of its strip it shows at the end, if its pages are unfolded.
    int page;
};

void openItem(LaunchedApp& a) {
    a.app.about().alertPopUpWithTag(2);
    a.sim.advance(1.0);
}

void unfoldOnSecondPage(LaunchedApp& a) {
    openItem(a);
    panelOf(a).showAlertAuxView();
    a.sim.advance(0.5);
    auto& strip = dynamic_cast<platform::ScrollView&>(*panelOf(a).auxView()->findByIdentifier("auxScroll"));
    strip.setContentOffset({strip.bounds().width(), 0});
}

const PanelCase kPanels[] = {
    {"the item panel, shown", openItem, -1},
    {"the item panel, its pages unfolded on the second one", unfoldOnSecondPage, 1},
    {"the item panel, its pages unfolded and folded away again",
     [](LaunchedApp& a) {
         unfoldOnSecondPage(a);
         panelOf(a).hideAlertAuxView();
         a.sim.advance(0.5);
     },
     -1},
};

// The item panel over the main screen, opened at 390 x 844, through 320 x 568, 430 x 932 and
// back: after each change it is the panel a launch at that size opens and takes through the same
// steps, centred in the new window, its strip on the page it showed.
TEST(PageRelayoutTest, AResizedItemPanelIsThePanelOpenedAtThatSize) {
    for (const PanelCase& panel : kPanels) {
        SCOPED_TRACE(panel.name);
        const std::vector<std::string> launched = launchedAtEachSize(panel.open, itemPanel);

        LaunchedApp resized;
        panel.open(resized);
        for (std::size_t i = 0; i < std::size(kResizes); ++i) {
            const Size& size = kResizes[i];
            SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
            resized.app.window().resize(size);
            resized.sim.settle();

            EXPECT_TRUE(sameDump(itemPanel(resized), launched[i]));
            const platform::View& card = *panelOf(resized).mainView();
            EXPECT_DOUBLE_EQ(card.center().x, size.width / 2);
            EXPECT_DOUBLE_EQ(card.center().y, size.height / 2);
            if (panel.page < 0) {
                EXPECT_EQ(panelOf(resized).auxView(), nullptr);
                continue;
            }
            auto& strip = dynamic_cast<platform::ScrollView&>(
                *panelOf(resized).auxView()->findByIdentifier("auxScroll"));
            EXPECT_EQ(strip.contentOffset().x, panel.page * strip.bounds().width());
            EXPECT_EQ(panelOf(resized).pageController()->currentPage(), panel.page);
        }
        // Still answering: a tap on the mask closes it.
        resized.sim.tap({4, 4});
        resized.sim.advance(1.0);
        EXPECT_EQ(panelOf(resized).mainView(), nullptr);
        EXPECT_EQ(itemPanel(resized), "");
    }
}

// A page keeps the state a user gave it through the change: the stored values behind the
// controls untouched, the pre-show panels still the ones shown and answering.
TEST(PageRelayoutTest, APageKeepsItsStateAndItsControlsAnswerAtTheNewSize) {
    LaunchedApp a;
    openSubMenu(a, "btnSettings");
    a.tap("btnPreShowCheck");
    a.sim.advance(0.5);
    ASSERT_EQ(a.app.preShow().panel(), PreShowViewController::Panel::Check);
    a.app.window().resize({320, 568});
    a.sim.settle();

    EXPECT_EQ(a.app.preShow().panel(), PreShowViewController::Panel::Check);
    const CheckLayout& check = a.app.preShow().checkLayout();
    const platform::Rect band = layout_metrics::subMenuContentBand({320, 568});
    const auto expectBand = [&band](const platform::View& panel) {
        const platform::Rect f = panel.frame();
        EXPECT_NEAR(f.minX(), band.minX(), 1e-9);
        EXPECT_NEAR(f.minY(), band.minY(), 1e-9);
        EXPECT_NEAR(f.width(), band.width(), 1e-9);
        EXPECT_NEAR(f.height(), band.height(), 1e-9);
    };
    expectBand(*check.viewCheck);
    EXPECT_FALSE(check.viewCheck->isHidden());
    // The trainer opens from the laid-out check, into the same band, and closes back to it.
    a.tap("btnTrain");
    a.sim.advance(0.5);
    EXPECT_EQ(a.app.preShow().panel(), PreShowViewController::Panel::Trainer);
    expectBand(*a.app.preShow().trainerLayout().viewTrainer);
    // The app's X closes one panel at a time: the trainer to the check, the check to Settings.
    a.tap("btnMenu");
    a.sim.advance(0.5);
    EXPECT_EQ(a.app.preShow().panel(), PreShowViewController::Panel::Check);
    a.tap("btnMenu");
    a.sim.advance(0.5);
    EXPECT_EQ(a.app.preShow().panel(), PreShowViewController::Panel::None);
    EXPECT_NEAR(check.viewCheck->frame().minX(), band.maxX(), 1e-9);

    // A switch of the laid-out page stores its new value.
    const bool was = a.app.tutorial().swZeroTouch()->isOn();
    a.tap("swZeroTouch");
    EXPECT_NE(a.app.tutorial().swZeroTouch()->isOn(), was);
    EXPECT_EQ(a.app.settings().boolForKey(keys::kEnableZeroTouch), !was);
}

}  // namespace
}  // namespace velkor
