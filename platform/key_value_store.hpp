#pragma once
// The persistent key-value store behind the settings store.
//
// Contract: a value passed to set() is readable at once by get(); a value whose
// set() has returned survives a crash of the process in every durable backend
// (the file store writes through). synchronize() returns only when everything
// written so far is on persistent storage. Keys are case-sensitive. A key that
// was never written (or could not be read back) gives std::nullopt.
// Non-finite floats: the rule is SettingsStore's (it never writes one). The durable stores,
// which keep values as text (stored_value_text.hpp), do not keep one either: set() with one
// leaves the key as it was. The memory store keeps every value as given.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// One stored value: a boolean, a 32-bit float or a signed 64-bit integer.
using StoredValue = std::variant<bool, float, std::int64_t>;

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<StoredValue> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const StoredValue& value) = 0;
    virtual void remove(const std::string& key) = 0;
    /// Every key currently held, in ascending order.
    virtual std::vector<std::string> keys() const = 0;
    virtual void synchronize() = 0;
};

}  // namespace platform
