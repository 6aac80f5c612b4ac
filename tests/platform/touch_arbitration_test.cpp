// What a finger means: the thresholds at their exact boundaries, who gets a touch inside a
// scroll view, how the controls track, the views in flight, and the scroll views' own motion.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/button.hpp"
#include "platform/scroll_view.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/slider.hpp"
#include "platform/swipe_gesture_recognizer.hpp"
#include "platform/switch_control.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "platform/window.hpp"

using namespace platform;

namespace {

// Drives a simulated finger through a window and checks which view, control, recognizer or scroll
// view responds. Each test adds its views to the shared window, touches them through sim, and
// compares values, offsets and the shared log, whose order shows who was told what first. Time
// passes in the tests through sim, by advance or by a gesture with a duration, so delays, flings
// and animations are sampled at chosen instants. A test that checks several gestures in a row has
// to clear the log or counters in between, unless it means to check them as one sequence.
class TouchTest : public ::testing::Test {
  protected:
    /// Every action a control sends, as "NAME:event".
    void watch(Control& c, const std::string& name) {
        // The first element is spelled as a std::pair to fix the type of the list; the braced ones
        // after it convert to that type. An event without an entry here leaves no trace in the
        // log, so an empty log speaks for these four events alone.
        for (auto [event, what] : {std::pair{ControlEvent::TouchUpInside, "up"},
                                   {ControlEvent::ValueChanged, "value"},
                                   {ControlEvent::TouchCancel, "cancel"},
                                   {ControlEvent::TouchUpOutside, "outside"}}) {
            // The name is copied into the closure, since the parameter may refer to a temporary,
            // as "page" + std::to_string(i) does, that is gone by the time the event fires.
            c.addTarget(owner, event, [this, name, what = std::string(what)](Control&) {
                log.push_back(name + ":" + what);
            });
        }
    }
    /// A vertical page 390 × 600 with 2000 points of content, as Settings and Instructions are.
    std::shared_ptr<ScrollView> page() {
        // The height and the content leave 2000 - 600 = 1400 points of travel, which is the last
        // offset a fling can reach. The width equals the content's, so there is nothing to scroll
        // sideways.
        auto sv = std::make_shared<ScrollView>();
        sv->setFrame({0, 0, 390, 600});
        sv->setContentSize({390, 2000});
        window->addSubview(sv);
        return sv;
    }

    // Declared before the window, so the backend is there when the window is constructed and is
    // destroyed after it. Members are built in this order and torn down in reverse.
    sim::SimBackend sim;
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 844});
    Lifetime owner;
    std::vector<std::string> log;
};

TEST_F(TouchTest, TheRecognizersThresholdsHoldAtTheirExactBoundaries) {
    auto view = std::make_shared<View>(Rect{0, 0, 390, 844});
    window->addSubview(view);
    auto tap = std::make_shared<TapGestureRecognizer>();
    auto left = std::make_shared<SwipeGestureRecognizer>(SwipeDirection::Left);
    int taps = 0, swipes = 0;
    tap->addTarget(owner, [&](GestureRecognizer&) { ++taps; });
    left->addTarget(owner, [&](GestureRecognizer&) { ++swipes; });
    view->addGestureRecognizer(tap);
    view->addGestureRecognizer(left);
    struct Case {
        const char* what;
        Point to;  // from (200, 400), in one move
        int taps, swipes;
    };
    // The slop is a straight-line distance: (206, 408) is 6 across and 8 down, so exactly 10 from
    // the start, and still a tap. The swipe needs 40 points along its direction, 200 to 160, and
    // strictly less across than along: 49.99 against 50 passes, 50 against 50 does not.
    const Case cases[] = {
        {"moved exactly the tap slop: still a tap", {206, 408}, 1, 0},
        {"just past the tap slop: no tap", {200, 410.01}, 0, 0},
        {"exactly the swipe distance", {160, 400}, 0, 1},
        {"just short of the swipe distance", {160.01, 400}, 0, 0},
        {"across just under along", {150, 449.99}, 0, 1},
        {"across equal to along (45 degrees): no swipe", {150, 450}, 0, 0},
    };
    for (const Case& c : cases) {
        // Both counters start again for each case, so a count of 1 belongs to this gesture and not
        // to an earlier one.
        taps = swipes = 0;
        sim.move({200, 400}, c.to, 1);
        EXPECT_EQ(taps, c.taps) << c.what;
        EXPECT_EQ(swipes, c.swipes) << c.what;
    }
}

