#include "trick/tilt_compass_source.hpp"

#include <cmath>

#include "prefs/settings_keys.hpp"
#include "prefs/show_options.hpp"
#include "trick/card_selection.hpp"

namespace velkor {
namespace {

/// Whether a compass reading is a heading at all: the phone reports a negative one when it has
/// none, and a non-number must never reach the integer conversion of the card arithmetic.
bool isValidHeading(double degrees) {
    return std::isfinite(degrees) && degrees >= 0.0 && degrees < 360.0;
}

}  // namespace

cards::SuitBands suitBandsInUse(SettingsStore& settings) {
    return ShowOptions(settings).isOn(ShowOption::DiamondsStraightAhead) ? cards::SuitBands::DiamondsAhead
                                                                         : cards::SuitBands::AsWritten;
}

TiltCompassSource::TiltCompassSource(platform::SensorHub& sensors, SettingsStore& settings)
    : sensors_(sensors), settings_(settings) {}

void TiltCompassSource::arm() {
    armed_ = true;
    startFromFirstHeading_ = false;
    heardTilt_ = false;
    heardHeading_ = false;
    // Replacing a manager destroys the old one, which leaves the sensor hub with it.
    locationManager_ = std::make_unique<platform::LocationManager>(sensors_);
    locationManager_->setDelegate(lifetime_, [this](const platform::Heading& h) { headingUpdated(h); });
    locationManager_->setHeadingFilter(0.5);
    locationManager_->startUpdatingHeading();

    motionManager_ = std::make_unique<platform::MotionManager>(sensors_);
    motionManager_->startAccelerometerUpdates(
        lifetime_, [this](const platform::Acceleration& a) { accelerationUpdated(a); });
}

void TiltCompassSource::headingUpdated(const platform::Heading& heading) {
    if (!armed_ || !isValidHeading(heading.magneticHeading)) return;
    currentHeading_ = heading;
    heardHeading_ = true;
    if (startFromFirstHeading_) {
        startFromFirstHeading_ = false;
        initialHeading_ = cards::truncateHeading(heading.magneticHeading);
    }
}

void TiltCompassSource::accelerationUpdated(const platform::Acceleration& acceleration) {
    if (!armed_) return;
    if (!std::isfinite(acceleration.x) || !std::isfinite(acceleration.y) || !std::isfinite(acceleration.z))
        return;
    currentX_ = acceleration.x;
    currentY_ = acceleration.y;
    heardTilt_ = true;
}

void TiltCompassSource::disarm() {
    armed_ = false;
    locationManager_.reset();
    motionManager_.reset();
}

void TiltCompassSource::beginPerformance() {
    initialHeading_ = cards::truncateHeading(currentHeading_ ? currentHeading_->magneticHeading : 0.0);
    // On a real phone a compass that has said nothing yet is one that has not started (its
    // permission was asked by this very trigger): the start is where it first points, not north.
    startFromFirstHeading_ = !currentHeading_ && sensors_.silence() == platform::SensorSilence::NoReading;
}

SourceHeard TiltCompassSource::heard() const {
    if (sensors_.silence() == platform::SensorSilence::AtRest) return SourceHeard::Readings;
    if (!heardTilt_) return SourceHeard::Nothing;
    return heardHeading_ ? SourceHeard::Readings : SourceHeard::NoTurn;
}

CardReading TiltCompassSource::read() {
    instantHeading_ = cards::truncateHeading(currentHeading_ ? currentHeading_->magneticHeading : 0.0);
    finalHeading_ = cards::headingChange(initialHeading_, instantHeading_);
    const auto prefix = cards::cardValuePrefix(currentX_, currentY_);
    const auto sensitivity = static_cast<double>(settings_.floatForKey(keys::kCardValueSensitivity));
    const cards::SuitBands bands = suitBandsInUse(settings_);
    const auto border = cards::distanceToCellBorder(currentX_, currentY_);
    const auto suit = cards::distanceToSuitBoundary(finalHeading_, sensitivity, bands);
    margins_.reset();
    if (border && suit) margins_ = cards::ReadingMargins{cards::tiltDegrees(*border), suit->degrees};
    return {prefix, cards::cardSuitSuffix(finalHeading_, sensitivity, bands), currentX_, currentY_,
            finalHeading_};
}

}  // namespace velkor
