/*
 * Checks the text form of stored values in both directions: encodeStoredValue gives an optional
 * text, decodeStoredValue an optional value, and a failure is an empty optional. The type travels
 * in the text as a b, i or f tag before a colon, so an integer 0 comes back as an integer and not
 * as a float. Refused input is covered as fully as good input.
 */
#include "platform/web/stored_value_codec.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform::web {
namespace {

// The extremes lose digits or range first, so the lowest finite float, the smallest positive one
// and both ends of the 64-bit range must come back equal.
TEST(StoredValueCodec, EveryValueRoundTrips) {
    const StoredValue values[] = {StoredValue{true},
                                  StoredValue{false},
                                  StoredValue{0.7f},
                                  StoredValue{15.0f},
                                  StoredValue{1e-30f},
                                  StoredValue{-3.4028235e38f},
                                  StoredValue{std::numeric_limits<float>::denorm_min()},
                                  StoredValue{std::int64_t{0}},
                                  StoredValue{std::int64_t{-42}},
                                  StoredValue{std::numeric_limits<std::int64_t>::max()},
                                  StoredValue{std::numeric_limits<std::int64_t>::min()}};
    for (const auto& v : values) {
        const auto text = encodeStoredValue(v);
        ASSERT_TRUE(text.has_value());
        const auto back = decodeStoredValue(*text);
        ASSERT_TRUE(back.has_value()) << *text;
        EXPECT_EQ(*back, v) << *text;
    }
}

TEST(StoredValueCodec, TextsAreTheShortestAndEarlierTextsStillRead) {
    EXPECT_EQ(encodeStoredValue(StoredValue{0.1f}), "f:0.1");
    EXPECT_EQ(encodeStoredValue(StoredValue{15.0f}), "f:15");
    EXPECT_EQ(encodeStoredValue(StoredValue{true}), "b:1");
    EXPECT_EQ(encodeStoredValue(StoredValue{std::int64_t{-7}}), "i:-7");
    // Nine significant digits, as an earlier build wrote them.
    EXPECT_EQ(decodeStoredValue("f:0.100000001"), StoredValue{0.1f});
    // The longer spelling and 1e-30 round to the same float, so they must decode to equal values.
    EXPECT_EQ(decodeStoredValue("f:1.00000001e-30"), StoredValue{1e-30f});
}

TEST(StoredValueCodec, ANonFiniteFloatHasNoText) {
    for (const float f : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(encodeStoredValue(StoredValue{f}).has_value()) << f;
    }
}

// The number must use up all the text after the tag and fit its type: 12.5 is no integer, and 1e39
// is beyond the float range.
TEST(StoredValueCodec, DamagedTextReadsAsNeverWritten) {
    for (const char* text : {"",         "b:",      "b:2",
                             "b:1x",     "x:1",     "f:",
                             "f:1.5abc", "i:12.5",  "i:99999999999999999999",
                             "1",        "YES",     "i: ",
                             "f:inf",    "f:nan",   "f:-inf",
                             "f:1e39",   "f: 1",    "f:+1",
                             "i:+1",     "f:0x1p3", "garbage",
                             "bx1",      "fx1.5",   "i-5",  // a tag without its colon
                             "B:1",      "F:1.5",   "I:3"}) {
        EXPECT_FALSE(decodeStoredValue(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace platform::web
