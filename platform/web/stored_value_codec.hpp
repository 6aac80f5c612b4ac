#pragma once
// How a stored value is written as text in the browser's storage: "b:1" / "b:0", "f:<float>",
// "i:<integer>".
//
// Contract: decode(encode(v)) == v for every value (a float is written with 9 significant digits,
// enough for any 32-bit float; infinities and NaN round-trip as text too). Anything else (an
// unknown tag, trailing bytes, a number out of range, an empty text) decodes to std::nullopt,
// which the store treats as a key never written. Header-only, for the native tests.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_value_store.hpp"

namespace platform::web {

inline std::string encodeStoredValue(const StoredValue& value) {
    char buf[48];
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "b:1" : "b:0";
    if (const auto* f = std::get_if<float>(&value)) {
        std::snprintf(buf, sizeof buf, "f:%.9g", static_cast<double>(*f));
        return buf;
    }
    std::snprintf(buf, sizeof buf, "i:%lld", static_cast<long long>(std::get<std::int64_t>(value)));
    return buf;
}

inline std::optional<StoredValue> decodeStoredValue(std::string_view text) {
    if (text.size() < 3 || text[1] != ':') return std::nullopt;
    const std::string body(text.substr(2));
    const char* begin = body.c_str();
    char* end = nullptr;
    switch (text[0]) {
        case 'b':
            if (body == "1") return StoredValue{true};
            if (body == "0") return StoredValue{false};
            return std::nullopt;
        case 'f': {
            errno = 0;
            const float f = std::strtof(begin, &end);
            if (end == begin || *end != '\0') return std::nullopt;
            return StoredValue{f};
        }
        case 'i': {
            errno = 0;
            const long long i = std::strtoll(begin, &end, 10);
            if (end == begin || *end != '\0' || errno == ERANGE) return std::nullopt;
            return StoredValue{static_cast<std::int64_t>(i)};
        }
        default: return std::nullopt;
    }
}

}  // namespace platform::web
