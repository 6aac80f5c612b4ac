/*
 * Decides which texts a language speaks with: a list adopted while the program runs comes before
 * the one built in. The adopted lists sit on a shelf with one place for each language; adopt()
 * fills a place and of() looks there first, on each call, so the order of the two calls decides
 * what a caller gets. has() asks of() and therefore follows the same choice.
 */
#include "strings/translations.hpp"

#include <array>
#include <memory>

namespace velkor {
namespace {

/// A language's texts read from its file, and the list the string table reads, pointing into them.
struct Adopted {
    // Must not change once `list` is filled: growing or editing it could move or free the
    // characters that the list's pointers refer to.
    std::vector<std::pair<TextKey, std::string>> texts;
    std::vector<Translation> list;
};

// The shelf is built at the first call, so it is ready even for a caller that runs while other
// static objects are being set up. Places start as null, meaning nothing was adopted.
std::array<std::unique_ptr<Adopted>, kLanguages.size()>& adopted() {
    static std::array<std::unique_ptr<Adopted>, kLanguages.size()> shelf;
    return shelf;
}

// Relies on the enumerators being numbered from 0 within the size of kLanguages. of() and adopt()
// compare the result with that size before indexing, so a value cast from a bad number finds no
// texts instead of reading outside the shelf.
std::size_t slot(Language language) {
    return static_cast<std::size_t>(language);
}

}  // namespace

std::span<const Translation> Translations::of(Language language) {
    if (language == Language::English || slot(language) >= kLanguages.size()) return {};
    // An empty adopted list counts as none and falls through to the built-in texts; this is how
    // adopting an empty vector undoes an earlier adoption.
    if (const auto& a = adopted()[slot(language)]; a && !a->list.empty()) return a->list;
    return builtInTranslations(language);
}

bool Translations::has(Language language) {
    // English needs its own test because of() returns an empty span for it.
    return language == Language::English || !of(language).empty();
}

void Translations::adopt(Language language, std::vector<std::pair<TextKey, std::string>> texts) {
    if (language == Language::English || slot(language) >= kLanguages.size()) return;
    auto a = std::make_unique<Adopted>();
    // The strings move to their final home before any pointer is taken. A short string may keep
    // its characters inside the string object, so a c_str() taken from another vector's elements
    // could not be relied on here.
    a->texts = std::move(texts);
    a->list.reserve(a->texts.size());
    // Bound by reference on purpose: with a copy, c_str() would point into a string that is gone
    // at the end of each turn.
    for (const auto& [key, text] : a->texts) a->list.push_back({key, text.c_str()});
    adopted()[slot(language)] = std::move(a);
}

}  // namespace velkor
