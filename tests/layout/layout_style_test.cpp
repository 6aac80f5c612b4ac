// The brand orange is the app's, in layout_style; the style sheet's gradient behind the safe
// areas must show the same colour, or the main screen's bottom edge would change hue there.
#include "layout/layout_style.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velkor {
namespace {

std::string hex(const platform::Color& c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", static_cast<int>(std::lround(c.red * 255)),
                  static_cast<int>(std::lround(c.green * 255)), static_cast<int>(std::lround(c.blue * 255)));
    return out;
}

TEST(LayoutStyleTest, TheStyleSheetsGradientEndsInTheBrandOrange) {
    std::ifstream in(std::filesystem::path(VELKOR_SOURCE_DIR) / "web" / "velkor.css");
    ASSERT_TRUE(in) << "web/velkor.css not found";
    std::stringstream css;
    css << in.rdbuf();
    const std::string sheet = css.str();
    const std::size_t gradient = sheet.find("linear-gradient(to bottom");
    ASSERT_NE(gradient, std::string::npos);
    const std::string line = sheet.substr(gradient, sheet.find('\n', gradient) - gradient);
    EXPECT_NE(line.find(hex(layout_style::kOrange)), std::string::npos) << line;
}

}  // namespace
}  // namespace velkor
