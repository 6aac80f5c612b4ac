#pragma once
// The application object: the idle timer and opening links. Contract: openURL hands the address
// to the backend (the sim prints it; the web opens it without giving the page a handle on the
// opener); the app decides which addresses it opens.
//
// The system's way back (a phone's back gesture, the browser's back button, Esc on a desktop):
// the app registers what going back does and whether there is somewhere to go back to. The
// backend asks canGoBack() after its turns and offers back only while it is true; goBack() does
// nothing when there is nowhere to go or the registering object has gone.
//
// Relaunch: what the app asks of its next launch should this one end before it says otherwise
// (a reload, the system closing it): open normally, or as if the home-screen quick action had
// been chosen. The backend keeps the answer where a relaunch finds it.
//
// Safe-area fill: what the backend paints outside the window where the screen has room the app
// does not draw in (a notch, a home indicator's band): the main screen's gradient carried on, or
// black. The app asks for black whenever a dark screen shows or is about to; the backend keeps
// the last answer (black at launch until the app says otherwise).
#include <functional>
#include <string>

#include "platform/lifetime.hpp"

namespace platform {

enum class Relaunch { Normally, IntoQuickAction };
enum class SafeAreaFill { Black, Gradient };

class Application {
  public:
    using UrlSink = std::function<void(const std::string&)>;
    using IdleSink = std::function<void(bool)>;

    bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
    void setIdleTimerDisabled(bool disabled);
    void openURL(const std::string& url) const;

    void setBackHandler(LifetimeRef owner, std::function<bool()> canGoBack, std::function<void()> goBack);
    bool canGoBack() const;
    void goBack() const;

    void setRelaunch(Relaunch relaunch);
    Relaunch relaunch() const { return relaunch_; }
    void setRelaunchSink(std::function<void(Relaunch)> sink) { relaunchSink_ = std::move(sink); }

    void setSafeAreaFill(SafeAreaFill fill);
    SafeAreaFill safeAreaFill() const { return fill_; }
    void setSafeAreaFillSink(std::function<void(SafeAreaFill)> sink) { fillSink_ = std::move(sink); }

    void setUrlSink(UrlSink sink) { urlSink_ = std::move(sink); }
    void setIdleSink(IdleSink sink) { idleSink_ = std::move(sink); }

  private:
    bool idleTimerDisabled_ = false;
    UrlSink urlSink_;
    IdleSink idleSink_;
    Relaunch relaunch_ = Relaunch::Normally;
    std::function<void(Relaunch)> relaunchSink_;
    SafeAreaFill fill_ = SafeAreaFill::Black;
    std::function<void(SafeAreaFill)> fillSink_;
    LifetimeRef backOwner_;
    std::function<bool()> canGoBack_;
    std::function<void()> goBack_;
};

}  // namespace platform
