/*
 * Sets the screen brightness from one of two stored values at each lifecycle transition, all
 * through putOnScreen(), and passes a quick action on to the main screen.
 */
#include "shell/app_delegate.hpp"

#include "prefs/settings_keys.hpp"
#include "shell/view_controller.hpp"

namespace velkor {

void AppDelegate::putOnScreen(const char* key) {
    screen_.setBrightness(static_cast<double>(settings_.floatForKey(key)));
}

void AppDelegate::willResignActive() {
    putOnScreen(keys::kOBrightness);
}
void AppDelegate::didEnterBackground() {
    putOnScreen(keys::kOBrightness);
}
void AppDelegate::willEnterForeground() {
    putOnScreen(keys::kCBrightness);
}
void AppDelegate::didBecomeActive() {
    putOnScreen(keys::kCBrightness);
}
void AppDelegate::willTerminate() {
    putOnScreen(keys::kOBrightness);
}

void AppDelegate::performQuickAction() {
    if (!window_) return;
    // lock() keeps the main screen alive during the call and gives null once it is gone.
    if (const auto main = main_.lock()) main->startActions();
}

}  // namespace velkor
