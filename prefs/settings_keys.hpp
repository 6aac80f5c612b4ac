#pragma once
// The names of the eleven settings. They are the only persistent state of the app.
//
// Contract: each key is written with one kind only and always read with that kind, the kind
// kSettings gives it: the delays (s), the sensitivity (degrees) and the two brightnesses (0.0 to
// 1.0) are floats, the launch count an integer, the switches booleans. No integer is seeded.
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

/// What a first launch writes under a key: nothing (the launch count and the brightnesses, which
/// the app writes itself), or a value of the key's kind (a boolean as 0 or 1).
struct FirstLaunch {
    bool seeded = false;
    double value = 0;
};
constexpr FirstLaunch seededWith(double value) {
    return {true, value};
}

struct Setting {
    std::string_view name;
    Kind kind;
    FirstLaunch firstLaunch;
};

/// Every key with its kind and its first-launch value: the one table the store's seeding and the
/// tools read. The seeded keys come first, in the order a first launch writes them. Its length,
/// eleven, is the table's own: nothing else in the app states it.
inline constexpr auto kSettings = std::to_array<Setting>({
    {kCardRevealingDelay, Kind::Float, seededWith(15)},
    {kCardLockingDelay, Kind::Float, seededWith(9)},
    {kCardValueSensitivity, Kind::Float, seededWith(30)},
    {kEnableRealReveal, Kind::Bool, seededWith(0)},
    {kEnableTapticNotification, Kind::Bool, seededWith(0)},
    {kEnableZeroTouch, Kind::Bool, seededWith(0)},
    {kEnablePracticeMode, Kind::Bool, seededWith(0)},
    {kSecretProtection, Kind::Bool, seededWith(0)},
    {kLaunchCount, Kind::Integer, {}},
    {kOBrightness, Kind::Float, {}},
    {kCBrightness, Kind::Float, {}},
});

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
