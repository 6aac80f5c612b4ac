/*
 * Forwards what the shared services report to one PlatformEffects through sinks, and bundles those
 * services with the backend's own pieces into an Environment.
 */
#include "platform/platform_services.hpp"

namespace platform {

// The starting brightness goes in before the screen has a sink, so brightnessSet is not called for
// it.
PlatformServices::PlatformServices(PlatformEffects& effects, double brightness) : screen(brightness) {
    log.setSink([&effects](std::string_view line) { effects.logLine(line); });
    screen.setSink([&effects](double b) { effects.brightnessSet(b); });
    sound.setSink([&effects](int id) { effects.soundPlayed(id); });
    application.setUrlSink([&effects](const std::string& url) { effects.urlOpened(url); });
    application.setIdleSink([&effects](bool disabled) { effects.idleTimerChanged(disabled); });
    application.setRelaunchSink([&effects](Relaunch relaunch) { effects.relaunchChanged(relaunch); });
    application.setSafeAreaFillSink([&effects](SafeAreaFill fill) { effects.safeAreaFillChanged(fill); });
}

Environment PlatformServices::environment(RunLoop& runLoop, Device& device, Authenticator& authenticator,
                                          MailService& mail, KeyValueStore& store) {
    // Matched by position: the order must stay the one Environment expects.
    return Environment{runLoop, notifications, log,  screen, application, device,   sensors,
                       sound,   authenticator, mail, store,  bundle,      readiness};
}

}  // namespace platform
