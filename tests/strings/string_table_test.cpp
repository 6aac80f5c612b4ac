/*
 * Holds the translated texts to the English ones and pins down how a text is chosen, filled and
 * counted. The first test walks the translation list of each language but English and compares
 * what a table says, key by key, with the English text: same placeholders, same line breaks. The
 * later tests give fixed inputs to format, count, pluralForm and languageFromTag and compare exact
 * answers. Most tables here are local objects made for one language, but text() answers from the
 * language last given to StringTable::use, which is state the tests of a process share.
 */
#include "strings/string_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace velkor {
namespace {

/// The placeholders of a text, {name} each.
std::multiset<std::string> placeholders(std::string_view text) {
    std::multiset<std::string> out;
    // The search goes on one character after the last '{', not after its '}', so a brace inside
    // another is counted too: "{a{b}" gives "{a{b}" and "{b}".
    for (std::size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1)) {
        const std::size_t close = text.find('}', i);
        // With no '}' after this '{' there is none after a later one either, so the scan can end
        // here.
        if (close == std::string_view::npos) break;
        out.insert(std::string(text.substr(i, close - i + 1)));
    }
    return out;
}

// Every language says every text, and keeps exactly the placeholders of the English (a dropped
// {version} would lose the mail's version line; a misspelt one would show "{verison}"), and the
// lines the English breaks into (the collection titles' two lines, the mail's).
TEST(StringTable, EveryLanguageSaysEveryTextWithTheEnglishPlaceholdersAndLines) {
    for (Language language : kLanguages) {
        // English is the measure the others are compared with, so it is not compared with itself.
        if (language == Language::English) continue;
        const auto [list, size] = StringTable::translations(language);
        std::set<TextKey> seen;
        for (std::size_t i = 0; i < size; ++i) {
            // insert gives false for a key it already holds, which is how a key listed twice shows
            // up.
            EXPECT_TRUE(seen.insert(list[i].key).second)
                << languageTag(language) << " says " << StringTable::keyName(list[i].key) << " twice";
        }
        // Goes over the keys rather than the list, so that a key the list leaves out is found as
        // well.
        for (std::size_t k = 0; k < kTextCount; ++k) {
            const auto key = static_cast<TextKey>(k);
            const std::string where =
                std::string(languageTag(language)) + " " + std::string(StringTable::keyName(key));
            EXPECT_TRUE(seen.count(key)) << where << ": no translation";
            const StringTable table(language);
            const std::string_view english = StringTable::english(key);
            const std::string_view said = table.text(key);
            // Multisets leave the order free, since a language may put {pages} before {page}, but
            // a placeholder dropped or doubled makes them differ.
            EXPECT_EQ(placeholders(said), placeholders(english)) << where;
            // The two characters are counted apart: a "\r" translated as "\n" keeps the number of
            // lines but still fails.
            for (char breaker : {'\r', '\n'}) {
                EXPECT_EQ(std::count(said.begin(), said.end(), breaker),
                          std::count(english.begin(), english.end(), breaker))
                    << where;
            }
        }
    }
}

TEST(StringTable, EnglishIsTheListsTextAndTheDefault) {
    // The language is set first, as another test in the same process may have changed it; the last
    // use() below leaves English behind.
    StringTable::use(Language::English);
    EXPECT_EQ(text(TextKey::Start), "START");
    EXPECT_EQ(text(TextKey::QuorvaneCollection), "Quorvane\rCollection");
    StringTable::use(Language::German);
    EXPECT_EQ(text(TextKey::Back), "ZURÜCK");
    StringTable::use(Language::English);
    EXPECT_EQ(text(TextKey::Back), "BACK");
}

TEST(StringTable, FormatFillsEachNamedPlaceholderOnce) {
    const StringTable english(Language::English);
    EXPECT_EQ(english.format(TextKey::VersionLine, {{"year", "2026"}, {"app", "Velkor"}, {"version", "1.0"}}),
              "\xC2\xA9"
              "2026 Tamrix Velkor v1.0");
    // Values in any order; a value holding a placeholder is not read again; one the text lacks is
    // not used; a placeholder with no value stays as written.
    EXPECT_EQ(english.format(TextKey::PanelPage, {{"pages", "3"}, {"page", "{pages}"}, {"other", "x"}}),
              "Page {pages} of 3");
    EXPECT_EQ(english.format(TextKey::PanelPage, {{"page", "1"}}), "Page 1 of {pages}");
    const StringTable french(Language::French);
    EXPECT_EQ(french.format(TextKey::CataloguePage, {{"page", "2"}, {"pages", "2"}}),
              "Page 2 sur 2 du catalogue");
}

TEST(StringTable, CountPicksTheLanguagesPluralForm) {
    struct Case {
        Language language;
        long long n;
        PluralForm form;
    };
    // Zero is where the languages part: French and Brazilian Portuguese count it as One, English
    // and Spanish as Other.
    const Case cases[] = {
        {Language::English, 0, PluralForm::Other},
        {Language::English, 1, PluralForm::One},
        {Language::English, 2, PluralForm::Other},
        {Language::German, 1, PluralForm::One},
        {Language::Spanish, 0, PluralForm::Other},
        {Language::Italian, 1, PluralForm::One},
        {Language::French, 0, PluralForm::One},
        {Language::French, 1, PluralForm::One},
        {Language::French, 2, PluralForm::Other},
        {Language::PortugueseBrazil, 0, PluralForm::One},
        {Language::PortugueseBrazil, 2, PluralForm::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pluralForm(c.language, c.n), c.form) << languageTag(c.language) << " " << c.n;
    }
    const StringTable english(Language::English);
    // The last argument is the number as shown, while 1 still picks the form; without it, as in
    // the next check, the count itself is written.
    EXPECT_EQ(english.count(TextKey::SecondsOne, TextKey::SecondsOther, 1, "01"), "01 sec");
    EXPECT_EQ(english.count(TextKey::SecondsOne, TextKey::SecondsOther, 15), "15 secs");
}

TEST(Language, TagsPickTheLanguageWhateverTheRegionOrCase) {
    struct Case {
        const char* tag;
        std::optional<Language> language;
    };
    // The region may follow '-' or '_' and is ignored, but the language part must match whole:
    // "deu" is not taken for "de".
    const Case cases[] = {
        {"en", Language::English},
        {"en-GB", Language::English},
        {"de-AT", Language::German},
        {"DE", Language::German},
        {"fr_CA", Language::French},
        {"es-419", Language::Spanish},
        {"it", Language::Italian},
        {"pt-BR", Language::PortugueseBrazil},
        {"pt-PT", Language::PortugueseBrazil},
        {"ja", std::nullopt},
        {"", std::nullopt},
        {"deu", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(languageFromTag(c.tag), c.language) << c.tag;
    // The tag each language gives for itself must lead back to it, or a stored or sent tag would
    // pick another language.
    for (Language l : kLanguages) EXPECT_EQ(languageFromTag(languageTag(l)), l);
}

}  // namespace
}  // namespace velkor
