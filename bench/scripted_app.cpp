#include "bench/scripted_app.hpp"

#include <algorithm>

#include "platform/button.hpp"
#include "prefs/build_settings.hpp"
#include "prefs/settings_keys.hpp"
#include "shell/view_controller.hpp"
#include "trick/draw.hpp"

namespace velkor::bench {
namespace {

platform::sim::SimOptions optionsFor(Presentation presentation) {
    platform::sim::SimOptions options;
    options.recordAnimations = presentation == Presentation::RecordsAndEvents;
    return options;
}

std::size_t countViews(const platform::View& view) {
    std::size_t n = 1;
    for (const auto& sub : view.subviews()) n += countViews(*sub);
    return n;
}

// The countdown starts from the first-launch locking delay and locks on the tick that finds the
// counter at 1: nine ticks.
constexpr int kCountdownTicks = 9;
// From the cover to the lock: the ticks come once a second, the first a second after the cover.
constexpr double kCoverToLock = kCountdownTicks * 1.0;
// From the lock: the reveal delay (first launch: 15 s) less one second, then the 3 s scale.
constexpr double kLockToRealCardArmed = 14.0 + 3.0 + 0.5;
// The real card's wipe: 0.5 s to the second half, 2 s each.
constexpr double kWipe = 3.0;

}  // namespace

ScriptedApp::ScriptedApp(Presentation presentation) : sim_(optionsFor(presentation)) {
    sim_.setPresenter(presentation == Presentation::Off ? platform::sim::Presenter::Off
                                                        : platform::sim::Presenter::Recording);
    app_ = std::make_unique<VelkorApp>(sim_.env(), BuildSettings::standard(), sim_.options().window);
    app_->launch();
    sim_.settle();
}

ScriptedApp::~ScriptedApp() {
    app_.reset();  // the app's views go while the backend's context is still installed
}

void ScriptedApp::tapCentreOf(const platform::View& view) {
    sim_.tap(view.convertToWindow(view.bounds().center()));
    sim_.settle();
}

void ScriptedApp::enableZeroTouchWithRealCard() {
    app_->settings().setBool(true, keys::kEnableZeroTouch);
    app_->settings().setBool(true, keys::kEnableRealReveal);
}

void ScriptedApp::start() {
    tapCentreOf(*app_->mainScreen().outlets().btnStart);
    sim_.advance(1.0);  // the 0.7 s start animation posts "lock" when it ends
}

void ScriptedApp::performance() {
    sim_.heading(120);
    sim_.acceleration(0.3, 0.01, -1);
    sim_.cover();
    sim_.uncover();
    sim_.advance(kCoverToLock);
    sim_.advance(kLockToRealCardArmed);
    sim_.cover();
    sim_.uncover();
    sim_.advance(kWipe);
    sim_.shake();
    sim_.advance(1.0);  // the restart's cross-dissolve
}

void ScriptedApp::openAndCloseMenu() {
    tapCentreOf(*app_->mainScreen().outlets().btnMenu);
    sim_.advance(1.0);
    tapCentreOf(*app_->mainScreen().outlets().btnMenu);
    sim_.advance(1.0);
}

std::size_t ScriptedApp::viewCount() const {
    return countViews(app_->window());
}

std::optional<std::string> ScriptedApp::checkPerformance() const {
    const auto logs = sim_.payloads("log");
    const auto count = [&](const std::string& line) { return std::count(logs.begin(), logs.end(), line); };
    const auto ticks = std::count_if(logs.begin(), logs.end(), [](const std::string& l) {
        return l.rfind("COUNTDOWN TO LOCK: ", 0) == 0;
    });
    if (count("ZERO TOUCH IS ON") != 1) return "the cover did not start a zero-touch performance";
    if (ticks != kCountdownTicks)
        return "expected " + std::to_string(kCountdownTicks) + " countdown ticks, saw " +
               std::to_string(ticks);
    if (count("DELAY FOR REVEAL = 14.000000") != 1) return "the countdown did not lock and reveal";
    if (count("Draw Real Card") != 1) return "the second cover did not draw the real card";
    if (count("RESTART") != 1) return "the shake did not restart";
    if (!app_->draw().myCard()) return "no card was selected";
    return std::nullopt;
}

}  // namespace velkor::bench
