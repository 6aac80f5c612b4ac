#pragma once
// System sounds by identifier (1519 and 1521 are the haptic signals). Contract: play() hands the
// identifier to the backend (recorded in the sim, a vibration pattern on the web) and returns.
#include <functional>

namespace platform {

class SystemSound {
  public:
    using Sink = std::function<void(int)>;
    void play(int soundId) const {
        if (sink_) sink_(soundId);
    }
    void setSink(Sink sink) { sink_ = std::move(sink); }
    /// Whether the device can give the haptic signals at all (a browser without vibration
    /// cannot; play() then does nothing you can feel). True unless the backend says otherwise.
    bool canVibrate() const { return vibrates_; }
    void setCanVibrate(bool vibrates) { vibrates_ = vibrates; }

  private:
    Sink sink_;
    bool vibrates_ = true;
};

}  // namespace platform
