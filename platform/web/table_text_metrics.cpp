/*
 * Measures text by turning it into rows of code points and summing their widths in font units. The
 * measuring call goes through layout(), which picks a face from the font name, decodes the UTF-8,
 * splits it into paragraphs and words, and scales the row widths to pixels at the end. Advances
 * come from the face's table or, once a source is set, from a cache that the const layout call
 * fills as it goes. That cache hangs on face and size, so changing the source has to empty it.
 */
#include "platform/web/table_text_metrics.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform::web {
namespace {

// Only the haystack is folded to lower case, and only its ASCII letters, so the needle must be
// passed in lower case.
bool contains(std::string_view haystack, std::string_view needle) {
    if (needle.size() > haystack.size()) return false;
    for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        bool same = true;
        for (std::size_t j = 0; j < needle.size() && same; ++j) {
            const char a = haystack[i + j];
            same = (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == needle[j];
        }
        if (same) return true;
    }
    return false;
}

// The code points of UTF-8 text; a byte that starts no valid sequence counts as one character
// the face lacks.
constexpr char32_t kInvalid = 0xFFFFFFFF;
std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes to follow; -1 marks a byte that cannot lead, such
        // as a stray continuation byte.
        const int n = b < 0x80             ? 0
                      : (b & 0xE0) == 0xC0 ? 1
                      : (b & 0xF0) == 0xE0 ? 2
                      : (b & 0xF8) == 0xF0 ? 3
                                           : -1;
        // Keeps the payload bits of the lead byte; each continuation byte then adds six. For C3
        // A9: 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t c = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = n >= 0;
        for (int k = 1; ok && k <= n; ++k) {
            const std::size_t at = i + static_cast<std::size_t>(k);
            ok = at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80;
            if (ok) c = (c << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
        }
        // Steps one byte, not the whole failed sequence, so that a good character behind it is
        // still read: E2 82 41 gives two invalid characters, then 'A'.
        if (!ok) {
            out.push_back(kInvalid);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(n) + 1;
    }
    return out;
}

// The engine's advances for one face and size, asked for as they are needed, in font units.
struct EngineRow {
    // Both pointers are set together or both stay null; Measurer tests only units before it uses
    // source.
    EngineAdvances* source = nullptr;
    std::vector<double>* units = nullptr;  // one a character of the face's table; negative: not asked
    double size = 0;
};

// Widths in font units, with the face's kerning.
class Measurer {
  public:
    Measurer(const FontMetricsTable::Face* face, const TableTextMetrics::AsciiIndex* ascii, EngineRow engine)
        : face_(face), ascii_(ascii), engine_(engine) {}

    double advance(char32_t c) const {
        const long at = index(c);
        // The 500 is half of the 1000 units per em that unitsPerEm() reports without a face. Past
        // this line the face is known to exist.
        if (at < 0) return face_ ? face_->unitsPerEm / 2.0 : 500;
        if (engine_.units == nullptr) return face_->advances[at];
        // A reference into the shared cache, so the assignment below outlives this Measurer.
        double& kept = (*engine_.units)[static_cast<std::size_t>(at)];
        if (kept < 0) {
            const double px = engine_.source->advance(face_->weight, engine_.size, c);
            // Pixels back to font units: 8 px at size 16 with 1000 units per em is 500. The size
            // test keeps the division from zero, and the table's fallback is stored in the cache
            // too.
            kept = std::isfinite(px) && px >= 0 && engine_.size > 0 ? px * face_->unitsPerEm / engine_.size
                                                                    : face_->advances[at];
        }
        return kept;
    }
    double kern(char32_t a, char32_t b) const {
        if (!face_) return 0;
        const long i = index(a), j = index(b);
        if (i < 0 || j < 0) return 0;
        // Kerning is kept per pair of classes, class 0 meaning none. The matrix is stored row by
        // row: with 10 right classes, left 2 and right 3 read entry 23.
        const int l = face_->leftClass[i], r = face_->rightClass[j];
        if (l == 0 || r == 0) return 0;
        return face_->kerning[l * face_->rightClasses + r];
    }
    /// The width of `count` characters from `from`.
    double width(const char32_t* from, std::size_t count) const {
        // Kerning is counted only inside the range; a caller that joins two ranges must add the
        // pair at the seam itself.
        double w = 0;
        for (std::size_t i = 0; i < count; ++i) {
            w += advance(from[i]);
            if (i + 1 < count) w += kern(from[i], from[i + 1]);
        }
        return w;
    }
    double unitsPerEm() const { return face_ ? face_->unitsPerEm : 1000; }

