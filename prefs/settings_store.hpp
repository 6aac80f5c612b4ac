#pragma once
// Typed reads and writes of the app's settings over a key-value store.
//
// Contract:
// - Reads never fail. A key that was never written, was removed, or holds a value of
//   another kind reads NO, 0.0 or 0 for the kind asked for.
// - The non-finite rule, decided here for every store: a float that is not finite (NaN or
//   an infinity) is never stored: setFloat() with one leaves the key as it was. A stored
//   float that is not finite (left by another program) reads 0.0, as if never written.
// - A value set is readable at once; there is no cache and no change notification, so
//   every reader sees the latest write.
// - synchronize() returns once everything written is on the store's persistent storage.
// - The settings store never owns the key-value store; it must outlive this object.
// Not guaranteed: any locking. All calls are made on the main thread.
#include <cstdint>
#include <string_view>

#include "platform/key_value_store.hpp"

namespace velkor {

class SettingsStore {
  public:
    explicit SettingsStore(platform::KeyValueStore& store) : store_(store) {}

    bool boolForKey(std::string_view key) const;
    float floatForKey(std::string_view key) const;
    std::int64_t integerForKey(std::string_view key) const;

    void setBool(bool value, std::string_view key);
    void setFloat(float value, std::string_view key);
    void setInteger(std::int64_t value, std::string_view key);

    void synchronize();

    /// Counts one build of the Settings screen and, on the very first one, writes the
    /// first-launch values. "launchCount" is made durable before anything else is
    /// written; the first-launch values are written in a fixed order and are not
    /// synchronized on their own. Later launches write nothing but the count, so a key
    /// removed since stays missing.
    /// A count that is missing, unreadable, negative or of another kind is repaired to 1 and counts
    /// as a first launch, but seeding writes a first-launch value only to a key that holds
    /// no readable value of its kind: a readable value is never overwritten by seeding, so
    /// a damaged count never costs the user's settings. An empty store is seeded whole.
    void countLaunch();

  private:
    void seedBool(bool value, std::string_view key);
    void seedFloat(float value, std::string_view key);

    platform::KeyValueStore& store_;
};

}  // namespace velkor
