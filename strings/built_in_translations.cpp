// The five translations built into the program: every native build (the app, velkor-sim, the
// tests) and the web build's writer of the language files; the web app's program has none
// (web/no_built_in_translations.cpp).
#include "strings/translations.hpp"

namespace velkor {

// Each language's translations, in strings/translations_*.cpp.
extern const Translation kSpanish[];
extern const std::size_t kSpanishCount;
extern const Translation kFrench[];
extern const std::size_t kFrenchCount;
extern const Translation kGerman[];
extern const std::size_t kGermanCount;
extern const Translation kItalian[];
extern const std::size_t kItalianCount;
extern const Translation kPortugueseBrazil[];
extern const std::size_t kPortugueseBrazilCount;

std::span<const Translation> builtInTranslations(Language language) {
    switch (language) {
        case Language::English:
            return {};
        case Language::Spanish:
            return {kSpanish, kSpanishCount};
        case Language::French:
            return {kFrench, kFrenchCount};
        case Language::German:
            return {kGerman, kGermanCount};
        case Language::Italian:
            return {kItalian, kItalianCount};
        case Language::PortugueseBrazil:
            return {kPortugueseBrazil, kPortugueseBrazilCount};
    }
    return {};
}

}  // namespace velkor
