/*
 * Writes a performance's last live second as text and reads it back strictly, refusing anything
 * malformed.
 */
#include "platform/relaunch_record.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kPrefix = "start@";

}  // namespace

// Rounding down keeps a relaunch within the same second from seeing a future moment: 1000.7 is
// stored as 1000.
std::string relaunchRecord(double liveAt) {
    // Whole seconds: the freshness is counted in minutes.
    const auto seconds = std::isfinite(liveAt) ? static_cast<std::int64_t>(std::floor(liveAt)) : 0;
    return std::string(kPrefix) + std::to_string(seconds);
}

bool relaunchesIntoPerformance(std::string_view record, double now) {
    if (!record.starts_with(kPrefix) || !std::isfinite(now)) return false;
    const std::string_view digits = record.substr(kPrefix.size());
    std::int64_t liveAt = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), liveAt);
    // Parsing stops at the first non-digit, so "start@12x" yields 12 and only the end check
    // refuses it.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return false;
    const double age = now - static_cast<double>(liveAt);
    return age >= 0.0 && age <= kRelaunchFreshSeconds;
}

}  // namespace platform
