#pragma once
// Everything the app asks of the machine, assembled by the backend and handed to the app's
// objects at construction. Nothing here is owned by the Environment: the backend keeps each piece
// alive for the whole run.
#include "platform/application.hpp"
#include "platform/authenticator.hpp"
#include "platform/bundle.hpp"
#include "platform/device.hpp"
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

struct Environment {
    RunLoop& runLoop;
    NotificationCenter& notifications;
    SystemLog& log;
    Screen& screen;
    Application& application;
    Device& device;
    SensorHub& sensors;
    SystemSound& sound;
    Authenticator& authenticator;
    MailService& mail;
    KeyValueStore& store;
    const Bundle& bundle;
    Readiness& readiness;
};

}  // namespace platform
