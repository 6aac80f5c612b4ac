#pragma once
// The verdicts of the pre-show check: each row's measurement to green, amber or red, with the
// one line that tells the performer what to do when it is not green. Pure functions of plain
// values; the check screen measures, these judge, so the thresholds and the words live here and
// nowhere else.
//
// Thresholds (inclusive on the good side: a value exactly at a limit keeps the better verdict):
// - accelerometer: at least 5 readings a second green, at least 1 amber, fewer red;
// - flat phone: gravity on z at most -0.8 g green (the sign the card arithmetic expects), at
//   least +0.8 g red (the axes come mirrored), between amber (not lying flat);
// - compass jitter over the last 2 s while still: up to 5 degrees green, up to 15 amber, more red;
//   compass accuracy where reported: up to 20 degrees green, up to 45 amber, more (or a negative
//   one, "uncalibrated") red;
// - stillness: every axis of the accelerometer within 0.03 g over the window.
//
// Words: every text names things as the phone the app runs on names them (an iPhone's Auto-Lock
// and Face ID, an Android phone's Screen timeout and screen lock, a desktop's power settings),
// and every fix is something the performer can do on that machine. A question still waiting on
// the browser is amber "asking…", never red. A sensor that sent nothing in the window is red,
// whatever it sent before, and the motion row is never green while the sensors it opens are
// silent.
#include <cstddef>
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
/// How long a sensor may take to send its first reading after the check starts before its
/// silence counts against it, in seconds.
inline constexpr double kFirstReadingGrace = 1.0;

/// The machine, as its own system name says ("iOS", "Android", anything else a desktop): the
/// same fact the feedback mail reports.
enum class Host { Ios, Android, Desktop };
Host hostOf(std::string_view systemName);

enum class Permission { NotNeeded, NotAsked, Asking, Granted, Denied, Unavailable };
enum class Support { Yes, No, Unknown, Asking };
/// Whether a sensor's readings reach the app: still waiting for the first, coming, or silent
/// over the whole window.
enum class Flow { Waiting, Arriving, Silent };

/// The motion permission, judged with what the sensors behind it do: a permission that needs no
/// asking, or was granted, is not green while the accelerometer stays silent.
Judgement judgeMotionPermission(Permission permission, Flow accelerometer, Host host);
/// Readings per second over the window (one decimal below 10).
Judgement judgeAccelerometer(double readingsPerSecond, Flow flow, Permission permission, Host host);
/// The mean gravity on z of a still phone; none while the phone is moving or has sent nothing.
/// Never green while the accelerometer is silent (the z it last sent says nothing of now).
Judgement judgeFlatCalibration(std::optional<double> stillZ, Flow accelerometer = Flow::Arriving);
/// A compass whose flow is silent is red; `jitter` is the spread of the headings over the
/// window while still (none while moving); `accuracy` where the browser reports one.
Judgement judgeCompass(Flow flow, Flow accelerometer, std::optional<double> jitter,
                       std::optional<double> accuracy, Permission permission, Host host);
enum class TriggerKind { Proximity, FingerMovement };
Judgement judgeTrigger(TriggerKind kind, bool tried);
Judgement judgeWakeLock(Support held, Host host);
Judgement judgeInstalled(Support standalone, Host host);
Judgement judgeOffline(Support ready);
Judgement judgePersistentStorage(Support persisted);
Judgement judgeSettingsStorage(bool readable, bool writable, Host host);
enum class Feature { Off, On };
/// Vibration: needed only for Taptic Notification.
Judgement judgeVibration(Support available, Feature tapticNotification);
/// The platform authenticator: needed only for Secret Protection.
Judgement judgeAuthenticator(Support available, Feature secretProtection, Host host);
/// The authenticator row's title as this machine names it ("Face ID / Touch ID" on an iPhone).
std::string_view authenticatorTitle(Host host);

/// "Ready for the show", "1 thing to fix", "N things to fix".
std::string summaryLine(int notGreen);

/// The spread of headings (degrees) the short way round: the smallest arc that holds them all.
double headingSpread(const double* headings, std::size_t count);

}  // namespace velkor::check
