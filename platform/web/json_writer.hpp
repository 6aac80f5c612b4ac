#pragma once
// A minimal JSON text builder for the messages the web backend hands to the page.
//
// Contract: the text is valid JSON whatever is written: strings are escaped (quotes, backslash,
// control bytes as \u00XX; other bytes pass through unchanged, so UTF-8 stays UTF-8), and numbers
// that are not finite are written as 0. The caller pairs begin/end calls; commas are placed here.
// Header-only and free of browser code, so that the native tests can check it.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform::web {

/// A number as ten significant digits write it ("%.10g"), 0 for one that is not finite, mostly
/// without printf, which is large and slow in WebAssembly (its long-double arithmetic is done in
/// software) and which a launch would otherwise run for thousands of numbers.
inline void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) v = 0;
    // Whole numbers (most of a view's geometry and colours).
    if (v == std::trunc(v) && std::abs(v) < 1e15) {
        out += std::to_string(static_cast<long long>(v));
        return;
    }
    // Thousandths (alphas, half points, the colours' components as the model keeps them): below a
    // million they are exactly what ten digits write.
    if (const double m = std::nearbyint(v * 1000); std::abs(v) < 1e6 && m / 1000 == v) {
        const auto whole = static_cast<long long>(std::abs(m)) / 1000;
        const auto frac = static_cast<int>(static_cast<long long>(std::abs(m)) % 1000);
        if (v < 0) out += '-';
        out += std::to_string(whole);
        out += '.';
        const char d[3] = {static_cast<char>('0' + frac / 100), static_cast<char>('0' + frac / 10 % 10),
                           static_cast<char>('0' + frac % 10)};
        const int n = d[2] != '0' ? 3 : d[1] != '0' ? 2 : 1;
        out.append(d, static_cast<std::size_t>(n));
        return;
    }
    // Any other number written without an exponent (1e-4 up to 1e10): its ten digits from the
    // number scaled by an exact power of ten, which rounds once; the digits are those printf
    // rounds to unless the scaled number lies within a hair of a half, left to printf.
    if (const double a = std::abs(v); a >= 1e-4 && a < 1e10) {
        constexpr double kTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};
        int e = 9;  // a lies in [10^e, 10^(e+1)): the first digit's place
        while (e > -4 && a < (e >= 0 ? kTen[e] : 1 / kTen[-e])) --e;
        double scaled = a * kTen[9 - e];
        if (scaled >= 1e10) scaled = a * kTen[9 - ++e];  // a power of ten's reciprocal was a hair off
        if (e <= 9 && scaled >= 1e9 && scaled < 1e10 && std::abs(scaled - std::floor(scaled) - 0.5) > 1e-5) {
            auto m = static_cast<long long>(std::nearbyint(scaled));
            if (m == 10000000000LL) {  // rounded up to the next power of ten
                m = 1000000000LL;
                ++e;
            }
            if (e <= 9) {
                std::string digits = std::to_string(m);  // ten digits
                std::string text = v < 0 ? "-" : "";
                if (e >= 0) {
                    text += digits.substr(0, static_cast<std::size_t>(e + 1));
                    digits.erase(0, static_cast<std::size_t>(e + 1));
                } else {
                    text += '0';
                    digits.insert(0, static_cast<std::size_t>(-e - 1), '0');
                }
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
                if (!digits.empty()) text += '.' + digits;
                out += text;
                return;
            }
        }
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    out += buf;
}

class JsonWriter {
  public:
    const std::string& text() const { return out_; }
    void clear() {
        out_.clear();
        first_.clear();
    }

    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }

    /// A key inside an object; the next value belongs to it.
    JsonWriter& key(std::string_view k) {
        separate();
        appendString(k);
        out_ += ':';
        afterKey_ = true;
        return *this;
    }
    JsonWriter& number(double v) {
        separate();
        appendNumber(out_, v);
        return *this;
    }
    JsonWriter& integer(long long v) {
        separate();
        out_ += std::to_string(v);
        return *this;
    }
    JsonWriter& boolean(bool v) {
        separate();
        out_ += v ? "true" : "false";
        return *this;
    }
    JsonWriter& null() {
        separate();
        out_ += "null";
        return *this;
    }
    JsonWriter& string(std::string_view s) {
        separate();
        appendString(s);
        return *this;
    }

    /// `s` as a JSON string literal.
    static std::string quote(std::string_view s) {
        JsonWriter w;
        w.appendString(s);
        return w.out_;
    }

  private:
    JsonWriter& open(char c) {
        separate();
        out_ += c;
        first_.push_back(true);
        return *this;
    }
    JsonWriter& close(char c) {
        out_ += c;
        if (!first_.empty()) first_.pop_back();
        return *this;
    }
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (first_.empty()) return;
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
    void appendString(std::string_view s) {
        out_ += '"';
        for (unsigned char c : s) {
            switch (c) {
                case '"':
                    out_ += "\\\"";
                    break;
                case '\\':
                    out_ += "\\\\";
                    break;
                case '\n':
                    out_ += "\\n";
                    break;
                case '\r':
                    out_ += "\\r";
                    break;
                case '\t':
                    out_ += "\\t";
                    break;
                default:
                    if (c < 0x20 || c == 0x7F) {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\u%04x", c);
                        out_ += buf;
                    } else {
                        out_ += static_cast<char>(c);
                    }
            }
        }
        out_ += '"';
    }

    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

}  // namespace platform::web
