/*
 * Builds the main screen on a simulated backend and checks what the layout alone decides: names,
 * texts, tags, first looks, stacking order and frames. Each test makes its own Built for a window
 * size and reads the views through the outlets, with no controller and no animation involved. One
 * test pins exact frames for a single window, while another checks the relations between views at
 * several sizes, so a changed proportion and a broken rule show up separately. Where the menu's
 * later movement matters, the moved rectangles are computed by hand from the resting frames.
 */
#include "layout/main_screen_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/sim/sim_backend.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

using platform::Rect;
using platform::Size;

// The order of the members matters: settings is made from the store in sim, and sim is destroyed
// last, after the views that were built on it. The outlets point at views held by root, so they
// are to be used only while the Built lives.
struct Built {
    platform::sim::SimBackend sim;
    SettingsStore settings{sim.env().store};
    std::shared_ptr<platform::View> root;
    MainScreenOutlets o;

    explicit Built(Size size) : root(std::make_shared<platform::View>(Rect{{0, 0}, size})) {
        o = MainScreenLayout::build(*root, std::make_shared<Draw>(sim.env(), settings));
    }
    // The position among the root's subviews, 0 being the furthest back. A view that is not a
    // direct child gives subviews().size(), which compares as in front of everything, so the order
    // checks rely on the superview checks of the test before.
    std::size_t depth(const platform::View* v) const {
        const auto& subs = root->subviews();
        return static_cast<std::size_t>(
            std::find_if(subs.begin(), subs.end(), [v](auto& s) { return s.get() == v; }) - subs.begin());
    }
    std::vector<platform::Button*> entries() const {
        return {o.btnInstructions, o.btnSettings, o.btnAbout, o.btnRate, o.btnQuorvane};
    }
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// y 315 and another starting at 315 are apart.
bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}
// Edges may coincide here, so a rectangle is inside itself and a view may touch the border of the
// screen.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}
// Works on a copy, so the view's own frame stays where the layout put it.
Rect shifted(Rect r, double dy) {
    r.origin.y += dy;
    return r;
}

// The last size is wider than it is tall: with a height of only 390, the vertical checks have the
// least room.
const Size kSizes[] = {{390, 844}, {320, 568}, {430, 932}, {1024, 1366}, {844, 390}};

TEST(MainScreenLayoutTest, EveryOutletExistsWithItsNameTextAndTag) {
    Built b({390, 844});
    const MainScreenOutlets& o = b.o;
    const struct {
        const platform::View* view;
        const char* name;
    } named[] = {{o.ivBackground_1, "ivBackground_1"},
                 {o.ivBackground_2, "ivBackground_2"},
                 {o.ivBackground_3, "ivBackground_3"},
                 {o.lblAppName, "lblAppName"},
                 {o.btnStart, "btnStart"},
                 {o.btnMenu, "btnMenu"},
                 {o.btnInstructions, "btnInstructions"},
                 {o.btnSettings, "btnSettings"},
                 {o.btnAbout, "btnAbout"},
                 {o.btnRate, "btnRate"},
                 {o.btnQuorvane, "btnQuorvane"},
                 {o.myBlur, "myBlur"},
                 {o.viewTutorial, "viewTutorial"},
                 {o.viewAbout, "viewAbout"},
                 {o.viewDraw.get(), "viewDraw"}};
    for (const auto& n : named) {
        // Stops the test on a missing outlet, because the next lines dereference the pointer.
        ASSERT_NE(n.view, nullptr) << n.name;
        EXPECT_EQ(n.view->accessibilityIdentifier(), n.name);
        EXPECT_EQ(n.view->superview(), b.root.get()) << n.name;
    }
    EXPECT_EQ(o.lblAppName->text(), "VELKOR");
    EXPECT_EQ(o.lblAppName->font().name, "Futura-Bold");
    EXPECT_EQ(o.btnStart->title(), "START");
    EXPECT_EQ(o.btnMenu->title(), "MENU");
    const std::vector<std::string> titles = {"INSTRUCTIONS", "SETTINGS", "ABOUT", "RATE VELKOR", "QUORVANE"};
    const auto entries = b.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(titles[i]);
        EXPECT_EQ(entries[i]->title(), titles[i]);
        // Tags count from 1 while the vector counts from 0, so INSTRUCTIONS has tag 1 and QUORVANE
        // tag 5.
        EXPECT_EQ(entries[i]->tag(), static_cast<int>(i) + 1);
        EXPECT_EQ(entries[i]->alpha(), 0.0);  // transparent before the menu first opens
        EXPECT_TRUE(entries[i]->isUserInteractionEnabled());
    }
    for (int i = 1; i <= 3; ++i) {
        const platform::ImageView* iv = i == 1   ? o.ivBackground_1
                                        : i == 2 ? o.ivBackground_2
                                                 : o.ivBackground_3;
        // The artwork is asked for by name; without it the view shows nothing.
        EXPECT_EQ(iv->image(), platform::imageNamed("background_" + std::to_string(i)));
    }
}

