/*
 * Maps languages to and from tags, to their own names and to plural forms, using only switches and
 * kLanguages. languageFromTag() compares against what languageTag() returns, so a stored tag such
 * as "pt-BR" finds its language again.
 */
#include "strings/language.hpp"

#include <cctype>
#include <string>

namespace velkor {

std::optional<Language> languageFromTag(std::string_view tag) {
    std::string primary;
    for (char c : tag) {
        if (c == '-' || c == '_') break;
        // std::tolower needs a value that fits unsigned char; a negative char would be undefined
        // behaviour.
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (Language l : kLanguages) {
        const std::string_view own = languageTag(l);
        // For "en" find() gives npos and substr() keeps the whole tag; "pt-BR" is cut to "pt". An
        // empty tag leaves primary empty, which matches none of them.
        if (own.substr(0, own.find('-')) == primary) return l;
    }
    return std::nullopt;
}

std::string_view languageTag(Language language) {
    switch (language) {
        case Language::English:
            return "en";
        case Language::Spanish:
            return "es";
        case Language::French:
            return "fr";
        case Language::German:
            return "de";
        case Language::Italian:
            return "it";
        case Language::PortugueseBrazil:
            return "pt-BR";
    }
    // Reached only by a value outside the enumerators.
    return "en";
}

std::string_view languageName(Language language) {
    switch (language) {
        case Language::English:
            return "English";
        case Language::Spanish:
            return "Espa\xC3\xB1ol";
        case Language::French:
            // The literal is split because a hex escape takes in every hex digit after it: the "a"
            // of "ais" would join \xA7.
            return "Fran\xC3\xA7"
                   "ais";
        case Language::German:
            return "Deutsch";
        case Language::Italian:
            return "Italiano";
        case Language::PortugueseBrazil:
            return "Portugu\xC3\xAAs (Brasil)";
    }
    return "English";
}

PluralForm pluralForm(Language language, long long count) {
    // French and Brazilian Portuguese say "0 carte" as they say "1 carte"; the others say the
    // singular for exactly one.
    switch (language) {
        case Language::French:
        case Language::PortugueseBrazil:
            return count == 0 || count == 1 || count == -1 ? PluralForm::One : PluralForm::Other;
        default:
            return count == 1 || count == -1 ? PluralForm::One : PluralForm::Other;
    }
}

}  // namespace velkor
