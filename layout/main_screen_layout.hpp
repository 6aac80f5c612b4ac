#pragma once
// The main screen's interface: the views of the root view, their frames, texts, tags, fonts and
// artwork, for a window of any size (every position is derived from the root view's bounds; the
// reference window is 390 x 844 points).
//
// Contract:
// - build() adds the views to `root` and returns non-owning outlets to them; the root view owns
//   them. The performance view is the one outlet also kept strongly (`viewDraw`).
// - No action is wired and no notification is observed here: the controller connects the
//   outlets' actions itself.
// - Order on the root view, back to front: the three backgrounds, lblAppName, btnStart, myBlur,
//   viewTutorial, viewAbout, the five menu entries, btnMenu, viewDraw. The entries lie above the
//   content containers so that a sub-menu's header shows over its page; viewDraw lies above the
//   menu's controls so that it takes the touches once a performance shows it.
// - Initial looks: backgrounds, lblAppName, btnStart and btnMenu visible; the entries transparent
//   (alpha 0) and taking touches once shown; myBlur without effect and not taking touches;
//   viewTutorial and viewAbout hidden; viewDraw black, transparent (alpha 0) and not taking
//   touches. The menu entries and the menu button are min(50, 7 % of the height) high
//   (layout/layout_metrics.hpp), the measure the sub-menu pages keep clear of.
// - The background pictures cover the screen past the window too (`pastWindow`, the safe areas
//   of a notched phone), centred on the window, so that the safe areas show them continued; so
//   does myBlur, which fades out there as the menu closes. Everything else is laid out in the
//   window.
// - Every outlet carries its field name as accessibilityIdentifier.
#include <array>
#include <memory>

#include "platform/button.hpp"
#include "platform/geometry.hpp"
#include "platform/image_view.hpp"
#include "platform/label.hpp"
#include "platform/view.hpp"
#include "platform/visual_effect_view.hpp"

namespace velkor {

class Draw;

/// The main screen's outlets, as the layout made them.
struct MainScreenOutlets {
    platform::ImageView* ivBackground_1 = nullptr;
    platform::ImageView* ivBackground_2 = nullptr;
    platform::ImageView* ivBackground_3 = nullptr;
    platform::Label* lblAppName = nullptr;
    platform::Button* btnStart = nullptr;
    platform::Button* btnMenu = nullptr;
    platform::Button* btnInstructions = nullptr;
    platform::Button* btnSettings = nullptr;
    platform::Button* btnAbout = nullptr;
    platform::Button* btnRate = nullptr;
    platform::Button* btnQuorvane = nullptr;
    platform::VisualEffectView* myBlur = nullptr;
    platform::View* viewTutorial = nullptr;
    platform::View* viewAbout = nullptr;
    std::shared_ptr<Draw> viewDraw;
};

/// The menu's entries, each valued as its button's tag: its index in the menu's order plus one.
enum class MenuEntry : int { Instructions = 1, Settings = 2, About = 3, Rate = 4, Quorvane = 5 };

/// An entry's index in the menu's order (its place in ViewController::arrayButtons()).
constexpr int menuIndex(MenuEntry entry) {
    return static_cast<int>(entry) - 1;
}

class MainScreenLayout {
  public:
    /// The menu entries in the order of the menu.
    static constexpr std::array<MenuEntry, 5> kEntries{
        MenuEntry::Instructions, MenuEntry::Settings, MenuEntry::About, MenuEntry::Rate, MenuEntry::Quorvane};
    /// Builds the main screen into `root`, sized to `root`'s bounds, with `performance` (made by
    /// the caller, never null) as its performance view: the layout places it and gives it its
    /// initial look, and makes nothing that behaves.
    static MainScreenOutlets build(platform::View& root, std::shared_ptr<Draw> performance,
                                   const platform::EdgeInsets& pastWindow = {});

    /// Sets the frames, fonts and corner radii of the outlets for a root view of `bounds`: the
    /// rules build() lays out by, run again for a new window size. It touches nothing else (no
    /// transform, alpha, title or state), so what the screen shows stays as it was.
    static void layout(const platform::Rect& bounds, const MainScreenOutlets& outlets,
                       const platform::EdgeInsets& pastWindow = {});
};

}  // namespace velkor
