// Settings under a finger, through the window as a performer's touches arrive: a vertical drag
// from any control scrolls the page and changes nothing stored; a tap flips a switch; a slider
// moves from its thumb and its value label follows while it moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/label.hpp"
#include "platform/scroll_view.hpp"
#include "platform/slider.hpp"
#include "platform/switch_control.hpp"
#include "prefs/settings_keys.hpp"
#include "screens/tutorial_view_controller.hpp"
#include "shell/shell_fixture.hpp"

namespace velkor {
namespace {

using testing::LaunchedApp;

/// Settings open at the top of its page.
struct SettingsOpen : LaunchedApp {
    SettingsOpen() {
        openMenu();
        tap("btnSettings");
        sim.advance(1.0);
    }
    platform::ScrollView& page() { return dynamic_cast<platform::ScrollView&>(named("scrollSettings")); }
    /// Every stored value, as text.
    std::vector<std::string> stored() {
        std::vector<std::string> out;
        for (auto key : keys::kAll) {
            const auto v = sim.env().store.get(std::string(key));
            std::string text = std::string(key) + "=";
            if (!v)
                text += "none";
            else if (const bool* b = std::get_if<bool>(&*v))
                text += *b ? "YES" : "NO";
            else if (const float* f = std::get_if<float>(&*v))
                text += std::to_string(*f);
            else
                text += std::to_string(std::get<std::int64_t>(*v));
            out.push_back(text);
        }
        return out;
    }
    /// Where a finger aims at a control: a slider's thumb, or the thumb's far end of the track.
    platform::Point aim(platform::View& v, bool offThumb) {
        if (auto* s = dynamic_cast<platform::Slider*>(&v)) {
            const platform::Rect t = s->thumbRect();
            const platform::Rect& b = s->bounds();
            return s->convertToWindow(
                offThumb ? platform::Point{t.midX() < b.midX() ? b.maxX() - 30 : b.minX() + 30, t.midY()}
                         : t.center());
        }
        return centreOf(v);
    }
};

TEST(SettingsTouchTest, AVerticalDragFromAnyControlScrollsThePageAndStoresNothing) {
    struct Case {
        std::string control;
        bool offThumb;
        double holdFirst;  // seconds the finger rests before it moves (the control has it by then)
    };
    // Every switch and slider of the page, from its own list of rows (a new control is walked
    // too), the disabled ones among them: each at once and after a rest, a slider also off its
    // thumb.
    std::vector<Case> cases;
    {
        SettingsOpen s;
        for (const TutorialLayout::SettingsRow& row : s.app.tutorial().settingsRows()) {
            if (row.kind == TutorialLayout::SettingsRow::Kind::Link) continue;
            const bool slider = row.kind == TutorialLayout::SettingsRow::Kind::Slider;
            for (const bool offThumb : {false, true}) {
                if (offThumb && !slider) continue;
                for (const double hold : {0.0, 0.3})
                    cases.push_back({row.control->accessibilityIdentifier(), offThumb, hold});
            }
        }
    }
    ASSERT_FALSE(cases.empty());
    for (const Case& c : cases) {
        for (double dy : {60.0, -60.0}) {
            SettingsOpen s;
            const std::vector<std::string> before = s.stored();
            platform::View& control = s.named(c.control);
            // The control brought to the middle of the page, as far as the page goes.
            const double y = s.page().convert(control.bounds().center(), &control).y;
            const double start = std::clamp(y - 300, 0.0, s.page().maximumOffset().y);
            s.page().setContentOffset({0, start});
            const platform::Point p = s.aim(control, c.offThumb);
            ASSERT_EQ(s.app.window().hitTest(p), &control) << c.control;
            const std::string what = c.control + (c.offThumb ? " off its thumb" : "") + " held " +
                                     std::to_string(c.holdFirst) + " s, drag " + std::to_string(dy);
            s.sim.touchDown(p);
            s.sim.advance(c.holdFirst);
            for (int i = 1; i <= 6; ++i) s.sim.touchMove({p.x, p.y + dy * i / 6});
            s.sim.touchUp({p.x, p.y + dy});
            s.sim.advance(2);
            // The page took the touch once the finger passed 10 points (the second move, at 20)
            // and followed it from there, 40 points, within the page.
            EXPECT_EQ(s.page().contentOffset().y,
                      std::clamp(start - (dy - dy / 3), 0.0, s.page().maximumOffset().y))
                << what;
            EXPECT_EQ(s.stored(), before) << what;
        }
    }
}

TEST(SettingsTouchTest, ATapFlipsASwitchAndStoresIt) {
    SettingsOpen s;
    EXPECT_FALSE(s.sim.env().store.get(keys::kEnablePracticeMode).has_value() &&
                 std::get<bool>(*s.sim.env().store.get(keys::kEnablePracticeMode)));
    // Scrolled as far as the switch needs to be in sight (rows above it may push it down).
    platform::View& sw = s.named("swPracticeMode");
    const double below = sw.frame().maxY() + 20 - s.page().bounds().size.height;
    s.page().setContentOffset({0, std::clamp(below, 0.0, s.page().maximumOffset().y)});
    s.tap("swPracticeMode");
    EXPECT_TRUE(dynamic_cast<platform::Switch&>(s.named("swPracticeMode")).isOn());
    EXPECT_EQ(s.sim.env().store.get(keys::kEnablePracticeMode), platform::StoredValue{true});
}

TEST(SettingsTouchTest, ASliderDraggedFromItsThumbStoresAsItGoesAndItsLabelFollows) {
    SettingsOpen s;
    auto& slider = dynamic_cast<platform::Slider&>(s.named("sldCardValueSensitivity"));
    auto& label = dynamic_cast<platform::Label&>(s.named("lblValueCardValueSensitivity"));
    // Scrolled as far as the slider needs to be in sight (rows above it may push it down).
    const double below = slider.frame().maxY() + 20 - s.page().bounds().size.height;
    s.page().setContentOffset({0, std::clamp(below, 0.0, s.page().maximumOffset().y)});
    const double offset = s.page().contentOffset().y;
    const std::string labelBefore = label.text();
    const auto storedBefore = s.sim.env().store.get(keys::kCardValueSensitivity);
    const double step = (slider.bounds().size.width - 28) / (slider.maximumValue() - slider.minimumValue());
    const platform::Point p = s.aim(slider, false);
    const double from = slider.value();
    s.sim.touchDown(p);
    s.sim.touchMove({p.x - 12, p.y + 2});  // sideways past the slop: the slider's, at once
    s.sim.touchMove({p.x - step, p.y + 3});
    EXPECT_EQ(slider.value(), from - 1) << "snapped by the handler on the way";
    EXPECT_NE(label.text(), labelBefore) << "the label follows the thumb before the lift";
    EXPECT_NE(s.sim.env().store.get(keys::kCardValueSensitivity), storedBefore);
    s.sim.touchUp({p.x - step, p.y + 3});
    EXPECT_EQ(slider.value(), from - 1);
    EXPECT_EQ(s.page().contentOffset().y, offset) << "a sideways drag is no scroll";
}

}  // namespace
}  // namespace velkor
