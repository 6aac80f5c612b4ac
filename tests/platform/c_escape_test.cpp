// The one C-style escaping of the toolkit: diagnostics quote with it, the settings file writes
// its keys with it.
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
    }
}

}  // namespace
}  // namespace platform
