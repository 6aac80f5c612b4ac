#pragma once
// The translations each language has in this program: built in (the native build has all five),
// or adopted from the language's file (the web app's program carries none, and fetches the file
// of the language it shows: strings/translation_file.hpp).
//
// Contract:
// - of() is the language's translations: those adopted from its file when there are, else those
//   built in; none for English (the list is its text) or for a language the program has neither.
// - has() is whether a table made for the language now speaks it: English always; another
//   language once of() has texts.
// - adopt() keeps a language's texts from then on, for every table made afterwards
//   (StringTable::use); a table made before keeps what it had. Adopting again replaces them;
//   adopting none gives the built-in ones back. The texts live as long as the program.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "strings/string_table.hpp"

namespace velkor {

class Translations {
  public:
    static std::span<const Translation> of(Language language);
    static bool has(Language language);
    static void adopt(Language language, std::vector<std::pair<TextKey, std::string>> texts);
};

/// The translations built into this program (strings/built_in_translations.cpp in the native
/// build; none in the web app's).
std::span<const Translation> builtInTranslations(Language language);

}  // namespace velkor
