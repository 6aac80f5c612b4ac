/*
 * Converts between the stored number and a language by its place in kLanguages, counted from 1, so
 * reordering that table would change what numbers already saved mean.
 */
#include "prefs/language_choice.hpp"

#include <cstdint>

namespace velkor {

std::optional<Language> LanguageChoice::chosen() const {
    const std::int64_t stored = settings_.integerForKey(kLanguageChoiceKey);
    if (stored == 0) return std::nullopt;
    if (stored < 1 || stored > static_cast<std::int64_t>(kLanguages.size())) {
        if (log_)
            log_("Unknown language choice " + std::to_string(stored) + ": the phone's language is shown");
        return std::nullopt;
    }
    return kLanguages[static_cast<std::size_t>(stored - 1)];
}

void LanguageChoice::choose(std::optional<Language> language) {
    std::int64_t stored = 0;
    // No language skips the loop and stores 0, while the third entry stores 3. A language absent
    // from kLanguages would also store 0.
    for (std::size_t i = 0; language && i < kLanguages.size(); ++i) {
        if (kLanguages[i] == *language) stored = static_cast<std::int64_t>(i + 1);
    }
    settings_.setInteger(stored, kLanguageChoiceKey);
}

Language LanguageChoice::languageFor(std::string_view phoneLanguage) const {
    if (const auto choice = chosen()) return *choice;
    return languageFromTag(phoneLanguage).value_or(Language::English);
}

}  // namespace velkor
