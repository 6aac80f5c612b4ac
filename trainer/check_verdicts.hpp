#pragma once
// The verdicts of the pre-show check: each row's measurement to green, amber or red, with the
// one line that tells the performer what to do when it is not green. Pure functions of plain
// values; the check screen measures, these judge, so the thresholds live here and nowhere else.
//
// Thresholds (inclusive on the good side: a value exactly at a limit keeps the better verdict):
// - accelerometer: at least 5 readings a second green, at least 1 amber, fewer red;
// - flat phone: gravity on z at most -0.8 g green (the sign the card arithmetic expects), at
//   least +0.8 g red (the axes come mirrored), between amber (not lying flat);
// - compass jitter over the last 2 s while still: up to 5 degrees green, up to 15 amber, more red;
//   compass accuracy where reported: up to 20 degrees green, up to 45 amber, more (or a negative
//   one, "uncalibrated") red;
// - stillness: every axis of the accelerometer within 0.03 g over the window.
#include <optional>
#include <string>
#include <string_view>

namespace velkor::check {

enum class Verdict { Green, Amber, Red };

std::string_view verdictName(Verdict verdict);  // "green", "amber", "red"
/// The worse of two verdicts.
Verdict worse(Verdict a, Verdict b);

struct Judgement {
    Verdict verdict = Verdict::Green;
    /// What was measured, for the row ("60 readings/s", "jitter 3.0°").
    std::string detail;
    /// Empty when green: the one line that says what to do.
    std::string fix;
};

inline constexpr double kGoodRate = 5.0;
inline constexpr double kSlowRate = 1.0;
inline constexpr double kFlatZ = 0.8;
inline constexpr double kJitterAmber = 5.0;
inline constexpr double kJitterRed = 15.0;
inline constexpr double kAccuracyAmber = 20.0;
inline constexpr double kAccuracyRed = 45.0;
inline constexpr double kStillTolerance = 0.03;
/// The window of the live measurements, in seconds.
inline constexpr double kWindow = 2.0;

enum class Permission { NotNeeded, NotAsked, Granted, Denied, Unavailable };
enum class Support { Yes, No, Unknown };

Judgement judgeMotionPermission(Permission permission);
/// Readings per second over the window.
Judgement judgeAccelerometer(double readingsPerSecond);
/// The mean gravity on z of a still phone; none while the phone is moving or has sent nothing.
Judgement judgeFlatCalibration(std::optional<double> stillZ);
/// A compass that sent nothing in the window is red; `jitter` is the spread of the headings over
/// the window while still (none while moving); `accuracy` where the browser reports one.
Judgement judgeCompass(bool live, std::optional<double> jitter, std::optional<double> accuracy);
enum class TriggerKind { Proximity, FingerMovement };
Judgement judgeTrigger(TriggerKind kind, bool tried);
Judgement judgeWakeLock(Support held);
enum class InstallHint { Ios, Android, Other };
Judgement judgeInstalled(Support standalone, InstallHint hint);
Judgement judgeOffline(Support ready);
Judgement judgePersistentStorage(Support persisted);
Judgement judgeSettingsStorage(bool readable, bool writable);
enum class Feature { Off, On };
/// Vibration: needed only for Taptic Notification.
Judgement judgeVibration(Support available, Feature tapticNotification);
/// The platform authenticator: needed only for Secret Protection.
Judgement judgeAuthenticator(Support available, Feature secretProtection);

/// "Ready for the show", "1 thing to fix", "N things to fix".
std::string summaryLine(int notGreen);

/// The spread of headings (degrees) the short way round: the smallest arc that holds them all.
double headingSpread(const double* headings, std::size_t count);

}  // namespace velkor::check
