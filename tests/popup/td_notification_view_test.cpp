/*
 * Drives a notification panel on a simulated backend and checks the frames, animations, touches
 * and opened pages that result. A test shows the panel as a centred alert card or as a sheet at
 * the bottom edge, advances the simulated clock, swipes or taps, and reads the view tree and the
 * animation records. A view's frame holds its end value as soon as a move starts; the records tell
 * when and from where it moves. The panel takes no touches while it moves, so the clock must be
 * advanced before a swipe. The last group resizes the window under a living panel.
 */
#include "popup/td_notification_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dump_difference.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/page_control.hpp"
#include "platform/scroll_view.hpp"
#include "platform/shape_layer.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/window.hpp"
#include "prefs/build_settings.hpp"
#include "prefs/external_links.hpp"

namespace velkor {
namespace {

using platform::AnimatedProperty;
using platform::Color;
using platform::Point;
using platform::Rect;
using platform::View;

// Label heights chosen by the test: 22 for the title font, 44 for the message font, so that the
// panel's frames can be checked to the point.
class FixedMetrics : public platform::TextMetrics {
  public:
    // The width is 120, or maxWidth where that is smaller; a maxWidth of 0 sets no limit. Text and
    // line count play no part, so label frames follow from the font name alone, and a font other
    // than titleFontName gets the message height.
    platform::Size measure(std::string_view, const platform::Font& font, double maxWidth,
                           int) const override {
        const double height = font.name == titleFontName ? titleHeight : messageHeight;
        return {maxWidth > 0 ? std::min(maxWidth, 120.0) : 120.0, height};
    }
    std::string titleFontName = "Futura-Bold";
    double titleHeight = 22;
    double messageHeight = 44;
};

platform::Image image(const char* name, double w, double h) {
    return platform::Image{name, {w, h}};
}

// Starts each test with one simulated backend, a 390 x 844 window and a panel not yet shown. Tests
// that go through several cases put a new panel in place for each, so settings and open state do
// not carry over.
class TDNotificationViewTest : public ::testing::Test {
  protected:
    TDNotificationViewTest()
        : window(std::make_shared<platform::Window>(Rect{0, 0, 390, 844})),
          links(sim.env().application, sim.env().log, BuildSettings::standard()),
          panel(std::make_unique<TDNotificationView>(links)) {
        // The simulator is handed the address of metrics, so label sizes come from the fixed
        // heights above and not from real text measuring.
        sim.setTextMetrics(&metrics);
    }

    // Replaces the window (the old one goes first, so the new one is the first window).
    void useWindow(double w, double h) {
        // Assigning make_shared straight to window would build the new window while the old one
        // still exists.
        window.reset();
        window = std::make_shared<platform::Window>(Rect{0, 0, w, h});
    }

    // Turns on the handle and its delayed slide, then shows. The settings stay on the panel, so a
    // later plain showAlertWithTitle in the same test still has the handle and these images.
    void showItemAlert(std::vector<platform::Image> images) {
        panel->setEnableAuxView(true);
        panel->setEnableHandleAnimation(true);
        panel->setAuxViewsArray(std::move(images));
        panel->showAlertWithTitle("Quorva I", "Coming Soon...");
    }

    // A quick vertical swipe across the centre of `view`.
    void swipe(const View& view, double dy) {
        // The touch goes through the simulator in window coordinates, not as a direct call on the
        // view, so a view with interaction switched off does not receive it. A negative dy moves
        // up.
        const Point from =
            view.convertToWindow({view.bounds().size.width / 2, view.bounds().size.height / 2});
        sim.move(from, {from.x, from.y + dy}, 10);
    }
    void swipeDown(const View& view) { swipe(view, 60); }
    void swipeUp(const View& view) { swipe(view, -60); }

    // What the screen shows for the centre of `view` at `t`, an instant outside any of its running
    // animations: before the first recorded move, its start; after a move has ended, its end.
    Point shownCenter(const View& view, double t) const {
        // last ends as the latest listed record begun by t. For a handle with one slide from y 510
        // to 540, beginning at 0.4 and taking 0.25 s, t = 0.39 leaves last null and gives 510,
        // while t = 0.65 gives 540.
        const platform::AnimationRecord* first = nullptr;
        const platform::AnimationRecord* last = nullptr;
        for (const auto& r : sim.animations()) {
            if (r.view != &view || r.property != AnimatedProperty::Center) continue;
            if (!first) first = &r;
            if (r.begin <= t) last = &r;
        }
        if (!first) return view.center();
        if (!last) return std::get<Point>(first->from);
        return std::get<Point>(t >= last->begin + last->duration ? last->to : last->from);
    }

    // Views are matched by address, and the results point into the simulator's own list, so read
    // them before clearAnimations().
    std::vector<const platform::AnimationRecord*> records(const View& view, AnimatedProperty property) const {
        std::vector<const platform::AnimationRecord*> out;
        for (const auto& r : sim.animations()) {
            if (r.view == &view && r.property == property) out.push_back(&r);
        }
        return out;
    }

    // Needs an open area: auxView() and the lookup of auxScroll are both dereferenced unchecked.
    platform::ScrollView& strip() const {
        return *dynamic_cast<platform::ScrollView*>(panel->auxView()->findByIdentifier("auxScroll"));
    }

    // The order of declaration matters: links is built from sim's environment and the panel from
    // links. Destruction runs in reverse, so the panel goes first and the metrics that sim points
    // at go last.
    FixedMetrics metrics;
    platform::sim::SimBackend sim;
    std::shared_ptr<platform::Window> window;
    ExternalLinks links;
    std::unique_ptr<TDNotificationView> panel;
};

const Color kOrange = Color::rgb255(255, 102, 0, 1);

// ---- Settings ----

TEST_F(TDNotificationViewTest, ANewObjectHasTheDefaultSettingsAndNoPanel) {
    EXPECT_EQ(panel->mainBackgroundColor(), Color::rgb255(18, 18, 18, 0.9));
    EXPECT_EQ(panel->auxHandleTint(), Color::rgb255(18, 18, 18, 0.9));
    EXPECT_EQ(panel->handleLineTint(), kOrange);
    EXPECT_EQ(panel->auxViewTint(), Color::rgb255(18, 18, 18, 0.8));
    EXPECT_EQ(panel->cornerRadius(), 10);
    EXPECT_EQ(panel->titleFont(), (platform::Font{"Futura-Bold", 16}));
    EXPECT_EQ(panel->messageFont(), (platform::Font{"Futura-Medium", 16}));
    EXPECT_EQ(panel->animationOption().bits(), 0x20000u);
    EXPECT_FALSE(panel->enableAuxView());
    EXPECT_EQ(panel->animationStyle(), 1);
    EXPECT_FALSE(panel->enableHandleAnimation());
    EXPECT_TRUE(panel->auxViewsArray().empty());
    EXPECT_EQ(panel->auxViewContentMode(), platform::ContentMode::Center);
    // Views are made by a show, not by the constructor, so the view getters give null until then
    // and the window stays empty.
    EXPECT_EQ(panel->signView(), nullptr);
    EXPECT_EQ(panel->blackMask(), nullptr);
    EXPECT_EQ(panel->mainView(), nullptr);
    EXPECT_EQ(panel->auxView(), nullptr);
    EXPECT_EQ(panel->auxViewHandle(), nullptr);
    EXPECT_EQ(panel->pageController(), nullptr);
    EXPECT_TRUE(window->subviews().empty());
}

// The colours, fonts, radius and content mode differ from the defaults, so a setting that is
// ignored shows up in the view that should carry it. The swipe is needed as well as the show,
// because the strip, its pages and the dots come into being when the area opens.
TEST_F(TDNotificationViewTest, SettingsAreReadWhenThePanelIsShown) {
    const Color body = Color::rgb255(1, 2, 3, 1), handle = Color::rgb255(4, 5, 6, 0.5),
                line = Color::rgb255(7, 8, 9, 1), area = Color::rgb255(10, 11, 12, 0.7);
    panel->setMainBackgroundColor(body);
    panel->setAuxHandleTint(handle);
    panel->setHandleLineTint(line);
    panel->setAuxViewTint(area);
    panel->setCornerRadius(4);
    panel->setTitleFont({"Title", 20});
    panel->setMessageFont({"Message", 12});
    panel->setAnimationOption(platform::AnimationOption::CurveLinear);
    panel->setAuxViewContentMode(platform::ContentMode::ScaleAspectFit);
    showItemAlert({image("auxView1", 680, 340), image("auxView2", 680, 340)});
    sim.advance(0.25);  // the panel takes touches once it has come in
    swipeDown(*panel->mainView());

    View& card = *panel->mainView();
    EXPECT_EQ(card.findByIdentifier("bodyView")->backgroundColor(), body);
    EXPECT_EQ(card.cornerRadius(), 4);
    EXPECT_EQ(dynamic_cast<platform::Label*>(card.findByIdentifier("lblTitle"))->font(),
              (platform::Font{"Title", 20}));
    EXPECT_EQ(dynamic_cast<platform::Label*>(card.findByIdentifier("lblMessage"))->font(),
              (platform::Font{"Message", 12}));
    EXPECT_EQ(panel->auxViewHandle()->backgroundColor(), handle);
    EXPECT_EQ(panel->auxViewHandle()->cornerRadius(), 4);
    const auto* grip =
        dynamic_cast<const platform::ShapeLayer*>(panel->auxViewHandle()->sublayers().at(0).get());
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->strokeColor(), line);
    EXPECT_EQ(panel->auxView()->backgroundColor(), area);
    EXPECT_EQ(panel->pageController()->backgroundColor(), area);
    EXPECT_EQ(card.findByIdentifier("auxPage1")->contentMode(), platform::ContentMode::ScaleAspectFit);

