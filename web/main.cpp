// The web app's entry: the browser backend, the app on it, launched in the phone's order. The
// page keeps running after main returns; everything from then on comes in through the backend's
// exported functions.
#include <emscripten.h>

#include <optional>
#include <string>

#include "platform/web/web_backend.hpp"
#include "prefs/build_settings.hpp"
#include "screens/about_view_controller.hpp"
#include "shell/velkor_app.hpp"
#include "strings/translation_file.hpp"
#include "strings/translations.hpp"

namespace {

// A look at the item panel, which no control of the app opens: `?popup=K` (K from 1 to 8) opens
// catalogue item K's panel over the main screen as the page starts, for the visual review
// (e2e/screenshots.mjs). Anything else in the parameter opens nothing; 0 means none.
int popupItemFromAddress() {
    // clang-format off
    return EM_ASM_INT({
        var v = new URLSearchParams(location.search).get('popup');
        return v !== null && v.length === 1 && v >= "1" && v <= "8" ? Number(v) : 0;
    });
    // clang-format on
}

platform::web::WebBackend& backend() {
    static platform::web::WebBackend b(VELKOR_VERSION);
    return b;
}

velkor::VelkorApp& app() {
    static velkor::VelkorApp a(backend().env(), velkor::BuildSettings::standard(), backend().windowSize());
    return a;
}

void launch() {
    app().launch();
    if (const int item = popupItemFromAddress(); item != 0) app().about().alertPopUpWithTag(item);
    backend().launched();
}

/// Takes the language's texts from its file when they are whole, and says in the log what was
/// wrong with a file that is not: the launch then shows what is readable of it, English for the
/// rest (all of it for a file refused or missing).
void adoptLanguageFile(velkor::Language language, const std::optional<std::string>& file,
                       const std::string& failure) {
    const platform::SystemLog& log = backend().env().log;
    const std::string tag(velkor::languageTag(language));
    if (!file) {
        log.write("Texts in " + tag + " not loaded (" + failure + "): English is shown");
        return;
    }
    velkor::TranslationFileReading reading = velkor::readTranslationFile(*file, language);
    if (!reading.taken()) {
        log.write("Texts in " + tag + " refused, " + reading.refused + ": English is shown");
        return;
    }
    if (!reading.skipped.empty()) {
        log.write("Texts in " + tag + ": " + std::to_string(reading.skipped.size()) +
                  " lines left out, shown in English (the first: " + reading.skipped.front() + ")");
    }
    velkor::Translations::adopt(language, std::move(reading.texts));
}

}  // namespace

int main() {
    backend().setDelegate(&app().delegate());
    // iOS asks for the motion sensors only from a tap: the start button's, and the first touch of
    // the dark screen (the trigger slide is one) of a page load not yet granted them, so that the
    // Start shortcut, a reload and a relaunch into a performance read the phone too.
    backend().setMotionPermissionTriggers({"btnStart", "viewDraw"});
    // The program carries only the English: the texts of any other language to show come from
    // its file first, and the launch (every view built in that language) waits for them. Its
    // time starts when it does.
    const velkor::Language language = app().languageToShow();
    if (velkor::Translations::has(language)) {
        launch();
        return 0;
    }
    backend().fetchLanguageFile(velkor::languageTag(language),
                                [language](std::optional<std::string> file, std::string failure) {
                                    adoptLanguageFile(language, file, failure);
                                    backend().restartClock();
                                    launch();
                                });
    return 0;
}
