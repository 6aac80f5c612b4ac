#include "platform/web/json_writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace platform::web {
namespace {

TEST(JsonWriter, NestedValuesAreSeparatedAndEscaped) {
    JsonWriter w;
    w.beginObject().key("a").number(1.5).key("s").string("say \"hi\"\n\\ \x01 é").key("l").beginArray();
    // NAN is written as 0 because JSON has no literal for it.
    w.integer(1).null().boolean(true).beginArray().endArray().endArray().key("n").number(NAN).endObject();
    EXPECT_EQ(w.text(),
              "{\"a\":1.5,\"s\":\"say \\\"hi\\\"\\n\\\\ \\u0001 é\",\"l\":[1,null,true,[]],\"n\":0}");
}

TEST(JsonWriter, NumbersKeepTheirValue) {
    // Whole numbers take a shortcut past printf; the text must still read back as the value.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {390, "390"},
        {-433, "-433"},
        {1e14, "100000000000000"},
        {1e15, "1e+15"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {1234567.875, "1234567.875"},
        {1.0 / 3, "0.3333333333"},
        {INFINITY, "0"},
    };
    for (const auto& c : cases) {
        JsonWriter w;
        w.number(c.value);
        // 1e14 still gets its full digits while 1e15 goes over to an exponent.
        EXPECT_EQ(w.text(), c.text) << c.value;
    }
}

// Thousandths take a shortcut too: the same text as ten significant digits write, over every
// thousandth from -1200 to 1200 and a few far ones.
TEST(JsonWriter, ThousandthsAreWrittenAsTenDigitsWriteThem) {
    std::vector<double> values;
    for (int m = -1200000; m <= 1200000; ++m) values.push_back(m / 1000.0);
    for (const double v : {999999.999, -999999.001, 123456.789, 0.001, -0.001, 0.6, 0.35})
        values.push_back(v);
    for (const double v : values) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.10g", v);
        JsonWriter w;
        w.number(v);
        ASSERT_EQ(w.text(), v == 0 ? "0" : expected) << v;
    }
}

// Every number but a whole one as well: the same text as ten significant digits write, across the
// magnitudes a view's state and an animation's times take, either sign, and the numbers whose
// ten digits end in a half or carry into the next power of ten.
TEST(JsonWriter, EveryNumberIsWrittenAsTenDigitsWriteIt) {
    std::vector<double> values = {
        1.0 / 3,        2.0 / 3,           0.1 + 0.2, 9999999999.5,           9999999999.4,
        0.99999999995,  0.000123456789012, 1e-4,      9.99999999999e-5,       1e-5,
        123.4567890125, 1e10 - 0.1,        5e-324,    1.7976931348623157e308, 195.33333333333334,
        12345.678901234};
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(1, 10);
    std::uniform_int_distribution<int> place(-7, 12);
    for (int n = 0; n < 200000; ++n) {
        const double v = unit(random) * std::pow(10.0, place(random));
        values.push_back(n % 2 ? v : -v);
    }
    for (const double v : values) {
        if (v == std::trunc(v) && std::abs(v) < 1e15) continue;  // whole numbers are written whole
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.10g", v);
        JsonWriter w;
        w.number(v);
        ASSERT_EQ(w.text(), expected) << v;
    }
}

}  // namespace
}  // namespace platform::web
