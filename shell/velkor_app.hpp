#pragma once
// The composition root: builds the whole app on a backend's Environment and launches it in the
// phone's order.
//
// Contract: launch() runs, in this order: the delegate's did-finish-launching; the window and all
// its views built from the layout, each controller's view loaded (the performance view notes the
// launch brightness and the Settings page seeds the store here); the main screen's will-appear;
// did-become-active; did-appear. After launch() the accessors reach the app's objects, which live
// as long as the VelkorApp. Before it, the accessors of what launch() makes (the window and the
// screens) refuse: they stop the program with a message naming the accessor, in every build.
// delegate(), settings(), links() and the reveal styles are there from construction.
#include <cstdint>
#include <memory>

#include "platform/application_delegate.hpp"
#include "platform/environment.hpp"
#include "platform/geometry.hpp"
#include "platform/lifetime.hpp"
#include "platform/window.hpp"
#include "prefs/build_settings.hpp"
#include "prefs/external_links.hpp"
#include "prefs/settings_store.hpp"
#include "strings/language.hpp"

namespace velkor {

class AppDelegate;
class ViewController;
class Draw;
class TutorialViewController;
class AboutViewController;
class PreShowViewController;
class ShowOptionsViewController;
class StackViewController;
class TrainerRun;
class RevealStyles;
enum class RevealStyle;

class VelkorApp {
  public:
    VelkorApp(platform::Environment& env, const BuildSettings& build, platform::Size windowSize);
    ~VelkorApp();
    VelkorApp(const VelkorApp&) = delete;
    VelkorApp& operator=(const VelkorApp&) = delete;

    void launch();
    /// The language launch() builds every view in: the performer's choice, else the phone's (asked
    /// before the launch by a backend that must fetch its texts first). Says nothing in the log:
    /// the launch does, once.
    Language languageToShow();
    /// The seed of the trainer's random cards (before launch; the same seed asks the same cards).
    void setTrainerSeed(std::uint64_t seed) { trainerSeed_ = seed; }

    platform::ApplicationDelegate& delegate();
    platform::Window& window();
    SettingsStore& settings() { return settings_; }
    const ExternalLinks& links() const { return links_; }
    ViewController& mainScreen();
    Draw& draw();
    TutorialViewController& tutorial();
    AboutViewController& about();
    PreShowViewController& preShow();
    /// The show's reveal style: the performance view reveals with it from the next "lock" on,
    /// and a trainer's entry gives it back when it ends. Read from the show options at launch and
    /// whenever the SHOW OPTIONS page changes one (the veil with none on).
    void setRevealStyle(RevealStyle style);
    RevealStyle revealStyle() const { return revealStyle_; }
    const RevealStyles& revealStyles() const { return *revealStyles_; }
    ShowOptionsViewController& showOptions();
    StackViewController& stack();

  private:
    /// Stops the program, naming `accessor`, when launch() has not run.
    void requireLaunched(const char* accessor) const;
    /// Reads the show options into the app (the reveal style).
    void applyShowOptions();

    platform::Environment& env_;
    const BuildSettings& build_;
    platform::Size windowSize_;
    SettingsStore settings_;
    ExternalLinks links_;
    // Before the main screen: the performance view may hold one of these reveals until it goes.
    std::unique_ptr<RevealStyles> revealStyles_;
    RevealStyle revealStyle_;
    std::unique_ptr<AppDelegate> delegate_;
    std::shared_ptr<ViewController> mainScreen_;
    std::shared_ptr<TutorialViewController> tutorial_;
    std::shared_ptr<AboutViewController> about_;
    std::unique_ptr<TrainerRun> trainerRun_;
    std::shared_ptr<PreShowViewController> preShow_;
    std::shared_ptr<ShowOptionsViewController> showOptions_;
    std::shared_ptr<StackViewController> stack_;
    std::uint64_t trainerSeed_ = 1;
    // Last member: the way-out handler stops calling back before anything above goes.
    platform::Lifetime lifetime_;
    bool launched_ = false;
};

}  // namespace velkor
