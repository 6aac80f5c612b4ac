#include "platform/application.hpp"

namespace platform {

void Application::setIdleTimerDisabled(bool disabled) {
    idleTimerDisabled_ = disabled;
    if (idleSink_) idleSink_(disabled);
}

void Application::openURL(const std::string& url) const {
    if (urlSink_) urlSink_(url);
}

}  // namespace platform
