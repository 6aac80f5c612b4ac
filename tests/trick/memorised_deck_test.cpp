// The memorised-deck mode: the position every card stands for, a new deck's order, the stack kept
// in the store (and what a damaged one does), and a performance revealing the stack's card.
#include "trick/memorised_deck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/sim/sim_backend.hpp"
#include "platform/window.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_keys.hpp"
#include "prefs/show_options.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

// Position order, written out: the bands from left to right, the cells from ace to king.
const char* const kByPosition[52] = {
    "ace_of_hearts",    "2_of_hearts",     "3_of_hearts",     "4_of_hearts",      "5_of_hearts",
    "6_of_hearts",      "7_of_hearts",     "8_of_hearts",     "9_of_hearts",      "10_of_hearts",
    "jack_of_hearts",   "queen_of_hearts", "king_of_hearts",  "ace_of_diamonds",  "2_of_diamonds",
    "3_of_diamonds",    "4_of_diamonds",   "5_of_diamonds",   "6_of_diamonds",    "7_of_diamonds",
    "8_of_diamonds",    "9_of_diamonds",   "10_of_diamonds",  "jack_of_diamonds", "queen_of_diamonds",
    "king_of_diamonds", "ace_of_spades",   "2_of_spades",     "3_of_spades",      "4_of_spades",
    "5_of_spades",      "6_of_spades",     "7_of_spades",     "8_of_spades",      "9_of_spades",
    "10_of_spades",     "jack_of_spades",  "queen_of_spades", "king_of_spades",   "ace_of_clubs",
    "2_of_clubs",       "3_of_clubs",      "4_of_clubs",      "5_of_clubs",       "6_of_clubs",
    "7_of_clubs",       "8_of_clubs",      "9_of_clubs",      "10_of_clubs",      "jack_of_clubs",
    "queen_of_clubs",   "king_of_clubs",
};

TEST(MemorisedDeck, EveryPositionHasItsCardAndBack) {
    for (int position = 1; position <= 52; ++position) {
        const std::string card = kByPosition[position - 1];
        EXPECT_EQ(MemorisedDeck::positionOf(card), position) << card;
        EXPECT_EQ(MemorisedDeck::enteredCardAt(position), card) << position;
    }
    for (const char* bad : {"", "7_of_diamond", "joker", "7_of_diamonds_f", "_hearts", "ace_of"}) {
        EXPECT_EQ(MemorisedDeck::positionOf(bad), std::nullopt) << bad;
    }
    for (const int bad : {0, 53, -1}) EXPECT_EQ(MemorisedDeck::enteredCardAt(bad), std::nullopt) << bad;
}

TEST(MemorisedDeck, ANewDeckComesSpadesDiamondsThenClubsAndHeartsDownward) {
    const auto& order = MemorisedDeck::newDeckOrder();
    EXPECT_TRUE(MemorisedDeck::isComplete(order));
    EXPECT_EQ(order[0], "ace_of_spades");
    EXPECT_EQ(order[12], "king_of_spades");
    EXPECT_EQ(order[13], "ace_of_diamonds");
    EXPECT_EQ(order[26], "king_of_clubs");
    EXPECT_EQ(order[38], "ace_of_clubs");
    EXPECT_EQ(order[39], "king_of_hearts");
    EXPECT_EQ(order[51], "ace_of_hearts");
}

struct Store {
    platform::sim::SimBackend sim;
    SettingsStore settings{sim.env().store};
};

