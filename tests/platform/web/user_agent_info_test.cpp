/*
 * Runs parseUserAgent over a table of user agent strings, each with a count of touch points, and
 * compares the model, version, hardware, platform and system name it returns. The touch count is
 * an input of its own because the string alone cannot tell a tablet in desktop mode from a desktop
 * computer.
 */
#include "platform/web/user_agent_info.hpp"

#include <gtest/gtest.h>

namespace platform::web {
namespace {

TEST(UserAgentInfo, PhonesTabletsAndDesktops) {
    struct Case {
        const char* ua;
        int touchPoints;
        // A coarse device class: the Android string without "Mobile" counts as a tablet and gives
        // "iPad" here, while its hardware stays "SM-X700".
        const char* model;
        // Underscores become dots, so 17_1_2 reads as 17.1.2. The tablet in desktop mode takes its
        // version from "Version/17.2", not from the 10_15_7 in its Mac part. The desktop rows
        // leave it empty.
        const char* version;
        // The Android model without its build suffix. A bare "K" in that place gives "Android"
        // instead.
        const char* hardware;
        PlatformHint platform;
        const char* systemName;
    };
    const Case cases[] = {
        {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_1_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
         "Version/17.1 Mobile/15E148 Safari/604.1",
         5, "iPhone", "17.1.2", "iPhone", PlatformHint::IOS, "iOS"},
        {"Mozilla/5.0 (iPad; CPU OS 16_6 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
         "Mobile/15E148",
         5, "iPad", "16.6", "iPad", PlatformHint::IOS, "iOS"},
        // iPadOS in desktop mode says Macintosh; its touch points tell it apart from a Mac.
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
         "Version/17.2 "
         "Safari/605.1.15",
         5, "iPad", "17.2", "iPad", PlatformHint::IOS, "iOS"},
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 "
         "Safari/537.36",
         0, "Desktop", "", "Macintosh", PlatformHint::Unknown, "macOS"},
        {"Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile "
         "Safari/537.36",
         5, "Android", "14", "Pixel 8", PlatformHint::Android, "Android"},
        {"Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile "
         "Safari/537.36",
         5, "Android", "10", "Android", PlatformHint::Android, "Android"},
        {"Mozilla/5.0 (Linux; Android 13; SM-X700 Build/TP1A) AppleWebKit/537.36 (KHTML, like Gecko) "
         "Chrome/120 "
         "Safari/537.36",
         5, "iPad", "13", "SM-X700", PlatformHint::Android, "Android"},
        {"Mozilla/5.0 (X11; Linux x86_64) HeadlessChrome/156", 0, "Desktop", "", "Linux",
         PlatformHint::Unknown, "Linux"},
        {"", 0, "Desktop", "", "Desktop", PlatformHint::Unknown, "Desktop"},
    };
    for (const Case& c : cases) {
        const UserAgentInfo info = parseUserAgent(c.ua, c.touchPoints);
        EXPECT_EQ(info.model, c.model) << c.ua;
        EXPECT_EQ(info.systemVersion, c.version) << c.ua;
        EXPECT_EQ(info.hardware, c.hardware) << c.ua;
        EXPECT_EQ(info.platform, c.platform) << c.ua;
        EXPECT_EQ(info.systemName, c.systemName) << c.ua;
    }
}

}  // namespace
}  // namespace platform::web
