/*
 * Turns one language's translations into a line-based text and parses such a text back. Both
 * directions build the first line with translationFileHeader(), so a file for another language or
 * version fails one string comparison. The reader moves a single cursor through the bytes and
 * sorts faults into two kinds: one that casts doubt on the whole file goes through `refuse`, which
 * empties the result, while one confined to a line adds a note to `skipped` and the loop goes on.
 * Success is returned from one place only, the end line, once its count matches and no bytes
 * follow it.
 */
#include "strings/translation_file.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/c_escape.hpp"

namespace velkor {
namespace {

// The trailing space is part of the match: the tag is appended straight after it and the whole
// line is compared, so a version such as "10" cannot pass for "1".
constexpr std::string_view kFormat = "velkor-texts 1 ";
// The space sets the end line apart from a text line, whose key is followed by a tab. The reader
// tests for this prefix before it looks for a key, so no key's name may begin with "end ".
constexpr std::string_view kEnd = "end ";

/// Whether the bytes are UTF-8 (a damaged file's stray bytes would draw as nothing readable).
bool isUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length of the sequence. "É" is C3 89: C3 >> 5 is 6, so
        // n is 2. A continuation byte standing where a lead byte belongs, such as 89, matches no
        // row and gives 0.
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
        // This has to come before the loop below: it ensures that s[i + k] stays inside the view
        // when the text ends in the middle of a sequence.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            // Bytes after the lead must have the form 10xxxxxx; 89 & C0 is 80, which passes.
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

/// The key of a name, looked for first where the one before it left off (a file in the keys'
/// order finds each at once).
std::optional<TextKey> keyNamed(std::string_view name, std::size_t& next) {
    // At most one full turn over the keys. In key order the match comes at n = 0; a key repeated
    // straight after itself is found last, at n = kTextCount - 1. An unknown name costs the whole
    // turn and leaves `next` alone, so the line after it still starts at the right place.
    for (std::size_t n = 0; n < kTextCount; ++n) {
        const std::size_t k = (next + n) % kTextCount;
        if (StringTable::keyName(static_cast<TextKey>(k)) == name) {
            // May become kTextCount after the last key; the modulo above brings it back to 0 on
            // the next call.
            next = k + 1;
            return static_cast<TextKey>(k);
        }
    }
    return std::nullopt;
}

std::string lineNumber(std::size_t line) {
    return "line " + std::to_string(line);
}

}  // namespace

std::string translationFileHeader(Language language) {
    // Used by the writer and the reader alike, so a change to the first line reaches both at once,
    // and files written earlier are then refused.
    return std::string(kFormat) + std::string(languageTag(language));
}

std::string writeTranslationFile(Language language, std::span<const Translation> translations) {
    std::vector<Translation> ordered(translations.begin(), translations.end());
    // Sorts a copy, since the span is read-only. Key order is what lets keyNamed() find each key
    // at its first try when the file is read. Entries with the same key keep their given order and
    // are both written; the reader then keeps the first and reports the second.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Translation& a, const Translation& b) { return a.key < b.key; });
    std::string out = translationFileHeader(language) + "\n";
    for (const Translation& t : ordered) {
        out += StringTable::keyName(t.key);
        out += '\t';
        // Escaping keeps line feeds and tabs inside a text from being taken for the end of the
        // line or the end of the key. A null text is written as an empty one, which the reader
        // skips, so that key does not come back.
        out += platform::cEscaped(t.text != nullptr ? std::string_view(t.text) : std::string_view{},
                                  platform::Quotes::Kept);
        out += '\n';
    }
    // Counts the lines written, those with empty texts included, because the reader also counts
    // lines and not usable texts.
    out += std::string(kEnd) + std::to_string(ordered.size()) + "\n";
    return out;
}

TranslationFileReading readTranslationFile(std::string_view file, Language language) {
    TranslationFileReading reading;
    // Texts gathered before the fault was found are dropped, so a caller never gets part of a
    // refused file. Each reason passed in is non-empty, which is what makes taken() false.
    const auto refuse = [&reading](std::string why) {
        reading.texts.clear();
        reading.skipped.clear();
        reading.refused = std::move(why);
        return reading;
    };
    std::size_t at = 0;
    std::size_t line = 0;
    // The next line, without its line feed; nothing past the end of the file.
    const auto nextLine = [&]() -> std::optional<std::string_view> {
        // A file ending in a line feed yields no extra empty line: for "a\nb\n" the cursor goes 0,
        // 2, 4, and 4 is the size. A last line without a line feed is still returned, so "end 3"
        // is accepted with or without one.
        if (at >= file.size()) return std::nullopt;
        const std::size_t feed = file.find('\n', at);
        const std::size_t stop = feed == std::string_view::npos ? file.size() : feed;
        const std::string_view l = file.substr(at, stop - at);
        at = feed == std::string_view::npos ? file.size() : feed + 1;
        ++line;
        return l;
    };

    const auto header = nextLine();
    // An exact comparison: a trailing space or a carriage return before the line feed is enough to
    // refuse the file.
    if (!header || *header != translationFileHeader(language)) {
        // At most 40 bytes are quoted, so a file of quite another kind, perhaps one huge line,
        // cannot flood the message. Bytes that are not UTF-8 are shown as "?".
        const std::string_view seen = header ? header->substr(0, 40) : std::string_view("nothing");
        return refuse("not the texts of " + std::string(languageTag(language)) + " (its first line is \"" +
                      (isUtf8(seen) ? std::string(seen) : std::string("?")) + "\")");
    }
    // One flag for each key, set only when a text for it has been kept.
    std::array<bool, kTextCount> said{};
    // Where keyNamed() starts its next search; it lives outside the loop so that the position
    // carries over from line to line.
    std::size_t hint = 0;
    std::size_t textLines = 0;
    while (const auto l = nextLine()) {
        if (l->starts_with(kEnd)) {
            const std::string_view digits = l->substr(kEnd.size());
            std::size_t count = 0;
            // from_chars accepts no leading space or sign and reports an error for no digits or
            // for a number too large. It stops quietly at the first other character, hence the
            // check that it reached the end: "end 3x" is refused. "end 0" straight after the
            // header is a whole file with no texts.
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
            if (error != std::errc{} || end != digits.data() + digits.size() || count != textLines)
                return refuse("its end line (" + lineNumber(line) + ") does not count the " +
                              std::to_string(textLines) + " texts before it");
            // nextLine() has already moved past the end line's own feed, so one byte more, even a
            // blank line, refuses the file.
            if (at < file.size()) return refuse("something follows its end line (" + lineNumber(line) + ")");
            return reading;
        }
        // Counted before the line is examined, because the end line counts skipped lines too. With
        // three text lines, one of them under an unknown key, textLines is 3 and two texts are
        // kept, and "end 3" matches.
        ++textLines;
        // The first tab ends the key. A blank line has none, so it is counted and skipped like
        // other lines without a tab.
        const std::size_t tab = l->find('\t');
        if (tab == std::string_view::npos) {
            reading.skipped.push_back(lineNumber(line) + ": no tab between key and text");
            continue;
        }
        const std::string_view name = l->substr(0, tab);
        const auto key = keyNamed(name, hint);
        if (!key) {
            reading.skipped.push_back(lineNumber(line) + ": unknown key " +
                                      (isUtf8(name) ? std::string(name.substr(0, 40)) : std::string("?")));
            continue;
        }
        auto text = platform::cUnescaped(l->substr(tab + 1));
        // UTF-8 is checked after unescaping, so the test covers the bytes that will be kept,
        // including those an escape produced.
        if (!text || !isUtf8(*text)) {
            reading.skipped.push_back(lineNumber(line) + ": " + std::string(name) + " is not readable text");
            continue;
        }
        if (text->empty()) {
            reading.skipped.push_back(lineNumber(line) + ": " + std::string(name) + " is empty");
            continue;
        }
        bool& once = said[static_cast<std::size_t>(*key)];
        if (once) {
            reading.skipped.push_back(lineNumber(line) + ": " + std::string(name) + " said again");
            continue;
        }
        once = true;
        reading.texts.emplace_back(*key, std::move(*text));
    }
    // The lines ran out before an end line came. This also catches a file cut in the middle of a
    // text, whose last piece may have looked like a usable line; a cut inside the count, "end 31"
    // left of "end 312", is caught by the count check instead.
    return refuse("it is cut short: no end line after " + std::to_string(textLines) + " texts");
}

}  // namespace velkor
