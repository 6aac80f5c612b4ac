#pragma once
// What the machine can say about its own readiness for a show, beyond the sensors themselves:
// the motion permission, the screen's wake lock, whether the app runs installed and offline,
// whether its storage is kept, whether it can vibrate. The backend keeps these facts up to date
// (the sim from its options and script, the web from the page's probes); the app only reads them
// and may ask for the motion permission or for a fresh probe. Which machine it is (the words the
// check uses) is the Device's system name, the fact the feedback mail reports.
//
// Contract: facts() always answers (a backend that cannot tell says Unknown; one whose question
// to the system has not been answered yet says Asking, never No); every change the
// backend makes posts "ReadinessDidChange" on the notification centre with this object as its
// sender. requestMotionAccess() must be called from the handling of a tap where the browser needs
// one; its answer arrives later as a change of facts.
#include <functional>

#include "platform/notification_center.hpp"

namespace platform {

inline constexpr const char* kReadinessDidChangeNotification = "ReadinessDidChange";

enum class MotionAccess { NotNeeded, NotAsked, Asking, Granted, Denied, Unavailable };
enum class Probe { Yes, No, Unknown, Asking };

struct ReadinessFacts {
    MotionAccess motion = MotionAccess::NotNeeded;
    /// The screen is kept from sleeping.
    Probe wakeLock = Probe::Yes;
    /// Runs installed (a home-screen app, standalone display).
    Probe standalone = Probe::Yes;
    /// Every file of this build is kept for offline use.
    Probe offlineReady = Probe::Yes;
    /// The storage will not be cleared by the system when space runs low.
    Probe persistentStorage = Probe::Yes;
    /// Writes reach durable storage (No: they are kept in memory for this visit only).
    Probe storageDurable = Probe::Yes;
    Probe vibration = Probe::Yes;
};

enum class ReadinessRequest { MotionAccess, Probe };

class Readiness {
  public:
    using RequestSink = std::function<void(ReadinessRequest)>;

    explicit Readiness(NotificationCenter& center) : center_(center) {}

    const ReadinessFacts& facts() const { return facts_; }
    void requestMotionAccess() const {
        if (sink_) sink_(ReadinessRequest::MotionAccess);
    }
    /// Asks the backend to probe again (the answers come as changes).
    void refresh() const {
        if (sink_) sink_(ReadinessRequest::Probe);
    }

    /// Backend: new facts.
    void setFacts(const ReadinessFacts& facts) {
        facts_ = facts;
        center_.post(kReadinessDidChangeNotification, this);
    }
    void setRequestSink(RequestSink sink) { sink_ = std::move(sink); }

  private:
    NotificationCenter& center_;
    ReadinessFacts facts_;
    RequestSink sink_;
};

}  // namespace platform
