#include "platform/stored_value_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace platform {

namespace portable {

namespace {

// The shortest digits of a float that is a short decimal (0.5, 45, 0.25, 0.6: what settings
// hold), found from a scaled integer and checked by reading it back in double arithmetic,
// without printf and strtof, whose long-double arithmetic is slow in WebAssembly. Gives false,
// for the general path, for anything it cannot be sure of: values from 1e7 up, more than nine
// digits, a scaled value halfway between two integers, a decimal near the middle of two floats.
bool shortDecimal(float value, std::string& digits, int& exponent) {
    const double v = std::fabs(static_cast<double>(value));
    if (!(v > 0) || v >= 1e7) return false;
    const auto f = static_cast<float>(v);
    const double below = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, 0.0f))) / 2;
    const double above = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, HUGE_VALF))) / 2;
    double scale = 1;
    for (int k = 0; k <= 9; ++k, scale *= 10) {
        const double scaled = v * scale;
        if (scaled >= 1e9) return false;
        const double m = std::nearbyint(scaled);
        if (std::fabs(std::fabs(scaled - m) - 0.5) < 1e-6) return false;  // two nearest candidates
        if (m == 0) continue;
        const double back = m / scale;
        if (static_cast<float>(back) != f) continue;
        // Read back in double, then rounded to float: the same as reading the decimal straight to
        // a float unless the decimal lies at a hair from the middle of two floats.
        const double hair = v * 1e-12;
        if (std::fabs(back - below) <= hair || std::fabs(back - above) <= hair) return false;
        digits = std::to_string(static_cast<long long>(m));
        exponent = static_cast<int>(digits.size()) - 1 - k;
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        return true;
    }
    return false;
}

/// The float a short decimal reads as, found in double arithmetic without strtof (whose
/// long-double arithmetic is large and slow in WebAssembly, and which a launch would otherwise
/// run for every stored float), for the text parseFloatText has already checked the form of.
/// Nothing, for the general path, where it cannot be sure: more than 15 significant digits, a
/// power of ten beyond 10^22, zero from digits that are not all zero, a result beyond the float's
/// range or at a hair from the middle of two floats. The decimal is read to the nearest double
/// (its digits and the power of ten are exact in double, so one multiplication or division
/// rounds once), which rounds to the nearest float unless it lies at that hair.
std::optional<float> shortDecimalValue(std::string_view text) {
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;    // significant digits taken into the mantissa
    int exponent = 0;  // the power of ten the mantissa is scaled by
    bool point = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            if (point) return std::nullopt;  // a second point: not a number, as strtof finds
            point = true;
            continue;
        }
        const int d = text[i] - '0';
        if (mantissa == 0 && d == 0) {
            if (point) --exponent;  // a leading zero after the point
            continue;
        }
        if (++digits > 15) return std::nullopt;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(d);
        if (point) --exponent;
    }
    if (i < text.size()) {
        int written = 0;
        const char* from = text.data() + i + 1;
        if (from < text.data() + text.size() && *from == '+') ++from;
        const auto [end, error] = std::from_chars(from, text.data() + text.size(), written);
        if (error != std::errc{} || end != text.data() + text.size() || written < -400 || written > 400)
            return std::nullopt;
        exponent += written;
    }
    if (mantissa == 0) return negative ? -0.0f : 0.0f;
    if (exponent < -22 || exponent > 22) return std::nullopt;
    double power = 1;
    for (int k = 0; k < (exponent < 0 ? -exponent : exponent); ++k) power *= 10;
    const double m = static_cast<double>(mantissa);
    const double v = exponent < 0 ? m / power : m * power;
    if (!(v <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    const auto f = static_cast<float>(v);
    if (f == 0.0f || !std::isnormal(f)) return std::nullopt;
    const double below = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, 0.0f))) / 2;
    const double above = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, HUGE_VALF))) / 2;
    const double hair = v * 1e-15;
    if (std::fabs(v - below) <= hair || std::fabs(v - above) <= hair) return std::nullopt;
    return negative ? -f : f;
}

}  // namespace

