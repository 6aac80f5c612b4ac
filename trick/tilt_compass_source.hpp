#pragma once
// The performance's own card source: the tilt of the phone picks the value (a keypad of
// thirteen cells, in g) and its turn since the start of the performance picks the suit, in
// bands of the "CardValueSensitivity" setting (moved half a band where the show option
// "Diamonds Straight Ahead" is on).
//
// Guaranteed:
// - Readings are kept only once armed; a heading that is not a finite number in [0, 360) (the
//   compass reports a negative one when it has none) and an accelerometer sample with a
//   non-finite component are dropped, and the last good reading stays.
// - A repeated arm() leaves exactly one heading source and one accelerometer source: the new
//   managers replace the old ones, which leave the sensor hub with them.
// - Every sensor callback is bound to this object's lifetime.
// - heard(): where the hub's silence is a phone at rest (a scripted phone), always Readings;
//   where it is no reading (a real phone), Nothing until an accelerometer sample has arrived
//   since the last arm() (the value cannot be told without the tilt), then NoTurn until a
//   heading has arrived too.
// - Where silence is no reading, a performance that begins before any heading has arrived takes
//   its start heading from the first one that does (a compass that starts late, once the trigger
//   has granted the motion permission, is not a phone pointing north).
// Not guaranteed: that any sample has arrived; without one, the tilt is flat (0, 0) and the
// heading 0.
#include <memory>
#include <optional>

#include "platform/lifetime.hpp"
#include "platform/location_manager.hpp"
#include "platform/motion_manager.hpp"
#include "platform/sensor_hub.hpp"
#include "prefs/settings_store.hpp"
#include "trick/card_source.hpp"

namespace velkor {

/// The suit bands a performance reads the turn by now: moved half a band where the show option
/// "Diamonds Straight Ahead" is on.
cards::SuitBands suitBandsInUse(SettingsStore& settings);

class TiltCompassSource final : public CardSource {
  public:
    TiltCompassSource(platform::SensorHub& sensors, SettingsStore& settings);

    void arm() override;
    /// Notes the start heading from the latest sample, in whole degrees.
    void beginPerformance() override;
    void disarm() override;
    CardReading read() override;
    SourceHeard heard() const override;
    std::optional<cards::ReadingMargins> margins() const override { return margins_; }

    /// The sensors' callbacks (public so that a reading can be fed past the managers' filters).
    void headingUpdated(const platform::Heading& heading);
    void accelerationUpdated(const platform::Acceleration& acceleration);

    // Model getters.
    const std::optional<platform::Heading>& currentHeading() const { return currentHeading_; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    double initialHeading() const { return initialHeading_; }
    /// The heading of the latest read(), in whole degrees, and the turn since the start.
    double instantHeading() const { return instantHeading_; }
    double finalHeading() const { return finalHeading_; }
    const platform::LocationManager* locationManager() const { return locationManager_.get(); }
    const platform::MotionManager* motionManager() const { return motionManager_.get(); }

  private:
    platform::SensorHub& sensors_;
    SettingsStore& settings_;
    bool armed_ = false;
    bool heardTilt_ = false;
    bool heardHeading_ = false;
    bool startFromFirstHeading_ = false;

    std::unique_ptr<platform::LocationManager> locationManager_;
    std::unique_ptr<platform::MotionManager> motionManager_;
    std::optional<platform::Heading> currentHeading_;
    double currentX_ = 0;
    double currentY_ = 0;
    double initialHeading_ = 0;
    double finalHeading_ = 0;
    double instantHeading_ = 0;
    std::optional<cards::ReadingMargins> margins_;

    // Last member: the sensors stop calling back before anything above is destroyed.
    platform::Lifetime lifetime_;
};

}  // namespace velkor
