// The services both backends share: every effect reaches the backend's one PlatformEffects, so a
// backend that overrides an effect gets it whichever service makes it.
#include "platform/platform_services.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Turns each effect into one line of text, so that a single vector shows both which effects
// arrived and their order.
class RecordingEffects final : public PlatformEffects {
  public:
    void logLine(std::string_view line) override { seen.push_back("log " + std::string(line)); }
    // std::to_string prints six decimals, hence "brightness 0.500000" for 0.5 in the expected
    // list.
    void brightnessSet(double b) override { seen.push_back("brightness " + std::to_string(b)); }
    void soundPlayed(int id) override { seen.push_back("sound " + std::to_string(id)); }
    void urlOpened(const std::string& url) override { seen.push_back("open " + url); }
    void idleTimerChanged(bool disabled) override { seen.push_back(disabled ? "idle off" : "idle on"); }
    // Any value other than IntoQuickAction is recorded as normal.
    void relaunchChanged(Relaunch r) override {
        seen.push_back(r == Relaunch::IntoQuickAction ? "relaunch quick" : "relaunch normal");
    }
    std::vector<std::string> seen;
};

TEST(PlatformServices, EveryServiceEffectReachesTheBackendsEffects) {
    RecordingEffects effects;
    // The starting brightness is handed over here and the screen returns it at once, but it is not
    // an effect: the expected list has no entry for 0.25.
    PlatformServices services(effects, 0.25);
    EXPECT_DOUBLE_EQ(services.screen.brightness(), 0.25);
    services.log.write("hello");
    services.screen.setBrightness(0.5);
    services.sound.play(1519);
    services.application.openURL("https://example.org/");
    services.application.setIdleTimerDisabled(true);
    services.application.setRelaunch(Relaunch::IntoQuickAction);
    // Six calls give six entries in call order, so a doubled or delayed effect would fail here
    // too.
    EXPECT_EQ(effects.seen,
              (std::vector<std::string>{"log hello", "brightness 0.500000", "sound 1519",
                                        "open https://example.org/", "idle off", "relaunch quick"}));
}

}  // namespace
}  // namespace platform