TEST_F(TouchTest, HitTestingTakesAViewFromAlphaOneHundredthUp) {
    auto back = std::make_shared<View>(Rect{0, 0, 390, 844});
    auto front = std::make_shared<View>(Rect{0, 0, 100, 100});
    window->addSubview(back);
    window->addSubview(front);
    // The front view was added last and so lies on top; it takes the point at exactly 0.01. Just
    // below that, the touch falls through to the view behind.
    front->setAlpha(0.01);
    EXPECT_EQ(window->hitTest({50, 50}), front.get());
    front->setAlpha(0.0099);
    EXPECT_EQ(window->hitTest({50, 50}), back.get());
}

TEST_F(TouchTest, AViewInFlightWithoutAllowUserInteractionTakesNoTouchesUntilItsAnimationEnds) {
    auto back = std::make_shared<View>(Rect{0, 0, 390, 844});
    auto fading = std::make_shared<View>(Rect{0, 0, 200, 200});
    auto inside = std::make_shared<View>(Rect{0, 0, 50, 50});
    window->addSubview(back);
    window->addSubview(fading);
    fading->addSubview(inside);
    // The starting alpha has to differ from the one set in the block, or there would be no
    // animation to be in flight.
    fading->setAlpha(0);
    View::animate(0.25, 0.1, AnimationOption::CurveEaseOut, [&] { fading->setAlpha(1); });
    EXPECT_EQ(window->hitTest({10, 10}), back.get())
        << "the subviews of a view in flight are out of reach too";
    // 0.1 of delay and 0.25 of duration end at 0.35, so 0.34 is just before the end and the
    // further 0.02 lands at 0.36, just after. The point (100, 100) lies outside the 50 point
    // subview and so tests the fading view itself.
    sim.advance(0.34);
    EXPECT_EQ(window->hitTest({100, 100}), back.get()) << "the delay counts: the animation ends at 0.35";
    sim.advance(0.02);
    EXPECT_EQ(window->hitTest({10, 10}), inside.get());
    EXPECT_EQ(window->hitTest({100, 100}), fading.get());

    View::animate(0.25, 0, AnimationOption::AllowUserInteraction, [&] { fading->setAlpha(0.5); });
    EXPECT_EQ(window->hitTest({100, 100}), fading.get()) << "with the option it stays touchable";
    // The alpha is already 0.5 from the block before, so this one has nothing to animate. Had it
    // started an animation without the option, the view would be out of reach and the point would
    // go to the one behind.
    View::animate(0.25, 0, AnimationOption::None, [&] { fading->setAlpha(0.5); });
    EXPECT_EQ(window->hitTest({100, 100}), fading.get()) << "a block that changes nothing animates nothing";
}

TEST_F(TouchTest, ContentInAScrollViewIsHeldBackUntilTheDelayOrTheLift) {
    auto sv = page();
    auto button = std::make_shared<Button>();
    button->setFrame({20, 100, 200, 44});
    sv->addSubview(button);
    watch(*button, "button");

    sim.touchDown({100, 120});
    EXPECT_FALSE(button->isHighlighted());
    // 0.149 and then 0.001 bring the clock to the delay of 0.15 itself, which shows that the touch
    // is delivered at that instant and not some time after it.
    sim.advance(0.149);
    EXPECT_FALSE(button->isHighlighted());
    sim.advance(0.001);
    EXPECT_TRUE(button->isHighlighted()) << "held for 150 ms, then the button has it";
    sim.touchUp({100, 120});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(log, std::vector<std::string>{"button:up"});

    log.clear();
    sim.tap({100, 120});
    EXPECT_EQ(log, std::vector<std::string>{"button:up"}) << "a quick tap reaches it as it lifts";
}

