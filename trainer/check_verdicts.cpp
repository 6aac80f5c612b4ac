/*
 * Turns measurements of a phone's sensors, permissions and storage into a colour, a text saying
 * what was found and, short of green, an instruction for the performer. Each judge takes plain
 * values and builds its answer mostly through green, amber and red, so a green answer carries no
 * instruction. judgeCompass is the exception: it grows one answer step by step as accuracy and
 * then jitter are weighed. headingSpread reduces raw headings to the kind of figure judgeCompass
 * takes as jitter. Nothing is kept between calls, so the functions can run in any order.
 */
#include "trainer/check_verdicts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace velkor::check {
namespace {

// Rounds for display only; the judges compare the unrounded value. A rate of 4.6 therefore reads
// "5 readings/s" and is still amber. snprintf cuts a text longer than 47 characters instead of
// overrunning the buffer.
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

}  // namespace

std::string_view verdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Green:
            return "green";
        case Verdict::Amber:
            return "amber";
        case Verdict::Red:
            return "red";
    }
    // Reached only by a value outside the enum, which reads as the worst verdict. With no default
    // in the switch, compilers that check switches can point out an enumerator added later.
    return "red";
}

// Relies on the enum being declared from best to worst; reordering Verdict would change the result
// without an error.
Verdict worse(Verdict a, Verdict b) {
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

Judgement judgeMotionPermission(Permission permission) {
    switch (permission) {
        case Permission::NotNeeded:
            return green("not needed here");
        case Permission::Granted:
            return green("allowed");
        case Permission::NotAsked:
            return amber("not asked yet", "Tap ALLOW MOTION and allow motion and orientation.");
        case Permission::Denied:
            return red(
                "refused",
                "Allow Motion & Orientation Access for this site in the browser's settings, then reload.");
        case Permission::Unavailable:
            return red("no motion sensors", "Use a phone: this device has no motion sensors.");
    }
    return red("unknown", "Reload the page.");
}

Judgement judgeAccelerometer(double rate) {
    // NaN would print as "nan", so it is shown as 0. It then fails both comparisons below and ends
    // red.
    const std::string detail = fixed(std::isfinite(rate) ? rate : 0.0, 0) + " readings/s";
    if (rate >= kGoodRate) return green(detail);
    if (rate >= kSlowRate) return amber(detail, "Readings come slowly: close other apps and tabs.");
    return red(detail, "No tilt readings: allow motion access, or reload the page.");
}

Judgement judgeFlatCalibration(std::optional<double> z) {
    // No value and a non-finite one both mean there is nothing to judge yet, so the row waits in
    // amber. This test must come first because the code below dereferences z.
    if (!z || !std::isfinite(*z))
        return amber("waiting for a still phone", "Lay the phone flat, screen up, and keep it still.");
    const std::string detail = "z " + fixed(*z, 2) + " g";
    // The sign matters as much as the size: -0.98 is green, 0.98 is red as mirrored, and -0.5
    // falls through to amber as tilted.
    if (*z <= -kFlatZ) return green(detail + ", sign as expected");
    if (*z >= kFlatZ)
        return red(detail + ", axes mirrored",
                   "The tilt would read mirrored: report this phone and browser.");
    return amber(detail + ", not flat", "Lay the phone flat, screen up, and keep it still.");
}

Judgement judgeCompass(bool live, std::optional<double> jitter, std::optional<double> accuracy) {
    if (!live)
        return red("no headings", "No compass readings: allow motion access, or use a phone with a compass.");
    // Starts from the best verdict; the steps below only lower it, while the detail text keeps
    // growing.
    Judgement j = green("live");
    if (accuracy) {
        const double a = *accuracy;
        j.detail += ", accuracy ";
        // Tested before the limits, because a negative accuracy would otherwise pass as a very
        // good one.
        if (a < 0 || !std::isfinite(a)) {
            j.detail += "none";
            j = {Verdict::Red, j.detail, "Calibrate the compass: move the phone in a figure eight."};
        } else {
            j.detail += "±" + fixed(a, 0) + "°";
            // The higher limit is tested first, since a value above 45 is also above 20.
            if (a > kAccuracyRed)
                j = {Verdict::Red, j.detail, "Calibrate the compass: move the phone in a figure eight."};
            else if (a > kAccuracyAmber)
                j = {Verdict::Amber, j.detail, "Calibrate the compass: move the phone in a figure eight."};
        }
    }
    if (!jitter) {
        j.detail += ", jitter: keep the phone still";
        // A red or amber from the accuracy step keeps its own instruction; only a green is lowered
        // for the missing jitter.
        if (j.verdict == Verdict::Green)
            j = {Verdict::Amber, j.detail, "Lay the phone still to measure the compass."};
        return j;
    }
    j.detail += ", jitter " + fixed(*jitter, 1) + "°";
    // Red jitter wins whatever the accuracy said, and its instruction replaces the calibration
    // one.
    if (*jitter > kJitterRed) {
        return {
            Verdict::Red, j.detail,
            "The compass wanders: move away from magnets and metal tables, then calibrate (figure eight)."};
    }
    // Amber jitter counts only against a green. With accuracy 30 and jitter 10 the row stays amber
    // with the calibration instruction, and the detail shows both figures.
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

Judgement judgeWakeLock(Support held) {
    switch (held) {
        case Support::Yes:
            return green("the screen stays on");
        case Support::No:
            return red("refused", "The screen may sleep mid-show: set Auto-Lock to Never for the show.");
        case Support::Unknown:
            return amber("not supported",
                         "The screen may sleep mid-show: set Auto-Lock to Never for the show.");
    }
    return amber("unknown", "Set Auto-Lock to Never for the show.");
}

// Support::No and Support::Unknown are treated alike, and the hint only picks the wording. This
// row is never red.
Judgement judgeInstalled(Support standalone, InstallHint hint) {
    if (standalone == Support::Yes) return green("installed");
    switch (hint) {
        case InstallHint::Ios:
            return amber("in the browser", "Install: Share, then Add to Home Screen; open it from there.");
        case InstallHint::Android:
            return amber("in the browser",
                         "Install: the browser's menu, then Install app; open it from there.");
        case InstallHint::Other:
            break;
    }
    return amber("in the browser",
                 "Install it from the browser's menu (Add to Home Screen) and open it from there.");
}

// Unknown ranks below No here: files still missing may yet arrive, but a browser without offline
// support cannot keep them.
Judgement judgeOffline(Support ready) {
    switch (ready) {
        case Support::Yes:
            return green("every file kept");
        case Support::No:
            return amber("not every file kept yet",
                         "Stay online a moment with the app open, then check again.");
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
        case Support::Unknown:
            return amber("unknown", "The browser may clear settings when space runs low: install the app.");
    }
    return amber("unknown", "Install the app.");
}

Judgement judgeSettingsStorage(bool readable, bool writable) {
    if (readable && writable) return green("readable and writable");
    // Unreadable is reported ahead of unwritable, so storage that fails both ways gets the reading
    // message.
    if (!readable)
        return red("unreadable",
                   "Settings cannot be read: allow this site's storage, leave private browsing.");
    return red("read only", "Settings will not be kept: free some space or leave private browsing.");
}

// A missing ability costs the green only when the feature that needs it is on. Unknown counts as
// missing.
Judgement judgeVibration(Support available, Feature taptic) {
    if (available == Support::Yes) return green("available: Taptic Notification vibrates");
    if (taptic == Feature::On) {
        return amber("not available",
                     "Taptic Notification will not vibrate here: watch the countdown instead.");
    }
    return green("not available: Taptic Notification would stay silent");
}

Judgement judgeAuthenticator(Support available, Feature protection) {
    if (available == Support::Yes) return green("available: Secret Protection asks");
    if (protection == Feature::On) {
        return amber("not available",
                     "Secret Protection cannot ask here: Instructions and Settings open to anyone.");
    }
    return green("not available: Secret Protection would not ask");
}

std::string summaryLine(int notGreen) {
    // Zero and negative counts both read as ready.
    if (notGreen <= 0) return "Ready for the show";
    if (notGreen == 1) return "1 thing to fix";
    return std::to_string(notGreen) + " things to fix";
}

double headingSpread(const double* headings, std::size_t count) {
    if (count < 2) return 0.0;
    std::vector<double> h;
    h.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The inner fmod keeps the sign of its input, so 360 is added and the remainder taken
        // again to land in 0 up to 360: -10 becomes 350 and 370 becomes 10. Non-finite headings
        // are dropped, as NaN would break the sort's ordering.
        if (std::isfinite(headings[i])) h.push_back(std::fmod(std::fmod(headings[i], 360.0) + 360.0, 360.0));
    }
    // Counted again, because the filter may have left fewer than two headings.
    if (h.size() < 2) return 0.0;
    std::sort(h.begin(), h.end());
    // The smallest arc holding every heading is the circle less its largest empty gap.
    double largestGap = h.front() + 360.0 - h.back();
    for (std::size_t i = 1; i < h.size(); ++i) largestGap = std::max(largestGap, h[i] - h[i - 1]);
    // For 350, 10 and 20, the sorted list is 10, 20, 350. The gap across north is 20, the others
    // are 10 and 330, so the spread is 360 - 330 = 30. Identical headings leave a gap of 360 and a
    // spread of 0.
    return 360.0 - largestGap;
}

}  // namespace velkor::check
