#pragma once
// The mail form as a mailto: link (RFC 6068).
//
// Contract: every recipient, the subject and the body are percent-encoded byte by byte (UTF-8),
// keeping only the unreserved characters A-Z a-z 0-9 - . _ ~ (and '@' in the addresses) as they
// are, so no field can add a header or end another field early; recipients are joined by ','.
// Line breaks in the body are sent as CRLF (%0D%0A), as the link format asks; a CRLF already in
// the text is kept as one line break. Header-only and free of browser code, for the native tests.
#include <string>
#include <string_view>
#include <vector>

namespace platform::web {

inline std::string percentEncode(std::string_view text, std::string_view alsoKeep = {}) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved || (c != 0 && alsoKeep.find(static_cast<char>(c)) != std::string_view::npos)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

/// `text` with every line break (LF, CR or CRLF) as CRLF.
inline std::string withCrlf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

inline std::string mailtoLink(const std::vector<std::string>& to, std::string_view subject,
                              std::string_view body) {
    std::string link = "mailto:";
    for (std::size_t i = 0; i < to.size(); ++i) {
        if (i) link += ',';
        link += percentEncode(to[i], "@");
    }
    link += "?subject=" + percentEncode(subject);
    link += "&body=" + percentEncode(withCrlf(body));
    return link;
}

}  // namespace platform::web
