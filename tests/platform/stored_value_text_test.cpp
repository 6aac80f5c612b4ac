#include "platform/stored_value_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace platform {
namespace {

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
    struct Case {
        const char* text;
        std::optional<float> value;
    };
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
        if (c.value && viaLibrary && viaPortable) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*viaLibrary), std::bit_cast<std::uint32_t>(*c.value))
                << c.text;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*viaPortable), std::bit_cast<std::uint32_t>(*c.value))
                << c.text;
        }
    }
    // A NUL inside the text is a trailing byte, never an end.
    EXPECT_FALSE(parseFloatText(std::string_view("1\0x", 3)));
    EXPECT_FALSE(portable::parseFloatText(std::string_view("1\0x", 3)));
}

TEST(StoredValueText, NonFiniteFloatsHaveNoText) {
    EXPECT_FALSE(floatText(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(floatText(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(portable::floatText(-std::numeric_limits<float>::infinity()));
}

TEST(StoredValueText, IntegersAreWholeSigned64BitDecimals) {
    EXPECT_EQ(integerText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(parseIntegerText("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    for (const char* bad : {"", "9223372036854775808", "+1", " 1", "1 ", "1.0", "0x10", "-"}) {
        EXPECT_FALSE(parseIntegerText(bad)) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace platform
