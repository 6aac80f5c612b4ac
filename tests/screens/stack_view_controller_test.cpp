// The YOUR STACK page: opened from SHOW OPTIONS, the stack shown as numbers on the cards, entered
// by tapping the 52 cards in order, kept only at the 52nd tap.
#include "screens/stack_view_controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/label.hpp"
#include "platform/scroll_view.hpp"
#include "shell/shell_fixture.hpp"
#include "trick/memorised_deck.hpp"

namespace velkor {
namespace {

using testing::LaunchedApp;

/// The Settings page, then SHOW OPTIONS, then EDIT STACK at the end of its rows.
void openStack(LaunchedApp& a) {
    a.sim.advance(1.0);
    a.openShowOptionsAtTheEnd();
    a.tap("btnEditStack");
    a.sim.advance(1.0);
}

/// A finger on a card of the stack page, the page scrolled so that the card is in sight.
void tapCard(LaunchedApp& a, const std::string& card) {
    auto& scroll = dynamic_cast<platform::ScrollView&>(a.named("scrollStack"));
    const platform::View& face = a.named("btnStack_" + card);
    const double reach = std::max(0.0, scroll.contentSize().height - scroll.bounds().size.height);
    scroll.setContentOffset({0, std::clamp(face.frame().origin.y - 40, 0.0, reach)});
    a.tap("btnStack_" + card);
}

std::string numberOn(LaunchedApp& a, const std::string& card) {
    return dynamic_cast<platform::Label&>(a.named("lblStack_" + card)).text();
}

TEST(StackPageTest, ANewDecksOrderIsShownAndTheStackIsKeptOnlyAtTheFiftySecondTap) {
    LaunchedApp a;
    // The launch puts none of the 52 faces on (the browser would load them all): the first open does.
    for (const auto& cell : a.app.stack().layout().cells) ASSERT_FALSE(cell.button->image().has_value());
    openStack(a);
    for (const auto& cell : a.app.stack().layout().cells) ASSERT_TRUE(cell.button->image().has_value());
    ASSERT_TRUE(a.app.stack().isOpen());
    EXPECT_EQ(numberOn(a, "ace_of_spades"), "1");
    EXPECT_EQ(numberOn(a, "ace_of_hearts"), "52");

    // A stack: the new deck's order backwards, entered card by card.
    MemorisedDeck::Stack mine = MemorisedDeck::newDeckOrder();
    std::reverse(mine.begin(), mine.end());
    a.tap("btnStackStartOver");
    EXPECT_TRUE(a.app.stack().isEntering());
    for (int i = 0; i < 51; ++i) tapCard(a, mine[static_cast<std::size_t>(i)]);
    tapCard(a, mine[10]);  // a card already tapped counts once
    EXPECT_EQ(a.app.stack().entered().size(), 51u);
    EXPECT_EQ(numberOn(a, mine[10]), "11");
    EXPECT_EQ(MemorisedDeck::load(a.app.settings()).second, MemorisedDeck::Loaded::NoneStored)
        << "nothing kept before the last card";
    a.tap("btnStackUndo");
    EXPECT_EQ(a.app.stack().entered().size(), 50u);
    tapCard(a, mine[50]);
    tapCard(a, mine[51]);
    EXPECT_FALSE(a.app.stack().isEntering());
    EXPECT_EQ(MemorisedDeck::load(a.app.settings()), std::make_pair(mine, MemorisedDeck::Loaded::Stored));
    EXPECT_EQ(numberOn(a, "ace_of_hearts"), "1");

    // An entry left half-way keeps the stored stack.
    a.tap("btnStackStartOver");
    tapCard(a, "7_of_clubs");
    // The app's X closes the page (it has none of its own).
    EXPECT_EQ(a.app.window().findByIdentifier("btnCloseStack"), nullptr);
    a.tap("btnMenu");
    a.sim.advance(1.0);
    EXPECT_FALSE(a.app.stack().isOpen());
    EXPECT_EQ(MemorisedDeck::load(a.app.settings()).first, mine);
}

TEST(StackPageTest, TappingACardOutsideAnEntryChangesNothing) {
    LaunchedApp a;
    openStack(a);
    const auto keys = a.sim.env().store.keys();
    tapCard(a, "queen_of_hearts");
    EXPECT_FALSE(a.app.stack().isEntering());
    EXPECT_EQ(a.sim.env().store.keys(), keys);
}

}  // namespace
}  // namespace velkor
