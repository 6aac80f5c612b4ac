#include "prefs/language_choice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/label.hpp"
#include "platform/scroll_view.hpp"
#include "platform/sim/memory_key_value_store.hpp"
#include "shell/shell_fixture.hpp"
#include "strings/string_table.hpp"

namespace velkor {
namespace {

TEST(LanguageChoice, TheChoiceWinsOverThePhoneAndAnUnknownOneFallsBackAndIsSaid) {
    platform::sim::MemoryKeyValueStore store;
    SettingsStore settings(store);
    std::vector<std::string> log;
    LanguageChoice choice(settings, [&](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(choice.languageFor("de-CH"), Language::German);  // never written: the phone's
    EXPECT_EQ(choice.languageFor("ja-JP"), Language::English);
    choice.choose(Language::Italian);
    EXPECT_EQ(settings.integerForKey(kLanguageChoiceKey), 5);
    EXPECT_EQ(choice.languageFor("de"), Language::Italian);
    choice.choose(std::nullopt);
    EXPECT_EQ(choice.languageFor("fr"), Language::French);
    EXPECT_TRUE(log.empty());
    for (std::int64_t bad : {-1, 7, 1000}) {
        settings.setInteger(bad, kLanguageChoiceKey);
        EXPECT_EQ(choice.languageFor("pt-BR"), Language::PortugueseBrazil);
        EXPECT_EQ(settings.integerForKey(kLanguageChoiceKey), bad);  // kept as it was
    }
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log.front(), "Unknown language choice -1: the phone's language is shown");
}

// The app builds its views in the language chosen, from the launch after the choice.
TEST(LanguageChoice, TheNextLaunchSpeaksTheLanguageChosen) {
    const std::string path = ::testing::TempDir() + "language_choice_" + std::to_string(::getpid()) + ".txt";
    std::remove(path.c_str());
    platform::sim::SimOptions options;
    options.storePath = path;
    options.language = "de";
    {
        testing::LaunchedApp first(options);
        EXPECT_EQ(first.button("btnMenu").title(), "MENÜ");
        LanguageChoice(first.app.settings(), nullptr).choose(Language::Spanish);
        EXPECT_EQ(first.button("btnMenu").title(), "MENÜ");  // this launch keeps its language
    }
    {
        testing::LaunchedApp second(options);
        EXPECT_EQ(second.button("btnMenu").title(), "MENÚ");
    }
    std::remove(path.c_str());
    StringTable::use(Language::English);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

// The SHOW OPTIONS page's language row: it names the phone's language until a tap chooses one;
// each tap moves on to the next language and stores it at once, the last going back to the
// phone's; this launch keeps speaking the language it started in.
TEST(LanguageChoice, TheShowOptionsRowMovesTheChoiceOnAtEachTapAndStoresIt) {
    platform::sim::SimOptions options;
    options.language = "fr-CA";
    testing::LaunchedApp a(options);
    // The row is below the options: the page scrolled to its end, as a finger would.
    a.openShowOptionsAtTheEnd();
    auto& language = a.button("btnLanguage");
    EXPECT_EQ(language.title(), "Celle du téléphone : Français");
    EXPECT_EQ(language.accessibilityLabel(), "Langue");
    const std::vector<std::string> names = {"English",
                                            "Español",
                                            "Français",
                                            "Deutsch",
                                            "Italiano",
                                            "Português (Brasil)",
                                            "Celle du téléphone : Français"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        a.tap("btnLanguage");
        EXPECT_EQ(language.title(), names[i]);
        EXPECT_EQ(a.app.settings().integerForKey(kLanguageChoiceKey), i + 1 < names.size() ? i + 1 : 0);
    }
    EXPECT_EQ(static_cast<platform::Label&>(a.named("lblShowOptionsTitle")).text(), "OPTIONS DU SPECTACLE");
    StringTable::use(Language::English);
}

}  // namespace
}  // namespace velkor