std::optional<std::string> floatText(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    const bool negative = std::signbit(value);
    std::string digits;
    int exponent = 0;
    const bool quick = shortDecimal(value, digits, exponent);
    if (value == 0) {
        digits.assign(1, '0');
    } else if (!quick) {
        // The fewest significant digits that read back as the same float (9 always do).
        char sci[32];
        int precision = 0;
        for (; precision < 9; ++precision) {
            std::snprintf(sci, sizeof sci, "%.*e", precision, static_cast<double>(value));
            if (std::strtof(sci, nullptr) == value) break;
        }
        if (precision == 9) std::snprintf(sci, sizeof sci, "%.*e", precision - 1, static_cast<double>(value));
        // sci is "[-]D[.DDD]e(+|-)XX": split it into digits and exponent.
        const std::string text(sci);
        const std::size_t e = text.find('e');
        for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
            if (text[i] != '.') digits += text[i];
        }
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        exponent = std::atoi(text.c_str() + e + 1);
    }

    // Scientific: D[.DDD]e±XX, at least two exponent digits, as printf writes it.
    std::string scientific = digits.substr(0, 1);
    if (digits.size() > 1) {
        scientific.push_back('.');
        scientific.append(digits, 1, std::string::npos);
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    scientific += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) scientific += '0';
    scientific += std::to_string(magnitude);

    // Fixed: the same digits with the point moved; zeros fill in.
    std::string fixed;
    const std::size_t n = digits.size();
    if (digits == "0") {
        fixed = "0";
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (whole >= n) {
            // A whole number: the fixed form writes its exact digits (the float is an integer
            // there), as the library does, not the shortest digits padded with zeros.
            if (quick) {
                fixed = std::to_string(static_cast<long long>(std::fabs(value)));  // below 1e7
            } else {
                char exact[64];
                std::snprintf(exact, sizeof exact, "%.0f", std::fabs(static_cast<double>(value)));
                fixed = exact;
            }
        } else {
            fixed.append(digits, 0, whole);
            fixed.push_back('.');
            fixed.append(digits, whole, std::string::npos);
        }
    } else {
        fixed = "0.";
        fixed.append(static_cast<std::size_t>(-exponent - 1), '0');
        fixed.append(digits);
    }
    // The shorter of the two; fixed on a tie.
    std::string out = negative ? "-" : "";
    out.append(scientific.size() < fixed.size() ? scientific : fixed);
    return out;
}

std::optional<float> parseFloatText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Only what the shortest form and older writers produce: digits, one point, an exponent.
    bool digit = false;
    bool nonzero = false;
    bool inExponent = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
            if (!inExponent && c != '0') nonzero = true;
        } else if (const bool afterE = i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E');
                   (c == '-' && (i == 0 || afterE)) || (c == '+' && afterE) || (c == '.' && !inExponent)) {
            // a sign at the start or of the exponent, or the one point of the mantissa
        } else if ((c == 'e' || c == 'E') && digit && !inExponent) {
            inExponent = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    if (const auto quick = shortDecimalValue(text)) return quick;
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;     // beyond the float's range
    if (value == 0.0f && nonzero) return std::nullopt;  // below it
    return value;
}

}  // namespace portable

std::optional<std::string> floatText(float value) {
    if (!std::isfinite(value)) return std::nullopt;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
#else
    return portable::floatText(value);
#endif
}

std::optional<float> parseFloatText(std::string_view text) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range, trailing bytes (a NUL included), "nan" and "inf" are all unreadable.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
#else
    return portable::parseFloatText(text);
#endif
}

std::string integerText(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string paddedIntegerText(std::int64_t value, int width) {
    std::string text = integerText(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(sign, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

std::optional<std::int64_t> parseIntegerText(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace platform