TEST(MainScreenLayoutTest, InitialLooksAndTheOrderBackToFront) {
    Built b({390, 844});
    const MainScreenOutlets& o = b.o;
    EXPECT_EQ(o.myBlur->effect(), platform::BlurEffect::None);
    EXPECT_FALSE(o.myBlur->isUserInteractionEnabled());
    EXPECT_EQ(o.viewDraw->alpha(), 0.0);
    EXPECT_FALSE(o.viewDraw->isUserInteractionEnabled());
    // Opaque black once shown: nothing of the main screen behind it lights the dark screen.
    EXPECT_EQ(o.viewDraw->backgroundColor(), platform::Color::black());
    EXPECT_TRUE(o.viewTutorial->isHidden());
    EXPECT_TRUE(o.viewAbout->isHidden());

    // Backgrounds at the back; the blur over the name and the start button; the containers over
    // the blur; the entries over the containers (a sub-menu's header shows over its page); the
    // performance view above every control of the menu.
    EXPECT_EQ(b.depth(o.ivBackground_1), 0u);
    EXPECT_EQ(b.depth(o.ivBackground_2), 1u);
    EXPECT_EQ(b.depth(o.ivBackground_3), 2u);
    EXPECT_LT(b.depth(o.lblAppName), b.depth(o.myBlur));
    EXPECT_LT(b.depth(o.btnStart), b.depth(o.myBlur));
    EXPECT_LT(b.depth(o.myBlur), b.depth(o.viewTutorial));
    EXPECT_LT(b.depth(o.myBlur), b.depth(o.viewAbout));
    for (const platform::Button* e : b.entries()) {
        EXPECT_GT(b.depth(e), b.depth(o.viewTutorial));
        EXPECT_GT(b.depth(e), b.depth(o.viewAbout));
    }
    // The last subview is drawn on top, so this one line places the performance view above all its
    // siblings.
    EXPECT_EQ(b.root->subviews().back().get(), o.viewDraw.get());
}

// The frames of the 390 × 844 window written out, so that a change to any of the layout's
// proportions shows here even where the relations below still hold.
TEST(MainScreenLayoutTest, FramesOfTheDefaultWindow) {
    // The numbers fit together as follows. The background is the window plus 20 on each side: 390
    // + 40 by 844 + 40. The start button is half the width, 195, and its top is 422 - 97.5 =
    // 324.5. The name is centred at 170.05 + 40.95 = 211, a quarter of the height. The entries are
    // 50 high and 66 apart from top to top, the third one centred at 397 + 25 = 422, the middle of
    // the window.
    Built b({390, 844});
    const MainScreenOutlets& o = b.o;
    const struct {
        const platform::View* view;
        Rect frame;
    } expected[] = {
        {o.ivBackground_1, {-20, -20, 430, 884}}, {o.lblAppName, {20, 170.05, 350, 81.9}},
        {o.btnStart, {97.5, 324.5, 195, 195}},    {o.btnMenu, {115, 739, 160, 50}},
        {o.btnInstructions, {45, 265, 300, 50}},  {o.btnSettings, {45, 331, 300, 50}},
        {o.btnAbout, {45, 397, 300, 50}},         {o.btnRate, {45, 463, 300, 50}},
        {o.btnQuorvane, {45, 529, 300, 50}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.view->accessibilityIdentifier());
        const Rect f = e.view->frame();
        // A small tolerance is used because values such as 170.05 and 81.9 have no exact binary
        // form.
        EXPECT_NEAR(f.origin.x, e.frame.origin.x, 1e-9);
        EXPECT_NEAR(f.origin.y, e.frame.origin.y, 1e-9);
        EXPECT_NEAR(f.size.width, e.frame.size.width, 1e-9);
        EXPECT_NEAR(f.size.height, e.frame.size.height, 1e-9);
    }
    EXPECT_DOUBLE_EQ(o.btnStart->cornerRadius(), 97.5);
}

