#pragma once
// The application delegate: holds the window, guards the screen brightness across the
// application's lifecycle and hands the home-screen quick action to the main screen.
//
// Contract:
// - Leaving (will resign active, did enter background, will terminate) puts the user's own
//   brightness, "obrightness", on the screen; coming back (will enter foreground, did become
//   active) puts the brightness the performance wants, "cbrightness". The key is read at the
//   moment of the transition, widened to double and set on the screen; nothing is written back,
//   and the choice depends only on the transition, never on the state of a performance.
// - A quick action sends startActions to the window's root view controller when that is the main
//   screen; before the window exists it does nothing. Every quick action does the same.
// - didFinishLaunching does nothing: the composition root builds the window.
#include <memory>

#include "platform/application_delegate.hpp"
#include "platform/screen.hpp"
#include "platform/window.hpp"
#include "prefs/settings_store.hpp"

namespace velkor {

class ViewController;

class AppDelegate : public platform::ApplicationDelegate {
  public:
    AppDelegate(platform::Screen& screen, SettingsStore& settings) : screen_(screen), settings_(settings) {}

    void didFinishLaunching() override {}
    void willResignActive() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    void didBecomeActive() override;
    void willTerminate() override;
    void performQuickAction() override;

    const std::shared_ptr<platform::Window>& window() const { return window_; }
    void setWindow(std::shared_ptr<platform::Window> window) { window_ = std::move(window); }
    /// The main screen, which the Start shortcut starts (set with the window's root).
    void setMainScreen(std::weak_ptr<ViewController> main) { main_ = std::move(main); }

  private:
    /// Reads the brightness stored under `key` and sets it on the screen.
    void putOnScreen(const char* key);

    platform::Screen& screen_;
    SettingsStore& settings_;
    std::shared_ptr<platform::Window> window_;
    std::weak_ptr<ViewController> main_;
};

}  // namespace velkor
