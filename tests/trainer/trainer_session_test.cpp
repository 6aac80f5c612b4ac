#include "trainer/trainer_session.hpp"

#include <gtest/gtest.h>

#include <set>

#include "platform/sim/memory_key_value_store.hpp"

namespace velkor {
namespace {

struct Histories {
    platform::sim::MemoryKeyValueStore storeA, storeB;
    TrainingHistory a{storeA, {}}, b{storeB, {}};
};

TEST(TrainerSessionTest, AnEntryIsScoredKeptAndAsksTheNextCardOfTheSequence) {
    Histories h;
    TrainerSession session(h.a, 7);
    TrainerSession twin(h.b, 7);  // the same seed: the same cards
    ASSERT_EQ(session.asked(), twin.asked());

    const int first = session.asked();
    const TrainingTry& right = session.enter(first, 0.1, -0.2, 12, 30);
    EXPECT_TRUE(right.right());
    EXPECT_EQ(right.asked, first);
    // One new card is drawn for each entry: the next of the seed's sequence.
    twin.drawRandomCard();
    EXPECT_EQ(session.asked(), twin.asked());

    const int second = session.asked();
    session.enter((second + 1) % 52, 0, 0, 0, 30);
    twin.drawRandomCard();
    EXPECT_EQ(session.asked(), twin.asked());
    session.enter(std::nullopt, 0, 0, 0, 30);

    EXPECT_EQ(session.tries(), 3);
    EXPECT_EQ(session.right(), 1);
    const auto kept = h.a.load();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].asked, first);
    EXPECT_EQ(kept[1].asked, second);
    EXPECT_EQ(kept[2].read, std::nullopt);
}

TEST(TrainerSessionTest, EveryCardIsAskedAndPickingChangesOnlyItsHalf) {
    Histories h;
    TrainerSession session(h.a, 1);
    std::set<int> asked;
    for (int i = 0; i < 2000; ++i) {
        session.drawRandomCard();
        asked.insert(session.asked());
    }
    EXPECT_EQ(asked.size(), 52u);
    EXPECT_EQ(*asked.begin(), 0);
    EXPECT_EQ(*asked.rbegin(), 51);

    // A picked value keeps the suit, a picked suit keeps the value; out of range picks clamp.
    struct Pick {
        int start;
        bool value;  // a value pick, else a suit pick
        int pick;
        int expected;
    };
    const Pick picks[] = {
        {6 * 4 + 1, true, 11, 11 * 4 + 1}, {6 * 4 + 1, false, 3, 6 * 4 + 3},
        {12 * 4 + 3, true, 0, 3},          {0, false, 2, 2},
        {5 * 4 + 2, true, 99, 12 * 4 + 2}, {5 * 4 + 2, false, -4, 5 * 4},
    };
    for (const Pick& p : picks) {
        session.pickValue(p.start / 4);
        session.pickSuit(p.start % 4);
        ASSERT_EQ(session.asked(), p.start);
        if (p.value)
            session.pickValue(p.pick);
        else
            session.pickSuit(p.pick);
        EXPECT_EQ(session.asked(), p.expected) << p.start << (p.value ? " value " : " suit ") << p.pick;
    }
}

}  // namespace
}  // namespace velkor
