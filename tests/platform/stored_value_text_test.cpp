#include "platform/stored_value_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace platform {
namespace {

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// float. It adds no terminating NUL, so the string's end comes from result.ptr.
std::string libraryText(float f) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::string(buffer, result.ptr);
}

// The browser build's library has no floating-point to_chars: its portable form must write
// exactly the library's texts and read them back, or the two stores' texts would differ.
TEST(StoredValueText, ThePortableFormWritesTheLibrarysShortestText) {
    const float table[] = {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 15.0f, 16777215.0f, 1e7f, 1.5e7f, 123456.7f, 1e-5f,
                           0.001f, 1e-45f, std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(), 3.4e38f, 1e30f, 100.0f, 1e16f, 0.25f,
                           // Whole numbers whose short form drops their zeros.
                           1e5f, 1e6f, 3e6f, 1234000.0f};
    for (const float f : table) {
        EXPECT_EQ(portable::floatText(f), libraryText(f)) << f;
        EXPECT_EQ(floatText(f), libraryText(f)) << f;
    }
    std::mt19937 random(20);
    for (int i = 0; i < 200000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(f)) continue;
        const auto text = portable::floatText(f);
        ASSERT_EQ(text, libraryText(f)) << std::bit_cast<std::uint32_t>(f);
        const auto back = portable::parseFloatText(*text);
        ASSERT_TRUE(back) << *text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << *text;
    }
}

// Settings hold short decimals, which the portable form writes without printf: every decimal of
// up to five digits at every scale it takes that way, and their neighbours, against the library.
TEST(StoredValueText, ThePortableFormWritesShortDecimalsAsTheLibraryDoes) {
    double scale = 1;
    for (int k = 0; k <= 7; ++k, scale *= 10) {
        for (int m = 0; m < 100000; ++m) {
            const auto f = static_cast<float>(m / scale);
            for (const float g : {f, -f, std::nextafter(f, 0.0f), std::nextafter(f, HUGE_VALF)}) {
                ASSERT_EQ(portable::floatText(g), libraryText(g)) << m << "e-" << k;
            }
        }
    }
    for (const float f : {9999999.0f, 8388608.5f, 8388607.5f, 4194303.75f, 0.3f, 2.675f, 1.0000001f}) {
        EXPECT_EQ(portable::floatText(f), libraryText(f)) << f;
    }
}

TEST(StoredValueText, BothReadersAgreeOnWhatIsANumber) {
    // An empty value means that both readers must refuse the text.
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Digits beyond a float's precision are rounded, so 0.100000001 gives the same float as 0.1.
    // Values out of range are refused and not clamped: 1e39 does not become infinity, nor 1e-60
    // zero, while 1e-45 still rounds to the smallest subnormal.
    const Case cases[] = {
        {"0.1", 0.1f},
        {"-0", -0.0f},
        {"1e-45", 1e-45f},
        {"1E+2", 100.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"0.100000001", 0.1f},
        {"3.4028235e38", 3.4028235e38f},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"infinity", std::nullopt},
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
        {"1e-60", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1,5", std::nullopt},
        {"--1", std::nullopt},
        {"1e5e5", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto viaLibrary = parseFloatText(c.text);
        const auto viaPortable = portable::parseFloatText(c.text);
        EXPECT_EQ(viaLibrary.has_value(), c.value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(viaPortable.has_value(), c.value.has_value()) << '"' << c.text << '"';
        // A disagreement on has_value() is already reported above; this only keeps an empty result
        // from being read.
        if (c.value && viaLibrary && viaPortable) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*viaLibrary), std::bit_cast<std::uint32_t>(*c.value))
                << c.text;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*viaPortable), std::bit_cast<std::uint32_t>(*c.value))
                << c.text;
        }
    }
    // A NUL inside the text is a trailing byte, never an end.
    EXPECT_FALSE(parseFloatText(std::string_view("1\0x", 3)));
    // The explicit length of 3 matters: built from the bare literal, the view would end at the NUL
    // and hold a valid "1".
    EXPECT_FALSE(portable::parseFloatText(std::string_view("1\0x", 3)));
}

// The portable reader takes a short decimal without strtof, in double arithmetic: it must read
// every text to the float the library reads, the decimals that lie at the middle of two floats
// (16777217 is halfway between 16777216 and 16777218) and those of many digits included.
TEST(StoredValueText, ThePortableReaderReadsEveryDecimalAsTheLibraryDoes) {
    const auto same = [](const std::string& text) {
        float want = 0.0f;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), want);
        ASSERT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
        const auto got = portable::parseFloatText(text);
        ASSERT_TRUE(got.has_value()) << text;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*got), std::bit_cast<std::uint32_t>(want)) << text;
    };
    for (const char* text :
         {"16777217", "16777219", "33554434", "-16777217", "0.5", "45", "0.25", "0.6", "1.5e3", "2.5E-3",
          "1e22", "1e-22", "123456789012345", "0.000001", "340282346638528859811704183484516925440",
          "3.4028235e38", "1.17549435e-38", "1.1754942e-38", "0.30000001192092896"}) {
        same(text);
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    char buffer[64];
    for (int n = 0; n < 20000; ++n) {
        const auto f = std::bit_cast<float>(bits(random));
        if (!std::isfinite(f)) continue;
        same(libraryText(f));
        // The midpoint above it, which a correct reading rounds to the even one of the two.
        const double mid = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, HUGE_VALF))) / 2;
        for (const int precision : {3, 7, 9, 12, 15, 17}) {
            for (const double v : {static_cast<double>(f), mid}) {
                std::snprintf(buffer, sizeof buffer, "%.*g", precision, v);
                if (std::isfinite(std::strtof(buffer, nullptr)) && std::strtod(buffer, nullptr) != 0)
                    same(buffer);
            }
        }
    }
}

// A label's number in a fixed number of places, as printf's %0*lld writes it, the sign first.
TEST(StoredValueText, PaddedIntegersAreWhatPrintfPads) {
    for (const std::int64_t value : {0LL, 5LL, -5LL, 42LL, 123LL, 2027LL, -2027LL, 99999LL,
                                     static_cast<long long>(INT64_MIN), static_cast<long long>(INT64_MAX)}) {
        for (const int width : {0, 1, 2, 4, 6}) {
            char expected[32];
            std::snprintf(expected, sizeof expected, "%0*lld", width, static_cast<long long>(value));
            EXPECT_EQ(paddedIntegerText(value, width), expected) << value << " in " << width;
        }
    }
}

TEST(StoredValueText, NonFiniteFloatsHaveNoText) {
    EXPECT_FALSE(floatText(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(floatText(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(portable::floatText(-std::numeric_limits<float>::infinity()));
}

TEST(StoredValueText, IntegersAreWholeSigned64BitDecimals) {
    // The minimum has no positive counterpart in 64 bits, so it catches a writer that negates
    // first.
    EXPECT_EQ(integerText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(parseIntegerText("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // 9223372036854775808 is one above the maximum and must be refused, not wrapped to a negative
    // number.
    for (const char* bad : {"", "9223372036854775808", "+1", " 1", "1 ", "1.0", "0x10", "-"}) {
        EXPECT_FALSE(parseIntegerText(bad)) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace platform
