#pragma once
// How a stored value is written as text in the browser's storage: "b:1" / "b:0", "f:<float>",
// "i:<integer>", the numbers in the one text form of stored_value_text.hpp (the settings file's).
//
// Contract: decode(encode(v)) == v for every value the settings store writes (a float is written
// as its shortest text that reads back exactly). A float that is not finite has no text:
// encode() gives std::nullopt and the store keeps nothing for it (the settings store never
// writes one). Anything else on reading (an unknown tag, trailing bytes, a number out of range,
// "nan" or "inf", an empty text) decodes to std::nullopt, which the store treats as a key never
// written. Texts of earlier builds ("f:0.100000001", nine digits) read back. Header-only, for
// the native tests.
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_value_store.hpp"
#include "platform/stored_value_text.hpp"

namespace platform::web {

inline std::optional<std::string> encodeStoredValue(const StoredValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) return std::string(*b ? "b:1" : "b:0");
    if (const auto* f = std::get_if<float>(&value)) {
        const std::optional<std::string> text = floatText(*f);
        if (!text) return std::nullopt;
        return "f:" + *text;
    }
    return "i:" + integerText(std::get<std::int64_t>(value));
}

inline std::optional<StoredValue> decodeStoredValue(std::string_view text) {
    if (text.size() < 3 || text[1] != ':') return std::nullopt;
    const std::string_view body = text.substr(2);
    switch (text[0]) {
        case 'b':
            if (body == "1") return StoredValue{true};
            if (body == "0") return StoredValue{false};
            return std::nullopt;
        case 'f':
            if (const auto f = parseFloatText(body)) return StoredValue{*f};
            return std::nullopt;
        case 'i':
            if (const auto i = parseIntegerText(body)) return StoredValue{*i};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace platform::web
