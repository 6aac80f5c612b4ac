#pragma once
// The main screen's menu: its state, its five entries and the way from an entry to the page it
// opens. Owned by the main screen (ViewController), which hands it the taps on the menu button and
// on the entries, and which it names as the sender of every notification it posts.
//
// Contract:
// - The state (btnSwitch, a MenuState) is closed, open, or a sub-menu open; it changes when a
//   transition starts, not when its animation ends. handleMenu does nothing in any other state.
// - Opening the menu lowers and shrinks the menu button, fades the start button out (disabled
//   when its spring ends) and brings the entries in, Settings first and Quorvane last; closing it
//   sends them away in the reverse order and enables the start button when its spring ends.
// - An entry's tag picks its page: Instructions and Settings post "Scroll" and then, from inside
//   the sub-menu's spring, "Instructions" or "Settings" and ask the main screen to authenticate;
//   About and Quorvane post "About" or "Quorvane" the same way; the rating entry opens this app's
//   store page through ExternalLinks and changes no state. Closing a sub-menu posts "HideElements"
//   from inside its spring and brings all five entries back at their layout places.
// - Around the window the menu asks for black from the moment it opens, and for the gradient
//   again when it closes unless a performance is on.
// - The page closer (none by default) is asked first by the X and the back while a sub-menu is
//   open; the sub-menu closes only when it answers false.
// - Animation completions scheduled here are skipped once the menu has gone.
#include <functional>
#include <vector>

#include "platform/button.hpp"
#include "platform/environment.hpp"
#include "platform/lifetime.hpp"
#include "prefs/external_links.hpp"

namespace velkor {

class ViewController;

/// The menu's state, valued as the screen's state numbers.
enum class MenuState : int { Closed = 0, Open = 1, SubMenuOpen = 2 };

/// The state's name as velkor-sim prints it: "closed", "open" or "sub-menu".
const char* menuStateName(MenuState state);

class MainMenu {
  public:
    /// Whether a menu entry arrives (Yes) or leaves (No) in animateMenuButton.
    enum class Show { No, Yes };

    /// `screen` owns this menu and outlives it; its outlets are read at each use (they are made
    /// when its view loads).
    MainMenu(ViewController& screen, platform::Environment& env, const ExternalLinks& links);

    /// The main screen is about to appear: the entries, in menu order, are taken from its outlets.
    void collectEntries();

    void openMenu(platform::Control& sender);
    void handleMenu();
    void animateMenuButton(platform::Button& button, double delay, Show show);
    void openSubMenu(platform::Control& sender);
    void createSubMenuHeaderWithButton(int index);
    /// A failed authentication: the state is made "a sub-menu open" whatever it had become, and
    /// the sub-menu closes as the X closes it.
    void closeSubMenuAfterFailedAuthentication();
    /// The menu and its sub-menus closed without animation (after a quick action opened a
    /// performance over them).
    void closeMenuAtOnce();
    /// After a new window size: the buttons the state has moved are posed again from their new
    /// places, at once; the start button's remembered centre becomes the root view's `centre`.
    void poseAgain(platform::Point centre);

    /// Moves a sub-menu's content view off screen to the right and makes it transparent.
    static void moveOut(platform::View& container);

    void setPageCloser(platform::LifetimeRef owner, std::function<bool()> closer);
    /// Whether the page closer took this close (it is asked only while a sub-menu is open).
    bool pageClosed();

    // Model getters.
    MenuState btnSwitch() const { return btnSwitch_; }
    bool isOpen() const { return btnSwitch_ == MenuState::Open || btnSwitch_ == MenuState::SubMenuOpen; }
    platform::Point oldCenterStart() const { return oldCenterStart_; }
    /// The entries in menu order (Instructions, Settings, About, Rate, Quorvane); empty until the
    /// screen first appears.
    const std::vector<platform::Button*>& arrayButtons() const { return arrayButtons_; }

  private:
    /// animateMenuButton for the five entries, Settings first, each a little after the one before
    /// it; leaving, in the reverse order of their arrival.
    void animateEntries(Show show);
    /// The spring of the menu: 1.0 s, no delay, damping 0.8, velocity 0.5, allowing interaction.
    void menuSpring(const std::function<void()>& animations, platform::Completion completion = {});
    /// The open menu's pose of the menu and start buttons (lowered, smaller), from untransformed
    /// buttons.
    void poseMenuOpen();
    /// An open sub-menu's pose of the entries: the header raised into the top band, the others
    /// beyond the edges, none taking touches.
    void poseSubMenu(int index);

    ViewController& screen_;
    platform::Environment& env_;
    const ExternalLinks& links_;
    std::vector<platform::Button*> arrayButtons_;
    MenuState btnSwitch_ = MenuState::Closed;
    int subMenuIndex_ = -1;
    platform::Point oldCenterStart_;
    platform::LifetimeRef pageCloserOwner_;
    std::function<bool()> pageCloser_;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
