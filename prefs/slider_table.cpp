/*
 * Maps the whole-number positions of a stepped slider to stored floats and label texts, and back
 * again. A raw slider value is snapped to a position, the position picks an entry, and a float
 * read from the settings is matched back to a position. Three fixed tables are shared by everyone
 * who asks for them.
 */
#include "prefs/slider_table.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "prefs/settings_keys.hpp"

namespace velkor {

SliderTable::SliderTable(std::string_view key, std::vector<Entry> entries)
    : key_(key), entries_(std::move(entries)) {}

int SliderTable::snapPosition(float sliderValue) {
    if (!std::isfinite(sliderValue)) return 0;
    // std::round goes away from zero on a half; clamping first keeps the conversion defined.
    const double rounded = std::round(static_cast<double>(sliderValue));
    // With a 32-bit int both limits are exact as doubles, so these comparisons lose nothing: 3e9
    // returns INT_MAX instead of reaching the cast.
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

std::optional<SliderTable::Entry> SliderTable::entryAt(int position) const {
    if (position < 1 || position > size()) return std::nullopt;
    return entries_[static_cast<std::size_t>(position - 1)];
}

int SliderTable::positionForStoredValue(float storedValue) const {
    // The last entry needs no test, since falling through gives its position anyway: in the
    // locking table 9.0 gives 3, while 15.0 and 7.0 both give 5.
    for (int position = 1; position < size(); ++position) {
        if (entries_[static_cast<std::size_t>(position - 1)].storedValue == storedValue) return position;
    }
    return size();
}

float SliderTable::largestStoredValue() const {
    if (entries_.empty()) return 0.0f;
    float largest = entries_.front().storedValue;
    for (const Entry& entry : entries_) largest = std::max(largest, entry.storedValue);
    return largest;
}

const SliderTable& revealDelayTable() {
    // Built on the first call and kept, so the returned reference stays usable between calls.
    static const SliderTable table(
        keys::kCardRevealingDelay,
        {{5.0f, "05 secs"}, {10.0f, "10 secs"}, {15.0f, "15 secs"}, {20.0f, "20 secs"}, {25.0f, "25 secs"}});
    return table;
}

const SliderTable& lockingDelayTable() {
    static const SliderTable table(
        keys::kCardLockingDelay,
        {{3.0f, "03 secs"}, {6.0f, "06 secs"}, {9.0f, "09 secs"}, {12.0f, "12 secs"}, {15.0f, "15 secs"}});
    return table;
}

const SliderTable& sensitivityTable() {
    static const SliderTable table(keys::kCardValueSensitivity,
                                   {{45.0f, "Low"}, {30.0f, "Normal"}, {15.0f, "High"}});
    return table;
}

}  // namespace velkor
