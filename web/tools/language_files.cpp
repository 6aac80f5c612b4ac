// Writes the texts of every language but English into a file each (DIR/TAG.txt, in the form of
// strings/translation_file.hpp), from the tables the native build has built in. The web build
// compiles this for node and runs it at every change of the texts; web/tools/package.mjs puts
// the files in the site, where the page fetches the one of the language it shows.
//   node language_files.js DIR
#include <cstdio>
#include <string>

#include "strings/translation_file.hpp"
#include "strings/translations.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: language_files DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (const velkor::Language language : velkor::kLanguages) {
        if (language == velkor::Language::English) continue;
        const std::string text =
            velkor::writeTranslationFile(language, velkor::builtInTranslations(language));
        const std::string path = dir + "/" + std::string(velkor::languageTag(language)) + ".txt";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr || std::fwrite(text.data(), 1, text.size(), f) != text.size() ||
            std::fclose(f) != 0) {
            std::fprintf(stderr, "language_files: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