TEST(MemorisedDeck, AStackIsKeptAndAnIncompleteOneIsNeitherSavedNorUsed) {
    Store s;
    EXPECT_EQ(MemorisedDeck::load(s.settings).second, MemorisedDeck::Loaded::NoneStored);
    EXPECT_EQ(MemorisedDeck::load(s.settings).first, MemorisedDeck::newDeckOrder());

    MemorisedDeck::Stack mine = MemorisedDeck::newDeckOrder();
    std::reverse(mine.begin(), mine.end());
    std::swap(mine[3], mine[40]);
    ASSERT_TRUE(MemorisedDeck::save(s.settings, mine));
    EXPECT_EQ(MemorisedDeck::load(s.settings), std::make_pair(mine, MemorisedDeck::Loaded::Stored));

    MemorisedDeck::Stack twice = mine;
    twice[5] = twice[6];
    EXPECT_FALSE(MemorisedDeck::save(s.settings, twice));
    EXPECT_EQ(MemorisedDeck::load(s.settings).first, mine) << "nothing was written";

    // Damaged in the store: a card number past 51, one word lost, a word of another kind.
    for (const auto& damage :
         {std::function<void(SettingsStore&)>([](SettingsStore& st) {
              st.setInteger(st.integerForKey("optionStack2") | 0x3f, "optionStack2");
          }),
          std::function<void(SettingsStore&)>([](SettingsStore& st) { st.setInteger(0, "optionStack4"); }),
          std::function<void(SettingsStore&)>([](SettingsStore& st) { st.setBool(true, "optionStack1"); })}) {
        ASSERT_TRUE(MemorisedDeck::save(s.settings, mine));
        damage(s.settings);
        EXPECT_EQ(MemorisedDeck::load(s.settings),
                  std::make_pair(MemorisedDeck::newDeckOrder(), MemorisedDeck::Loaded::Damaged));
    }
}

/// A performance view on a phone with the memorised deck on.
struct Stage {
    Stage() {
        settings.countLaunch();
        ShowOptions(settings).set(ShowOption::MemorisedDeck, true);
        window = std::make_shared<platform::Window>(platform::Rect{0, 0, 390, 844});
        draw = std::make_shared<Draw>(sim.env(), settings);
        draw->setFrame({0, 0, 390, 844});
        draw->setAlpha(1);
        draw->setUserInteractionEnabled(true);
        window->addSubview(draw);
        sim.env().notifications.post(notifications::kLock, &sender);
        sim.settle();
    }
    /// The ace of hearts: tilted left and away, turned left past the sensitivity.
    void enterAceOfHearts() {
        sim.heading(100);
        sim.acceleration(-0.3, 0.3, -1);
        sim.settle();
        sim.cover();
        sim.uncover();
        sim.heading(40);
        sim.settle();
        sim.tap({195, 422});
        sim.advance(4);
    }
    platform::sim::SimBackend sim;
    SettingsStore settings{sim.env().store};
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<Draw> draw;
    int sender = 0;
};

TEST(MemorisedDeck, APerformanceRevealsTheCardAtTheEnteredPosition) {
    {
        Stage s;  // no stack entered: a new deck's order, whose first card is the ace of spades
        s.enterAceOfHearts();
        EXPECT_EQ(s.draw->myCard(), "ace_of_hearts");
        EXPECT_EQ(s.draw->revealedCard(), "ace_of_spades");
        ASSERT_TRUE(s.draw->imgTheImage());
        EXPECT_EQ(s.draw->imgTheImage()->image()->name, "ace_of_spades");
    }
    {
        Stage s;
        MemorisedDeck::Stack mine = MemorisedDeck::newDeckOrder();
        std::swap(mine[0], mine[33]);  // position 1 holds the 6 of clubs
        ASSERT_TRUE(MemorisedDeck::save(s.settings, mine));
        s.enterAceOfHearts();
        EXPECT_EQ(s.draw->revealedCard(), "6_of_clubs");
        EXPECT_TRUE(s.sim.payloads("sound").empty());
    }
    {
        Stage s;
        s.settings.setInteger(1, "optionStack3");  // damaged: the performer is told, privately
        s.enterAceOfHearts();
        EXPECT_EQ(s.draw->revealedCard(), "ace_of_spades");
        const auto logs = s.sim.payloads("log");
        EXPECT_NE(std::find(logs.begin(), logs.end(), "MEMORISED DECK DAMAGED: NEW DECK ORDER"), logs.end());
        EXPECT_EQ(s.sim.payloads("sound"), std::vector<std::string>{"1520"});
    }
    {
        Stage s;  // the real card is the revealed card's
        s.settings.setBool(true, keys::kEnableRealReveal);
        s.enterAceOfHearts();
        s.sim.cover();
        s.sim.settle();
        ASSERT_TRUE(s.draw->imgTheRealImage());
        EXPECT_EQ(s.draw->imgTheRealImage()->image()->name, "ace_of_spades_f");
    }
    {
        Stage s;  // the mode off: the entered card, as always
        ShowOptions(s.settings).set(ShowOption::MemorisedDeck, false);
        s.enterAceOfHearts();
        EXPECT_EQ(s.draw->revealedCard(), "ace_of_hearts");
    }
}

}  // namespace
}  // namespace velkor
