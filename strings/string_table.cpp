/*
 * Builds a language's texts in an array indexed by TextKey and fills their placeholders.
 * VELKOR_TEXTS is expanded here for the English texts and the key names, in the order that also
 * numbers TextKey, so one index serves them all. format() and count() both pass their text through
 * fill(). One shared table stands behind current() and use(), with no lock, so use() must not
 * overlap reads from another thread.
 */
#include "strings/string_table.hpp"

#include "platform/stored_value_text.hpp"
#include "strings/translations.hpp"

namespace velkor {
namespace {

constexpr std::array<const char*, kTextCount> kEnglish = {
#define VELKOR_TEXT_ENGLISH(key, english) english,
    VELKOR_TEXTS(VELKOR_TEXT_ENGLISH)
#undef VELKOR_TEXT_ENGLISH
};

constexpr std::array<const char*, kTextCount> kKeyNames = {
#define VELKOR_TEXT_NAME(key, english) #key,
    VELKOR_TEXTS(VELKOR_TEXT_NAME)
#undef VELKOR_TEXT_NAME
};

StringTable& currentTable() {
    // Made on the first call, so it is ready even for code that runs during static initialisation.
    static StringTable table(Language::English);
    return table;
}

}  // namespace

StringTable::StringTable(Language language) : language_(language) {
    // English goes in first, so a key the translations miss or leave empty keeps it.
    for (std::size_t i = 0; i < kTextCount; ++i) texts_[i] = kEnglish[i];
    const auto [list, size] = translations(language);
    for (std::size_t i = 0; i < size; ++i) {
        const auto k = static_cast<std::size_t>(list[i].key);
        // Only a view is stored, so the translation's characters must outlive the table. If a key
        // is listed twice, the later entry wins.
        if (k < kTextCount && list[i].text != nullptr && *list[i].text != '\0') texts_[k] = list[i].text;
    }
}

std::string_view StringTable::text(TextKey key) const {
    const auto k = static_cast<std::size_t>(key);
    return k < kTextCount ? texts_[k] : std::string_view{};
}

std::string StringTable::format(TextKey key, std::initializer_list<TextValue> values) const {
    return fill(text(key), values);
}

// "Page {page} of {pages}" with page "2" and pages "5" is copied as "Page ", "2", " of ", "5".
std::string StringTable::fill(std::string_view t, std::initializer_list<TextValue> values) {
    std::string out;
    out.reserve(t.size() + 16);
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t open = t.find('{', i);
        if (open == std::string_view::npos) break;
        const std::size_t close = t.find('}', open + 1);
        // With no closing brace, i stays put and the final append copies the rest unchanged, the
        // brace included.
        if (close == std::string_view::npos) break;
        out.append(t.substr(i, open - i));
        const std::string_view name = t.substr(open + 1, close - open - 1);
        const TextValue* found = nullptr;
        for (const TextValue& v : values) {
            // There is no early exit, so the last value given under a name is the one used.
            if (v.first == name) found = &v;
        }
        if (found != nullptr)
            out.append(found->second);
        else
            out.append(t.substr(open, close - open + 1));
        i = close + 1;
    }
    out.append(t.substr(std::min(i, t.size())));
    return out;
}

std::string StringTable::count(TextKey one, TextKey other, long long n, std::string_view shown,
                               std::initializer_list<TextValue> values) const {
    const std::string digits = platform::integerText(n);
    const std::string_view number = shown.empty() ? std::string_view(digits) : shown;
    // The form follows n, not the shown text: n = 1 shown as "01" picks the singular, "01 sec".
    const TextKey key = pluralForm(language_, n) == PluralForm::One ? one : other;
    // {n} first, then the others into what that gave (only the count is there to be read again).
    return fill(fill(text(key), {{"n", number}}), values);
}

std::string_view StringTable::english(TextKey key) {
    const auto k = static_cast<std::size_t>(key);
    return k < kTextCount ? kEnglish[k] : std::string_view{};
}

std::string_view StringTable::keyName(TextKey key) {
    const auto k = static_cast<std::size_t>(key);
    return k < kTextCount ? kKeyNames[k] : std::string_view{};
}

std::pair<const Translation*, std::size_t> StringTable::translations(Language language) {
    const std::span<const Translation> list = Translations::of(language);
    return {list.data(), list.size()};
}

const StringTable& StringTable::current() {
    return currentTable();
}

void StringTable::use(Language language) {
    // Assigns into the same object, so references from current() stay valid and see the new
    // language, while string_views taken earlier still point at the old text.
    currentTable() = StringTable(language);
}

}  // namespace velkor
