#pragma once
// The names of the eleven settings. They are the only persistent state of the app.
//
// Contract: each key is written with one kind only and always read with that kind, the kind
// kSettings gives it: the delays (s), the sensitivity (degrees) and the two brightnesses (0.0 to
// 1.0) are floats, the launch count an integer, the switches booleans.
// Names are case-sensitive and must be used exactly as given here.
#include <array>
#include <cstddef>
#include <string_view>

namespace velkor::keys {

inline constexpr char kEnableZeroTouch[] = "enableZeroTouch";
inline constexpr char kEnablePracticeMode[] = "enablePracticeMode";
inline constexpr char kEnableTapticNotification[] = "enableTapticNotification";
inline constexpr char kEnableRealReveal[] = "enableRealReveal";
inline constexpr char kSecretProtection[] = "Secret_Protection";
inline constexpr char kCardRevealingDelay[] = "CardRevealingDelay";
inline constexpr char kCardLockingDelay[] = "CardLockingDelay";
inline constexpr char kCardValueSensitivity[] = "CardValueSensitivity";
inline constexpr char kLaunchCount[] = "launchCount";
/// The user's own screen brightness, noted when the main screen comes on screen.
inline constexpr char kOBrightness[] = "obrightness";
/// The brightness the performance wants the screen to have.
inline constexpr char kCBrightness[] = "cbrightness";

/// The kind each key is written and read with.
enum class Kind { Bool, Float, Integer };

struct Setting {
    std::string_view name;
    Kind kind;
};

/// Every key with its kind: the one table tools use to list, print and set the store.
inline constexpr std::array<Setting, 11> kSettings = {{
    {kEnableZeroTouch, Kind::Bool},
    {kEnablePracticeMode, Kind::Bool},
    {kEnableTapticNotification, Kind::Bool},
    {kEnableRealReveal, Kind::Bool},
    {kSecretProtection, Kind::Bool},
    {kCardRevealingDelay, Kind::Float},
    {kCardLockingDelay, Kind::Float},
    {kCardValueSensitivity, Kind::Float},
    {kLaunchCount, Kind::Integer},
    {kOBrightness, Kind::Float},
    {kCBrightness, Kind::Float},
}};

inline constexpr std::size_t kSettingCount = kSettings.size();

/// The table's names, in its order.
constexpr std::array<std::string_view, kSettingCount> settingNames() {
    std::array<std::string_view, kSettingCount> names{};
    for (std::size_t i = 0; i < kSettingCount; ++i) names[i] = kSettings[i].name;
    return names;
}

/// Every key, in the table's order.
inline constexpr std::array<std::string_view, kSettingCount> kAll = settingNames();

/// The entry of `name` (exactly, case-sensitively), or nullptr for a name that is no key.
constexpr const Setting* find(std::string_view name) {
    for (const Setting& setting : kSettings) {
        if (setting.name == name) return &setting;
    }
    return nullptr;
}

}  // namespace velkor::keys
