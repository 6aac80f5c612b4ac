// Every artwork name the app can ask for is in the compiled-in catalogue, with a file behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/artwork.hpp"
#include "trick/card_selection.hpp"

namespace {

namespace fs = std::filesystem;

// The names go into a set, so one that is both listed by hand and found by the scan counts once.
// Names built at run time must be listed here, because the scan recognises only whole literals.
std::set<std::string> namesTheAppAsksFor() {
    std::set<std::string> names;
    for (const auto& card : velkor::cards::allCardNames()) {
        names.insert(std::string(card));
        names.insert(std::string(card) + "_f");
    }
    for (const char* n : {"revelation", "7_of_diamonds", "background_1", "background_2", "background_3",
                          "Tutorial_4", "Tutorial_9", "Tutorial_4b", "Tutorial_9b", "tutorial_keypad",
                          "tutorial_suits", "velkor", "auxView1", "auxView2", "cancel", "notification"}) {
        names.insert(n);
    }
    for (int k = 1; k <= 8; ++k) names.insert("quorvane_" + std::to_string(k));
    for (int k = 2; k <= 8; ++k) names.insert("lumorax_" + std::to_string(k));
    for (const char* r : {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"})
        names.insert(std::string("xquorva") + r);
    // And every literal the code passes to imageNamed.
    const std::regex literal(R"re(imageNamed\(\s*"([^"]+)"\s*\))re");
    for (const char* dir : {"trick", "shell", "screens", "popup", "layout"}) {
        const fs::path root = fs::path(VELKOR_SOURCE_DIR) / dir;
        // Iterating over a directory that does not exist would throw, so it is skipped.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            // The iterator points into s, so s has to outlive the loop. A call such as
            // imageNamed("background_" + n) gives no match: the pattern wants the closing bracket
            // straight after the literal.
            for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it)
                names.insert((*it)[1]);
        }
    }
    return names;
}

TEST(ArtworkCatalogue, HoldsEveryNameTheAppAsksForWithItsFile) {
    std::map<std::string, std::string> files;
    std::ifstream table(fs::path(VELKOR_SOURCE_DIR) / "assets" / "files.tsv");
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        // A row without a tab is ignored, and a repeated name keeps its last row.
        if (tab != std::string::npos) files[line.substr(0, tab)] = line.substr(tab + 1);
    }
    const auto names = namesTheAppAsksFor();
    EXPECT_GE(names.size(), 104u + 38u);  // the 104 card faces and 38 other pictures
    for (const auto& name : names) {
        const auto image = platform::imageNamed(name);
        ASSERT_TRUE(image.has_value()) << "no artwork named " << name;
        EXPECT_GT(image->size.width, 0) << name;
        // This has to stop the test before files[name] is read: operator[] would insert an empty
        // path, and the assets directory itself would then pass the exists check below.
        ASSERT_TRUE(files.count(name)) << "no file for " << name;
        EXPECT_TRUE(fs::exists(fs::path(VELKOR_SOURCE_DIR) / "assets" / files[name])) << files[name];
    }
    // A lookup that answered every name with some picture would pass the loop above but fails
    // here.
    EXPECT_FALSE(platform::imageNamed("no_such_card").has_value());
}

}  // namespace
