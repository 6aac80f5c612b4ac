#pragma once
// Text written the way C writes it in a string literal, for diagnostics and line-based files:
// a backslash, tab, newline and carriage return as \\ \t \n \r, any other control byte (and DEL)
// as \xNN in lowercase hex; every other byte as it is (UTF-8 passes through). cUnescaped() reads
// a field of a line-based file back: the text cEscaped(text, Quotes::Kept) was made from, or
// nothing where the field holds a raw control byte or an escape that is not one of those (hex
// digits in either case).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whether a double quote is escaped too (inside a quoted string) or kept (in a tab-separated
/// field, where it means nothing).
enum class Quotes { Escaped, Kept };

std::string cEscaped(std::string_view text, Quotes quotes);
std::optional<std::string> cUnescaped(std::string_view field);

}  // namespace platform
