#pragma once
// A stepped slider of the Settings screen: positions 1..N, each with the value stored
// under the slider's key and the text of the label beside the slider.
//
// Contract:
// - snapPosition() rounds to the nearest whole number, a half going away from zero; the
//   result may lie outside 1..N (then entryAt() gives no entry and nothing is stored).
//   A value that is not finite snaps to 0; a value beyond the int range snaps to its end.
// - entryAt() gives the entry for 1..N and none otherwise.
// - positionForStoredValue() tries positions 1..N-1 for an exactly equal stored value and
//   gives N when none matches, so a value that is not in the table (0.0 for a key never
//   written) shows the last position. An empty table gives 0.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

class SliderTable {
  public:
    struct Entry {
        float storedValue;
        std::string label;
        bool operator==(const Entry&) const = default;
    };

    SliderTable(std::string_view key, std::vector<Entry> entries);
    /// A table whose labels are said in the language shown when an entry is asked for:
    /// `label(storedValue)` gives each.
    SliderTable(std::string_view key, const std::vector<float>& storedValues,
                std::string (*label)(float storedValue));

    /// The settings key the slider's values are stored under.
    const std::string& key() const { return key_; }
    int size() const { return static_cast<int>(entries_.size()); }

    static int snapPosition(float sliderValue);
    std::optional<Entry> entryAt(int position) const;
    int positionForStoredValue(float storedValue) const;
    /// The largest value of the table (0 for an empty table): the bound a reader of the key
    /// puts on a stored value that no slider position could have written.
    float largestStoredValue() const;

  private:
    std::string key_;
    std::vector<Entry> entries_;
    std::string (*label_)(float storedValue) = nullptr;
};

/// The three tables, their labels in the language shown (English: as below).
/// "CardRevealingDelay": 5, 10, 15, 20, 25 seconds ("05 secs" … "25 secs").
const SliderTable& revealDelayTable();
/// "CardLockingDelay": 3, 6, 9, 12, 15 seconds ("03 secs" … "15 secs").
const SliderTable& lockingDelayTable();
/// "CardValueSensitivity": 45, 30, 15 degrees ("Low", "Normal", "High"): the widest angle first.
const SliderTable& sensitivityTable();

}  // namespace velkor
