/*
 * Turns what a device check has observed (permissions, sensor flow, rates, storage and feature
 * support) into a Judgement: a verdict, a sentence of detail and a fix, which is left empty when
 * the verdict is green. Each judge function works from its arguments alone and keeps nothing
 * between calls; the wording comes from the string table through say(), so the texts follow the
 * current language. hostOf() sorts the system name into a Host, which then selects the
 * host-specific fixes. The permission, accelerometer and compass rows share motionFix(), so one
 * blocked sensor gives the same advice in each. worse() combines verdicts, and headingSpread()
 * measures how far a set of compass headings scatters.
 */
#include "trainer/check_verdicts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "strings/string_table.hpp"

namespace velkor::check {
namespace {

/// A number as the language writes it: its decimal mark where it has decimals.
std::string fixed(double v, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string out = buf;
    // With 0 decimals printf writes no point, so the text passes through unchanged; otherwise the
    // point is swapped for the language's mark, which may be longer than one character.
    if (const auto dot = out.find('.'); dot != std::string::npos)
        out.replace(dot, 1, text(TextKey::DecimalMark));
    return out;
}

std::string say(TextKey key) {
    return std::string(text(key));
}
std::string say(TextKey key, std::initializer_list<TextValue> values) {
    return StringTable::current().format(key, values);
}

Judgement green(TextKey detail) {
    return {Verdict::Green, say(detail), {}};
}
// Takes finished strings, for details or fixes that had values filled in; the overload below takes
// plain keys and forwards here.
Judgement amber(std::string detail, std::string fix) {
    return {Verdict::Amber, std::move(detail), std::move(fix)};
}
Judgement amber(TextKey detail, TextKey fix) {
    return amber(say(detail), say(fix));
}
Judgement red(std::string detail, std::string fix) {
    return {Verdict::Red, std::move(detail), std::move(fix)};
}
Judgement red(TextKey detail, TextKey fix) {
    return red(say(detail), say(fix));
}

/// The one of three keys this machine's words are.
TextKey byHost(Host host, TextKey ios, TextKey android, TextKey desktop) {
    switch (host) {
        case Host::Ios:
            return ios;
        case Host::Android:
            return android;
        case Host::Desktop:
            // Desktop leaves the switch and shares the final return, so a value outside the
            // enumerators also gets the desktop words.
            break;
    }
    return desktop;
}

/// What lets the motion sensors through on this machine, when they send nothing.
std::string motionFix(Permission permission, Host host) {
    switch (host) {
        case Host::Ios:
            if (permission == Permission::NotAsked) return say(TextKey::MotionFixIosNotAsked);
            if (permission == Permission::Asking) return say(TextKey::MotionFixIosAsking);
            // Safari asks once a visit and remembers a refusal until the page is opened anew.
            if (permission == Permission::Denied) return say(TextKey::MotionFixIosDenied);
            // Reached when no question is open or refused, for instance with Granted: the sensors
            // are allowed and still send nothing.
            return say(TextKey::MotionFixIosSilent);
        case Host::Android:
            return say(TextKey::MotionFixAndroid);
        case Host::Desktop:
            break;
    }
    return say(TextKey::MotionFixDesktop);
}

}  // namespace

// The match is exact and case-sensitive: "ios" or an empty name counts as Desktop, as does any
// system not named here.
Host hostOf(std::string_view systemName) {
    if (systemName == "iOS") return Host::Ios;
    if (systemName == "Android") return Host::Android;
    return Host::Desktop;
}

std::string_view verdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Green:
            return "green";
        case Verdict::Amber:
            return "amber";
        case Verdict::Red:
            return "red";
    }
    // Reached only by a value that is none of the enumerators; it reads as the worst verdict
    // rather than as a good one.
    return "red";
}

