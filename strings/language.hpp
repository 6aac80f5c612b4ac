#pragma once
// The languages the app speaks, and how a phone's language tag picks one.
//
// Contract:
// - languageFromTag() reads a BCP 47 tag as a phone or a browser gives it ("de", "de-AT",
//   "pt_BR", "FR-ca"): its primary subtag, whatever the case and the region, names the language
//   (every Portuguese is the Brazilian texts). A tag of no language here gives nothing.
// - languageTag() is the short tag a language is stored and asked for by ("en", "pt-BR").
// - English is the default: a phone whose language is none of these gets it.
#include <array>
#include <optional>
#include <string_view>

namespace velkor {

enum class Language { English, Spanish, French, German, Italian, PortugueseBrazil };

inline constexpr std::array<Language, 6> kLanguages = {Language::English, Language::Spanish,
                                                       Language::French,  Language::German,
                                                       Language::Italian, Language::PortugueseBrazil};

std::optional<Language> languageFromTag(std::string_view tag);
std::string_view languageTag(Language language);
/// The language's own name for itself ("Deutsch"), as a choice of languages shows it.
std::string_view languageName(Language language);

/// How a count is spoken in a language: the form of "1 thing" or that of "2 things".
enum class PluralForm { One, Other };
PluralForm pluralForm(Language language, long long count);

}  // namespace velkor
