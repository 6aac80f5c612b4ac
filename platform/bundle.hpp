#pragma once
// The app's bundle information and the facts of the machine the app reads: its name and short
// version, today's year and the hardware model identifier. Fixed values in the sim, build values
// and the browser's clock on the web.
#include <string>

namespace platform {

struct Bundle {
    std::string name = "Velkor";
    std::string shortVersion = "1.0";
    int currentYear = 2026;
    std::string hardwareModel = "iPhone15,2";
};

}  // namespace platform