TEST_F(TouchTest, TheScrollViewTakesATouchOnlyPastItsSlopAlongItsAxis) {
    auto sv = page();
    auto button = std::make_shared<Button>();
    button->setFrame({20, 100, 200, 44});
    sv->addSubview(button);
    watch(*button, "button");
    struct Case {
        const char* what;
        Point to;  // from (100, 120), in one move
        bool scrolls;
    };
    // The page needs more than 10 points of movement, and more along its axis than across. From
    // (100, 120), the move to (103, 108) is 12 up and 3 across and scrolls; (112, 108) is 12 each
    // way, a tie, and stays with the button. The finger is still within the button's reach in the
    // cases that do not scroll, so they end as a press inside.
    const Case cases[] = {
        {"exactly the slop down: a tap", {100, 130}, false},
        {"just past the slop up", {100, 109.99}, true},
        {"mostly up past the slop", {103, 108}, true},
        {"sideways past the slop: not the vertical page's", {115, 125}, false},
        {"as much across as along: not the page's", {112, 108}, false},
    };
    for (const Case& c : cases) {
        log.clear();
        sim.touchDown({100, 120});
        sim.touchMove(c.to);
        // Asked while the finger is still down, since this is about who holds the touch now. A
        // page scrolls from the point where it took the touch, so a single move leaves the offset
        // as it was and the button stays under the finger for the next case.
        EXPECT_EQ(window->draggingScrollView() == sv.get(), c.scrolls) << c.what;
        sim.touchUp(c.to);
        // The button, held back until then, never saw a touch the page took.
        EXPECT_EQ(log, c.scrolls ? std::vector<std::string>{} : std::vector<std::string>{"button:up"})
            << c.what;
    }
}

TEST_F(TouchTest, AScrollCancelsATrackingControlWhichKeepsNoChange) {
    auto sv = page();
    auto slider = std::make_shared<Slider>();
    // The thumb is 28 points wide, which leaves 328 - 28 = 300 points for it to travel. With a
    // range of 0 to 3, 100 points of finger movement are worth exactly 1.
    slider->setFrame({20, 100, 328, 31});  // 300 points of travel
    slider->setRange(0, 3);
    sv->addSubview(slider);
    watch(*slider, "slider");
    // The thumb's rectangle is in the slider's own coordinates while the sim's touches are in the
    // window's, hence the conversion.
    const Point thumb = slider->convertToWindow(slider->thumbRect().center());

    sim.touchDown(thumb);
    sim.advance(0.2);  // held still: the slider has the finger
    sim.touchMove({thumb.x + 100, thumb.y});
    EXPECT_DOUBLE_EQ(slider->value(), 1) << "one track length of travel is the whole range";
    EXPECT_EQ(log, std::vector<std::string>{"slider:value"}) << "continuous while tracking";
    // The finger is 9 points down from where it landed, inside the slop of 10. The slider's value
    // depends on the sideways travel alone, so this move sends no action either.
    sim.touchMove({thumb.x + 100, thumb.y + 9});
    EXPECT_EQ(sv->contentOffset().y, 0) << "a small wobble across the slider is no scroll";
    // Now 150 down against 100 across, measured from where the finger landed, so the movement is
    // mostly along the page and the page takes the touch. The slider goes back to 0, which sends
    // the second "value", and then sends "cancel".
    sim.touchMove({thumb.x + 100, thumb.y + 150});
    EXPECT_EQ(slider->value(), 0) << "put back where the touch found it";
    EXPECT_EQ(log, (std::vector<std::string>{"slider:value", "slider:value", "slider:cancel"}));
    // 50 points up from where the page took the touch gives an offset of 50. Counted from where
    // the finger landed it would still be 100 points down, and the page would not have left its
    // top.
    sim.touchMove({thumb.x + 100, thumb.y + 100});
    sim.touchUp({thumb.x + 100, thumb.y + 100});
    EXPECT_EQ(sv->contentOffset().y, 50) << "the drag scrolls from where it took the touch";
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(log.size(), 3u) << "nothing after the cancel";
}

