#pragma once
// The main screen: the root view controller of the window. It shows the name, the start and menu
// buttons over the background, runs the entrance animations, opens a performance, owns the menu
// that opens the sub-menus, and guards the Instructions and Settings sub-menus with the device owner's
// authentication when "Secret_Protection" is on.
//
// Contract:
// - The menu, its state and the routing from its entries to their pages are the MainMenu's
//   (shell/main_menu.hpp), which this controller owns and names as the sender of every
//   notification the menu posts; the menu's operations are reachable here under their names.
// - The hosted views are driven only by notifications posted with this controller as sender:
//   "lock" when a performance opens (in the completion of the 0.7 s start animation, whatever
//   state the menu is in), and the menu's: "Scroll", "Instructions", "Settings", "About",
//   "Quorvane", "HideElements".
// - An authentication reply may come later, from any queue: it hands its work to the main queue,
//   where it is skipped if this controller has gone. A failure closes the sub-menu as "X" does.
// - Animation completions scheduled by this controller are skipped once it has gone.
// - The way out of a performance (two fingers held on the performance view, or the system's
//   back) ends it and brings the main screen back as it first came: the performance view
//   disarmed, transparent and not taking touches, the menu closed at once, the user's own
//   brightness ("obrightness") on the screen and in "cbrightness", then the appearance sequence
//   again, entrance animations included. isPerforming() is true from startActions until then,
//   and for that time the app asks a relaunch to open into a new performance (as the quick
//   action does), never on the lit main screen.
// - Around the window (the safe areas) the app asks for the gradient only while the main screen
//   shows with the menu closed and no performance; black from the moment the menu opens or a
//   performance starts. The gradient and the background pictures reach past the window as far
//   as the screen does (Screen::pastWindow), so that the safe areas carry the main screen on.
// - The system's back, from the main screen: a performance is left as above, an open sub-menu
//   closes to the menu, an open menu closes; on the main screen with the menu closed there is
//   nowhere to go back to (the system may then leave the app).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "layout/main_screen_layout.hpp"
#include "platform/button.hpp"
#include "platform/environment.hpp"
#include "platform/lifetime.hpp"
#include "platform/view_controller_base.hpp"
#include "prefs/external_links.hpp"
#include "prefs/settings_store.hpp"
#include "shell/main_menu.hpp"

namespace velkor {

class Draw;

class ViewController : public platform::ViewControllerBase {
  public:
    using Show = MainMenu::Show;

    /// The root view is made at `rootSize` (the window's size) when the view is first asked for.
    ViewController(platform::Environment& env, SettingsStore& settings, const ExternalLinks& links,
                   platform::Size rootSize);

    void viewDidLoad() override;
    void viewWillAppear(platform::Animated animated) override;
    void viewDidAppear(platform::Animated animated) override;
    void didReceiveMemoryWarning() override;
    /// A new window size: the main screen is laid out again by its layout's rules and the views
    /// the menu state has moved are posed again from their new places, at once (an animation in
    /// flight ends where it was going). Then each embedded page hears of its container's new
    /// size (viewWillTransitionToSize), in the order they were embedded, and lays itself out
    /// again by its own rules. The menu state, the open sub-menu, the performance and every
    /// title, alpha and effect stay as they were.
    void viewWillTransitionToSize(platform::Size size) override;
    /// Puts `page`'s view into `container` (one of the sub-menus' content views), sized to it,
    /// and tells the page of every later change of the container's size. The page is not owned
    /// here: one that has gone is skipped.
    void embedPage(const std::shared_ptr<platform::ViewControllerBase>& page, platform::View& container);
    bool prefersStatusBarHidden() const { return true; }
    bool prefersHomeIndicatorAutoHidden() const { return true; }

    // The performance.
    void startApp(platform::Control& sender);
    void startActions();
    /// Ends the performance and brings the main screen back (see the contract).
    void leavePerformance();
    bool isPerforming() const { return performing_; }

    // The system's back.
    bool canGoBack() const;
    void goBack();
    /// Who closes what a sub-menu page has opened over itself (the pre-show check over Settings)
    /// before the page itself closes: the X and the back ask it first while a sub-menu is open,
    /// and close the sub-menu only when it answers false. None by default.
    void setPageCloser(platform::LifetimeRef owner, std::function<bool()> closer) {
        menu_.setPageCloser(std::move(owner), std::move(closer));
    }

    // The menu, which this controller owns.
    MainMenu& menu() { return menu_; }
    const MainMenu& menu() const { return menu_; }
    void openMenu(platform::Control& sender) { menu_.openMenu(sender); }
    void handleMenu() { menu_.handleMenu(); }
    void animateMenuButton(platform::Button& button, double delay, Show show) {
        menu_.animateMenuButton(button, delay, show);
    }
    void openSubMenu(platform::Control& sender) { menu_.openSubMenu(sender); }
    void createSubMenuHeaderWithButton(int index) { menu_.createSubMenuHeaderWithButton(index); }

    // The secret protection.
    void authenticate();

    // Model getters.
    MenuState btnSwitch() const { return menu_.btnSwitch(); }
    platform::Point oldCenterStart() const { return menu_.oldCenterStart(); }
    /// The entries in menu order (Instructions, Settings, About, Rate, Quorvane); empty until the
    /// screen first appears.
    const std::vector<platform::Button*>& arrayButtons() const { return menu_.arrayButtons(); }
    /// The outlets the layout made (valid once the view is loaded).
    const MainScreenOutlets& outlets() const { return outlets_; }
    Draw& viewDraw() const { return *outlets_.viewDraw; }

  protected:
    std::shared_ptr<platform::View> loadView() override;

  private:
    /// The gradient's frame: the root view's bounds and the screen past them.
    platform::Rect gradientFrame();

    platform::Environment& env_;
    SettingsStore& settings_;
    platform::Size rootSize_;
    MainScreenOutlets outlets_;
    MainMenu menu_;
    struct EmbeddedPage {
        std::weak_ptr<platform::ViewControllerBase> page;
        platform::View* container;
    };
    std::vector<EmbeddedPage> pages_;
    bool performing_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
