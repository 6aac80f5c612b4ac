#pragma once
// The language the performer chose on the SHOW OPTIONS page, or the phone's.
//
// Contract:
// - Stored under "optionLanguage", outside the eleven settings, as a whole number: 0 (or never
//   written) follows the phone's language, 1 to 6 name English, Spanish, French, German,
//   Italian and Portuguese (Brazil) in that order. Any other number is read as 0, and said once
//   in the log; the stored value is left as it is.
// - languageFor() is the language the app shows: the choice, else the phone's language where the
//   app has its texts, else English.
// - Only a deliberate touch on the page calls choose(); the app shows the language chosen from
//   its next launch, on every backend (every view is built in the language of the launch).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "prefs/settings_store.hpp"
#include "strings/language.hpp"

namespace velkor {

inline constexpr char kLanguageChoiceKey[] = "optionLanguage";

class LanguageChoice {
  public:
    using Log = std::function<void(const std::string&)>;
    LanguageChoice(SettingsStore& settings, Log log) : settings_(settings), log_(std::move(log)) {}

    /// The language chosen, or none: the phone's.
    std::optional<Language> chosen() const;
    void choose(std::optional<Language> language);
    Language languageFor(std::string_view phoneLanguage) const;

  private:
    SettingsStore& settings_;
    Log log_;
};

}  // namespace velkor
