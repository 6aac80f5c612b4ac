/*
 * The idle, relaunch and fill setters store the new value before calling their sink, so a sink
 * that reads the state back sees the new value, and with no sink set the state is still kept.
 */
#include "platform/application.hpp"

namespace platform {

void Application::setIdleTimerDisabled(bool disabled) {
    idleTimerDisabled_ = disabled;
    if (idleSink_) idleSink_(disabled);
}

void Application::openURL(const std::string& url) const {
    if (urlSink_) urlSink_(url);
}

void Application::setRelaunch(Relaunch relaunch) {
    // A repeated value stops here, so the sink hears only changes.
    if (relaunch == relaunch_) return;
    relaunch_ = relaunch;
    if (relaunchSink_) relaunchSink_(relaunch);
}

void Application::setSafeAreaFill(SafeAreaFill fill) {
    if (fill == fill_) return;
    fill_ = fill;
    if (fillSink_) fillSink_(fill);
}

void Application::setBackHandler(LifetimeRef owner, std::function<bool()> canGoBack,
                                 std::function<void()> goBack) {
    backOwner_ = std::move(owner);
    canGoBack_ = std::move(canGoBack);
    goBack_ = std::move(goBack);
}

bool Application::canGoBack() const {
    // The owner is checked before the app's callback runs, because that callback may reach into
    // the owner.
    return canGoBack_ && goBack_ && backOwner_.alive() && canGoBack_();
}

void Application::goBack() const {
    if (canGoBack()) goBack_();
}

}  // namespace platform
