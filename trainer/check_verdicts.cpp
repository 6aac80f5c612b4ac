#include "trainer/check_verdicts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "strings/string_table.hpp"

namespace velkor::check {
namespace {

std::string fixed(double v, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

Judgement green(std::string detail) {
    return {Verdict::Green, std::move(detail), {}};
}
Judgement amber(std::string detail, std::string fix) {
    return {Verdict::Amber, std::move(detail), std::move(fix)};
}
Judgement red(std::string detail, std::string fix) {
    return {Verdict::Red, std::move(detail), std::move(fix)};
}

constexpr char kAsking[] = "asking\u2026";

/// The one of three texts this machine's words are.
std::string_view byHost(Host host, std::string_view ios, std::string_view android, std::string_view desktop) {
    switch (host) {
        case Host::Ios:
            return ios;
        case Host::Android:
            return android;
        case Host::Desktop:
            break;
    }
    return desktop;
}

/// What lets the motion sensors through on this machine, when they send nothing.
std::string motionFix(Permission permission, Host host) {
    switch (host) {
        case Host::Ios:
            if (permission == Permission::NotAsked) return "Tap ALLOW MOTION, then Allow.";
            if (permission == Permission::Asking) return "Answer the question on screen: Allow.";
            // Safari asks once a visit and remembers a refusal until the page is opened anew.
            if (permission == Permission::Denied)
                return "Close this tab or the app, open it again, tap ALLOW MOTION, then Allow.";
            return "No readings come: close this tab or the app and open it again.";
        case Host::Android:
            return "Chrome: the three-dot menu, Settings, Site settings, Motion sensors: allow this site, "
                   "then reload.";
        case Host::Desktop:
            break;
    }
    return "This computer sends no motion: rehearse with the sensor pad, check on the phone you "
           "perform with.";
}

}  // namespace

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
    return "red";
}

Verdict worse(Verdict a, Verdict b) {
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

Judgement judgeMotionPermission(Permission permission, Flow accelerometer, Host host) {
    switch (permission) {
        case Permission::NotAsked:
            return amber("not asked yet", motionFix(permission, host));
        case Permission::Asking:
            return amber(kAsking, motionFix(permission, host));
        case Permission::Denied:
            return red("refused", motionFix(permission, host));
        case Permission::Unavailable:
            return red("no motion sensors", motionFix(permission, Host::Desktop));
        case Permission::NotNeeded:
        case Permission::Granted:
            break;
    }
    const std::string how = permission == Permission::Granted ? "allowed" : "no question needed";
    // The permission says nothing when the sensors behind it stay silent (a site setting, a
    // browser that blocks them): the row follows what arrives.
    if (accelerometer == Flow::Silent)
        return red(how + ", but no readings arrive", motionFix(permission, host));
    if (accelerometer == Flow::Waiting) return amber(how + ", waiting for readings", "Wait a moment.");
    return green(how + ", readings arrive");
}

Judgement judgeAccelerometer(double rate, Flow flow, Permission permission, Host host) {
    if (!std::isfinite(rate) || rate < 0) rate = 0;
    // One decimal where a whole number would hide the difference (0.6 is not 1).
    const bool small = std::round(rate * 10) < 100;
    const std::string detail = fixed(rate, small ? 1 : 0) + " readings/s";
    if (flow == Flow::Waiting && rate < kSlowRate) return amber(detail + ", waiting", "Wait a moment.");
    if (rate >= kGoodRate) return green(detail);
    if (rate >= kSlowRate) return amber(detail, "Readings come slowly: close other apps and tabs.");
    return red(detail, "No tilt readings. " + motionFix(permission, host));
}

Judgement judgeFlatCalibration(std::optional<double> z, Flow accelerometer) {
    if (accelerometer == Flow::Silent) return amber("no readings", "Needs tilt readings: see Accelerometer.");
    if (!z || !std::isfinite(*z))
        return amber("waiting for a still phone", "Lay the phone flat, screen up, and keep it still.");
    const std::string detail = "z " + fixed(*z, 2) + " g";
    if (*z <= -kFlatZ) return green(detail + ", sign as expected");
    if (*z >= kFlatZ)
        return red(detail + ", face down or axes mirrored",
                   "Lay the phone screen up; if it is, the tilt would read mirrored: use another browser.");
    return amber(detail + ", not flat", "Lay the phone flat, screen up, and keep it still.");
}

Judgement judgeCompass(Flow flow, Flow accelerometer, std::optional<double> jitter,
                       std::optional<double> accuracy, Permission permission, Host host) {
    if (flow == Flow::Waiting) return amber("waiting for headings", "Wait a moment.");
    if (flow == Flow::Silent) {
        // Silent with the accelerometer: the motion sensors are held back as a whole.
        if (accelerometer == Flow::Silent || permission == Permission::Denied ||
            permission == Permission::NotAsked || permission == Permission::Asking)
            return red("no headings", "No compass readings. " + motionFix(permission, host));
        return red("no headings for 2 s",
                   "Move the phone in a figure eight; if no headings come, this phone or browser has no "
                   "compass.");
    }
    Judgement j = green("live");
    const std::string calibrate = "Calibrate the compass: move the phone in a figure eight.";
    if (accuracy) {
        const double a = *accuracy;
        j.detail += ", accuracy ";
        if (a < 0 || !std::isfinite(a)) {
            j.detail += "none";
            j = {Verdict::Red, j.detail, calibrate};
        } else {
            j.detail += "\u00b1" + fixed(a, 0) + "\u00b0";
            if (a > kAccuracyRed)
                j = {Verdict::Red, j.detail, calibrate};
            else if (a > kAccuracyAmber)
                j = {Verdict::Amber, j.detail, calibrate};
        }
    }
    if (!jitter) {
        j.detail += ", jitter: keep the phone still";
        if (j.verdict == Verdict::Green)
            j = {Verdict::Amber, j.detail, "Lay the phone still to measure the compass."};
        return j;
    }
    j.detail += ", jitter " + fixed(*jitter, 1) + "\u00b0";
    if (*jitter > kJitterRed) {
        return {
            Verdict::Red, j.detail,
            "The compass wanders: move away from magnets and metal tables, then calibrate (figure eight)."};
    }
    if (*jitter > kJitterAmber && j.verdict == Verdict::Green) {
        return {Verdict::Amber, j.detail, "The compass wavers: move away from metal, speakers and magnets."};
    }
    return j;
}

Judgement judgeTrigger(TriggerKind kind, bool tried) {
    if (kind == TriggerKind::Proximity) {
        if (tried) return green("proximity sensor, tried");
        return amber("proximity sensor, not tried",
                     "Cover the proximity sensor at the top of the screen once.");
    }
    if (tried) return green("finger movement, tried");
    return amber("finger movement, not tried", "Slide a finger across the trigger box once.");
}

Judgement judgeWakeLock(Support held, Host host) {
    const std::string fix =
        "The screen may sleep mid-show: " +
        std::string(byHost(host, "set Auto-Lock to Never (Settings, Display & Brightness) for the show.",
                           "set Screen timeout to its longest (Settings, Display) for the show.",
                           "turn screen sleep off in the system's power settings for the show."));
    switch (held) {
        case Support::Yes:
            return green("the screen stays on");
        case Support::No:
            return red("refused", fix);
        case Support::Asking:
            return amber(kAsking, fix);
        case Support::Unknown:
            break;
    }
    return amber("not supported", fix);
}

Judgement judgeInstalled(Support standalone, Host host) {
    if (standalone == Support::Yes) return green("installed");
    return amber(
        "in the browser",
        std::string(byHost(host, "Install: Share, then Add to Home Screen; open it from there.",
                           "Install: the browser's three-dot menu, then Install app; open it from there.",
                           "Install it with the install icon in the address bar, or the browser's menu; "
                           "open it from there.")));
}

Judgement judgeOffline(Support ready) {
    switch (ready) {
        case Support::Yes:
            return green("every file kept");
        case Support::No:
            return amber("not every file kept yet",
                         "Stay online a moment with the app open, then check again.");
        case Support::Asking:
            return amber(kAsking, "The browser is counting the kept files: wait a moment.");
        case Support::Unknown:
            return red("no offline support",
                       "This browser cannot keep the app offline: keep a connection for the show.");
    }
    return red("unknown", "Keep a connection for the show.");
}

Judgement judgePersistentStorage(Support persisted) {
    switch (persisted) {
        case Support::Yes:
            return green("granted");
        case Support::No:
            return amber("not granted",
                         "The browser may clear settings when space runs low: install the app.");
        case Support::Asking:
            return amber(kAsking,
                         "Answer the browser's question about keeping data (Allow), if it shows one.");
        case Support::Unknown:
            break;
    }
    return amber("unknown", "The browser may clear settings when space runs low: install the app.");
}

Judgement judgeSettingsStorage(bool readable, bool writable, Host host) {
    if (readable && writable) return green("readable and writable");
    const std::string privately(
        byHost(host, "leave Private Browsing", "leave the Incognito tab", "leave the private window"));
    if (!readable)
        return red("unreadable", "Settings cannot be read: allow this site's storage, " + privately + ".");
    return red("read only", "Settings will not be kept: free some space or " + privately + ".");
}

Judgement judgeVibration(Support available, Feature taptic) {
    if (available == Support::Yes) return green("available: Taptic Notification vibrates");
    if (taptic == Feature::On) {
        return amber("not available",
                     "Taptic Notification will not vibrate here: count the locking delay yourself.");
    }
    return green("not available: Taptic Notification would stay silent");
}

std::string_view authenticatorTitle(Host host) {
    return text(host == Host::Ios       ? TextKey::RowAuthenticatorIos
                : host == Host::Android ? TextKey::RowAuthenticatorAndroid
                                        : TextKey::RowAuthenticatorDesktop);
}

Judgement judgeAuthenticator(Support available, Feature protection, Host host) {
    if (available == Support::Yes) return green("available: Secret Protection asks");
    if (protection == Feature::On) {
        return amber(
            "not available",
            "Secret Protection cannot ask here: Instructions and Settings open to anyone. " +
                std::string(byHost(host, "Set up Face ID or Touch ID (Settings, Face ID & Passcode).",
                                   "Set a screen lock with a fingerprint (Settings, Security).",
                                   "Set up the computer's sign-in (Touch ID, Windows Hello).")));
    }
    return green("not available: Secret Protection would not ask");
}

std::string summaryLine(int notGreen) {
    if (notGreen <= 0) return std::string(text(TextKey::CheckReady));
    return StringTable::current().count(TextKey::ThingsToFixOne, TextKey::ThingsToFixOther, notGreen);
}
double headingSpread(const double* headings, std::size_t count) {
    if (count < 2) return 0.0;
    std::vector<double> h;
    h.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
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
