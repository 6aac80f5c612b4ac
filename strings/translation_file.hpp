#pragma once
// One language's translations as a text file of its own. The web app's program carries only the
// English; it fetches the texts of the language it shows from such a file, written at build time
// from the same tables the native build has built in (strings/translations_*.cpp), so that each
// text is stated once.
//
// The file (UTF-8, each line ended by \n):
//   velkor-texts 1 TAG        the format, its version and the language's tag ("fr", "pt-BR")
//   KEY<TAB>TEXT              one line a text: the key's name as strings/texts.hpp gives it, the
//                             text escaped as platform/c_escape.hpp writes a field (\\, \n, \r,
//                             \t, any other control byte \xNN)
//   end COUNT                 how many text lines come before it: a file cut short has no end
//
// Contract:
// - writeTranslationFile() writes a language's translations in that form, in the keys' order;
//   readTranslationFile() reads it back to the same keys and texts.
// - readTranslationFile() takes a file only whole and only for the language asked: a first line
//   of another format, version or language, a missing end line or one with another count, or
//   anything after it, and the file is refused (no texts, and `refused` says why). In a whole
//   file, a line it cannot use (no tab, an unknown key, a key said twice, a raw control byte or an
//   escape it does not know, bytes that are not UTF-8, an empty text) is skipped and named in
//   `skipped`: that key stays English.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "strings/string_table.hpp"

namespace velkor {

/// The texts of one language read from its file, by key, in the file's order.
struct TranslationFileReading {
    std::vector<std::pair<TextKey, std::string>> texts;
    /// Why the whole file was refused; empty when it was taken.
    std::string refused;
    /// The lines left out of a file taken ("line 7: unknown key Strat").
    std::vector<std::string> skipped;

    bool taken() const { return refused.empty(); }
};

std::string writeTranslationFile(Language language, std::span<const Translation> translations);
TranslationFileReading readTranslationFile(std::string_view file, Language language);

/// The file's first line for a language, without its line feed ("velkor-texts 1 fr").
std::string translationFileHeader(Language language);

}  // namespace velkor
