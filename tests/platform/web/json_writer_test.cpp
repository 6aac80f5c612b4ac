/*
 * Checks the text JsonWriter builds up through chained calls: where commas go between nested
 * values, how strings are escaped and how doubles are printed. The expected texts are compared
 * whole, so a stray separator fails too.
 */
#include "platform/web/json_writer.hpp"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace platform::web
