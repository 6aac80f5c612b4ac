// The web app's program carries no translation: the texts of a language other than English come
// from its file (strings/translation_file.hpp), fetched before the launch when that language is
// the one to show (web/main.cpp), so that the launch's WebAssembly stays small.
#include "strings/translations.hpp"

namespace velkor {

std::span<const Translation> builtInTranslations(Language /*language*/) {
    return {};
}

}  // namespace velkor
