#include "platform/web/json_writer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::web {
namespace {

TEST(JsonWriter, NestedValuesAreSeparatedAndEscaped) {
    JsonWriter w;
    w.beginObject().key("a").number(1.5).key("s").string("say \"hi\"\n\\ \x01 é").key("l").beginArray();
    w.integer(1).null().boolean(true).beginArray().endArray().endArray().key("n").number(NAN).endObject();
    EXPECT_EQ(w.text(), "{\"a\":1.5,\"s\":\"say \\\"hi\\\"\\n\\\\ \\u0001 é\",\"l\":[1,null,true,[]],\"n\":0}");
}

}  // namespace
}  // namespace platform::web