  private:
    long index(char32_t c) const {
        // The face's codes are 16 bits wide, so this test must precede the cast below, and it also
        // turns kInvalid away.
        if (!face_ || c > 0xFFFF) return -1;
        if (c < 128 && ascii_ != nullptr) return (*ascii_)[c];
        const char16_t* end = face_->codes + face_->count;
        // The binary search needs the face's codes in ascending order.
        const char16_t* at = std::lower_bound(face_->codes, end, static_cast<char16_t>(c));
        return at != end && *at == c ? static_cast<long>(at - face_->codes) : -1;
    }
    const FontMetricsTable::Face* face_;
    const TableTextMetrics::AsciiIndex* ascii_;
    EngineRow engine_;
};

}  // namespace

TableTextMetrics::TableTextMetrics(std::span<const FontMetricsTable::Face> faces) : faces_(faces) {
    ascii_.reserve(faces.size());
    // Rows go in the order of the faces, because layout() finds a row by its face's position in
    // the span.
    for (const auto& f : faces) {
        AsciiIndex row;
        row.fill(-1);
        for (std::size_t i = 0; i < f.count; ++i) {
            if (f.codes[i] < 128) row[f.codes[i]] = static_cast<short>(i);
        }
        ascii_.push_back(row);
    }
}

void TableTextMetrics::useEngineAdvances(EngineAdvances* source) {
    engine_ = source;
    engineUnits_.clear();
}

int TableTextMetrics::weightOf(std::string_view name) {
    // Must come before the test for "bold", which "extrabold" also contains.
    if (contains(name, "black") || contains(name, "heavy") || contains(name, "extrabold")) return 800;
    if (contains(name, "bold")) return 700;
    if (contains(name, "medium") || contains(name, "semibold") || contains(name, "demi")) return 500;
    if (contains(name, "light") || contains(name, "thin")) return 300;
    return 400;
}

const FontMetricsTable::Face* TableTextMetrics::faceFor(int weight) const {
    // The browser's order: from 400 to 500, the weights above it up to 500, then those below it
    // (heaviest first), then those above 500; below 400, those below it first; above 500, those
    // above it first.
    const FontMetricsTable::Face* best = nullptr;
    int bestRank = 0;
    for (const auto& f : faces_) {
        const int w = f.weight;
        // The offsets of 1000 and 2000 keep the groups apart. For 500 with faces 400 and 700, the
        // ranks are 1100 and 2200, so 400 wins.
        int rank;  // lower is better
        if (weight >= 400 && weight <= 500) {
            rank = w >= weight && w <= 500 ? w - weight
                   : w < weight            ? 1000 + (weight - w)
                                           : 2000 + (w - weight);
        } else if (weight < 400) {
            rank = w <= weight ? weight - w : 1000 + (w - weight);
        } else {
            rank = w >= weight ? w - weight : 1000 + (weight - w);
        }
        // The strict comparison keeps the first of two faces with equal rank.
        if (!best || rank < bestRank) {
            best = &f;
            bestRank = rank;
        }
    }
    return best;
}

