#include "platform/accessibility.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/lifetime.hpp"
#include "platform/slider.hpp"
#include "platform/switch_control.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "platform/view.hpp"

namespace platform {
namespace {

TEST(Accessibility, RolesAndLabelsComeFromTheKindUnlessSet) {
    Button button;
    button.setTitle("START");
    EXPECT_EQ(button.accessibilityRole(), AccessibilityRole::Button);
    EXPECT_EQ(button.accessibilityLabel(), "START");
    button.setAccessibilityLabel("Close");
    EXPECT_EQ(button.accessibilityLabel(), "Close");
    button.setAccessibilityLabel({});
    EXPECT_EQ(button.accessibilityLabel(), "START");

    EXPECT_EQ(Switch().accessibilityRole(), AccessibilityRole::Switch);
    EXPECT_EQ(Slider().accessibilityRole(), AccessibilityRole::Slider);
    Label label;
    label.setText("1. The Secret");
    EXPECT_EQ(label.accessibilityRole(), AccessibilityRole::None);
    EXPECT_EQ(label.accessibilityLabel(), "1. The Secret");
    label.setAccessibilityRole(AccessibilityRole::Heading);
    EXPECT_EQ(label.accessibilityRole(), AccessibilityRole::Heading);
    EXPECT_EQ(View().accessibilityRole(), AccessibilityRole::None);
}

// What assistive technology is told of: nothing hidden, transparent or left out, nor anything
// under such a view, nor anything outside a modal view that shows.
TEST(Accessibility, ExposedOnlyWhenSeenNotLeftOutAndNotOutsideAShownModal) {
    auto root = std::make_shared<View>();
    auto menu = std::make_shared<View>();
    auto entry = std::make_shared<Button>();
    auto dark = std::make_shared<View>();
    auto card = std::make_shared<View>();
    root->addSubview(menu);
    menu->addSubview(entry);
    root->addSubview(dark);
    dark->addSubview(card);
    dark->setAccessibilityHiding(AccessibilityHiding::Hidden);
    dark->setAccessibilityModality(AccessibilityModality::Modal);
    dark->setAlpha(0);
    EXPECT_TRUE(entry->isAccessibilityExposed());  // the modal does not show

    entry->setAlpha(0);  // the closed menu's entry
    EXPECT_FALSE(entry->isAccessibilityExposed());
    entry->setAlpha(1);
    menu->setHidden(true);
    EXPECT_FALSE(entry->isAccessibilityExposed());
    menu->setHidden(false);

    dark->setAlpha(1);  // the dark screen shows: nothing at all is exposed
    EXPECT_FALSE(entry->isAccessibilityExposed());
    EXPECT_FALSE(dark->isAccessibilityExposed());
    EXPECT_FALSE(card->isAccessibilityExposed());

    dark->setAccessibilityHiding(AccessibilityHiding::Exposed);  // a modal panel: it and its own
    EXPECT_TRUE(card->isAccessibilityExposed());
    EXPECT_FALSE(entry->isAccessibilityExposed());

    // A second panel over the first: the front-most counts.
    auto over = std::make_shared<View>();
    auto overButton = std::make_shared<Button>();
    over->addSubview(overButton);
    over->setAccessibilityModality(AccessibilityModality::Modal);
    root->addSubview(over);
    EXPECT_TRUE(overButton->isAccessibilityExposed());
    EXPECT_FALSE(card->isAccessibilityExposed());
    over->setHidden(true);
    EXPECT_TRUE(card->isAccessibilityExposed());
}

TEST(Accessibility, ActivateDoesWhatATapDoesAndNothingWhenDisabled) {
    Lifetime lifetime;
    int taps = 0, changes = 0, recognized = 0;
    Button button;
    button.addTarget(lifetime, ControlEvent::TouchUpInside, [&](Control&) { ++taps; });
    EXPECT_TRUE(button.accessibilityActivate());
    button.setEnabled(false);
    EXPECT_FALSE(button.accessibilityActivate());
    EXPECT_EQ(taps, 1);

    Switch sw;
    sw.addTarget(lifetime, ControlEvent::ValueChanged, [&](Control&) { ++changes; });
    EXPECT_TRUE(sw.accessibilityActivate());
    EXPECT_TRUE(sw.isOn());
    EXPECT_TRUE(sw.accessibilityActivate());
    EXPECT_FALSE(sw.isOn());
    sw.setEnabled(false);
    EXPECT_FALSE(sw.accessibilityActivate());
    EXPECT_FALSE(sw.isOn());
    EXPECT_EQ(changes, 2);

    // A plain view that a tap recognizer makes a control (a cell of the trainer's grid).
    auto cell = std::make_shared<View>(Rect{0, 0, 40, 40});
    auto tap = std::make_shared<TapGestureRecognizer>();
    tap->addTarget(lifetime, [&](GestureRecognizer& r) {
        ++recognized;
        EXPECT_EQ(r.state(), GestureState::Ended);
    });
    cell->addGestureRecognizer(tap);
    EXPECT_TRUE(cell->accessibilityActivate());
    EXPECT_EQ(tap->state(), GestureState::Possible);  // ready for the next touch
    tap->setEnabled(false);
    EXPECT_FALSE(cell->accessibilityActivate());
    EXPECT_EQ(recognized, 1);
    EXPECT_FALSE(View().accessibilityActivate());
}

TEST(Accessibility, AdjustStepsASliderAsADragAndReleaseWouldWithinItsRange) {
    Lifetime lifetime;
    std::vector<double> sent;
    Slider slider;
    slider.setRange(1, 5);
    slider.setValue(3);
    slider.addTarget(lifetime, ControlEvent::ValueChanged,
                     [&](Control& c) { sent.push_back(static_cast<Slider&>(c).value()); });
    EXPECT_DOUBLE_EQ(slider.accessibilityStep(), 0.4);  // a tenth of the range unless set
    slider.setAccessibilityStep(1);
    EXPECT_TRUE(slider.accessibilityAdjust(AccessibilityAdjustment::Increment));
    EXPECT_TRUE(slider.accessibilityAdjust(AccessibilityAdjustment::Increment));
    EXPECT_FALSE(slider.accessibilityAdjust(AccessibilityAdjustment::Increment));  // at the end
    EXPECT_TRUE(slider.accessibilityAdjust(AccessibilityAdjustment::Decrement));
    EXPECT_EQ(sent, (std::vector<double>{4, 5, 4}));
    EXPECT_FALSE(slider.accessibilityActivate());
    slider.setEnabled(false);
    EXPECT_FALSE(slider.accessibilityAdjust(AccessibilityAdjustment::Decrement));
    EXPECT_EQ(slider.value(), 4);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A small control is found by a finger within 44 × 44 points about its centre, and only there;
// a large one keeps its bounds; what it draws stays as it is.
TEST(MinimumTouchSize, GrowsTheTouchAreaEvenlyToTheSizeAndNeverShrinksIt) {
    Button suit;
    suit.setFrame({100, 100, 76, 30});
    suit.setMinimumTouchSize({44, 44});
    EXPECT_EQ(suit.bounds().size, (Size{76, 30}));
    struct Case {
        Point local;
        bool inside;
    };
    const Case cases[] = {
        {{38, -6.9}, true},  {{38, -7.1}, false}, {{38, 36.9}, true}, {{38, 37.1}, false},
        {{-0.1, 15}, false}, {{75.9, 15}, true},  {{0, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(suit.pointInside(c.local), c.inside) << c.local.x << "," << c.local.y;
    Button wide;
    wide.setFrame({0, 0, 300, 50});
    wide.setMinimumTouchSize({44, 44});
    EXPECT_FALSE(wide.pointInside({150, -1}));
    EXPECT_TRUE(wide.pointInside({150, 49.9}));
}

}  // namespace
}  // namespace platform