    // An empty list would let the loop pass without checking anything. The records cover both the
    // show and the unfolding.
    ASSERT_FALSE(sim.animations().empty());
    for (const auto& r : sim.animations()) {
        EXPECT_EQ(r.options, platform::AnimationOptions(platform::AnimationOption::CurveLinear))
            << r.targetName;
        EXPECT_EQ(r.duration, 0.25) << r.targetName;
    }
}

// ---- Alert style ----

TEST_F(TDNotificationViewTest, AlertCardBodyAndHandleStandWhereTheyAreComputed) {
    showItemAlert({});
    View& card = *panel->mainView();
    const View& handle = *panel->auxViewHandle();

    // The height is the sum of the parts: 30 above the sign, 40 for it, a gap of 20, the title's
    // 22, a gap of 20, the message's 44 and 30 below make 206. The width is 390 less 25 on either
    // side, and the top is (844 - 206) / 2 = 319.
    EXPECT_EQ(card.frame(), (Rect{25, 319, 340, 206}));
    EXPECT_EQ(card.findByIdentifier("bodyView")->frame(), (Rect{0, 0, 340, 206}));
    EXPECT_EQ(panel->signView()->frame(), (Rect{150, 30, 40, 40}));
    EXPECT_FALSE(panel->signView()->image().has_value());
    const auto* title = dynamic_cast<platform::Label*>(card.findByIdentifier("lblTitle"));
    const auto* message = dynamic_cast<platform::Label*>(card.findByIdentifier("lblMessage"));
    EXPECT_EQ(title->frame(), (Rect{110, 90, 120, 22}));
    EXPECT_EQ(message->frame(), (Rect{110, 132, 120, 44}));
    EXPECT_EQ(title->text(), "Quorva I");
    EXPECT_EQ(message->text(), "Coming Soon...");
    EXPECT_EQ(title->textColor(), kOrange);
    EXPECT_EQ(title->numberOfLines(), 0);
    EXPECT_EQ(title->textAlignment(), platform::TextAlignment::Center);
    const auto* close = dynamic_cast<platform::Button*>(card.findByIdentifier("btnClose"));
    EXPECT_EQ(close->frame(), (Rect{300, 0, 40, 40}));
    EXPECT_EQ(close->buttonType(), platform::ButtonType::System);
    EXPECT_EQ(close->tintColor(), kOrange);

    // Mask, then the handle, then the card on top.
    ASSERT_EQ(window->subviews().size(), 3u);
    // This order hides the waiting handle: the card is drawn over it until it slides out.
    EXPECT_EQ(window->subviews()[0], panel->blackMask());
    EXPECT_EQ(window->subviews()[1], panel->auxViewHandle());
    EXPECT_EQ(window->subviews()[2], panel->mainView());
    EXPECT_EQ(panel->blackMask()->frame(), (Rect{0, 0, 390, 844}));
    EXPECT_EQ(panel->blackMask()->alpha(), 0.3);
    EXPECT_EQ(card.alpha(), 1);
    EXPECT_TRUE(card.clipsToBounds());

    // The handle waits behind the card's bottom 30 points, then slides out from 0.4 s to 0.65 s.
    EXPECT_EQ(handle.frame(), (Rect{25, 525, 340, 30}));
    // The frame already gives the resting place, 525 to 555. The waiting centre of 510 is 30
    // higher, which puts the handle wholly behind the card, whose bottom edge is at 525.
    EXPECT_EQ(shownCenter(handle, 0.39), (Point{195, 510}));
    EXPECT_EQ(shownCenter(handle, 0.65), (Point{195, 540}));
    const auto slide = records(handle, AnimatedProperty::Center);
    ASSERT_EQ(slide.size(), 1u);
    EXPECT_DOUBLE_EQ(slide[0]->begin, 0.4);

    // Opaque only once the card has faded in, while still behind it.
    EXPECT_EQ(handle.alpha(), 0);
    // The two steps stop at 0.24 and 0.25, on either side of the end of the card's fade, when the
    // handle's alpha is set to 1. The slide has yet to start at 0.4.
    sim.advance(0.24);
    EXPECT_EQ(handle.alpha(), 0);
    sim.advance(0.01);
    EXPECT_EQ(handle.alpha(), 1);

    const auto* grip = dynamic_cast<const platform::ShapeLayer*>(handle.sublayers().at(0).get());
    ASSERT_NE(grip, nullptr);
    // The grip is 26 long in the middle of the 340 x 30 handle: 170 - 13 = 157 to 170 + 13 = 183,
    // at half the height.
    EXPECT_EQ(grip->path(), (std::vector<Point>{{157, 15}, {183, 15}}));
    EXPECT_EQ(grip->lineWidth(), 4.5);
    EXPECT_EQ(grip->lineCap(), platform::LineCap::Round);
    EXPECT_EQ(grip->strokeColor(), kOrange);
}

// The shared animationId shows that the two fades belong to one animation, so card and handle come
// in together. The handle has no slide here, hence no record of its centre.
TEST_F(TDNotificationViewTest, WithoutHandleAnimationTheHandleHangsBelowAndFadesInWithTheCard) {
    panel->setEnableAuxView(true);
    panel->showAlertWithTitle("T", "M");
    const View& handle = *panel->auxViewHandle();
    EXPECT_EQ(handle.frame(), (Rect{25, 525, 340, 30}));
    EXPECT_TRUE(records(handle, AnimatedProperty::Center).empty());
    const auto handleFade = records(handle, AnimatedProperty::Alpha);
    const auto cardFade = records(*panel->mainView(), AnimatedProperty::Alpha);
    ASSERT_EQ(handleFade.size(), 1u);
    ASSERT_EQ(cardFade.size(), 1u);
    EXPECT_EQ(handleFade[0]->animationId, cardFade[0]->animationId);
    EXPECT_DOUBLE_EQ(std::get<double>(handleFade[0]->to), 1);
}

// enableAuxView decides about the handle, not about the area: a swipe on the card opens the pages
// all the same.
TEST_F(TDNotificationViewTest, WithoutAuxViewThereIsNoHandleButASwipeStillOpensTheArea) {
    panel->setAuxViewsArray({image("auxView1", 680, 340)});
    panel->showAlertWithTitle("T", "M");
    sim.advance(0.25);  // the panel takes touches once it has come in
    EXPECT_EQ(panel->auxViewHandle(), nullptr);
    EXPECT_EQ(window->subviews().size(), 2u);
    swipeDown(*panel->mainView());
    ASSERT_NE(panel->auxView(), nullptr);
    // The 680 x 340 image scales to 340 x 170, so the card is 206 + 170 = 376 high and starts at
    // (844 - 376) / 2 = 234.
    EXPECT_EQ(panel->mainView()->frame(), (Rect{25, 234, 340, 376}));
}

// Style 1 grows the card about its centre, while 0 and 2 keep its top edge. Two pages add 170 for
// the strip and 30 for the dots, so 206 becomes 406. Style 1 moves the top up by 100 to 219 and
// the handle to 219 + 406 = 625; with the top fixed at 319 the handle goes to 725.
TEST_F(TDNotificationViewTest, AlertAreaOpensAndFoldsByAnimationStyle) {
    struct Case {
        std::int64_t style;
        Rect grown;
        double handleTop;
    };
    for (const Case& c : {Case{1, {25, 219, 340, 406}, 625}, Case{0, {25, 319, 340, 406}, 725},
                          Case{2, {25, 319, 340, 406}, 725}}) {
        SCOPED_TRACE(c.style);
        panel = std::make_unique<TDNotificationView>(links);
        panel->setAnimationStyle(c.style);
        showItemAlert({image("auxView1", 680, 340), image("auxView2", 680, 340)});
        // 0.7 s is past the end of the handle's slide at 0.65, so both views stand still before
        // the swipe.
        sim.advance(0.7);
        View& card = *panel->mainView();
        const View& handle = *panel->auxViewHandle();

        swipeDown(card);
        ASSERT_NE(panel->auxView(), nullptr);
        EXPECT_EQ(card.frame(), c.grown);
        EXPECT_EQ(handle.frame(), (Rect{25, c.handleTop, 340, 30}));
        EXPECT_EQ(panel->auxView()->frame(), (Rect{0, 206, 340, 200}));
        EXPECT_EQ(panel->pageController()->frame(), (Rect{0, 0, 340, 30}));
        EXPECT_EQ(strip().frame(), (Rect{0, 30, 340, 170}));
        // Touches are off on card and handle from the start of the move until its 0.25 s are up,
        // so a second swipe cannot start a fold halfway through.
        EXPECT_FALSE(card.isUserInteractionEnabled());
        EXPECT_FALSE(handle.isUserInteractionEnabled());
        sim.advance(0.25);
        EXPECT_TRUE(card.isUserInteractionEnabled());
        EXPECT_TRUE(handle.isUserInteractionEnabled());

        // A swipe up on the handle acts like one on the card.
        swipeUp(handle);
        EXPECT_EQ(card.frame(), (Rect{25, 319, 340, 206}));
        EXPECT_EQ(handle.frame(), (Rect{25, 525, 340, 30}));
        EXPECT_NE(panel->auxView(), nullptr) << "cleared only when the fold ends";
        // Holding the area keeps it alive after the panel lets go of it, so its removal from the
        // card can be checked too.
        const auto area = panel->auxView();
        sim.advance(0.25);
        EXPECT_EQ(panel->auxView(), nullptr);
        EXPECT_FALSE(area->isDescendantOf(card));
        EXPECT_TRUE(card.isUserInteractionEnabled());
        EXPECT_TRUE(handle.isUserInteractionEnabled());
    }
}

TEST_F(TDNotificationViewTest, AlertPagesAreImageButtonsInAPagedStrip) {
    const auto first = image("auxView1", 680, 340), second = image("auxView2", 680, 340);
    panel->setAuxViewContentMode(platform::ContentMode::ScaleAspectFit);
    showItemAlert({first, second});
    sim.advance(0.25);  // the panel takes touches once it has come in
    swipeDown(*panel->mainView());

    const auto& s = strip();
    EXPECT_TRUE(s.isPagingEnabled());
    EXPECT_TRUE(s.isScrollEnabled());
    EXPECT_FALSE(s.showsHorizontalScrollIndicator());
    EXPECT_FALSE(s.showsVerticalScrollIndicator());
    // Pages stand side by side, each as wide as the strip, so two of them make the content 2 x 340
    // = 680 wide and page 1 starts at 340.
    EXPECT_EQ(s.contentSize(), (platform::Size{680, 170}));
    ASSERT_EQ(s.subviews().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const auto* page = dynamic_cast<const platform::Button*>(s.subviews()[i].get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->frame(), (Rect{340.0 * i, 0, 340, 170}));
        EXPECT_EQ(page->tag(), i);
        EXPECT_EQ(page->buttonType(), platform::ButtonType::Custom);
        EXPECT_EQ(page->contentMode(), platform::ContentMode::ScaleAspectFit);
        EXPECT_EQ(page->backgroundImage(), i == 0 ? first : second);
    }

    // The dots start clear and turn light grey and black only through the delayed animation.
    const auto& indicator = *panel->pageController();
    EXPECT_EQ(indicator.numberOfPages(), 2);
    EXPECT_EQ(indicator.currentPage(), 0);
    const auto tint = records(indicator, AnimatedProperty::PageIndicatorTint);
    const auto current = records(indicator, AnimatedProperty::CurrentPageIndicatorTint);
    ASSERT_EQ(tint.size(), 1u);
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(std::get<Color>(tint[0]->from), Color::clear());
    EXPECT_EQ(std::get<Color>(tint[0]->to), Color::lightGray());
    EXPECT_EQ(std::get<Color>(current[0]->from), Color::clear());
    EXPECT_EQ(std::get<Color>(current[0]->to), Color::black());
    // The delay equals the 0.25 s of the unfolding, so the dots take colour once the area has
    // opened.
    EXPECT_DOUBLE_EQ(tint[0]->begin, sim.now() + 0.25);
}

// Without dots their 30 points are left out as well: the strip starts at the top of the area,
// which is 170 high, and the card grows to 206 + 170 = 376.
TEST_F(TDNotificationViewTest, OneImageGivesNoIndicatorAndAStripThatDoesNotMove) {
    showItemAlert({image("auxView1", 680, 340)});
    sim.advance(0.25);  // the panel takes touches once it has come in
    swipeDown(*panel->mainView());
    EXPECT_EQ(panel->pageController(), nullptr);
    EXPECT_EQ(panel->auxView()->frame(), (Rect{0, 206, 340, 170}));
    EXPECT_EQ(strip().frame(), (Rect{0, 0, 340, 170}));
    EXPECT_FALSE(strip().isPagingEnabled());
    EXPECT_FALSE(strip().isScrollEnabled());
    EXPECT_EQ(panel->mainView()->frame(), (Rect{25, 234, 340, 376}));
}

// With no images the area is still made, with height 0, so auxView() is set although the card
// keeps its frame. It has to fold like any other, or the panel would go on counting as open.
TEST_F(TDNotificationViewTest, NoImagesStillEntersTheOpenStateWithoutGrowing) {
    showItemAlert({});
    sim.advance(0.25);  // the panel takes touches once it has come in
    swipeDown(*panel->mainView());
    ASSERT_NE(panel->auxView(), nullptr);
    EXPECT_EQ(panel->auxView()->frame().size.height, 0);
    EXPECT_EQ(panel->mainView()->frame(), (Rect{25, 319, 340, 206}));
    sim.advance(0.25);
    swipeUp(*panel->mainView());
    sim.advance(0.25);
    EXPECT_EQ(panel->auxView(), nullptr);
}

// An image wider than the card is scaled by card width / image width, a narrower one keeps its
// height, and the strip takes the tallest. At 325, the 750 x 400 image gives 173.33 and the 200 x
// 300 one stays at 300, so the pair gives 300.
TEST_F(TDNotificationViewTest, PageHeightScalesWideImagesDownAndNeverScalesUp) {
    useWindow(375, 844);  // a card 325 wide
    struct Case {
        std::vector<platform::Image> images;
        double height;
    };
    // The comparison below is exact and the panel's height carries float precision, so the
    // expected value must be rounded to float too.
    for (const Case& c : {Case{{image("wide", 750, 400)}, static_cast<float>(400.0 * 325 / 750)},
                          Case{{image("narrow", 200, 300)}, 300},
                          Case{{image("wide", 750, 400), image("narrow", 200, 300)}, 300}}) {
        panel = std::make_unique<TDNotificationView>(links);
        panel->setAuxViewsArray(c.images);
        panel->showAlertWithTitle("T", "M");
        // Opening the area by a direct call needs no touch, so the test need not wait for the show
        // to end.
        panel->showAlertAuxView();
        EXPECT_EQ(strip().frame().size.height, c.height);
    }
    EXPECT_NEAR(static_cast<float>(400.0 * 325 / 750), 173.33, 0.01);
}

// The page is the offset divided by the strip's width of 300, rounded to the nearest with halves
// going up: 149.9 stays on page 0, 150 gives 1, and 450 is 1.5 and gives 2. The last case goes
// back, to show that the dots follow both ways.
TEST_F(TDNotificationViewTest, PageSyncGoesToTheNearestPageHalfWayToTheNext) {
    useWindow(350, 844);  // a card and strip 300 wide
    panel->setAuxViewsArray({image("a", 300, 100), image("b", 300, 100), image("c", 300, 100)});
    panel->showAlertWithTitle("T", "M");
    panel->showAlertAuxView();
    ASSERT_EQ(strip().bounds().size.width, 300);
    struct Case {
        double offset;
        int page;
    };
    for (const Case& c :
         {Case{0, 0}, Case{149.9, 0}, Case{150, 1}, Case{449.9, 1}, Case{450, 2}, Case{300, 1}}) {
        strip().setContentOffset({c.offset, 0});
        EXPECT_EQ(panel->pageController()->currentPage(), c.page) << c.offset;
    }
}

// A visible handle continues the card downwards, so the card rounds its top corners and the handle
// its bottom ones. With a tint of alpha 0, or with no handle, the card rounds all four.
TEST_F(TDNotificationViewTest, CardCornersFollowTheHandleTint) {
    struct Case {
        bool auxView;
        double tintAlpha;
        unsigned cardCorners;
    };
    for (const Case& c : {Case{true, 0.9, platform::kMinXMinYCorner | platform::kMaxXMinYCorner},
                          Case{true, 0, platform::kAllCorners}, Case{false, 0.9, platform::kAllCorners}}) {
        SCOPED_TRACE(testing::Message() << c.auxView << " " << c.tintAlpha);
        panel = std::make_unique<TDNotificationView>(links);
        panel->setEnableAuxView(c.auxView);
        panel->setAuxHandleTint(Color{0, 0, 0, c.tintAlpha});
        panel->showAlertWithTitle("T", "M");
        EXPECT_EQ(panel->mainView()->maskedCorners(), c.cardCorners);
        EXPECT_EQ(panel->mainView()->cornerRadius(), 10);
        if (c.auxView) {
            EXPECT_EQ(panel->auxViewHandle()->maskedCorners(),
                      platform::kMinXMaxYCorner | platform::kMaxXMaxYCorner);
            EXPECT_EQ(panel->auxViewHandle()->cornerRadius(), 10);
            EXPECT_TRUE(panel->auxViewHandle()->clipsToBounds());
        }
    }
}

// Page 0 opens one collection page, and pages 1 and 2 both open the other. A tap leaves the panel
// as it was, with the same frame and the area open.
TEST_F(TDNotificationViewTest, PagesOpenTheTwoCollectionPages) {
    showItemAlert({image("auxView1", 680, 340), image("auxView2", 680, 340), image("auxView3", 680, 340)});
    sim.advance(0.7);
    swipeDown(*panel->mainView());
    sim.advance(0.25);
    const Rect before = panel->mainView()->frame();

    // The grown card starts at 219, so the strip runs from 219 + 206 + 30 = 455 to 625 and y 540
    // is its middle. The same point hits a different page each time because the offset moves the
    // content under it.
    sim.tap({195, 540});  // on the strip, page 0
    strip().setContentOffset({340, 0});
    sim.tap({195, 540});  // page 1
    strip().setContentOffset({680, 0});
    sim.tap({195, 540});  // page 2
    const BuildSettings& settings = BuildSettings::standard();
    EXPECT_EQ(sim.payloads("open"),
              (std::vector<std::string>{settings.quorvaneCollectionPage(), settings.lumoraxCollectionPage(),
                                        settings.lumoraxCollectionPage()}));
    EXPECT_EQ(panel->mainView()->frame(), before);
    EXPECT_NE(panel->auxView(), nullptr);
}

// Interaction is off during the unfolding, so these swipes reach neither card nor handle. They are
// not kept for later either: after the wait the frame is still the grown one.
TEST_F(TDNotificationViewTest, ASwipeWhileTheAreaMovesIsNotReceived) {
    showItemAlert({image("auxView1", 680, 340), image("auxView2", 680, 340)});
    sim.advance(0.7);
    View& card = *panel->mainView();
    const View& handle = *panel->auxViewHandle();
    swipeDown(card);
    const Rect grown = card.frame();
    swipeUp(card);
    swipeUp(handle);
    swipeDown(handle);
    EXPECT_EQ(card.frame(), grown);
    EXPECT_EQ(handle.frame(), (Rect{25, 625, 340, 30}));
    sim.advance(0.25);
    swipeDown(card);  // already open
    EXPECT_EQ(card.frame(), grown);
}

// The area counts as open for as long as auxView() is set, which is until the fold's animation
// ends. A second hide and a show during the fold must both do nothing; 0.25 s later a show opens
// the area again.
TEST_F(TDNotificationViewTest, FoldingCalledTwiceFoldsOnce) {
    showItemAlert({image("auxView1", 680, 340), image("auxView2", 680, 340)});
    sim.advance(0.7);
    panel->hideAlertAuxView();  // closed: nothing
    EXPECT_TRUE(records(*panel->mainView(), AnimatedProperty::Bounds).empty());
    panel->showAlertAuxView();
    sim.advance(0.25);
    panel->hideAlertAuxView();
    panel->hideAlertAuxView();
    panel->showAlertAuxView();  // still folding: the area counts as open
    EXPECT_EQ(panel->mainView()->frame(), (Rect{25, 319, 340, 206}));
    EXPECT_EQ(panel->auxViewHandle()->frame(), (Rect{25, 525, 340, 30}));
    sim.advance(0.25);
    EXPECT_EQ(panel->auxView(), nullptr);
    panel->showAlertAuxView();
    EXPECT_EQ(panel->mainView()->frame(), (Rect{25, 219, 340, 406}));
}

// The first point is on the mask, outside the card. The second is the middle of the close button:
// 25 + 300 + 20 = 345 across and 319 + 20 = 339 down. The same panel serves both rounds, so it
// must be showable again after a close.
TEST_F(TDNotificationViewTest, TheMaskAndTheCloseButtonFadeEverythingOut) {
    for (const Point tapAt : {Point{10, 10}, Point{345, 339}}) {
        SCOPED_TRACE(tapAt.x);
        showItemAlert({});
        sim.advance(0.7);
        // The panel drops its pointers as soon as it starts to close, so the card is held here to
        // read its alpha afterwards.
        const auto card = panel->mainView();
        sim.tap(tapAt);
        EXPECT_EQ(panel->mainView(), nullptr);
        EXPECT_EQ(card->alpha(), 0);
        EXPECT_EQ(window->subviews().size(), 3u) << "the views leave when the fades end";
        sim.advance(0.25);
        EXPECT_TRUE(window->subviews().empty());
    }
}

// The open state must end with the panel it belonged to. A leftover auxView() would make the next
// show count as open, and its first swipe down would do nothing.
TEST_F(TDNotificationViewTest, ClosingWithTheAreaOpenThenShowingAgainStartsClosed) {
    showItemAlert({image("auxView1", 680, 340), image("auxView2", 680, 340)});
    sim.advance(0.7);
    swipeDown(*panel->mainView());
    sim.advance(0.25);
    const auto oldCard = panel->mainView();
    // Holding the old sign view keeps its address in use, so a different pointer later proves that
    // a new view was made.
    const auto oldSign = panel->signView();
    ASSERT_NE(oldCard->findByIdentifier("auxView"), nullptr);
    panel->closeAlertView();
    EXPECT_EQ(panel->auxView(), nullptr);
    EXPECT_EQ(panel->pageController(), nullptr);
    sim.advance(0.25);
    EXPECT_TRUE(window->subviews().empty());

    panel->showAlertWithTitle("Quorva II", "Coming Soon...");
    EXPECT_EQ(panel->auxView(), nullptr);
    EXPECT_EQ(panel->mainView()->frame(), (Rect{25, 319, 340, 206}));
    EXPECT_NE(panel->signView(), oldSign);
    EXPECT_EQ(window->subviews().size(), 3u);
    sim.advance(0.25);  // the panel takes touches once it has come in
    swipeDown(*panel->mainView());
    EXPECT_EQ(panel->mainView()->frame(), (Rect{25, 219, 340, 406}));
}

// The card's fade-in ends at 0.25 and would then raise the handle. The close at 0.1 comes first,
// so the handle must still be clear at 0.3, while the views fade out until 0.35.
TEST_F(TDNotificationViewTest, ClosingWhileTheShowRunsKeepsTheHandleHidden) {
    showItemAlert({image("auxView1", 680, 340)});
    const auto handle = panel->auxViewHandle();
    sim.advance(0.1);
    panel->closeAlertView();
    sim.advance(0.2);  // past the card's fade-in, whose completion would raise the handle
    EXPECT_EQ(handle->alpha(), 0);
    sim.advance(0.1);
    EXPECT_TRUE(window->subviews().empty());
    sim.advance(1);
    EXPECT_TRUE(window->subviews().empty());
}

// Closing in mid-unfold leaves two ends pending when the next panel is shown: the unfolding is due
// 0.05 s later and the old views' fade 0.15 s later. Neither may disturb the new panel.
TEST_F(TDNotificationViewTest, ClosingWhileTheAreaOpensThenShowingAgain) {
    showItemAlert({image("auxView1", 680, 340), image("auxView2", 680, 340)});
    sim.advance(0.7);
    swipeDown(*panel->mainView());
    sim.advance(0.1);
    panel->closeAlertView();
    panel->hideAlertAuxView();  // nothing shown any more
    panel->showAlertAuxView();
    sim.advance(0.1);
    panel->showAlertWithTitle("T", "M");  // while the old card still fades
    // Three old views fade out while three new ones come in. The check after the next wait is 0.3
    // s past the close, when the old ones have left.
    EXPECT_EQ(window->subviews().size(), 6u);
    sim.advance(0.2);
    ASSERT_EQ(window->subviews().size(), 3u);
    EXPECT_EQ(window->subviews()[2], panel->mainView());
    EXPECT_EQ(panel->mainView()->frame(), (Rect{25, 319, 340, 206}));
    EXPECT_EQ(panel->auxView(), nullptr);
}

// A show over a panel still up takes the earlier views out at once, without a fade: no time has
// passed, yet there are 3 views and not 6. A mask left behind would still be there after the tap
// has closed the new panel.
TEST_F(TDNotificationViewTest, ShowingAgainWhileShownReplacesTheEarlierPanel) {
    panel->setEnableAuxView(true);
    panel->showAlertWithTitle("A", "B");
    panel->showAlertWithTitle("C", "D");
    ASSERT_EQ(window->subviews().size(), 3u);
    EXPECT_EQ(window->subviews()[2], panel->mainView());
    sim.advance(0.25);  // the panel takes touches once it has come in
    sim.tap({10, 10});
    sim.advance(0.25);
    EXPECT_TRUE(window->subviews().empty());
}

// Destroying a panel that is not closing takes its views off the window at once. Holding card
// keeps its tree alive, so the plain pointers to the two buttons remain valid and they can be
// pressed with no panel behind them.
TEST_F(TDNotificationViewTest, ADestroyedPanelLeavesNothingBehindAndIsNeverCalled) {
    showItemAlert({image("auxView1", 680, 340), image("auxView2", 680, 340)});
    panel->showAlertAuxView();
    const auto card = panel->mainView();
    auto* page = dynamic_cast<platform::Button*>(card->findByIdentifier("auxPage0"));
    auto* close = dynamic_cast<platform::Button*>(card->findByIdentifier("btnClose"));
    panel.reset();
    EXPECT_TRUE(window->subviews().empty());
    sim.advance(1);  // pending completions find no panel

    // The views' targets outlive the panel but no longer reach it.
    page->sendActions(platform::ControlEvent::TouchUpInside);
    close->sendActions(platform::ControlEvent::TouchUpInside);
    window->addSubview(card);
    swipeUp(*card);
    EXPECT_TRUE(sim.payloads("open").empty());
}

// A closing panel, unlike a shown one, leaves its views to the fade. Their removal at its end must
// therefore not depend on the panel being alive.
TEST_F(TDNotificationViewTest, APanelDestroyedWhileClosingStillFinishesItsFade) {
    showItemAlert({});
    panel->closeAlertView();
    panel.reset();
    EXPECT_EQ(window->subviews().size(), 3u);
    sim.advance(0.25);
    EXPECT_TRUE(window->subviews().empty());
}

// Without a window a show stops before it builds the panel, and the calls to open and close that
// follow must cope with null views and record no animation.
TEST_F(TDNotificationViewTest, WithoutAWindowAShowShowsNothing) {
    window.reset();
    panel->setEnableAuxView(true);
    panel->showAlertWithTitle("T", "M");
    EXPECT_NE(panel->signView(), nullptr) << "a client may still give it an image";
    EXPECT_EQ(panel->mainView(), nullptr);
    panel->showAlertAuxView();
    panel->closeAlertView();
    panel->showNotificationWithTitle("T", "M");
    panel->showNotificationAuxView();
    panel->closeNotificationView();
    EXPECT_EQ(panel->mainView(), nullptr);
    EXPECT_TRUE(sim.animations().empty());
}

// ---- Notification style ----

TEST_F(TDNotificationViewTest, NotificationSheetRisesFromTheBottomEdge) {
    panel->setEnableAuxView(true);
    panel->setEnableHandleAnimation(true);
    panel->showNotificationWithTitle("Title", "Message");
    View& sheet = *panel->mainView();
    const View& handle = *panel->auxViewHandle();

    // The body stands 30 lower to make room for the handle, so the sheet is 30 + 206 = 236 high.
    // It spans the window and rests at 844 - 236 = 608.
    EXPECT_EQ(sheet.findByIdentifier("bodyView")->frame(), (Rect{0, 30, 390, 206}));
    EXPECT_EQ(sheet.frame(), (Rect{0, 608, 390, 236}));
    // The sheet starts with its top on the window's bottom edge, so its centre is at 844 + 236 /
    // 2.
    EXPECT_EQ(shownCenter(sheet, 0), (Point{195, 844 + 118}));
    EXPECT_EQ(shownCenter(sheet, 0.25), (Point{195, 608 + 118}));
    EXPECT_EQ(handle.frame(), (Rect{0, 0, 390, 30}));
    // The handle comes out upwards here: it waits from 30 to 60, behind the top of the body, and
    // moves up by 30 into the space above it.
    EXPECT_EQ(shownCenter(handle, 0.39), (Point{195, 45}));
    EXPECT_EQ(shownCenter(handle, 0.65), (Point{195, 15}));
    EXPECT_DOUBLE_EQ(records(handle, AnimatedProperty::Center).at(0)->begin, 0.4);
    // Being a subview, this handle rides in with the sheet and is opaque from the start, where the
    // alert's is kept clear until the card has faded in.
    EXPECT_EQ(handle.alpha(), 1);
    EXPECT_EQ(panel->blackMask()->alpha(), 0.3);

    // The handle lies under the body, inside the sheet.
    ASSERT_EQ(sheet.subviews().size(), 2u);
    EXPECT_EQ(sheet.subviews()[0], panel->auxViewHandle());
    ASSERT_EQ(window->subviews().size(), 2u);
    EXPECT_EQ(window->subviews()[1], panel->mainView());
    const auto* title = dynamic_cast<platform::Label*>(sheet.findByIdentifier("lblTitle"));
    EXPECT_EQ(title->frame(), (Rect{135, 90, 120, 22}));
    EXPECT_EQ(title->textColor(), platform::Label().textColor()) << "the toolkit's default";
    EXPECT_EQ(sheet.findByIdentifier("iconView")->frame(), (Rect{175, 30, 40, 40}));
}

// The sheet's swipes run the other way from the alert's: up opens and down folds. One page of 390
// x 200 takes the sheet from 206 to 406 high, so its top goes from 638 to 844 - 406 = 438.
TEST_F(TDNotificationViewTest, NotificationWithoutAuxViewHasNoHandleButStillOpens) {
    panel->setAuxViewsArray({image("auxView1", 390, 200)});
    panel->showNotificationWithTitle("Title", "Message");
    EXPECT_EQ(panel->auxViewHandle(), nullptr);
    EXPECT_EQ(panel->mainView()->findByIdentifier("bodyView")->frame(), (Rect{0, 0, 390, 206}));
    EXPECT_EQ(panel->mainView()->frame(), (Rect{0, 638, 390, 206}));
    sim.advance(0.25);
    swipeDown(*panel->mainView());  // closed: nothing
    EXPECT_EQ(panel->auxView(), nullptr);
    swipeUp(*panel->mainView());
    EXPECT_NE(panel->auxView(), nullptr);
    EXPECT_EQ(panel->pageController(), nullptr);
    EXPECT_EQ(panel->mainView()->frame(), (Rect{0, 438, 390, 406}));
}

TEST_F(TDNotificationViewTest, NotificationAreaGrowsUpwardAndFoldsBack) {
    panel->setEnableAuxView(true);
    panel->setEnableHandleAnimation(true);
    // The second image scales to 390 x 150, so the first one decides the page height of 200.
    panel->setAuxViewsArray({image("a", 390, 200), image("b", 780, 300)});
    panel->showNotificationWithTitle("Title", "Message");
    sim.advance(0.7);
    View& sheet = *panel->mainView();

    swipeUp(sheet);
    ASSERT_NE(panel->auxView(), nullptr);
    // Pages of 200 and dots of 50 make the area 250 high. The sheet becomes 236 + 250 = 486 with
    // its bottom edge fixed, so its top is at 844 - 486 = 358.
    EXPECT_EQ(sheet.frame(), (Rect{0, 358, 390, 486}));
    EXPECT_EQ(panel->auxView()->frame(), (Rect{0, 236, 390, 250}));
    EXPECT_EQ(strip().frame(), (Rect{0, 0, 390, 200}));
    // The dots stand below the strip and take 50 points; in the alert they stand above it and take
    // 30.
    EXPECT_EQ(panel->pageController()->frame(), (Rect{0, 200, 390, 50}));
    EXPECT_EQ(sheet.subviews().back(), panel->auxView());
    // The sheet's pages are image views, not buttons as in the alert. This one gets the full strip
    // height of 200 although its image scales to 150.
    const auto* page = dynamic_cast<const platform::ImageView*>(strip().subviews().at(1).get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->frame(), (Rect{390, 0, 390, 200}));
    EXPECT_FALSE(sheet.isUserInteractionEnabled());
    swipeUp(sheet);  // not received while it moves
    EXPECT_EQ(sheet.frame(), (Rect{0, 358, 390, 486}));
    sim.advance(0.25);
    EXPECT_TRUE(sheet.isUserInteractionEnabled());
    swipeUp(sheet);  // already open
    EXPECT_EQ(sheet.frame(), (Rect{0, 358, 390, 486}));

    swipeDown(sheet);
    EXPECT_EQ(sheet.frame(), (Rect{0, 608, 390, 236}));
    sim.advance(0.25);
    EXPECT_EQ(panel->auxView(), nullptr);
    EXPECT_TRUE(sheet.isUserInteractionEnabled());
}

// The page dots of the notification style: one dot a page, clear until the delayed tint
// animation, the current dot following the strip as it is paged, and none for a single page.
TEST_F(TDNotificationViewTest, NotificationPageDotsCountThePagesAndFollowTheStrip) {
    struct Case {
        int pages;
        std::vector<std::pair<double, int>> offsetsAndPages;  // strip offset, current dot
    };
    // Pages are 390 wide, so 194.9 stays on page 0, 195 gives 1, and 585 is 1.5 and gives 2.
    // Offsets past the ends stay on the end dots: 2000 on the last of two pages, -50 on the first.
    for (const Case& c : {Case{1, {}}, Case{2, {{0, 0}, {194.9, 0}, {195, 1}, {390, 1}, {2000, 1}}},
                          Case{3, {{390, 1}, {585, 2}, {780, 2}, {-50, 0}}}}) {
        panel = std::make_unique<TDNotificationView>(links);
        // The earlier case's indicator is gone, and a new one may be made where it was.
        sim.clearAnimations();
        panel->setEnableAuxView(true);
        panel->setEnableHandleAnimation(true);
        std::vector<platform::Image> images;
        for (int i = 0; i < c.pages; ++i) images.push_back(image("page", 390, 200));
        panel->setAuxViewsArray(images);
        panel->showNotificationWithTitle("Title", "Message");
        sim.advance(0.7);
        const double opened = sim.now();
        swipeUp(*panel->mainView());
        ASSERT_NE(panel->auxView(), nullptr) << c.pages;
        // The case must stop here, because pageController() is null for a single page and is
        // dereferenced next.
        if (c.pages < 2) {
            EXPECT_EQ(panel->pageController(), nullptr);
            continue;
        }
        const auto& dots = *panel->pageController();
        EXPECT_EQ(dots.numberOfPages(), c.pages);
        EXPECT_EQ(dots.currentPage(), 0);
        EXPECT_EQ(dots.pageIndicatorTintColor(), Color::lightGray())
            << "the model holds the end of the animation";
        const auto tint = records(dots, AnimatedProperty::PageIndicatorTint);
        const auto current = records(dots, AnimatedProperty::CurrentPageIndicatorTint);
        ASSERT_EQ(tint.size(), 1u);
        ASSERT_EQ(current.size(), 1u);
        EXPECT_EQ(std::get<Color>(tint[0]->from), Color::clear());
        EXPECT_EQ(std::get<Color>(tint[0]->to), Color::lightGray());
        EXPECT_EQ(std::get<Color>(current[0]->from), Color::clear());
        EXPECT_EQ(std::get<Color>(current[0]->to), Color::black());
        EXPECT_DOUBLE_EQ(tint[0]->begin, opened + 0.25);
        for (const auto& [offset, page] : c.offsetsAndPages) {
            strip().setContentOffset({offset, 0});
            EXPECT_EQ(dots.currentPage(), page) << c.pages << " pages, offset " << offset;
        }
    }
}

// The sheet rounds its top corners either way. Under a visible handle the body's top edge is
// inside the sheet and stays square; with a clear handle the body's edge is the one that shows, so
// the body is clipped and rounded itself.
TEST_F(TDNotificationViewTest, NotificationBodyCornersFollowTheHandleTint) {
    for (const double alpha : {0.9, 0.0}) {
        panel = std::make_unique<TDNotificationView>(links);
        panel->setEnableAuxView(true);
        panel->setAuxHandleTint(Color{0, 0, 0, alpha});
        panel->showNotificationWithTitle("T", "M");
        const View& body = *panel->mainView()->findByIdentifier("bodyView");
        EXPECT_EQ(panel->mainView()->maskedCorners(), platform::kMinXMinYCorner | platform::kMaxXMinYCorner);
        EXPECT_EQ(panel->mainView()->cornerRadius(), 10);
        EXPECT_EQ(panel->auxViewHandle()->cornerRadius(), 0);
        if (alpha == 0) {
            EXPECT_TRUE(body.clipsToBounds());
            EXPECT_EQ(body.cornerRadius(), 10);
            EXPECT_EQ(body.maskedCorners(), platform::kMinXMinYCorner | platform::kMaxXMinYCorner);
        } else {
            EXPECT_FALSE(body.clipsToBounds());
            EXPECT_EQ(body.cornerRadius(), 0);
        }
    }
}

TEST_F(TDNotificationViewTest, ClosingTheNotificationSlidesItAllOutOfSight) {
    panel->setEnableAuxView(true);
    panel->setAuxViewsArray({image("a", 390, 200), image("b", 780, 300)});
    panel->showNotificationWithTitle("Title", "Message");
    sim.advance(0.25);
    swipeUp(*panel->mainView());
    sim.advance(0.25);
    const auto sheet = panel->mainView();
    // This is the middle of the 40 x 40 button at the body's top right: 390 - 20 across, and the
    // open sheet's top at 358 plus the handle's 30 plus 20 down.
    sim.tap({370, 358 + 30 + 20});  // the close button
    // Closing keeps the open height of 486 and takes the top to the bottom edge of the window, so
    // the sheet slides out whole and does not fold first.
    EXPECT_EQ(sheet->frame(), (Rect{0, 844, 390, 486}));
    EXPECT_EQ(panel->auxView(), nullptr);
    sim.advance(0.25);
    EXPECT_TRUE(window->subviews().empty());

    panel->showNotificationWithTitle("Title", "Message");
    EXPECT_EQ(panel->auxView(), nullptr);
    EXPECT_EQ(panel->mainView()->frame(), (Rect{0, 608, 390, 236}));
    sim.advance(0.25);  // the panel takes touches once it has come in
    sim.tap({10, 10});  // the mask
    sim.advance(0.25);
    EXPECT_TRUE(window->subviews().empty());
}

// ---- A change of window ----

std::string num(double v) {
    // Seventeen significant digits tell any two different doubles apart, so equal text means equal
    // values. The longest such text is 24 characters, which the buffer holds with room for the
    // terminator.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

/// Everything the panel lays out, for `v` and the views and layers under it, one line a view, the
/// numbers in full: equal dumps are literally equal frames.
void dump(const View& v, const std::string& path, std::string& out) {
    // These getters give where a view ends up, not what a running animation shows at the moment.
    const Rect b = v.bounds();
    // Appends one field: a space, the name, an equals sign and the values parted by commas, so a
    // centre of 195 and 422 becomes centre=195,422.
    const auto add = [&out](const char* name, std::initializer_list<double> values) {
        out += ' ';
        out += name;
        char sep = '=';
        for (const double value : values) {
            out += sep;
            out += num(value);
            sep = ',';
        }
    };
    out += path;
    add("centre", {v.center().x, v.center().y});
    add("bounds", {b.origin.x, b.origin.y, b.width(), b.height()});
    add("alpha", {v.alpha()});
    add("touch", {v.isUserInteractionEnabled() ? 1.0 : 0.0});
    if (const auto* s = dynamic_cast<const platform::ScrollView*>(&v)) {
        add("content", {s->contentSize().width, s->contentSize().height});
    }
    if (const auto* pc = dynamic_cast<const platform::PageControl*>(&v)) {
        add("page", {static_cast<double>(pc->currentPage())});
    }
    // The grip's points are computed from the handle's width, so they need checking on their own:
    // the handle's frame could be right after a resize with the grip still at its old place.
    for (const auto& layer : v.sublayers()) {
        if (const auto* grip = dynamic_cast<const platform::ShapeLayer*>(layer.get())) {
            add("grip", {grip->frame().width(), grip->frame().height()});
            for (const Point& p : grip->path()) add("at", {p.x, p.y});
        }
    }
    out += '\n';
    // Children follow in subview order, so swapping two differently named views changes the dump
    // too. The path of identifiers tells which view a differing line belongs to.
    for (const auto& child : v.subviews()) dump(*child, path + "/" + child->accessibilityIdentifier(), out);
}

std::string windowDump(const platform::Window& window) {
    std::string out;
    for (const auto& view : window.subviews()) dump(*view, view->accessibilityIdentifier(), out);
    return out;
}

::testing::AssertionResult sameDump(const std::string& resized, const std::string& shown) {
    return velkor::dumps::same(resized, shown, "resized", "shown");
}

class TDNotificationViewResizeTest : public TDNotificationViewTest {
  protected:
    void resize(double w, double h) {
        // The window must have its new size before the panel is told, since the panel lays itself
        // out for the size the window then has.
        window->resize({w, h});
        panel->windowDidResize();
    }
    /// The panel's strip on page `page`, as a finger leaves it.
    void showPage(int page) { strip().setContentOffset({page * strip().bounds().width(), 0}); }
    // The images react differently to the width: the first is scaled down at each size used here,
    // the second at none, and the third in an alert 270 wide but not in one of 340 or 380. The
    // alert's page height thus goes from 400 to 360 and back, so a stale height is noticed.
    std::vector<platform::Image> pages() const {
        return {image("wide", 500, 250), image("narrow", 200, 120), image("tall", 300, 400)};
    }
    /// The newest record of a view's property.
    const platform::AnimationRecord* newest(const View& view, AnimatedProperty property) const {
        // Records stand in the order they were made. Null means the property was not animated,
        // which callers assert on before reading.
        const auto all = records(view, property);
        return all.empty() ? nullptr : all.back();
    }
};

enum class Kind { Alert, Notification };

// One way of using the panel, which can be replayed on any panel. The steps take the panel as an
// argument because the test makes several for each case.
struct StepsCase {
    const char* name;
    Kind kind;
    /// Shows the panel and takes it through its steps (the same at every size).
    std::function<void(TDNotificationView&)> steps;
};

// Shown at 390 x 844, then 320 x 568, 430 x 932 and 390 x 844 again: after each change (and the
// time for anything under way to end), the window holds what a panel shown at that size and
// taken through the same steps holds, to the last bit: mask, panel, body, labels, handle and its
// grip, the area, its strip, pages and dots.
TEST_F(TDNotificationViewResizeTest, AResizedPanelIsThePanelShownAtThatSize) {
    // The last wait lets the fade, the slide ending at 0.65 and their completions run out, so
    // later steps start from a panel at rest.
    const auto showAlert = [this](TDNotificationView& p) {
        p.setEnableAuxView(true);
        p.setEnableHandleAnimation(true);
        p.setAuxHandleTint(Color::clear());
        p.setAuxViewsArray(pages());
        p.showAlertWithTitle("Quorva II", "Coming Soon...");
        sim.advance(1.0);
    };
    const auto showSheet = [this](TDNotificationView& p) {
        p.setEnableAuxView(true);
        p.setEnableHandleAnimation(true);
        p.setAuxViewsArray(pages());
        p.showNotificationWithTitle("Title", "Message");
        sim.advance(1.0);
    };
    // Two of the cases leave the strip on a page other than the first, where its offset depends on
    // the width: page 2 of an alert is at 680 in a 390 window and at 540 in a 320 one.
    const StepsCase cases[] = {
        {"alert, shown", Kind::Alert, showAlert},
        {"alert, pages unfolded on the third", Kind::Alert,
         [&](TDNotificationView& p) {
             showAlert(p);
             p.showAlertAuxView();
             sim.advance(0.5);
             showPage(2);
         }},
        {"alert, pages unfolded and folded, keeping its top", Kind::Alert,
         [&](TDNotificationView& p) {
             p.setAnimationStyle(0);
             showAlert(p);
             p.showAlertAuxView();
             sim.advance(0.5);
             p.hideAlertAuxView();
             sim.advance(0.5);
         }},
        {"sheet, shown", Kind::Notification, showSheet},
        {"sheet, pages unfolded on the second", Kind::Notification,
         [&](TDNotificationView& p) {
             showSheet(p);
             p.showNotificationAuxView();
             sim.advance(0.5);
             showPage(1);
         }},
    };
    // The last size is the one the panel starts from, so errors that pile up over the changes show
    // as a failure to come back.
    const platform::Size sizes[] = {{320, 568}, {430, 932}, {390, 844}};
    for (const StepsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected texts are made first, each from a new panel in a new window of that size.
        // The old panel is reset before useWindow, so it is gone by the time its window is
        // replaced.
        std::vector<std::string> shown;
        for (const platform::Size& size : sizes) {
            panel.reset();
            useWindow(size.width, size.height);
            panel = std::make_unique<TDNotificationView>(links);
            c.steps(*panel);
            shown.push_back(windowDump(*window));
        }
        panel.reset();
        useWindow(390, 844);
        panel = std::make_unique<TDNotificationView>(links);
        c.steps(*panel);
        // One panel goes through all three sizes in turn, so each layout starts from the one
        // before and not from a fresh show.
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            SCOPED_TRACE(::testing::Message() << sizes[i].width << " x " << sizes[i].height);
            resize(sizes[i].width, sizes[i].height);
            sim.advance(1.0);
            EXPECT_TRUE(sameDump(windowDump(*window), shown[i]));
        }
    }
}

// The strip keeps its page through the change, scaled to the new page width; one still settling
// (the finger was taken away by the change) goes to the page it was settling on.
TEST_F(TDNotificationViewResizeTest, TheStripKeepsItsPage) {
    showItemAlert(pages());
    sim.advance(1.0);
    panel->showAlertAuxView();
    sim.advance(0.5);
    showPage(1);
    // The card is now 320 - 50 = 270 wide, so page 1 starts at 270. The old offset of 340 would
    // leave the strip between two pages.
    resize(320, 568);
    EXPECT_EQ(strip().contentOffset().x, 270);
    EXPECT_EQ(panel->pageController()->currentPage(), 1);

    // A drag more than half a page on, then the window changes under the finger.
    const Point at = strip().convertToWindow({strip().contentOffset().x + 135, 50});
    // The finger starts in the middle of the visible page and moves 200 to the left in steps of
    // 20. Half a page is 135, so the nearest page is the next one.
    sim.touchDown(at);
    for (int i = 1; i <= 10; ++i) sim.touchMove({at.x - 20.0 * i, at.y});
    ASSERT_TRUE(strip().isDragging());
    resize(430, 932);
    EXPECT_FALSE(strip().isMoving());
    // At 430 the pages are 380 wide, so page 2 is at 760. The offset is set with the resize
    // itself, and the wait below shows that no leftover movement changes it.
    EXPECT_EQ(strip().contentOffset().x, 2 * 380);
    EXPECT_EQ(panel->pageController()->currentPage(), 2);
    sim.advance(1.0);
    EXPECT_EQ(strip().contentOffset().x, 2 * 380);
}

// An alert that is still opening goes on opening at the new size: the handle, waiting for its
// slide, slides out from under the new card when it was due to; one already sliding carries on
// from as far as it had got to where it now ends, by the time it was to end. Its fade is untouched.
TEST_F(TDNotificationViewResizeTest, AnOpeningAlertStillOpens) {
    struct Case {
        double at;  // seconds into the show
    };
    // The slide is due from 0.4 to 0.65, so 0.1 falls before it and 0.5 within it; the checks
    // below branch on that.
    for (const Case c : {Case{0.1}, Case{0.5}}) {
        SCOPED_TRACE(c.at);
        panel = std::make_unique<TDNotificationView>(links);
        useWindow(390, 844);
        sim.clearAnimations();  // the earlier case's views are gone, and new ones may take their places
        const double shown = sim.now();
        showItemAlert(pages());
        const View& handle = *panel->auxViewHandle();
        sim.advance(c.at);
        resize(320, 568);

        const View& card = *panel->mainView();
        EXPECT_EQ(card.center(), (Point{160, 284}));
        const auto* slide = newest(handle, AnimatedProperty::Center);
        ASSERT_NE(slide, nullptr);
        const double cardBottom = card.frame().maxY();
        // The handle is 30 high, so its centre is 15 below the card's bottom edge when it is out
        // and 15 above it when hidden.
        EXPECT_DOUBLE_EQ(std::get<Point>(slide->to).y, cardBottom + 15);
        EXPECT_DOUBLE_EQ(slide->begin + slide->duration, shown + 0.65);
        if (c.at < 0.4) {
            EXPECT_DOUBLE_EQ(slide->begin, shown + 0.4);
            EXPECT_DOUBLE_EQ(std::get<Point>(slide->from).y, cardBottom - 15);
        } else {
            // Resized at 0.5, the handle gets a new slide with the remaining 0.15 s. It starts
            // strictly between hidden and out, so the handle neither begins again nor jumps to its
            // end.
            EXPECT_DOUBLE_EQ(slide->begin, sim.now());
            const double from = std::get<Point>(slide->from).y;
            EXPECT_GT(from, cardBottom - 15);
            EXPECT_LT(from, cardBottom + 15);
        }
        // The card's fade is the show's, from 0 to 1.
        const auto fades = records(card, AnimatedProperty::Alpha);
        ASSERT_EQ(fades.size(), 1u);
        EXPECT_DOUBLE_EQ(fades[0]->begin, shown);
        sim.advance(1.0);
        // The end of the card's fade still has to raise the handle after a resize in mid-fade;
        // otherwise its alpha would stay at 0.
        EXPECT_DOUBLE_EQ(handle.alpha(), 1);
        EXPECT_DOUBLE_EQ(handle.frame().minY(), cardBottom);
    }
}

// The area unfolding or folding when the window changes goes on to its new place by the time it
// was to get there, and the panel takes touches again when it was due to, not before.
TEST_F(TDNotificationViewResizeTest, AnAreaOnTheMoveStillGetsThere) {
    for (const bool folding : {false, true}) {
        SCOPED_TRACE(folding ? "folding" : "unfolding");
        panel = std::make_unique<TDNotificationView>(links);
        useWindow(390, 844);
        sim.clearAnimations();  // the earlier case's views are gone, and new ones may take their places
        showItemAlert(pages());
        sim.advance(1.0);
        panel->showAlertAuxView();
        if (folding) {
            sim.advance(0.5);
            panel->hideAlertAuxView();
        }
        // The move is due to end 0.25 s from here. The resize comes 0.1 s in, so the record it
        // makes has 0.15 s left.
        const double moved = sim.now();
        sim.advance(0.1);
        resize(430, 932);
        const View& card = *panel->mainView();
        const auto* grow = newest(card, AnimatedProperty::Bounds);
        ASSERT_NE(grow, nullptr);
        EXPECT_DOUBLE_EQ(grow->begin, sim.now());
        EXPECT_DOUBLE_EQ(grow->begin + grow->duration, moved + 0.25);
        EXPECT_EQ(std::get<Rect>(grow->to), card.bounds());
        EXPECT_FALSE(card.isUserInteractionEnabled());
        // This takes the clock to 0.3 s after the move began, past its end at 0.25, so touches
        // must be on again.
        sim.advance(0.2);
        EXPECT_TRUE(card.isUserInteractionEnabled());
        EXPECT_EQ(panel->auxView() == nullptr, folding);
        // The default style centres the card both open and folded, so its centre is the window's:
        // 430 / 2 and 932 / 2.
        EXPECT_EQ(card.center(), (Point{215, 466}));
        EXPECT_DOUBLE_EQ(panel->auxViewHandle()->frame().minY(), card.frame().maxY());
    }
}

// A panel closing when the window changes still closes: it is laid out for the new window as it
// fades (the sheet slides away below the new bottom edge, by the time it was to be gone), and
// then leaves the window; a panel shown meanwhile is not disturbed.
TEST_F(TDNotificationViewResizeTest, AClosingPanelStillCloses) {
    showItemAlert(pages());
    sim.advance(1.0);
    panel->closeAlertView();
    sim.advance(0.1);
    // The panel has let go of the card by now, so it is found through the window, after the mask
    // and the handle. The check of its identifier guards that index.
    View* card = window->subviews().at(2).get();
    ASSERT_EQ(card->accessibilityIdentifier(), "mainView");
    resize(320, 568);
    EXPECT_EQ(card->center(), (Point{160, 284}));
    EXPECT_EQ(window->subviews().front()->frame(), (Rect{0, 0, 320, 568}));
    sim.advance(0.5);
    EXPECT_TRUE(window->subviews().empty());

    panel->showNotificationWithTitle("Title", "Message");
    sim.advance(1.0);
    const double closed = sim.now();
    panel->closeNotificationView();
    panel->showAlertWithTitle("Next", "Panel");
    sim.advance(0.1);
    // The closing mask and sheet still come first in the window, before the new alert's three
    // views. The width of 320 tells the sheet from the alert's card, which is 270 wide.
    View* sheet = window->subviews().at(1).get();
    ASSERT_EQ(sheet->bounds().width(), 320);
    resize(430, 932);
    const auto* away = newest(*sheet, AnimatedProperty::Center);
    ASSERT_NE(away, nullptr);
    // The sheet's top must end at the new bottom edge. Still aimed at the old edge of 568, it
    // would come to rest in plain sight in the taller window.
    EXPECT_DOUBLE_EQ(std::get<Point>(away->to).y, 932 + sheet->bounds().height() / 2);
    EXPECT_DOUBLE_EQ(away->begin + away->duration, closed + 0.25);
    EXPECT_EQ(sheet->bounds().width(), 430);
    EXPECT_EQ(panel->mainView()->center(), (Point{215, 466}));
    sim.advance(0.5);
    EXPECT_EQ(sheet->superview(), nullptr);
    EXPECT_EQ(window->subviews().size(), 3u);  // the new alert's mask, card and handle
}

TEST_F(TDNotificationViewResizeTest, WithNoPanelAResizeDoesNothing) {
    // Before the first show there are no views to lay out, and after a finished close a resize
    // must not bring any back.
    resize(320, 568);
    EXPECT_TRUE(window->subviews().empty());
    showItemAlert(pages());
    panel->closeAlertView();
    sim.advance(1.0);
    resize(430, 932);
    EXPECT_TRUE(window->subviews().empty());
}

}  // namespace
}  // namespace velkor