TableTextMetrics::Lines TableTextMetrics::layout(std::string_view text, const Font& font, double maxWidth,
                                                 int numberOfLines) const {
    const FontMetricsTable::Face* face = faceFor(weightOf(font.name));
    EngineRow engine;
    if (engine_ != nullptr && face != nullptr) {
        // The size is rounded to a whole number of 1/1024 px to make a stable key: 16.5 becomes
        // 16896. A new key starts with an empty vector, filled with -1 below.
        auto& units = engineUnits_[{face, std::llround(font.size * 1024)}];
        if (units.empty()) units.assign(face->count, -1.0);
        engine = {engine_, &units, font.size};
    }
    const Measurer m(face, face ? &ascii_[static_cast<std::size_t>(face - faces_.data())] : nullptr, engine);
    const double k = font.size / m.unitsPerEm();
    // At size 16 and 1000 units per em, k is 0.016, so 100 px become 6250 units. Zero here means
    // no wrapping.
    const double limit = maxWidth > 0 ? maxWidth / k : 0;  // in font units
    const std::vector<char32_t> chars = decode(text);
    std::vector<double> rows;

    std::size_t p = 0;
    while (true) {
        // One paragraph: [p, end).
        std::size_t end = p;
        while (end < chars.size() && chars[end] != U'\n' && chars[end] != U'\r') ++end;
        const char32_t* para = chars.data() + p;
        const std::size_t n = end - p;
        if (!(limit > 0)) {
            rows.push_back(m.width(para, n));
        } else {
            double line = -1;   // the current line's width, -1 before its first word
            char32_t last = 0;  // its last character
            std::size_t w = 0;
            while (true) {
                // Words end at each single space, so a run of spaces gives empty words, each
                // adding one space's width when it fits.
                std::size_t we = w;
                while (we < n && para[we] != U' ') ++we;
                const char32_t* word = para + w;
                std::size_t len = we - w;
                double ww = m.width(word, len);
                // The kerning on both sides of the space is added here since width() sees only the
                // word. A line of 3000, a space of 250 and a word of 2800 make 6050 without
                // kerning, which fits 6250.
                const double joined = line < 0 ? 0
                                               : line + m.kern(last, U' ') + m.advance(U' ') +
                                                     (len ? m.kern(U' ', word[0]) : 0) + ww;
                if (line >= 0 && joined <= limit) {
                    line = joined;
                    if (len)
                        last = word[len - 1];
                    else
                        last = U' ';
                } else {
                    if (line >= 0) rows.push_back(line);
                    // A word wider than the width breaks after its last character that fits.
                    while (ww > limit && len > 1) {
                        // Starting at one guarantees progress even when a single character is too
                        // wide. The whole word exceeds the limit, so fit stays below len and
                        // something is left over.
                        std::size_t fit = 1;
                        while (fit < len && m.width(word, fit + 1) <= limit) ++fit;
                        rows.push_back(m.width(word, fit));
                        word += fit;
                        len -= fit;
                        ww = m.width(word, len);
                    }
                    // What is left of a broken word opens the current line, and following words
                    // may still join it.
                    line = ww;
                    last = len ? word[len - 1] : U' ';
                }
                if (we >= n) break;
                w = we + 1;
            }
            rows.push_back(std::max(0.0, line));
        }
        // Tested after the row is added, so text ending in a line break gets a last empty row:
        // "a\n" has two.
        if (end >= chars.size()) break;
        p = end + (chars[end] == U'\r' && end + 1 < chars.size() && chars[end + 1] == U'\n' ? 2 : 1);
    }
    // Cut before the widest row is sought, so dropped rows do not widen the result.
    if (numberOfLines > 0 && rows.size() > static_cast<std::size_t>(numberOfLines))
        rows.resize(numberOfLines);
    Lines out;
    for (double r : rows) out.width = std::max(out.width, r * k);
    // Empty text still produced one row of width 0, hence the separate case.
    out.count = text.empty() ? 0 : static_cast<int>(rows.size());
    return out;
}

Size TableTextMetrics::measure(std::string_view text, const Font& font, double maxWidth,
                               int numberOfLines) const {
    const Lines l = layout(text, font, maxWidth, numberOfLines);
    if (l.count == 0) return {0, 0};
    // The height is rounded once for all lines: two at size 16 give 38.4, so 39, not twice 20.
    return {std::ceil(l.width), std::ceil(l.count * font.size * 1.2)};
}

}  // namespace platform::web
