// libFuzzer target over the settings file's text: any bytes as the file must parse without a
// crash or undefined behaviour, keep only well-formed values, and the clean text written from
// them must read back the same, with no damage.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/sim/settings_file_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const bool complete : {true, false}) {
        const auto parsed = platform::sim::parseSettingsFile(bytes, complete);
        for (const auto& [key, value] : parsed.values) {
            if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) __builtin_trap();
        }
        const auto again = platform::sim::parseSettingsFile(platform::sim::formatSettingsFile(parsed.values));
        if (again.damaged()) __builtin_trap();
        if (again.values.size() != parsed.values.size()) __builtin_trap();
        for (auto a = again.values.begin(), p = parsed.values.begin(); a != again.values.end(); ++a, ++p) {
            if (a->first != p->first || a->second.index() != p->second.index()) __builtin_trap();
            if (const float* f = std::get_if<float>(&p->second)) {
                if (std::bit_cast<std::uint32_t>(*f) !=
                    std::bit_cast<std::uint32_t>(std::get<float>(a->second)))
                    __builtin_trap();
            } else if (a->second != p->second) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