TEST_F(TouchTest, ASliderTracksOnlyFromItsThumbWithinItsMargin) {
    auto slider = std::make_shared<Slider>();
    slider->setFrame({20, 100, 328, 31});
    slider->setRange(0, 3);
    window->addSubview(slider);
    watch(*slider, "slider");
    // The thumb spans x 20..48 in the window at value 0; its margin reaches 58.
    struct Case {
        double x;
        double value;
    };
    // The thumb ends at 48 and the margin adds 10, so 58 still catches it and 58.01 does not. The
    // 20 points of movement are 20 / 300 of a range of 3, or 0.2. The last case is on the bare
    // track, which does not bring the thumb to the finger.
    for (const Case& c : {Case{58, 0.2}, Case{58.01, 0}, Case{200, 0}}) {
        slider->setValue(0);
        sim.move({c.x, 115}, {c.x + 20, 115}, 2);
        EXPECT_DOUBLE_EQ(slider->value(), c.value) << "finger down at x " << c.x;
    }
    // The log runs over the three cases together: two moves of 10 points give two values and one
    // "up" for the first, and nothing for the others. It also shows that setValue, called by the
    // test, sends no action.
    EXPECT_EQ(log, (std::vector<std::string>{"slider:value", "slider:value", "slider:up"}))
        << "a touch off the thumb neither jumps nor sends anything";
}

TEST_F(TouchTest, ASwitchFlipsOnATapOrASidewaysDragPastItsMiddle) {
    auto sv = page();
    auto sw = std::make_shared<Switch>();
    sw->setFrame({300, 100, 51, 31});  // middle at x 325.5
    sv->addSubview(sw);
    watch(*sw, "switch");
    struct Case {
        const char* what;
        bool on;
        Point from, to;  // in four moves
        bool after;
        std::size_t actions;
        double offset;
    };
    // A tap flips the switch wherever it lands, so the wobble from 310 to 320 turns it on without
    // crossing the middle at 325.5. A drag goes by the side it ends on, so 325 leaves the switch
    // off and sends "up" alone. In the upward drag each of the four moves is 55 / 4 = 13.75
    // points; the first passes the slop and hands the touch to the page, and the other three
    // scroll it by 41.25.
    const Case cases[] = {
        {"a tap turns it on", false, {310, 115}, {310, 115}, true, 2, 0},
        {"a tap turns it off", true, {340, 115}, {340, 115}, false, 2, 0},
        {"a tap that wobbles exactly the slop", false, {310, 115}, {320, 115}, true, 2, 0},
        {"a drag right past the middle", false, {310, 115}, {340, 118}, true, 2, 0},
        {"a drag right that stays left of the middle", false, {300, 115}, {325, 115}, false, 1, 0},
        {"a drag left past the middle", true, {345, 115}, {315, 115}, false, 2, 0},
        {"a drag toward the side it already shows", true, {310, 115}, {345, 115}, true, 1, 0},
        {"a vertical drag scrolls and leaves it", false, {325, 115}, {325, 60}, false, 0, 41.25},
        {"a vertical drag down at the top leaves it", true, {325, 115}, {325, 200}, true, 0, 0},
    };
    for (const Case& c : cases) {
        // An earlier case may have scrolled the page, which would carry the switch away from under
        // the window coordinates of the cases.
        sv->setContentOffset({0, 0});
        sw->setOn(c.on);
        log.clear();
        sim.move(c.from, c.to, 4);
        // Long enough for a page still in motion to come to rest, so the offset compared is the
        // final one.
        sim.advance(3);
        EXPECT_EQ(sw->isOn(), c.after) << c.what;
        EXPECT_EQ(log.size(), c.actions) << c.what;  // value and up, or up alone, or nothing
        EXPECT_EQ(sv->contentOffset().y, c.offset) << c.what;
    }
}

