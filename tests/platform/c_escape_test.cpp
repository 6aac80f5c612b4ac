// The one C-style escaping of the toolkit: diagnostics quote with it, the settings file writes
// its keys with it and the languages' files their texts, and both read them back with it.
#include "platform/c_escape.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(CEscape, ControlBytesBackslashesAndQuotes) {
    using namespace std::string_literals;
    struct Case {
        std::string text, escaped, kept;
    };
    const Case cases[] = {
        {"plain text", "plain text", "plain text"},
        {"a\tb\nc\rd\\e", "a\\tb\\nc\\rd\\\\e", "a\\tb\\nc\\rd\\\\e"},
        {"say \"hi\"", "say \\\"hi\\\"", "say \"hi\""},
        {"\x01\x1f\x7f"s + '\0', "\\x01\\x1f\\x7f\\x00", "\\x01\\x1f\\x7f\\x00"},
        {"caf\xc3\xa9", "caf\xc3\xa9", "caf\xc3\xa9"},  // UTF-8 passes through
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cEscaped(c.text, Quotes::Escaped), c.escaped) << c.escaped;
        EXPECT_EQ(cEscaped(c.text, Quotes::Kept), c.kept) << c.kept;
        EXPECT_EQ(cUnescaped(c.kept), c.text) << c.kept;
    }
}

// A field read back takes only what cEscaped writes: a raw control byte or any other escape is no
// text at all (a damaged line, never a text with a piece missing). Hex digits in either case.
TEST(CEscape, AFieldReadsBackOnlyAsWritten) {
    using namespace std::string_literals;
    EXPECT_EQ(cUnescaped("\\x41\\x7F\\xff"), "A\x7f\xff"s);
    for (const std::string& field :
         {"a\tb"s, "a\x01"s, "\x7f"s, "end\\"s, "\\q"s, "\\x4"s, "\\xg1"s, "\\\""s}) {
        EXPECT_EQ(cUnescaped(field), std::nullopt) << cEscaped(field, Quotes::Escaped);
    }
}

}  // namespace
}  // namespace platform
