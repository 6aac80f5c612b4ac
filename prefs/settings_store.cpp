#include "prefs/settings_store.hpp"

#include <cmath>
#include <limits>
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
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::int64_t stored = integerForKey(keys::kLaunchCount);
    const std::int64_t n = stored >= kMax ? kMax : (stored < kMin ? kMin : stored) + 1;

    setInteger(n, keys::kLaunchCount);
    synchronize();
    if (n != 1) return;

    setFloat(15.0f, keys::kCardRevealingDelay);
    setFloat(9.0f, keys::kCardLockingDelay);
    setFloat(30.0f, keys::kCardValueSensitivity);
    setBool(false, keys::kEnableRealReveal);
    setBool(false, keys::kEnableTapticNotification);
    setBool(false, keys::kEnableZeroTouch);
    setBool(false, keys::kEnablePracticeMode);
    setBool(false, keys::kSecretProtection);
}

}  // namespace velkor