TEST_F(TouchTest, ADisabledControlPassesItsDragsToTheScrollView) {
    auto sv = page();
    auto slider = std::make_shared<Slider>();
    slider->setFrame({20, 100, 328, 31});
    slider->setEnabled(false);
    sv->addSubview(slider);
    watch(*slider, "slider");
    const Point thumb = slider->convertToWindow(slider->thumbRect().center());
    sim.touchDown(thumb);
    sim.advance(0.2);
    sim.touchMove({thumb.x + 30, thumb.y});
    // 50 up against 30 across makes the drag the page's at this move. The next one goes 30
    // further, and those 30 points are the whole offset.
    sim.touchMove({thumb.x + 30, thumb.y - 50});
    sim.touchMove({thumb.x + 30, thumb.y - 80});
    sim.touchUp({thumb.x + 30, thumb.y - 80});
    EXPECT_EQ(sv->contentOffset().y, 30);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, APagingStripOfButtonsPagesOnADragAndTapsOnlyOnATap) {
    auto strip = std::make_shared<ScrollView>();
    strip->setFrame({0, 200, 340, 170});
    strip->setContentSize({680, 170});
    strip->setPagingEnabled(true);
    window->addSubview(strip);
    // One button fills each page, so the name in the log tells which page was under the finger.
    for (int i = 0; i < 2; ++i) {
        auto b = std::make_shared<Button>();
        b->setFrame({340.0 * i, 0, 340, 170});
        strip->addSubview(b);
        watch(*b, "page" + std::to_string(i));
    }
    // Ten moves of 20 points: the first passes the slop and gives the strip the touch, the other
    // nine scroll it by 180. That is past half of the 340 point page, so it settles on the second.
    sim.move({300, 280}, {100, 280}, 10);
    EXPECT_TRUE(log.empty()) << "a drag is no tap on the page it started on";
    sim.advance(ScrollView::kPageSettleDuration);
    EXPECT_EQ(strip->contentOffset().x, 340);
    sim.tap({170, 280});
    EXPECT_EQ(log, std::vector<std::string>{"page1:up"});

    // Released slowly short of half a page: back; flicked a third of a page: on to the next.
    log.clear();
    sim.drag({100, 280}, {200, 280}, 1);
    sim.advance(1);
    EXPECT_EQ(strip->contentOffset().x, 340);
    // The content is 680 wide and the strip 340, so 340 is the last offset and a flick further on
    // has to come back to it.
    sim.drag({200, 280}, {100, 280}, 0.1);
    sim.advance(1);
    EXPECT_EQ(strip->contentOffset().x, 340) << "no page beyond the last";
    // 110 points is short of half a page, so it is the speed of the flick that turns the page
    // here. The slow drag of 100 points above went back.
    sim.drag({100, 280}, {210, 280}, 0.1);
    // Read right after the lift: the strip is still on its way to the first page and has not
    // jumped there.
    EXPECT_GT(strip->contentOffset().x, 0);
    sim.advance(1);
    EXPECT_EQ(strip->contentOffset().x, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, AButtonIsHighlightedWhileAFingerIsWithinReach) {
    auto button = std::make_shared<Button>();
    button->setFrame({100, 100, 100, 40});
    window->addSubview(button);
    watch(*button, "button");
    sim.touchDown({150, 120});
    EXPECT_TRUE(button->isHighlighted());
    // The button ends at y 140, so 210 is exactly 70 below it and counts as within reach; half a
    // point more does not. The lift out there is reported as outside and not as a press.
    sim.touchMove({150, 210});  // 70 below: still within reach
    EXPECT_TRUE(button->isHighlighted());
    sim.touchMove({150, 210.5});
    EXPECT_FALSE(button->isHighlighted());
    sim.touchUp({150, 210.5});
    EXPECT_EQ(log, std::vector<std::string>{"button:outside"});
    button->setEnabled(false);
    sim.touchDown({150, 120});
    EXPECT_FALSE(button->isHighlighted()) << "a disabled button does not light up";
    sim.touchUp({150, 120});
}

TEST_F(TouchTest, AFlingDeceleratesToItsComputedEndAndStopsAtTheContentsEdge) {
    auto sv = page();
    // 200 points up in 0.1 s (six moves): the content is thrown at 2000 points a second. The
    // drag took the touch at its first move, a sixth of the way, which the lift leaves behind.
    sim.drag({200, 500}, {200, 300}, 0.1);
    const double lifted = 200 - 200.0 / 6;
    EXPECT_NEAR(sv->contentOffset().y, lifted, 1e-9);
    ASSERT_TRUE(sv->isMoving());
    // Speed is in points per millisecond and keeps 0.998 of itself each millisecond, so the whole
    // way is the speed divided by -log(0.998). The motion ends when half a point of that way is
    // left, which the next check solves for the time: about 3.8 seconds after the lift.
    const double travel = 2.0 / -std::log(0.998);  // 999.0 points
    EXPECT_NEAR(sv->motionEnd() - sim.now(), std::log(0.5 * -std::log(0.998) / 2.0) / std::log(0.998) / 1000,
                1e-9);
    sim.advance(0.5);
    // The part of the way covered after 500 ms: 1 - 0.998^500 is about 0.63, so some 632 of the
    // 999 points, at an offset near 798.5.
    const double half = lifted + 2.0 * (1 - std::pow(0.998, 500)) / -std::log(0.998);
    EXPECT_NEAR(sv->contentOffset().y, half, 1e-6) << "sampled from the time passed";
    sim.advance(10);
    EXPECT_FALSE(sv->isMoving());
    // The end is the full computed distance, about 1165.7, so the half point left when the motion
    // ends is made up and not dropped. It lies short of 1400, which keeps the edge out of this
    // part.
    EXPECT_NEAR(sv->contentOffset().y, lifted + travel, 1e-6);

    // The same throw near the end stops at the last offset, 1400.
    sv->setContentOffset({0, 1200});
    sim.drag({200, 500}, {200, 300}, 0.1);
    sim.advance(10);
    EXPECT_EQ(sv->contentOffset().y, 1400);
    EXPECT_FALSE(sv->isMoving());

    // Held still before the lift: no momentum.
    sv->setContentOffset({0, 0});
    sim.touchDown({200, 500});
    sim.touchMove({200, 400});
    sim.touchMove({200, 300});
    // The pause is what removes the momentum. The page took the touch at the first move, to 400,
    // so only the second one scrolls it, by 100.
    sim.advance(0.2);
    sim.touchUp({200, 300});
    EXPECT_FALSE(sv->isMoving());
    EXPECT_EQ(sv->contentOffset().y, 100);
}

TEST_F(TouchTest, ASecondFingerMakesThePressNoTapEvenWhenLiftedAtOnce) {
    auto cell = std::make_shared<View>(Rect{0, 0, 390, 400});
    window->addSubview(cell);
    auto tap = std::make_shared<TapGestureRecognizer>();
    int taps = 0;
    tap->addTarget(owner, [&](GestureRecognizer&) { ++taps; });
    cell->addGestureRecognizer(tap);
    auto button = std::make_shared<Button>();
    button->setFrame({0, 400, 390, 400});
    window->addSubview(button);
    watch(*button, "button");

    // A short and a longer hold, each once on the plain cell with the recognizer and once on the
    // button below it. Neither length may turn into a tap, and each hold on the button leaves one
    // cancel.
    for (const double held : {0.05, 0.3}) {
        sim.twoFingerHold({200, 200}, held);
        sim.twoFingerHold({200, 600}, held);
    }
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"button:cancel", "button:cancel"}))
        << "the button's touch is cancelled, never ended inside";

    log.clear();
    sim.tap({200, 200});
    sim.tap({200, 600});
    EXPECT_EQ(taps, 1) << "one finger taps again";
    EXPECT_EQ(log, std::vector<std::string>{"button:up"});
}

