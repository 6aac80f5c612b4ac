/*
 * Writes text in C escape form and reads such a field back, one pass over the bytes each way. Both
 * directions use the same small set of escapes, so a field written with Quotes::Kept returns the
 * exact bytes it came from. Reading is strict: the first byte or escape outside that set makes the
 * whole result std::nullopt, not a partial text.
 */
#include "platform/c_escape.hpp"

namespace platform {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string cEscaped(std::string_view text, Quotes quotes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed, and a UTF-8 byte such as 0xC3 would then be negative and pass
        // the test for control bytes below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '"':
                out += quotes == Quotes::Escaped ? "\\\"" : "\"";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    out += "\\x";
                    // High half first: byte 0x1b gives 1 and then b. Writing two digits even for
                    // small values keeps a hex digit that follows in the text from being read as
                    // part of the escape.
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0x0f];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::optional<std::string> cUnescaped(std::string_view field) {
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return std::nullopt;
        if (c != '\\') {
            text += c;
            continue;
        }
        // Steps onto the character after the backslash; a field that ends in a lone backslash is
        // refused.
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
            case '\\':
                text += '\\';
                break;
            case 't':
                text += '\t';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 'x': {
                // Here i is at the x, so the x itself counts as one of the three.
                if (field.size() - i < 3) return std::nullopt;  // two hex digits must follow
                const int high = hexDigit(field[i + 1]);
                const int low = hexDigit(field[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                // For \x1b this is 1 * 16 + 11 = 27.
                text += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                // An escaped double quote lands here too, so output made with Quotes::Escaped
                // reads back only if its text had no double quote.
                return std::nullopt;
        }
    }
    return text;
}

}  // namespace platform
