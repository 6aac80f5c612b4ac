#include "layout/about_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/layout_metrics.hpp"
#include "platform/sim/sim_backend.hpp"

namespace velkor {
namespace {

using platform::Rect;
using platform::Size;

bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}
bool inside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}
Rect moved(Rect r, double dx, double dy) {
    r.origin.x += dx;
    r.origin.y += dy;
    return r;
}
std::string sizeName(const Size& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// The phones the pages must fit, from the smallest in use to the largest.
const Size kPhones[] = {{320, 568}, {375, 667}, {390, 844}, {430, 932}};

TEST(AboutLayoutTest, TheAboutPageFitsBetweenTheHeaderAndTheMenuButtonOnEveryPhone) {
    for (const Size& size : kPhones) {
        SCOPED_TRACE(sizeName(size));
        platform::sim::SimBackend sim;  // the text metrics the layout measures with
        const AboutLayout layout = AboutLayout::build(size);
        const Rect band = layout_metrics::subMenuContentBand(size);
        const std::vector<const platform::View*> views = {
            layout.lblVersion, layout.btnWebsite,  layout.btnFacebook, layout.btnTwitter,
            layout.btnEmail,   layout.btnQuorvane, layout.lblThanks,   layout.lblRights};
        for (std::size_t i = 0; i < views.size(); ++i) {
            const Rect f = views[i]->frame();
            EXPECT_TRUE(inside(f, band)) << views[i]->accessibilityIdentifier();
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(overlaps(f, views[j]->frame()))
                    << views[i]->accessibilityIdentifier() << " over " << views[j]->accessibilityIdentifier();
            }
        }
        // Every link stays a comfortable target for a thumb.
        for (const platform::Button* b : {layout.btnWebsite, layout.btnFacebook, layout.btnTwitter,
                                          layout.btnEmail, layout.btnQuorvane}) {
            EXPECT_GE(b->frame().height(), 34) << b->title();
        }
    }
}

TEST(AboutLayoutTest, TheCatalogueStandsCentredInTheBandWhereTheControllerMovesIt) {
    // The controller's grid translations by tag, and its 180-point moves of the title and dots.
    const double grid[8][2] = {{-100, -90}, {0, -90}, {100, -90}, {-100, 0},
                               {0, 0},      {100, 0}, {-100, 90}, {0, 90}};
    for (const Size& size : kPhones) {
        SCOPED_TRACE(sizeName(size));
        platform::sim::SimBackend sim;
        const AboutLayout layout = AboutLayout::build(size);
        const Rect band = layout_metrics::subMenuContentBand(size);
        Rect shown[8];
        for (int k = 0; k < 8; ++k) {
            shown[k] = moved(layout.btnS[static_cast<std::size_t>(k)]->frame(), grid[k][0], grid[k][1]);
            EXPECT_TRUE(inside(shown[k], band)) << "btnS" << k + 1;
            for (int j = 0; j < k; ++j)
                EXPECT_FALSE(overlaps(shown[k], shown[j])) << k + 1 << " over " << j + 1;
        }
        // The middle column under the band's centre; the last row's pair centred under it.
        EXPECT_DOUBLE_EQ(shown[4].midX(), band.midX());
        EXPECT_DOUBLE_EQ((shown[6].midX() + shown[7].midX()) / 2, band.midX());
        EXPECT_DOUBLE_EQ(shown[6].midY(), shown[7].midY());

        const Rect title = moved(layout.lblAppCollection->frame(), 0, -180);
        const Rect dots = moved(layout.pgLMC->frame(), 0, 180);
        EXPECT_TRUE(inside(title, band));
        EXPECT_TRUE(inside(dots, band));
        EXPECT_LT(title.maxY(), shown[0].minY());
        EXPECT_GT(dots.minY(), shown[7].maxY());
        // Title, grid and dots together in the middle of the band.
        EXPECT_NEAR((title.minY() + dots.maxY()) / 2, band.midY(), 1e-9);
    }
}

}  // namespace
}  // namespace velkor
