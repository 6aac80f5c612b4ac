#pragma once
// The services every backend owns and wires alike: notifications, the system log, the screen,
// the application, the sensor hub, system sounds and the bundle. Their behaviour is the
// toolkit's own; what differs between backends is only where their effects go (a recorded event
// in the sim, a call into the page on the web), which the backend says once through
// PlatformEffects, and the pieces it supplies itself (run loop, device, authenticator, mail,
// store) when the Environment is assembled.
//
// Contract:
// - The effects are wired in the constructor, before the backend makes anything that may log
//   (a settings store that finds its file damaged reports it through this log).
// - The services are owned here and live as long as this object; the effects object is not
//   owned and must outlive it.
#include <string>
#include <string_view>

#include "platform/application.hpp"
#include "platform/authenticator.hpp"
#include "platform/bundle.hpp"
#include "platform/device.hpp"
#include "platform/environment.hpp"
#include "platform/key_value_store.hpp"
#include "platform/mail_compose_view_controller.hpp"
#include "platform/notification_center.hpp"
#include "platform/readiness.hpp"
#include "platform/run_loop.hpp"
#include "platform/screen.hpp"
#include "platform/sensor_hub.hpp"
#include "platform/system_log.hpp"
#include "platform/system_sound.hpp"

namespace platform {

/// Where the shared services' effects go; each has a default that does nothing.
class PlatformEffects {
  public:
    virtual ~PlatformEffects() = default;
    virtual void logLine(std::string_view /*line*/) {}
    virtual void brightnessSet(double /*brightness*/) {}
    virtual void soundPlayed(int /*id*/) {}
    virtual void urlOpened(const std::string& /*url*/) {}
    virtual void idleTimerChanged(bool /*disabled*/) {}
    /// What the next launch is to be, should this one end now.
    virtual void relaunchChanged(Relaunch /*relaunch*/) {}
    virtual void safeAreaFillChanged(SafeAreaFill /*fill*/) {}
};

class PlatformServices {
  public:
    /// `brightness`: the screen's brightness at launch.
    PlatformServices(PlatformEffects& effects, double brightness);
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    /// The app's environment over these services and the backend's own pieces (not owned; each
    /// must outlive the environment).
    Environment environment(RunLoop& runLoop, Device& device, Authenticator& authenticator, MailService& mail,
                            KeyValueStore& store);

    NotificationCenter notifications;
    SystemLog log;
    Screen screen;
    Application application;
    SensorHub sensors;
    SystemSound sound;
    Bundle bundle;
    /// Its request sink is the backend's to set (the sim answers, the web asks the page).
    Readiness readiness{notifications};
};

}  // namespace platform