TEST(MainScreenLayoutTest, PositionsFollowTheWindowAtEverySize) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Built b(size);
        const MainScreenOutlets& o = b.o;
        const Rect screen{{0, 0}, size};
        const platform::Point centre = screen.center();

        const std::vector<const platform::View*> fullScreen = {o.myBlur, o.viewTutorial, o.viewAbout,
                                                               o.viewDraw.get()};
        for (const platform::View* full : fullScreen) {
            EXPECT_EQ(full->frame(), screen) << full->accessibilityIdentifier();
        }
        for (const platform::ImageView* bg : {o.ivBackground_1, o.ivBackground_2, o.ivBackground_3}) {
            EXPECT_EQ(bg->center(), centre);
            // Wide enough that the 20-point slides of the entrance never show an edge.
            EXPECT_TRUE(inside(Rect{-20, -20, size.width + 40, size.height + 40}, bg->frame()));
        }

        // The start button is a disc in the middle; the name above it, the menu button below it.
        EXPECT_EQ(o.btnStart->center(), centre);
        EXPECT_EQ(o.btnStart->frame().width(), o.btnStart->frame().height());
        // A square frame with a radius of half its side draws as a circle, so the radius has to
        // follow the button's size at every window.
        EXPECT_DOUBLE_EQ(o.btnStart->cornerRadius(), o.btnStart->frame().width() / 2);
        EXPECT_LT(o.lblAppName->frame().maxY(), o.btnStart->frame().minY());
        // Keeps the name in the upper third or so: at a height of 844 the limit is 286.96 and the
        // name's centre is at 211.
        EXPECT_LT(o.lblAppName->center().y, size.height * 0.34);
        EXPECT_GT(o.btnMenu->frame().minY(), o.btnStart->frame().maxY());
        EXPECT_TRUE(inside(o.lblAppName->frame(), screen));
        EXPECT_TRUE(inside(o.btnMenu->frame(), screen));
        EXPECT_DOUBLE_EQ(o.btnMenu->center().x, centre.x);

        // The entries, in menu order down the middle, apart, inside the screen; opened (40 lower)
        // they stay clear of where the menu button goes (0.8 size, its centre hm/2 + 25 above the
        // bottom edge).
        const auto entries = b.entries();
        const double hm = o.btnMenu->frame().height();
        // A view scales about its centre, so 0.4 of each side lies on either side of it. In the
        // 390 × 844 window the button's centre goes to 844 - 25 - 25 = 794, giving a rectangle 128
        // wide from x 131 and 40 high from y 774. The last entry, lowered by 40, ends at 619, well
        // above it.
        const Rect menuOpened =
            Rect{o.btnMenu->center().x - o.btnMenu->frame().width() * 0.4,
                 size.height - hm * 0.5 - 25 - hm * 0.4, o.btnMenu->frame().width() * 0.8, hm * 0.8};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(entries[i]->title());
            EXPECT_DOUBLE_EQ(entries[i]->center().x, centre.x);
            EXPECT_TRUE(inside(entries[i]->frame(), screen));
            EXPECT_FALSE(overlaps(shifted(entries[i]->frame(), 40), menuOpened));
            if (i > 0) {
                EXPECT_GT(entries[i]->center().y, entries[i - 1]->center().y);
                // Comparing neighbours is enough: the entries share a centre line and go
                // downwards, so if each is clear of the one before, no two of them can meet.
                EXPECT_FALSE(overlaps(entries[i]->frame(), entries[i - 1]->frame()));
            }
        }
        EXPECT_NEAR(entries[2]->center().y, centre.y, 1e-9);
    }
}

}  // namespace
}  // namespace velkor
