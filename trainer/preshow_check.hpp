#pragma once
// The pre-show check's measurements: while running, it listens to the accelerometer and the
// compass (every sample, no heading filter), to the proximity sensor or the trigger box's finger
// movement, and reads the machine's readiness facts, the authenticator and the settings store; on
// request it judges every row at a given instant through the pure verdicts of check_verdicts.
//
// Guaranteed: it changes no setting (the storage probe writes one key of its own and removes it
// again); it runs sensors only between start() and stop(); proximity monitoring is on only while
// it runs. Rows come in a fixed order with fixed ids (motion, accelerometer, calibration, compass,
// trigger, wakelock, installed, offline, persist, storage, vibration, authenticator).
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/environment.hpp"
#include "platform/lifetime.hpp"
#include "platform/location_manager.hpp"
#include "platform/motion_manager.hpp"
#include "prefs/settings_store.hpp"
#include "trainer/check_verdicts.hpp"
#include "trick/reading_geometry.hpp"

namespace velkor {

struct CheckRow {
    std::string_view id;
    /// As this machine names the thing checked ("Face ID / Touch ID" on an iPhone).
    std::string_view title;
    check::Judgement judgement;
};

class PreShowCheck {
  public:
    PreShowCheck(platform::Environment& env, SettingsStore& settings);
    ~PreShowCheck();

    /// Whether the check switches proximity monitoring on to try the sensor. An armed performance
    /// view would take a cover for its start trigger, so the check then leaves it off.
    enum class Proximity { Monitor, LeaveOff };
    void start(double now, Proximity proximity = Proximity::Monitor);
    /// The trigger has been tried elsewhere (a trainer entry started on it).
    void noteTriggerTried() { triggerTried_ = true; }
    void stop();
    bool isRunning() const { return running_; }

    /// A finger moved across the trigger box (the trigger on a device without proximity sensor).
    void fingerMoved();
    /// From a tap: asks for the motion permission where the browser needs it.
    void requestMotionAccess();

    std::vector<CheckRow> rows(double now) const;
    static std::string summary(const std::vector<CheckRow>& rows);

    /// The newest accelerometer reading since start, and its cell.
    std::optional<platform::Acceleration> lastAcceleration() const;
    std::optional<cards::CellIndex> currentCell() const;

  private:
    struct Motion {
        double t;
        platform::Acceleration a;
    };
    struct Compass {
        double t;
        double heading;
        std::optional<double> accuracy;
    };
    void prune(double now) const;
    /// Whether a sensor whose newest reading came at `newest` (`any`: it sent one since start)
    /// is sending now.
    check::Flow flowOf(double newest, bool any, double now) const;
    /// The mean z over the window while every axis stays within the still tolerance.
    std::optional<double> stillZ(double now) const;
    bool isStill(double now) const;

    platform::Environment& env_;
    SettingsStore& settings_;
    bool running_ = false;
    double startedAt_ = 0;
    bool triggerTried_ = false;
    bool monitoring_ = false;
    bool storageReadable_ = true, storageWritable_ = true;
    bool authenticatorAvailable_ = false;
    std::optional<platform::Lifetime> proximityLifetime_;
    mutable std::deque<Motion> motion_;
    mutable std::deque<Compass> compass_;
    std::unique_ptr<platform::MotionManager> motionManager_;
    std::unique_ptr<platform::LocationManager> locationManager_;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
