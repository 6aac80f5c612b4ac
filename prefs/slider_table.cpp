/*
 * Ties the stops of a slider to the values kept in the settings. snapPosition() rounds a raw
 * slider value to a position, and entryAt() turns a position, counted from 1, into a stored value
 * with its caption; positionForStoredValue() goes back from a saved value to its stop. The three
 * tables at the end are built on first use and then shared.
 */
#include "prefs/slider_table.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "platform/stored_value_text.hpp"
#include "prefs/settings_keys.hpp"
#include "strings/string_table.hpp"

namespace velkor {

SliderTable::SliderTable(std::string_view key, std::vector<Entry> entries)
    : key_(key), entries_(std::move(entries)) {}

SliderTable::SliderTable(std::string_view key, const std::vector<float>& storedValues,
                         std::string (*label)(float storedValue))
    : key_(key), label_(label) {
    for (float v : storedValues) entries_.push_back({v, {}});
}

int SliderTable::snapPosition(float sliderValue) {
    // NaN and the infinities give 0, a position for which entryAt() has no entry.
    if (!std::isfinite(sliderValue)) return 0;
    // std::round goes away from zero on a half; clamping first keeps the conversion defined.
    const double rounded = std::round(static_cast<double>(sliderValue));
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

std::optional<SliderTable::Entry> SliderTable::entryAt(int position) const {
    if (position < 1 || position > size()) return std::nullopt;
    Entry entry = entries_[static_cast<std::size_t>(position - 1)];
    // The caption is made afresh on each call and put in the copy, so the table's own entry stays
    // unchanged.
    if (label_ != nullptr) entry.label = label_(entry.storedValue);
    return entry;
}

int SliderTable::positionForStoredValue(float storedValue) const {
    // The match is exact, and the last position is left untested because it is also the answer
    // when nothing matches: among the reveal delays 15 gives 3, but 12 gives 5.
    for (int position = 1; position < size(); ++position) {
        if (entries_[static_cast<std::size_t>(position - 1)].storedValue == storedValue) return position;
    }
    return size();
}

float SliderTable::largestStoredValue() const {
    if (entries_.empty()) return 0.0f;
    // The whole table is searched because its order is not fixed: the sensitivities run downwards.
    float largest = entries_.front().storedValue;
    for (const Entry& entry : entries_) largest = std::max(largest, entry.storedValue);
    return largest;
}

namespace {

/// "05 secs": the seconds in two digits.
std::string secondsLabel(float storedValue) {
    const int seconds = static_cast<int>(std::lround(storedValue));
    return StringTable::current().count(TextKey::SecondsOne, TextKey::SecondsOther, seconds,
                                        platform::paddedIntegerText(seconds, 2));
}

std::string sensitivityLabel(float storedValue) {
    // Tested from the top down, so a limit belongs to the band it opens: 45 is low, 30 normal and
    // 15 high.
    const TextKey key = storedValue >= 45.0f   ? TextKey::SensitivityLow
                        : storedValue >= 30.0f ? TextKey::SensitivityNormal
                                               : TextKey::SensitivityHigh;
    return std::string(text(key));
}

}  // namespace

const SliderTable& revealDelayTable() {
    static const SliderTable table(keys::kCardRevealingDelay, {5.0f, 10.0f, 15.0f, 20.0f, 25.0f},
                                   secondsLabel);
    return table;
}

const SliderTable& lockingDelayTable() {
    static const SliderTable table(keys::kCardLockingDelay, {3.0f, 6.0f, 9.0f, 12.0f, 15.0f}, secondsLabel);
    return table;
}

const SliderTable& sensitivityTable() {
    static const SliderTable table(keys::kCardValueSensitivity, {45.0f, 30.0f, 15.0f}, sensitivityLabel);
    return table;
}

}  // namespace velkor
