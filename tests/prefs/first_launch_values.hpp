#pragma once
// The settings as the tests expect them, written out once for every test that checks them: every
// key with its kind, and what a first launch stores, in the order it writes them. Written here by
// hand, never read from the app's table of settings, which is what the tests check.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/key_value_store.hpp"
#include "prefs/settings_keys.hpp"

namespace velkor::testing {

/// The eleven settings, each with the kind it is written and read as.
inline const std::vector<std::pair<std::string, keys::Kind>> kEverySetting = {
    {"enableZeroTouch", keys::Kind::Bool},
    {"enablePracticeMode", keys::Kind::Bool},
    {"enableTapticNotification", keys::Kind::Bool},
    {"enableRealReveal", keys::Kind::Bool},
    {"Secret_Protection", keys::Kind::Bool},
    {"CardRevealingDelay", keys::Kind::Float},
    {"CardLockingDelay", keys::Kind::Float},
    {"CardValueSensitivity", keys::Kind::Float},
    {"launchCount", keys::Kind::Integer},
    {"obrightness", keys::Kind::Float},
    {"cbrightness", keys::Kind::Float},
};

inline const std::vector<std::pair<std::string, platform::StoredValue>> kFirstLaunchInOrder = {
    {keys::kCardRevealingDelay, 15.0f},       {keys::kCardLockingDelay, 9.0f},
    {keys::kCardValueSensitivity, 30.0f},     {keys::kEnableRealReveal, false},
    {keys::kEnableTapticNotification, false}, {keys::kEnableZeroTouch, false},
    {keys::kEnablePracticeMode, false},       {keys::kSecretProtection, false},
};

/// The same values by key.
inline std::map<std::string, platform::StoredValue> firstLaunchValues() {
    return {kFirstLaunchInOrder.begin(), kFirstLaunchInOrder.end()};
}

/// The first-launch value of a float key (the delays and the sensitivity).
inline float firstLaunchFloat(const std::string& key) {
    return std::get<float>(firstLaunchValues().at(key));
}

}  // namespace velkor::testing
