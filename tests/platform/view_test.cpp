/*
 * Checks rules that views keep whatever their callers pass in: a subview has one superview and one
 * place in its list, a page control's current page is one that exists, and alpha stays from 0 to
 * 1. The tree tests compare the subview lists by address and in order, where the last entry is the
 * one in front.
 */
#include "platform/view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/page_control.hpp"

namespace {

using platform::Placement;
using platform::View;

// Plain addresses, which keep no view alive and serve only to compare identity and order.
std::vector<const View*> children(const View& v) {
    std::vector<const View*> out;
    for (const auto& s : v.subviews()) out.push_back(s.get());
    return out;
}

// Moving a view by handing over the very element of its old superview's list (which the move
// itself removes) must move that view, and leave the others where they were.
TEST(ViewTest, AViewHandedOverFromItsOldSuperviewsListMovesWhole) {
    // The number picks both the position in the old list and the way of moving: 0 adds, 1 inserts
    // below the sibling, 2 inserts above it.
    for (int which : {0, 1, 2}) {
        auto from = std::make_shared<View>();
        auto to = std::make_shared<View>();
        auto sibling = std::make_shared<View>();
        to->addSubview(sibling);
        std::vector<const View*> made;
        for (int i = 0; i < 3; ++i) {
            from->addSubview(std::make_shared<View>());
            made.push_back(from->subviews().back().get());
        }
        // Noted before the move, since afterwards the old list no longer holds it and its other
        // entries have shifted.
        const View* moving = made[static_cast<std::size_t>(which)];
        std::vector<const View*> left = made;
        left.erase(left.begin() + which);

        switch (which) {
            case 0:
                to->addSubview(from->subviews()[0]);
                break;
            case 1:
                to->insertSubview(from->subviews()[1], Placement::Below, *sibling);
                break;
            default:
                to->insertSubview(from->subviews()[2], Placement::Above, *sibling);
                break;
        }
        EXPECT_EQ(children(*from), left) << which;
        // Below the sibling means before it in the list. Added or inserted above, the view comes
        // after it.
        const std::vector<const View*> expected = which == 1
                                                      ? std::vector<const View*>{moving, sibling.get()}
                                                      : std::vector<const View*>{sibling.get(), moving};
        EXPECT_EQ(children(*to), expected) << which;
        EXPECT_EQ(to->subviews().size(), 2u);
        for (const auto& s : to->subviews()) EXPECT_EQ(s->superview(), to.get());
    }
}

// A view's own subview handed back to it comes to the front.
TEST(ViewTest, AddingOwnSubviewAgainBringsItToTheFront) {
    auto parent = std::make_shared<View>();
    for (int i = 0; i < 3; ++i) parent->addSubview(std::make_shared<View>());
    const View* first = parent->subviews()[0].get();
    // The list goes from a, b, c to b, c, a: the view is moved and not listed twice, so the count
    // stays 3.
    parent->addSubview(parent->subviews()[0]);
    ASSERT_EQ(parent->subviews().size(), 3u);
    EXPECT_EQ(parent->subviews().back().get(), first);
    EXPECT_EQ(first->superview(), parent.get());
}

}  // namespace

namespace {

TEST(PageControlTest, TheCurrentPageStaysAmongThePagesThereAre) {
    struct Case {
        int pages, asked, current;
    };
    // Pages count from 0, so of 3 pages the last is 2, and asking for 3 gives 2. With no pages the
    // current one is 0, not -1, and a negative number of pages is not kept.
    for (const Case c : {Case{3, 2, 2}, Case{3, 3, 2}, Case{3, -1, 0}, Case{0, 1, 0}, Case{-2, 0, 0}}) {
        platform::PageControl dots;
        dots.setNumberOfPages(c.pages);
        dots.setCurrentPage(c.asked);
        EXPECT_EQ(dots.currentPage(), c.current) << c.pages << " pages, asked " << c.asked;
        EXPECT_GE(dots.numberOfPages(), 0);
    }
    platform::PageControl dots;
    dots.setNumberOfPages(5);
    dots.setCurrentPage(4);
    // The limit is applied again when the number changes, not only when a page is asked for: page
    // 4 of 5 becomes page 1 of 2.
    dots.setNumberOfPages(2);  // fewer pages: the current one moves to the last
    EXPECT_EQ(dots.currentPage(), 1);
}

}  // namespace

namespace {

TEST(ViewTest, AlphaIsKeptBetweenZeroAndOne) {
    struct Case {
        double asked, kept;
    };
    for (const Case c : {Case{-0.5, 0.0}, Case{0.0, 0.0}, Case{0.3, 0.3}, Case{1.0, 1.0}, Case{1.5, 1.0}}) {
        platform::View v;
        v.setAlpha(c.asked);
        EXPECT_EQ(v.alpha(), c.kept) << c.asked;
    }
}

}  // namespace
