/*
 * Plays taps, drags and shakes through the simulated backend and checks which views and
 * recognizers react, and in what order. The touch tests hang views under the fixture's window and
 * let the backend make the touches. Recorder views and the pan callback append to one shared log,
 * so a single comparison shows how their events interleave; other tests count callbacks instead.
 * The last test measures a label without any touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button.hpp"
#include "platform/image_view.hpp"
#include "platform/label.hpp"
#include "platform/pan_gesture_recognizer.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/swipe_gesture_recognizer.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "platform/window.hpp"

using namespace platform;

namespace {

/// A view that records what reaches it.
class Recorder : public View {
  public:
    // The log is held by reference, so the vector has to outlive every use of the view.
    Recorder(std::string name, std::vector<std::string>& log, bool handles)
        : name_(std::move(name)), log_(log), handles_(handles) {}
    void touchesBegan(const Touches& t) override { note("began", t); }
    void touchesMoved(const Touches& t) override { note("moved", t); }
    void touchesEnded(const Touches& t) override { note("ended", t); }
    void touchesCancelled(const Touches& t) override { note("cancelled", t); }
    bool canBecomeFirstResponder() const override { return handles_; }
    void motionEnded() override { log_.push_back(name_ + ":shake"); }

  private:
    // With handles_ false the touch goes to the View base method of the same phase, which is what
    // lets it climb to the parent. The last branch takes whatever is not began, moved or ended.
    void note(const char* what, const Touches& t) {
        if (handles_)
            log_.push_back(name_ + ":" + what);
        else if (std::string(what) == "began")
            View::touchesBegan(t);
        else if (std::string(what) == "moved")
            View::touchesMoved(t);
        else if (std::string(what) == "ended")
            View::touchesEnded(t);
        else
            View::touchesCancelled(t);
    }
    std::string name_;
    std::vector<std::string>& log_;
    bool handles_;
};

class InputTest : public ::testing::Test {
  protected:
    sim::SimBackend backend;
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 844});
    std::vector<std::string> log;
};

TEST_F(InputTest, HitTestingSkipsHiddenTransparentDisabledAndOutsideViews) {
    auto back = std::make_shared<Recorder>("back", log, true);
    back->setFrame({0, 0, 390, 844});
    window->addSubview(back);
    auto front = std::make_shared<Recorder>("front", log, true);
    front->setFrame({0, 0, 200, 200});
    window->addSubview(front);
    EXPECT_EQ(window->hitTest({10, 10}), front.get());
    // Both views hold (10, 10) and front, added last, wins while it can be hit. An alpha of 0.005
    // is not zero and still counts as transparent.
    front->setAlpha(0.005);
    EXPECT_EQ(window->hitTest({10, 10}), back.get());
    front->setAlpha(1);
    front->setHidden(true);
    EXPECT_EQ(window->hitTest({10, 10}), back.get());
    front->setHidden(false);
    front->setUserInteractionEnabled(false);
    EXPECT_EQ(window->hitTest({10, 10}), back.get());
    front->setUserInteractionEnabled(true);
    EXPECT_EQ(window->hitTest({300, 300}), back.get());
    // Image views and labels take no touches by default.
    auto image = std::make_shared<ImageView>();
    image->setFrame({0, 0, 390, 844});
    window->addSubview(image);
    // The image is topmost and covers the window, yet the hit falls through to front, which was
    // shown and enabled again above.
    EXPECT_EQ(window->hitTest({10, 10}), front.get());
}

TEST_F(InputTest, UnhandledTouchesTravelUpTheResponderChain) {
    auto parent = std::make_shared<Recorder>("parent", log, true);
    parent->setFrame({0, 0, 390, 844});
    auto child = std::make_shared<Recorder>("child", log, false);
    child->setFrame({0, 0, 100, 100});
    window->addSubview(parent);
    parent->addSubview(child);
    backend.move({10, 10}, {50, 10}, 2);
    // Two steps from x 10 to x 50 give two moved events; child logs nothing because it forwards
    // each phase.
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent:began", "parent:moved", "parent:moved", "parent:ended"}));
}

TEST_F(InputTest, ARecognizedPanCancelsTheTouchInTheViewAndReportsItsStates) {
    auto view = std::make_shared<Recorder>("view", log, true);
    view->setFrame({0, 0, 390, 844});
    window->addSubview(view);
    auto pan = std::make_shared<PanGestureRecognizer>();
    Lifetime owner;
    pan->addTarget(owner, [&](GestureRecognizer& r) {
        const Point p = r.locationIn(view.get());
        log.push_back("pan" + std::to_string(int(r.state())) + "@" + std::to_string(int(p.x)));
    });
    view->addGestureRecognizer(pan);
    backend.move({100, 100}, {130, 100}, 3);
    // The drag goes to x 110, 120 and 130. The first step already makes the pan report, and only
    // then is the view cancelled; it gets no moved or ended afterwards. The release adds a report
    // at the last position.
    EXPECT_EQ(log, (std::vector<std::string>{"view:began", "pan1@110", "view:cancelled", "pan2@120",
                                             "pan2@130", "pan3@130"}));
}

TEST_F(InputTest, TapsOnButtonsSendActionsAndTapRecognizersOfAncestorsStandAside) {
    auto container = std::make_shared<View>(Rect{0, 0, 390, 844});
    window->addSubview(container);
    int taps = 0, presses = 0;
    Lifetime owner;
    auto tap = std::make_shared<TapGestureRecognizer>();
    tap->addTarget(owner, [&](GestureRecognizer&) { ++taps; });
    container->addGestureRecognizer(tap);
    auto button = std::make_shared<Button>();
    button->setFrame({10, 10, 100, 40});
    button->addTarget(owner, ControlEvent::TouchUpInside, [&](Control&) { ++presses; });
    container->addSubview(button);
    // (50, 30) lies in the button, which spans x 10 to 110 and y 10 to 50, so only presses goes
    // up; (300, 300) reaches the container and only taps goes up.
    backend.tap({50, 30});
    backend.tap({300, 300});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(taps, 1);
    button->setEnabled(false);
    backend.tap({50, 30});
    EXPECT_EQ(presses, 1);
}

TEST_F(InputTest, SwipesNeedTheirDirectionAndShakesGoToTheFirstResponder) {
    auto view = std::make_shared<Recorder>("view", log, true);
    view->setFrame({0, 0, 390, 844});
    window->addSubview(view);
    int lefts = 0;
    Lifetime owner;
    auto left = std::make_shared<SwipeGestureRecognizer>(SwipeDirection::Left);
    left->addTarget(owner, [&](GestureRecognizer&) { ++lefts; });
    view->addGestureRecognizer(left);
    // Only the first drag counts: the second goes right, and the third moves 10 points left but
    // 100 up.
    backend.move({200, 400}, {100, 400}, 5);
    backend.move({100, 400}, {200, 400}, 5);
    backend.move({200, 400}, {190, 300}, 5);
    EXPECT_EQ(lefts, 1);
    log.clear();
    EXPECT_TRUE(view->becomeFirstResponder());
    backend.shake();
    EXPECT_EQ(log, (std::vector<std::string>{"view:shake"}));
}

TEST_F(InputTest, LabelsSizeToFitWithTheDeterministicMetrics) {
    Label label(Rect{30, 90, 280, 0});
    label.setFont({"Futura-Bold", 16});
    label.setNumberOfLines(0);
    label.setText("Quorva I");
    label.sizeToFit();
    // The text has 8 characters, so the width is 8 points for each, and one line is 22 high.
    EXPECT_EQ(label.frame(), (Rect{30, 90, 64, 22}));
    // The first fit narrowed the label to 64, so the wrapping width is set anew. The lines become
    // "Coming", "Soon... and" and "more words": 3 x 22 = 66.
    label.setFrame({30, 90, 100, 0});
    label.setText("Coming Soon... and more words");
    label.sizeToFit();
    EXPECT_EQ(label.frame().size.height, 66);  // wrapped at 12 characters a line: three lines
}

}  // namespace