TEST_F(TouchTest, AFingerDownStopsAMovingScrollViewAndThatTouchTapsNothing) {
    auto sv = page();
    auto button = std::make_shared<Button>();
    // The button covers the whole content, so wherever the fling has got to, the finger lands on
    // it and an empty log means that the touch was withheld.
    button->setFrame({0, 0, 390, 2000});
    sv->addSubview(button);
    watch(*button, "button");
    sim.drag({200, 500}, {200, 300}, 0.1);
    sim.advance(0.2);
    const double at = sv->contentOffset().y;
    sim.tap({200, 300});
    sim.advance(2);
    // Compared two seconds later and exactly: the page stopped where the finger caught it and did
    // not take up its motion again.
    EXPECT_EQ(sv->contentOffset().y, at);
    EXPECT_TRUE(log.empty());
    sim.tap({200, 300});
    EXPECT_EQ(log, std::vector<std::string>{"button:up"}) << "the next tap is the button's again";
}

}  // namespace

namespace {

TEST_F(TouchTest, ATouchTheSystemTakesAwayCountsForNothing) {
    auto sv = page();
    auto slider = std::make_shared<Slider>();
    slider->setFrame({20, 100, 328, 31});
    slider->setRange(0, 3);
    sv->addSubview(slider);
    auto button = std::make_shared<Button>();
    button->setFrame({20, 200, 200, 44});
    sv->addSubview(button);
    watch(*slider, "slider");
    watch(*button, "button");

    const Point thumb = slider->convertToWindow(slider->thumbRect().center());
    sim.touchDown(thumb);
    // No wait is needed before this move: a long sideways movement is not the page's, so the
    // slider tracks at once, and its 100 points count from where the finger landed.
    sim.touchMove({thumb.x + 100, thumb.y});
    EXPECT_DOUBLE_EQ(slider->value(), 1);
    sim.touchCancel();
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"slider:value", "slider:value", "slider:cancel"}));

    log.clear();
    sim.touchDown({100, 220});
    sim.touchCancel();
    sim.touchUp({100, 220});
    // Well past the 150 ms delay, so a delivery left pending by the cancelled touch would show in
    // the log by now.
    sim.advance(1);
    EXPECT_TRUE(log.empty()) << "the held button never saw it, and the later lift is no tap";

    sim.touchDown({100, 500});
    sim.touchMove({100, 450});
    // The time between the moves gives the finger a speed, 150 points in 10 ms, so there is
    // momentum for the cancel to discard. The page took the touch at 450 and followed it to 300,
    // hence the offset of 150.
    sim.advance(0.01);
    sim.touchMove({100, 300});
    sim.touchCancel();
    sim.advance(3);
    EXPECT_FALSE(sv->isMoving());
    EXPECT_EQ(sv->contentOffset().y, 150) << "left where the finger last had it, without momentum";
}

}  // namespace

