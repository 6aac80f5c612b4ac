#pragma once
// What the user agent tells about the machine: the device model the toolkit reports ("iPad" on
// tablets), the system version, a hardware model name for the feedback mail, and which
// accelerometer convention the platform follows, and the system's name for the feedback mail.
//
// Contract: never fails; unknown parts read "" (system version) or a generic name. An iPad that
// presents itself as a Mac (iPadOS' desktop mode) is told apart by its touch points. The browser
// does not give the phone's hardware identifier, so the hardware model is the family ("iPhone",
// "iPad") or, on Android, the model the user agent names. Header-only, for the native tests.
#include <string>
#include <string_view>

#include "platform/web/accelerometer_convention.hpp"

namespace platform::web {

struct UserAgentInfo {
    std::string model;          // "iPhone", "iPad", "iPod touch", "Android", or "Desktop"
    std::string systemVersion;  // "17.1", "14", or ""
    std::string hardware;       // "iPhone", "iPad", "Pixel 8", "Macintosh", ...
    std::string systemName;     // "iOS", "Android", or the desktop's: "macOS", "Windows", "ChromeOS", "Linux"
    PlatformHint platform = PlatformHint::Unknown;
};

namespace detail {
inline bool has(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}
/// The run of [0-9_.] after `marker`, with '_' as '.'.
inline std::string versionAfter(std::string_view ua, std::string_view marker) {
    const auto at = ua.find(marker);
    if (at == std::string_view::npos) return "";
    std::string v;
    for (std::size_t i = at + marker.size(); i < ua.size(); ++i) {
        const char c = ua[i];
        if (c >= '0' && c <= '9')
            v += c;
        else if (c == '_' || c == '.')
            v += '.';
        else
            break;
    }
    while (!v.empty() && v.back() == '.') v.pop_back();
    return v;
}
}  // namespace detail

inline UserAgentInfo parseUserAgent(std::string_view ua, int maxTouchPoints) {
    using detail::has;
    UserAgentInfo info;
    const bool iPad = has(ua, "iPad") || (has(ua, "Macintosh") && maxTouchPoints > 1);
    if (has(ua, "iPhone") || has(ua, "iPod") || iPad) {
        info.platform = PlatformHint::IOS;
        info.model = iPad ? "iPad" : (has(ua, "iPod") ? "iPod touch" : "iPhone");
        info.hardware = iPad ? "iPad" : (has(ua, "iPod") ? "iPod" : "iPhone");
        info.systemName = "iOS";
        info.systemVersion = detail::versionAfter(ua, " OS ");
        if (info.systemVersion.empty()) info.systemVersion = detail::versionAfter(ua, "Version/");
        return info;
    }
    if (has(ua, "Android")) {
        info.platform = PlatformHint::Android;
        info.systemName = "Android";
        // Android phones say "Mobile"; tablets do not.
        info.model = has(ua, "Mobile") ? "Android" : "iPad";
        info.systemVersion = detail::versionAfter(ua, "Android ");
        // "Android 14; Pixel 8)" or "Android 14; Pixel 8 Build/..."
        const auto at = ua.find("Android ");
        const auto semi = ua.find(';', at);
        if (semi != std::string_view::npos) {
            std::size_t b = semi + 1;
            while (b < ua.size() && ua[b] == ' ') ++b;
            std::size_t e = b;
            while (e < ua.size() && ua[e] != ')' && ua[e] != ';') ++e;
            std::string name(ua.substr(b, e - b));
            if (const auto build = name.find(" Build/"); build != std::string::npos) name.resize(build);
            if (name != "K" && !name.empty()) info.hardware = name;  // "K": a reduced user agent
        }
        if (info.hardware.empty()) info.hardware = "Android";
        return info;
    }
    info.model = "Desktop";
    info.systemName = "Desktop";
    if (has(ua, "Macintosh")) {
        info.hardware = "Macintosh";
        info.systemName = "macOS";
    } else if (has(ua, "Windows")) {
        info.hardware = "Windows";
        info.systemName = "Windows";
    } else if (has(ua, "CrOS")) {
        info.hardware = "Chromebook";
        info.systemName = "ChromeOS";
    } else if (has(ua, "Linux")) {
        info.hardware = "Linux";
        info.systemName = "Linux";
    } else {
        info.hardware = "Desktop";
    }
    return info;
}

}  // namespace platform::web
