// Every screen in every language at every phone size: each text fits its frame, and each control
// is named for assistive technology; the dark performance screen is named to nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/ui_context.hpp"
#include "screens/tutorial_view_controller.hpp"
#include "shell/shell_fixture.hpp"
#include "strings/string_table.hpp"
#include "trick/draw.hpp"

namespace velkor::testing {
namespace {

struct Screen {
    const char* name;
    /// What a finger does from the launch to get there.
    std::function<void(LaunchedApp&)> open;
};

void subMenu(LaunchedApp& a, const char* entry) {
    a.openMenu();
    a.tap(entry);
    a.sim.advance(1.0);
}

/// Settings, then a panel over it and perhaps one over that, each tapped open in turn.
std::function<void(LaunchedApp&)> fromSettings(std::vector<const char*> taps) {
    return [taps](LaunchedApp& a) {
        subMenu(a, "btnSettings");
        for (const char* name : taps) {
            a.tap(name);
            a.sim.advance(0.5);
        }
    };
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> list = {
        {"main", [](LaunchedApp&) {}},
        {"menu", [](LaunchedApp& a) { a.openMenu(); }},
        {"Instructions", [](LaunchedApp& a) { subMenu(a, "btnInstructions"); }},
        {"Settings", fromSettings({})},
        {"About", [](LaunchedApp& a) { subMenu(a, "btnAbout"); }},
        {"pre-show check", fromSettings({"btnPreShowCheck"})},
        {"SHOW OPTIONS", fromSettings({"btnShowOptions"})},
        {"stack", fromSettings({"btnShowOptions", "btnEditStack"})},
        {"trainer", fromSettings({"btnPreShowCheck", "btnTrain"})},
    };
    return list;
}

const platform::Size kPhones[] = {{320, 568}, {375, 667}, {390, 844}, {430, 932}};

platform::sim::SimOptions phone(platform::Size window, Language language) {
    platform::sim::SimOptions o;
    o.window = window;
    o.language = std::string(languageTag(language));
    return o;
}

void eachView(platform::View& v, const std::function<void(platform::View&)>& f) {
    f(v);
    for (const auto& s : v.subviews()) eachView(*s, f);
}

std::string where(const platform::View& v) {
    return v.accessibilityIdentifier().empty() ? "a view" : v.accessibilityIdentifier();
}

// A text cut, running over its frame or wrapping past it: a label that shows more lines than its
// frame holds, a single line or a button's title wider than the frame. Measured by the backend's
// metrics at the text's own size (nothing is shrunk to fit).
std::vector<std::string> textsThatDoNotFit(platform::View& root) {
    std::vector<std::string> out;
    const platform::TextMetrics& metrics = platform::UiContext::current().textMetrics();
    eachView(root, [&](platform::View& v) {
        if (!v.isAccessibilityExposed() && v.accessibilityHiding() != platform::AccessibilityHiding::Hidden) {
            // Left out because it cannot be seen: nothing to fit.
            bool seen = true;
            for (const platform::View* a = &v; a != nullptr; a = a->superview()) {
                seen = seen && !a->isHidden() && a->alpha() > 0;
            }
            if (!seen) return;
        }
        const platform::Size box = v.bounds().size;
        if (v.kind() == platform::ViewKind::Label) {
            const auto& l = static_cast<const platform::Label&>(v);
            if (l.text().empty()) return;
            const bool oneLine = l.numberOfLines() == 1;
            const platform::Size m = metrics.measure(l.text(), l.font(), oneLine ? 0 : box.width, 0);
            // Lines, not points: the lines the text needs by these metrics against those the frame
            // holds as the page draws them (1.2 × the size a line), so that a frame made for the
            // page's lines is not read as cut by the sim's taller ones.
            const double simLine = m.height > 0 ? metrics.measure("X", l.font(), 0, 1).height : 1;
            const long needed = std::lround(m.height / simLine);
            const long room =
                std::max(1L, static_cast<long>(std::floor(box.height / (1.2 * l.font().size) + 0.01)));
            if ((oneLine && m.width > box.width + 0.5) || needed > room) {
                out.push_back(where(v) + " \"" + l.text() + "\" needs " + std::to_string(m.width) + " x " +
                              std::to_string(m.height) + " in " + std::to_string(box.width) + " x " +
                              std::to_string(box.height));
            }
        } else if (v.kind() == platform::ViewKind::Button) {
            const auto& b = static_cast<const platform::Button&>(v);
            if (b.title().empty()) return;
            const platform::Size m = metrics.measure(b.title(), b.font(), 0, 1);
            if (m.width > box.width + 0.5) {
                out.push_back(where(v) + " \"" + b.title() + "\" needs " + std::to_string(m.width) + " in " +
                              std::to_string(box.width));
            }
        }
    });
    return out;
}

TEST(EveryScreen, EachTextFitsItsFrameInEveryLanguageAtEveryPhoneSize) {
    for (Language language : kLanguages) {
        for (platform::Size size : kPhones) {
            for (const Screen& screen : screens()) {
                LaunchedApp a(phone(size, language));
                screen.open(a);
                for (const std::string& cut : textsThatDoNotFit(a.app.window())) {
                    ADD_FAILURE() << languageTag(language) << " " << size.width << "x" << size.height << " "
                                  << screen.name << ": " << cut;
                }
            }
        }
    }
    StringTable::use(Language::English);
}

bool isControl(const platform::View& v) {
    const auto role = v.accessibilityRole();
    return role == platform::AccessibilityRole::Button || role == platform::AccessibilityRole::Switch ||
           role == platform::AccessibilityRole::Slider;
}

TEST(EveryScreen, EveryControlAScreenReaderReachesHasANameInEveryLanguage) {
    for (Language language : kLanguages) {
        for (const Screen& screen : screens()) {
            LaunchedApp a(phone({390, 844}, language));
            screen.open(a);
            int controls = 0;
            eachView(a.app.window(), [&](platform::View& v) {
                if (!v.isAccessibilityExposed() || !isControl(v)) return;
                ++controls;
                EXPECT_FALSE(v.accessibilityLabel().empty())
                    << languageTag(language) << " " << screen.name << ": " << where(v) << " has no name";
            });
            EXPECT_GT(controls, 0) << screen.name;
        }
    }
    StringTable::use(Language::English);
}

TEST(EveryScreen, TheClosedMenuAndTheDarkScreenExposeNothingOfThemselves) {
    LaunchedApp a;
    EXPECT_FALSE(a.outlets().btnSettings->isAccessibilityExposed());  // the closed menu's entry
    EXPECT_TRUE(a.outlets().btnStart->isAccessibilityExposed());
    a.openMenu();
    EXPECT_TRUE(a.outlets().btnSettings->isAccessibilityExposed());

    // A performance, armed and then revealed: nothing in the window is told to anyone.
    LaunchedApp show;
    show.tap("btnStart");
    show.sim.advance(2.0);
    // Only the views that hold the dark screen stay in the tree, as bare containers: nothing with
    // a role, a name or a text.
    const auto nothing = [&](const char* when) {
        eachView(show.app.window(), [&](platform::View& v) {
            if (!v.isAccessibilityExposed()) return;
            EXPECT_TRUE(v.accessibilityRole() == platform::AccessibilityRole::None &&
                        v.accessibilityLabel().empty() && show.app.draw().isDescendantOf(v))
                << when << ": " << where(v);
        });
    };
    nothing("armed");
    show.sim.heading(0);
    show.sim.acceleration(0, 0, -1);
    show.sim.cover();
    show.sim.uncover();
    show.sim.advance(1.5);
    show.sim.tap({195, 422});  // the reveal
    show.sim.advance(3.0);
    ASSERT_TRUE(show.app.draw().myCard().has_value());
    nothing("revealed");
}

// A keyboard's Enter on a Settings switch stores it as a finger's tap does; Enter on a closed
// menu's entry, which no one can see, does nothing.
TEST(EveryScreen, ActivatingASwitchStoresItAsATapDoes) {
    LaunchedApp a;
    subMenu(a, "btnSettings");
    auto& sw = a.named("swPracticeMode");
    ASSERT_TRUE(sw.isAccessibilityExposed());
    const bool before = a.app.tutorial().swPracticeMode()->isOn();
    EXPECT_TRUE(sw.accessibilityActivate());
    EXPECT_NE(a.app.tutorial().swPracticeMode()->isOn(), before);
    EXPECT_EQ(a.app.settings().boolForKey("enablePracticeMode"), !before);

    LaunchedApp closed;
    EXPECT_FALSE(closed.outlets().btnSettings->isAccessibilityExposed());
}

}  // namespace
}  // namespace velkor::testing
