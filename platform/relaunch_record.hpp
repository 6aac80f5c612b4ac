#pragma once
// What a launch finds of the one before it when that one ended during a performance: the text a
// backend keeps where a relaunch finds it ("start@" and the wall-clock second at which the
// performance was last live), and whether a launch at a given moment opens into a new performance
// from it. A performance left on the dark screen yesterday must not open black today: only a
// relaunch soon after opens dark.
//
// Contract: pure functions of the text and the times passed in (wall-clock seconds since the
// epoch; nothing here reads a clock). A record opens into a performance only when it is one this
// code wrote and its moment lies no more than kRelaunchFreshSeconds before `now`; a moment after
// `now` (a clock set back), a record of an older build (no moment), an empty or damaged one open
// normally.
#include <string>
#include <string_view>

namespace platform {

/// How long after the performance was last live a relaunch still opens into a new one.
inline constexpr double kRelaunchFreshSeconds = 600;

/// The record of a performance live at `liveAt`.
std::string relaunchRecord(double liveAt);

/// Whether a launch at `now` that finds `record` opens into a new performance.
bool relaunchesIntoPerformance(std::string_view record, double now);

}  // namespace platform
