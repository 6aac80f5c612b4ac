#pragma once
// System sounds by identifier (the haptic signals among them). Contract: play() hands the
// identifier to the backend (recorded in the sim, a vibration pattern on the web) and returns.
#include <functional>

namespace platform {

/// The system sounds the app plays, by the phone's identifiers.
enum class SoundId : int {
    LightTick = 1519,   ///< one light haptic tick
    TwoTicks = 1520,    ///< two ticks
    ThreeTicks = 1521,  ///< three ticks
    LongBuzz = 4095,    ///< the long vibration
};

class SystemSound {
  public:
    using Sink = std::function<void(int)>;
    void play(int soundId) const {
        if (sink_) sink_(soundId);
    }
    void play(SoundId sound) const { play(static_cast<int>(sound)); }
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