// Relies on the enumerators of Verdict being numbered from best to worst; reordering them would
// change the result. On a tie both are the same verdict, so returning b is no loss.
Verdict worse(Verdict a, Verdict b) {
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

// Settles the cases where the permission alone decides, then lets the accelerometer's flow decide
// the rest.
Judgement judgeMotionPermission(Permission permission, Flow accelerometer, Host host) {
    switch (permission) {
        case Permission::NotAsked:
            return amber(say(TextKey::MotionNotAsked), motionFix(permission, host));
        case Permission::Asking:
            return amber(say(TextKey::CheckAsking), motionFix(permission, host));
        case Permission::Denied:
            return red(say(TextKey::CheckRefused), motionFix(permission, host));
        case Permission::Unavailable:
            // The desktop fix is used whatever the host is: without sensors, the phone advice
            // about granting access would not help.
            return red(say(TextKey::MotionNoSensors), motionFix(permission, Host::Desktop));
        case Permission::NotNeeded:
        case Permission::Granted:
            break;
    }
    // NotNeeded and Granted both get this far. The difference changes only the wording, never the
    // verdict.
    const bool granted = permission == Permission::Granted;
    // The permission says nothing when the sensors behind it stay silent (a site setting, a
    // browser that blocks them): the row follows what arrives.
    if (accelerometer == Flow::Silent)
        return red(say(granted ? TextKey::MotionAllowedSilent : TextKey::MotionUnaskedSilent),
                   motionFix(permission, host));
    if (accelerometer == Flow::Waiting)
        return amber(granted ? TextKey::MotionAllowedWaiting : TextKey::MotionUnaskedWaiting,
                     TextKey::CheckWait);
    return green(granted ? TextKey::MotionAllowedArriving : TextKey::MotionUnaskedArriving);
}

Judgement judgeAccelerometer(double rate, Flow flow, Permission permission, Host host) {
    // A NaN, infinite or negative rate is treated as no readings, so the row shows zero instead of
    // "nan" or "-1".
    if (!std::isfinite(rate) || rate < 0) rate = 0;
    // One decimal where a whole number would hide the difference (0.6 is not 1).
    const bool small = std::round(rate * 10) < 100;
    // The test rounds to tenths first, so the text never reads "10.0": 9.94 gives 99 tenths and
    // shows as 9.9, while 9.96 gives 100 and shows as 10.
    const std::string shown = fixed(rate, small ? 1 : 0);
    // While the flow is still Waiting, a low rate is not yet held against the device. Once the
    // rate reaches kSlowRate it is judged by the thresholds below, even if the flow still says
    // Waiting.
    if (flow == Flow::Waiting && rate < kSlowRate)
        return amber(say(TextKey::AccelRateWaiting, {{"rate", shown}}), say(TextKey::CheckWait));
    const std::string detail = say(TextKey::AccelRate, {{"rate", shown}});
    // Both bounds are inclusive and are compared with the rate itself, not with the rounded text,
    // so the larger one must be tested first.
    if (rate >= kGoodRate) return {Verdict::Green, detail, {}};
    if (rate >= kSlowRate) return amber(detail, say(TextKey::AccelSlowFix));
    return red(detail, say(TextKey::AccelNoneFix, {{"fix", motionFix(permission, host)}}));
}

Judgement judgeFlatCalibration(std::optional<double> z, Flow accelerometer) {
    // Silence is tested before the reading, so a z left over from earlier cannot earn a verdict
    // once the sensor has stopped.
    if (accelerometer == Flow::Silent) return amber(TextKey::FlatNoReadings, TextKey::FlatNoReadingsFix);
    if (!z || !std::isfinite(*z)) return amber(TextKey::FlatWaiting, TextKey::FlatLayFix);
    const std::string shown = fixed(*z, 2);
    // The sign tells which way the device lies: strongly negative z is the wanted position,
    // strongly positive is upside down, and anything between is tilted. Both limits count as flat.
    if (*z <= -kFlatZ) return {Verdict::Green, say(TextKey::FlatUp, {{"z", shown}}), {}};
    if (*z >= kFlatZ) return red(say(TextKey::FlatDown, {{"z", shown}}), say(TextKey::FlatDownFix));
    return amber(say(TextKey::FlatTilted, {{"z", shown}}), say(TextKey::FlatLayFix));
}

// Judges accuracy first, then lets jitter make the verdict worse but never better. Waiting and
// Silent return early, since there are no headings to judge.
Judgement judgeCompass(Flow flow, Flow accelerometer, std::optional<double> jitter,
                       std::optional<double> accuracy, Permission permission, Host host) {
    if (flow == Flow::Waiting) return amber(TextKey::CompassWaiting, TextKey::CheckWait);
    if (flow == Flow::Silent) {
        // Silent with the accelerometer: the motion sensors are held back as a whole.
        if (accelerometer == Flow::Silent || permission == Permission::Denied ||
            permission == Permission::NotAsked || permission == Permission::Asking)
            return red(say(TextKey::CompassNone),
                       say(TextKey::CompassNoneFix, {{"fix", motionFix(permission, host)}}));
        // Only the compass is silent here: the accelerometer is not, and the permission is neither
        // refused nor pending, so motion-permission advice would mislead.
        return red(TextKey::CompassSilent, TextKey::CompassSilentFix);
    }
    // The detail says the accuracy (where reported) and the jitter (or that it needs stillness)
    // in one sentence, so that each language orders it as it needs.
    enum class Accuracy { Unreported, None, Value };
    Accuracy shownAccuracy = Accuracy::Unreported;
    Judgement j{Verdict::Green, {}, {}};
    std::string accuracyShown;
    if (accuracy) {
        const double a = *accuracy;
        // A negative or non-finite accuracy is a report that there is none, which is red; an
        // absent one is merely Unreported and leaves the verdict green for now.
        if (a < 0 || !std::isfinite(a)) {
            shownAccuracy = Accuracy::None;
            j = {Verdict::Red, {}, say(TextKey::CompassCalibrateFix)};
        } else {
            shownAccuracy = Accuracy::Value;
            accuracyShown = fixed(a, 0);
            if (a > kAccuracyRed)
                j = {Verdict::Red, {}, say(TextKey::CompassCalibrateFix)};
            else if (a > kAccuracyAmber)
                j = {Verdict::Amber, {}, say(TextKey::CompassCalibrateFix)};
        }
    }
    const std::string jitterShown = jitter ? fixed(*jitter, 1) : std::string();
    const TextKey detail = shownAccuracy == Accuracy::Unreported
                               ? (jitter ? TextKey::CompassJitter : TextKey::CompassStill)
                           : shownAccuracy == Accuracy::None
                               ? (jitter ? TextKey::CompassNoAccuracyJitter : TextKey::CompassNoAccuracyStill)
                               : (jitter ? TextKey::CompassAccuracyJitter : TextKey::CompassAccuracyStill);
    // Both values are passed whichever sentence was chosen; one that does not exist is an empty
    // string.
    j.detail = say(detail, {{"accuracy", accuracyShown}, {"jitter", jitterShown}});
    if (!jitter) {
        // Without a jitter figure the row cannot be green, so green drops to amber. An amber or
        // red from the accuracy stays, with its calibration fix.
        if (j.verdict == Verdict::Green) j = {Verdict::Amber, j.detail, say(TextKey::CompassStillFix)};
        return j;
    }
    // Strong jitter overrides whatever the accuracy gave, fix included.
    if (*jitter > kJitterRed) return {Verdict::Red, j.detail, say(TextKey::CompassWandersFix)};
    // Mild jitter only lowers a green. Without that condition it would turn a red accuracy into
    // amber and replace the calibration fix.
    if (*jitter > kJitterAmber && j.verdict == Verdict::Green)
        return {Verdict::Amber, j.detail, say(TextKey::CompassWaversFix)};
    return j;
}

Judgement judgeTrigger(TriggerKind kind, bool tried) {
    if (kind == TriggerKind::Proximity) {
        if (tried) return green(TextKey::TriggerProximityTried);
        return amber(TextKey::TriggerProximityUntried, TextKey::TriggerProximityFix);
    }
    if (tried) return green(TextKey::TriggerFingerTried);
    return amber(TextKey::TriggerFingerUntried, TextKey::TriggerFingerFix);
}

Judgement judgeWakeLock(Support held, Host host) {
    const TextKey fix = byHost(host, TextKey::WakeFixIos, TextKey::WakeFixAndroid, TextKey::WakeFixDesktop);
    switch (held) {
        case Support::Yes:
            return green(TextKey::WakeOn);
        case Support::No:
            return red(TextKey::CheckRefused, fix);
        case Support::Asking:
            return amber(TextKey::CheckAsking, fix);
        case Support::Unknown:
            break;
    }
    // Unknown means amber here, whereas a definite No is red.
    return amber(TextKey::WakeUnsupported, fix);
}

Judgement judgeInstalled(Support standalone, Host host) {
    if (standalone == Support::Yes) return green(TextKey::InstalledYes);
    return amber(TextKey::InstalledBrowser, byHost(host, TextKey::InstallFixIos, TextKey::InstallFixAndroid,
                                                   TextKey::InstallFixDesktop));
}

Judgement judgeOffline(Support ready) {
    switch (ready) {
        case Support::Yes:
            return green(TextKey::OfflineKept);
        case Support::No:
            return amber(TextKey::OfflineNotYet, TextKey::OfflineNotYetFix);
        case Support::Asking:
            return amber(TextKey::CheckAsking, TextKey::OfflineCountingFix);
        case Support::Unknown:
            // Unlike the other support rows, Unknown is the worst answer here and No is only
            // amber.
            return red(TextKey::OfflineNone, TextKey::OfflineNoneFix);
    }
    return red(TextKey::CheckUnknown, TextKey::OfflineUnknownFix);
}

Judgement judgePersistentStorage(Support persisted) {
    switch (persisted) {
        case Support::Yes:
            return green(TextKey::PersistGranted);
        case Support::No:
            return amber(TextKey::PersistNotGranted, TextKey::PersistFix);
        case Support::Asking:
            return amber(TextKey::CheckAsking, TextKey::PersistAskingFix);
        case Support::Unknown:
            break;
    }
    return amber(TextKey::CheckUnknown, TextKey::PersistFix);
}

Judgement judgeSettingsStorage(bool readable, bool writable, Host host) {
    if (readable && writable) return green(TextKey::StorageOk);
    // Unreadable is tested first, so storage that can be neither read nor written gets the
    // unreadable advice.
    if (!readable)
        return red(TextKey::StorageUnreadable,
                   byHost(host, TextKey::StorageUnreadableFixIos, TextKey::StorageUnreadableFixAndroid,
                          TextKey::StorageUnreadableFixDesktop));
    return red(TextKey::StorageReadOnly,
               byHost(host, TextKey::StorageReadOnlyFixIos, TextKey::StorageReadOnlyFixAndroid,
                      TextKey::StorageReadOnlyFixDesktop));
}

// Missing support matters only when the feature is switched on; otherwise the row stays green with
// an idle text. Anything but Yes, Asking and Unknown included, counts as not available.
Judgement judgeVibration(Support available, Feature taptic) {
    if (available == Support::Yes) return green(TextKey::VibrationYes);
    if (taptic == Feature::On) return amber(TextKey::CheckNotAvailable, TextKey::VibrationFix);
    return green(TextKey::VibrationIdle);
}

std::string_view authenticatorTitle(Host host) {
    return text(host == Host::Ios       ? TextKey::RowAuthenticatorIos
                : host == Host::Android ? TextKey::RowAuthenticatorAndroid
                                        : TextKey::RowAuthenticatorDesktop);
}

// Follows the same rule as judgeVibration(), with protection as the feature that makes a missing
// authenticator amber.
Judgement judgeAuthenticator(Support available, Feature protection, Host host) {
    if (available == Support::Yes) return green(TextKey::AuthYes);
    if (protection == Feature::On)
        return amber(TextKey::CheckNotAvailable,
                     byHost(host, TextKey::AuthFixIos, TextKey::AuthFixAndroid, TextKey::AuthFixDesktop));
    return green(TextKey::AuthIdle);
}

std::string summaryLine(int notGreen) {
    if (notGreen <= 0) return std::string(text(TextKey::CheckReady));
    return StringTable::current().count(TextKey::ThingsToFixOne, TextKey::ThingsToFixOther, notGreen);
}
// Returns the width in degrees of the smallest arc that holds all finite headings, or 0 when fewer
// than two remain. A plain maximum minus minimum would fail across north: 350, 10 and 20 would
// give 340 instead of 30.
double headingSpread(const double* headings, std::size_t count) {
    if (count < 2) return 0.0;
    std::vector<double> h;
    h.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Non-finite headings are dropped because a NaN would break the ordering std::sort needs.
        // The double fmod brings negatives into 0 to 360: -10 becomes 350, while 370 becomes 10.
        if (std::isfinite(headings[i])) h.push_back(std::fmod(std::fmod(headings[i], 360.0) + 360.0, 360.0));
    }
    if (h.size() < 2) return 0.0;
    std::sort(h.begin(), h.end());
    // The smallest arc holding every heading is the circle less its largest empty gap.
    double largestGap = h.front() + 360.0 - h.back();
    for (std::size_t i = 1; i < h.size(); ++i) largestGap = std::max(largestGap, h[i] - h[i - 1]);
    return 360.0 - largestGap;
}

}  // namespace velkor::check