namespace {

TEST_F(TouchTest, AControlDisabledUnderTheFingerLetsGoKeepingNothing) {
    auto slider = std::make_shared<Slider>();
    slider->setFrame({20, 100, 328, 31});
    slider->setRange(0, 3);
    window->addSubview(slider);
    watch(*slider, "slider");
    const Point thumb = slider->convertToWindow(slider->thumbRect().center());
    sim.touchDown(thumb);
    sim.touchMove({thumb.x + 100, thumb.y});
    // The value stands at 1 here. Disabling the slider puts it back to 0 with a second "value" and
    // a "cancel"; the move and the lift that follow add nothing.
    slider->setEnabled(false);
    sim.touchMove({thumb.x + 200, thumb.y});
    sim.touchUp({thumb.x + 200, thumb.y});
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"slider:value", "slider:value", "slider:cancel"}));
}

}  // namespace

namespace {

/// A plain view that writes down what reaches it.
class TouchLogView : public View {
  public:
    // Keeps a reference to the test's log and no copy, so the entries of several views and
    // recognizers fall into one sequence and their order can be compared.
    TouchLogView(Rect frame, std::string name, std::vector<std::string>& log)
        : View(frame), name_(std::move(name)), log_(log) {}
    void touchesBegan(const Touches&) override { log_.push_back(name_ + ":began"); }
    void touchesEnded(const Touches&) override { log_.push_back(name_ + ":ended"); }
    void touchesCancelled(const Touches&) override { log_.push_back(name_ + ":cancelled"); }
    void twoFingerHoldEnded() override { log_.push_back(name_ + ":hold"); }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

// Who of the views and recognizers under a finger hears of a tap.
TEST_F(TouchTest, ATapReachesAControlsOwnRecognizerButNotOneAboveItAndCancelsTheViewsTouch) {
    auto parent = std::make_shared<View>(Rect{0, 0, 390, 400});
    window->addSubview(parent);
    auto above = std::make_shared<TapGestureRecognizer>();
    above->addTarget(owner, [&](GestureRecognizer&) { log.push_back("above:tap"); });
    parent->addGestureRecognizer(above);
    auto button = std::make_shared<Button>();
    button->setFrame({20, 20, 200, 44});
    parent->addSubview(button);
    auto own = std::make_shared<TapGestureRecognizer>();
    own->addTarget(owner, [&](GestureRecognizer&) { log.push_back("own:tap"); });
    button->addGestureRecognizer(own);
    auto plain = std::make_shared<TouchLogView>(Rect{20, 200, 200, 44}, "plain", log);
    parent->addSubview(plain);

    // The point lies on the button, inside the parent. The parent's recognizer also has it within
    // its bounds but stays silent, because a control keeps a tap from the recognizers above it.
    sim.tap({100, 40});
    EXPECT_EQ(log, std::vector<std::string>{"own:tap"}) << "the button's own recognizer takes the tap";

    log.clear();
    sim.tap({100, 220});
    // Unlike the button, a plain view does not shield the parent's recognizer. The view hears of
    // the touch first, then the tap is recognized, and the view gets a cancel in place of an end.
    EXPECT_EQ(log, (std::vector<std::string>{"plain:began", "above:tap", "plain:cancelled"}))
        << "a recognized tap cancels the touch in the view before it sees it end";

    log.clear();
    sim.tap({300, 350});
    EXPECT_EQ(log, std::vector<std::string>{"above:tap"});
}

TEST_F(TouchTest, AHeldTouchsDelayedDeliveryNeverReachesTheNextTouch) {
    auto sv = page();
    auto first = std::make_shared<TouchLogView>(Rect{20, 100, 200, 44}, "first", log);
    auto second = std::make_shared<TouchLogView>(Rect{20, 300, 200, 44}, "second", log);
    sv->addSubview(first);
    sv->addSubview(second);

    sim.touchDown({100, 120});
    sim.advance(0.05);
    sim.touchUp({100, 120});  // lifted before the delay: delivered as it lifts
    sim.advance(0.05);
    sim.touchDown({100, 320});  // 100 ms after the first went down
    // The clock stands at 0.16 from the first touch, whose delay would have ended at 0.15. A
    // delivery still pending from it would reach the second view after only 60 ms.
    sim.advance(0.06);          // the first touch's delay has run out
    EXPECT_EQ(log, (std::vector<std::string>{"first:began", "first:ended"}))
        << "the second touch is held for its own 150 ms";
    // 0.06 and 0.09 make up the second touch's own 150 ms, so it is delivered exactly now.
    sim.advance(0.09);
    EXPECT_EQ(log, (std::vector<std::string>{"first:began", "first:ended", "second:began"}));
    sim.touchUp({100, 320});
    EXPECT_EQ(log.back(), "second:ended");
}

TEST_F(TouchTest, ATwoFingerHoldGoesToTheViewUnderThePointBetweenTheFingers) {
    // The sim's fingers land 20 points either side of the point asked for.
    window->addSubview(std::make_shared<TouchLogView>(Rect{0, 0, 190, 844}, "left", log));
    window->addSubview(std::make_shared<TouchLogView>(Rect{190, 0, 20, 844}, "middle", log));
    window->addSubview(std::make_shared<TouchLogView>(Rect{210, 0, 180, 844}, "right", log));
    // The fingers land at x 180 and 220, on the left and right views, with the middle view between
    // them and under neither. The left view gets the first finger and loses it to the second; the
    // right view hears nothing, and the hold goes to the middle one.
    sim.twoFingerHold({200, 400}, 1.5);
    EXPECT_EQ(log, (std::vector<std::string>{"left:began", "left:cancelled", "middle:hold"}));
}

}  // namespace
