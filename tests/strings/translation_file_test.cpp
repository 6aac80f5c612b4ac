// A language's texts as a file of their own (what the web app fetches for a language other than
// English), read back exactly, refused whole when damaged, and adopted by the tables made after.
#include "strings/translation_file.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "strings/translations.hpp"

namespace velkor {
namespace {

std::map<TextKey, std::string> asMap(std::span<const Translation> list) {
    std::map<TextKey, std::string> out;
    for (const Translation& t : list) out[t.key] = t.text;
    return out;
}

std::map<TextKey, std::string> asMap(const std::vector<std::pair<TextKey, std::string>>& list) {
    return {list.begin(), list.end()};
}

/// Gives a language back its built-in texts when a test that adopted others ends.
struct AdoptedFor {
    explicit AdoptedFor(Language l) : language(l) {}
    ~AdoptedFor() {
        Translations::adopt(language, {});
        StringTable::use(Language::English);
    }
    Language language;
};

// The file of each language reads back to the very texts it was written from: every key, and the
// line breaks, tabs and backslashes inside texts (the mail's lines, the collections' two lines).
TEST(TranslationFile, EachLanguageReadsBackToItsTable) {
    for (Language language : kLanguages) {
        if (language == Language::English) continue;
        SCOPED_TRACE(std::string(languageTag(language)));
        const auto built = builtInTranslations(language);
        ASSERT_FALSE(built.empty());
        const TranslationFileReading reading =
            readTranslationFile(writeTranslationFile(language, built), language);
        ASSERT_TRUE(reading.taken()) << reading.refused;
        EXPECT_TRUE(reading.skipped.empty()) << reading.skipped.front();
        EXPECT_EQ(asMap(reading.texts), asMap(built));
    }
    const Translation awkward[] = {
        {TextKey::Start, "a\\b\\\\c"}, {TextKey::Menu, "line\none\r\ntwo\tend\\n"}, {TextKey::Back, "\\"}};
    const TranslationFileReading reading =
        readTranslationFile(writeTranslationFile(Language::German, awkward), Language::German);
    ASSERT_TRUE(reading.taken()) << reading.refused;
    EXPECT_EQ(asMap(reading.texts), asMap(awkward));
}

// A file that is not whole, or not this language's, gives nothing: a phone shows English rather
// than half a language or another one.
TEST(TranslationFile, AFileNotWholeOrOfAnotherLanguageIsRefused) {
    const std::string good = writeTranslationFile(Language::French, builtInTranslations(Language::French));
    const std::string endLine = good.substr(good.rfind("end "));
    const std::string body = good.substr(0, good.size() - endLine.size());
    struct Case {
        const char* what;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"another language's", writeTranslationFile(Language::German, builtInTranslations(Language::German))},
        {"another version", "velkor-texts 2 fr\nStart\tSTART\nend 1\n"},
        {"another format", "<!doctype html><html><body>Not found</body></html>\n"},
        {"lines ended by CR LF", "velkor-texts 1 fr\r\nStart\tSTART\r\nend 1\r\n"},
        {"the header alone", "velkor-texts 1 fr\n"},
        {"no end line", body},
        {"an end line that counts one more", body + "end 999\n"},
        {"an end line that counts nothing", body + "end\n"},
        {"an end line with more after the number", body + "end 283x\n"},
        {"a line after the end", good + "Start\tSTART\n"},
        {"a blank line added", "velkor-texts 1 fr\n\nStart\tSTART\nend 1\n"},
        {"binary", std::string("\x00\xFF\xFEvelkor", 9)},
    };
    for (const Case& c : cases) {
        const TranslationFileReading reading = readTranslationFile(c.file, Language::French);
        EXPECT_FALSE(reading.taken()) << c.what;
        EXPECT_TRUE(reading.texts.empty()) << c.what;
    }
    // Cut anywhere short of its end line's number, a file is refused; a last line feed lost is not a cut.
    const std::size_t whole = good.size() - 1;
    for (std::size_t cut = 0; cut < whole; cut += (cut + 1 < whole - 40 ? 97 : 1)) {
        EXPECT_FALSE(readTranslationFile(good.substr(0, cut), Language::French).taken()) << "cut at " << cut;
    }
    EXPECT_TRUE(readTranslationFile(good.substr(0, whole), Language::French).taken());
}

// Within a whole file, a line that cannot be used is left out and named; its key stays English,
// every other text is taken.
TEST(TranslationFile, ALineThatCannotBeUsedIsLeftOutAndNamed) {
    struct Case {
        const char* line;
        const char* said;
    };
    const Case cases[] = {
        {"Strat\tDÉMARRER", "line 3: unknown key Strat"},
        {"Start DÉMARRER", "line 3: no tab between key and text"},
        {"Start\tD\\qMARRER", "line 3: Start is not readable text"},
        {"Start\tDÉMARRER\\", "line 3: Start is not readable text"},
        {"Start\t", "line 3: Start is empty"},
        {"Start\tD\xC3MARRER", "line 3: Start is not readable text"},
        {"Menu\tENCORE", "line 3: Menu said again"},
    };
    for (const Case& c : cases) {
        const std::string file =
            std::string("velkor-texts 1 fr\nMenu\tMENU FR\n") + c.line + "\nBack\tRETOUR\nend 3\n";
        const TranslationFileReading reading = readTranslationFile(file, Language::French);
        ASSERT_TRUE(reading.taken()) << c.line << ": " << reading.refused;
        EXPECT_EQ(reading.skipped, std::vector<std::string>{c.said}) << c.line;
        EXPECT_EQ(asMap(reading.texts),
                  (std::map<TextKey, std::string>{{TextKey::Menu, "MENU FR"}, {TextKey::Back, "RETOUR"}}))
            << c.line;
    }
}

// The texts adopted from a file are what the tables made afterwards speak; a key the file lacks
// is English, never empty; a table made before keeps its own; adopting nothing gives the
// built-in texts back.
TEST(TranslationFile, AdoptedTextsAreSpokenByTheTablesMadeAfter) {
    const AdoptedFor restore(Language::Italian);
    const StringTable before(Language::Italian);
    const std::string before_start(before.text(TextKey::Start));
    const TranslationFileReading reading =
        readTranslationFile("velkor-texts 1 it\nBack\tINDIETRO!\nStart\t\nend 2\n", Language::Italian);
    ASSERT_TRUE(reading.taken());
    Translations::adopt(Language::Italian, reading.texts);
    EXPECT_TRUE(Translations::has(Language::Italian));
    StringTable::use(Language::Italian);
    EXPECT_EQ(text(TextKey::Back), "INDIETRO!");
    EXPECT_EQ(text(TextKey::Start), StringTable::english(TextKey::Start));
    for (std::size_t k = 0; k < kTextCount; ++k) EXPECT_FALSE(text(static_cast<TextKey>(k)).empty()) << k;
    EXPECT_EQ(before.text(TextKey::Start), before_start);
    Translations::adopt(Language::Italian, {});
    EXPECT_EQ(asMap(Translations::of(Language::Italian)), asMap(builtInTranslations(Language::Italian)));
}

}  // namespace
}  // namespace velkor
