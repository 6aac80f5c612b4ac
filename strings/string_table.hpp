#pragma once
// The texts of one language, by key (strings/texts.hpp), and the language the app shows.
//
// Contract:
// - text() is the key's text in the table's language, or the English where that language has
//   none (never empty where the English is not).
// - format() fills each {name} of the text with the value given for that name; a placeholder
//   with no value given stays as it is written (a fault to see, not a crash), a value whose name
//   the text does not have is not used. Values are put in as they are: a value holding "{x}" is
//   not read again.
// - count() picks the text of KeyOne or KeyOther by the language's plural rule for `n`, then
//   formats it with {n} (the count as given, or `shown` when a caller writes it its own way, as
//   "05") and the other values.
// - current() is the table of the language the app shows: English until use() chooses another.
//   The app chooses once, at launch, before it builds its views; whatever is built afterwards
//   speaks the language then current.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "strings/language.hpp"
#include "strings/texts.hpp"

namespace velkor {

enum class TextKey {
#define VELKOR_TEXT_KEY(key, english) key,
    VELKOR_TEXTS(VELKOR_TEXT_KEY)
#undef VELKOR_TEXT_KEY
};

inline constexpr std::size_t kTextCount = 0
#define VELKOR_TEXT_COUNT(key, english) +1
    VELKOR_TEXTS(VELKOR_TEXT_COUNT)
#undef VELKOR_TEXT_COUNT
    ;

/// One text of a language: a key and its translation.
struct Translation {
    TextKey key;
    const char* text;
};

/// A placeholder's name and the value it takes.
using TextValue = std::pair<std::string_view, std::string_view>;

class StringTable {
  public:
    explicit StringTable(Language language);

    Language language() const { return language_; }
    std::string_view text(TextKey key) const;
    std::string format(TextKey key, std::initializer_list<TextValue> values) const;
    std::string count(TextKey one, TextKey other, long long n, std::string_view shown = {},
                      std::initializer_list<TextValue> values = {}) const;

    /// The English of a key, as the list gives it.
    static std::string_view english(TextKey key);
    /// The key's name as the list gives it ("Start"), for diagnostics and tests.
    static std::string_view keyName(TextKey key);
    /// The translations a language has in this program (none for English: the list is its text;
    /// strings/translations.hpp says where they come from).
    static std::pair<const Translation*, std::size_t> translations(Language language);

    static const StringTable& current();
    static void use(Language language);

  private:
    static std::string fill(std::string_view text, std::initializer_list<TextValue> values);
    Language language_;
    std::array<std::string_view, kTextCount> texts_{};
};

/// The current language's text of `key` (StringTable::current()).
inline std::string_view text(TextKey key) {
    return StringTable::current().text(key);
}

}  // namespace velkor
