/*
 * Measures text by arithmetic alone: measure() splits it into paragraphs at line breaks, wraps
 * each into lines kept only as character counts, then turns the longest count and the number of
 * lines into a size. Words are counted through codePoints(), so byte lengths never reach the
 * result. Nothing is kept between calls.
 */
#include "platform/sim/sim_text_metrics.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform::sim {
namespace {

// UTF-8 continuation bytes look like 10xxxxxx; skipping them counts each character once, so the
// two bytes of "é" give 1.
std::size_t codePoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

Size SimTextMetrics::measure(std::string_view text, const Font& font, double maxWidth,
                             int numberOfLines) const {
    const double advance = font.size * 0.5;
    const double lineHeight = font.size * 1.375;
    // Zero means no wrapping. Otherwise at least 1, or the long-word loop below would never end. A
    // 16-point font in 100 points gives floor(100 / 8) = 12.
    const std::size_t perLine =
        maxWidth > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(maxWidth / advance))) : 0;
    std::vector<std::size_t> lines;  // characters per line
    std::size_t start = 0;
    // Reaching text.size() still counts, so "a\n" gives two lines, the last one empty.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        std::string_view para =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (perLine == 0) {
            lines.push_back(codePoints(para));
        } else {
            std::size_t current = 0;
            bool any = false;
            std::size_t pos = 0;
            while (pos <= para.size()) {
                std::size_t sp = para.find(' ', pos);
                std::string_view word =
                    para.substr(pos, sp == std::string_view::npos ? std::string_view::npos : sp - pos);
                std::size_t w = codePoints(word);
                // With perLine 4, "ab abcdefghi" becomes lines of 2, 4, 4 and 1.
                while (w > perLine) {  // a word longer than a line breaks anywhere
                    if (current > 0) lines.push_back(current);
                    lines.push_back(perLine);
                    w -= perLine;
                    current = 0;
                    any = false;
                }
                // The flag tells an untouched line from one begun by an empty word, so a leading
                // space takes up room: " a" needs 2.
                const std::size_t needed = current == 0 && !any ? w : current + 1 + w;
                if (needed > perLine) {
                    lines.push_back(current);
                    current = w;
                } else {
                    current = needed;
                }
                any = true;
                if (sp == std::string_view::npos) break;
                pos = sp + 1;
            }
            lines.push_back(current);
        }
        if (end == std::string_view::npos) break;
        // "\r\n" counts as one break
        start = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
    }
    // Cutting comes before the widest line is sought, so dropped lines do not widen the result.
    if (numberOfLines > 0 && lines.size() > static_cast<std::size_t>(numberOfLines))
        lines.resize(numberOfLines);
    std::size_t widest = 0;
    for (std::size_t n : lines) widest = std::max(widest, n);
    double width = static_cast<double>(widest) * advance;
    if (maxWidth > 0) width = std::min(width, maxWidth);
    // Without this, empty text would be one line high, as the loop pushes a line of 0 for it.
    if (text.empty()) return {0, 0};
    return {width, static_cast<double>(lines.size()) * lineHeight};
}

}  // namespace platform::sim
