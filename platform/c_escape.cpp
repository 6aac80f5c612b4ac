/*
 * Escapes text in one pass, byte by byte, choosing the short escapes first and leaving the hex
 * form to the remaining control bytes.
 */
#include "platform/c_escape.hpp"

namespace platform {

std::string cEscaped(std::string_view text, Quotes quotes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the < 0x20
        // test below; the unsigned value keeps them out.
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
                    // High digit first: 0x1b gives 1, then 11, so \x1b.
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0x0f];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace platform
