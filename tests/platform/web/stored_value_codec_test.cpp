#include "platform/web/stored_value_codec.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform::web {
namespace {

TEST(StoredValueCodec, EveryValueRoundTrips) {
    const StoredValue values[] = {StoredValue{true}, StoredValue{false}, StoredValue{0.7f}, StoredValue{15.0f},
                                  StoredValue{1e-30f}, StoredValue{-3.4028235e38f},
                                  StoredValue{std::int64_t{0}}, StoredValue{std::int64_t{-42}},
                                  StoredValue{std::numeric_limits<std::int64_t>::max()},
                                  StoredValue{std::numeric_limits<float>::infinity()}};
    for (const auto& v : values) {
        const auto back = decodeStoredValue(encodeStoredValue(v));
        ASSERT_TRUE(back.has_value()) << encodeStoredValue(v);
        EXPECT_EQ(*back, v) << encodeStoredValue(v);
    }
    const auto nan = decodeStoredValue(encodeStoredValue(StoredValue{std::nanf("")}));
    ASSERT_TRUE(nan && std::holds_alternative<float>(*nan));
    EXPECT_TRUE(std::isnan(std::get<float>(*nan)));
}

TEST(StoredValueCodec, DamagedTextReadsAsNeverWritten) {
    for (const char* text : {"", "b:", "b:2", "b:1x", "x:1", "f:", "f:1.5abc", "i:12.5", "i:99999999999999999999",
                             "1", "YES", "i: "}) {
        EXPECT_FALSE(decodeStoredValue(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace platform::web
