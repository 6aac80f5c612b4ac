#pragma once
// The names of the eleven settings. They are the only persistent state of the app.
//
// Contract: each key is written with one kind only and always read with that kind:
//   booleans  kEnableZeroTouch, kEnablePracticeMode, kEnableTapticNotification,
//             kEnableRealReveal, kSecretProtection
//   floats    kCardRevealingDelay (s), kCardLockingDelay (s), kCardValueSensitivity (degrees),
//             kOBrightness, kCBrightness (0.0 to 1.0)
//   integer   kLaunchCount
// Names are case-sensitive and must be used exactly as given here.
#include <array>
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

/// Every key, for tools that list or print the store.
inline constexpr std::array<std::string_view, 11> kAll = {
    kEnableZeroTouch,    kEnablePracticeMode, kEnableTapticNotification, kEnableRealReveal, kSecretProtection,
    kCardRevealingDelay, kCardLockingDelay,   kCardValueSensitivity,     kLaunchCount,      kOBrightness,
    kCBrightness,
};

}  // namespace velkor::keys
