#include "prefs/settings_store.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "prefs/settings_keys.hpp"

namespace velkor {

namespace {

template <typename T>
T readAs(const platform::KeyValueStore& store, std::string_view key) {
    const std::optional<platform::StoredValue> value = store.get(std::string(key));
    if (!value) return T{};
    if (const T* typed = std::get_if<T>(&*value)) return *typed;
    return T{};
}

constexpr bool seedsNoInteger() {
    for (const keys::Setting& setting : keys::kSettings) {
        if (setting.kind == keys::Kind::Integer && setting.firstLaunch.seeded) return false;
    }
    return true;
}
static_assert(seedsNoInteger(), "the seeding writes no integer: the count is written by itself");

}  // namespace

bool SettingsStore::boolForKey(std::string_view key) const {
    return readAs<bool>(store_, key);
}

float SettingsStore::floatForKey(std::string_view key) const {
    const float value = readAs<float>(store_, key);
    // A NaN delay or sensitivity would make every comparison of the trick fail; a
    // non-finite float counts as unreadable, like a damaged entry in the file store.
    return std::isfinite(value) ? value : 0.0f;
}

std::int64_t SettingsStore::integerForKey(std::string_view key) const {
    return readAs<std::int64_t>(store_, key);
}

void SettingsStore::setBool(bool value, std::string_view key) {
    store_.set(std::string(key), value);
}

void SettingsStore::setFloat(float value, std::string_view key) {
    // The one non-finite rule of the app: such a value is never stored, so no store has to
    // decide how to write or read it back.
    if (!std::isfinite(value)) return;
    store_.set(std::string(key), value);
}

void SettingsStore::setInteger(std::int64_t value, std::string_view key) {
    store_.set(std::string(key), value);
}

void SettingsStore::synchronize() {
    store_.synchronize();
}

void SettingsStore::countLaunch() {
    // The count is a 32-bit integer. It saturates instead of wrapping: a wrapped count
    // could come round to 1 and overwrite the user's settings with the first-launch values.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::optional<platform::StoredValue> stored = store_.get(std::string(keys::kLaunchCount));
    const std::int64_t* count = stored ? std::get_if<std::int64_t>(&*stored) : nullptr;
    // A count that is missing, unreadable or negative (the count only grows from 0, so no
    // launch could have left one) is repaired as a first launch; the seeding below then fills
    // only the keys that hold nothing readable, so the user's values survive it.
    const std::int64_t n = count == nullptr || *count < 0 ? 1 : (*count >= kMax ? kMax : *count + 1);

    setInteger(n, keys::kLaunchCount);
    synchronize();
    if (n != 1) return;

    for (const keys::Setting& setting : keys::kSettings) {
        if (!setting.firstLaunch.seeded) continue;
        switch (setting.kind) {
            case keys::Kind::Bool:
                seedBool(setting.firstLaunch.value != 0, setting.name);
                break;
            case keys::Kind::Float:
                seedFloat(static_cast<float>(setting.firstLaunch.value), setting.name);
                break;
            case keys::Kind::Integer:
                break;  // none is seeded (see the table)
        }
    }
}

void SettingsStore::seedBool(bool value, std::string_view key) {
    const std::optional<platform::StoredValue> stored = store_.get(std::string(key));
    if (stored && std::holds_alternative<bool>(*stored)) return;
    setBool(value, key);
}

void SettingsStore::seedFloat(float value, std::string_view key) {
    const std::optional<platform::StoredValue> stored = store_.get(std::string(key));
    if (stored && std::holds_alternative<float>(*stored) && std::isfinite(std::get<float>(*stored))) return;
    setFloat(value, key);
}

}  // namespace velkor
