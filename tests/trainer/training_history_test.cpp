#include "trainer/training_history.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/memory_key_value_store.hpp"
#include "prefs/settings_keys.hpp"

namespace velkor {
namespace {

TEST(TrainingHistoryTest, TriesRoundTripThroughTheirStoredForm) {
    const TrainingTry cases[] = {
        {0, 0, 0.0, 0.0, 0, 30},
        {51, std::nullopt, -4.095, 4.095, -359, 45},
        {37, 12, 0.123, -0.081, 359, 15},
        {5, 6, -0.25, 0.08, -31, 0},
    };
    for (const TrainingTry& t : cases) {
        const auto back = decodeTry(encodeTry(t));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->asked, t.asked);
        EXPECT_EQ(back->read, t.read);
        EXPECT_NEAR(back->x, t.x, 5e-4);
        EXPECT_NEAR(back->y, t.y, 5e-4);
        EXPECT_EQ(back->turn, t.turn);
        EXPECT_EQ(back->sensitivity, t.sensitivity);
    }
    // Out of range readings are clamped, never wrap into another field.
    const auto wild = decodeTry(encodeTry({3, 3, 99.0, -99.0, 1e9, 1e9}));
    ASSERT_TRUE(wild);
    EXPECT_EQ(wild->asked, 3);
    EXPECT_NEAR(wild->x, 4.095, 1e-9);
    EXPECT_NEAR(wild->y, -4.096, 1e-9);
    EXPECT_EQ(wild->sensitivity, 255);
    for (std::int64_t bad :
         {std::int64_t{-1}, std::int64_t{0}, std::int64_t{2} << 56, (std::int64_t{1} << 56) | 52})
        EXPECT_FALSE(decodeTry(bad)) << bad;
}

TEST(TrainingHistoryTest, KeepsTheLast200AndResetRemovesOnlyItsOwnKeys) {
    platform::sim::MemoryKeyValueStore store;
    store.set(keys::kCardLockingDelay, 9.0f);
    std::vector<std::string> logged;
    TrainingHistory history(store, [&](const std::string& s) { logged.push_back(s); });
    for (int i = 0; i < 230; ++i) history.record({i % 52, i % 52, 0, 0, 0, 30});
    const auto kept = history.load();
    ASSERT_EQ(kept.size(), 200u);
    EXPECT_EQ(kept.front().asked, 30 % 52);  // tries 30 … 229, oldest first
    EXPECT_EQ(kept.back().asked, 229 % 52);
    // Exactly 200 slots and the count: the history never grows past its cap in the store.
    EXPECT_EQ(store.keys().size(), 1u + 200u + 1u);

    history.reset();
    EXPECT_TRUE(history.load().empty());
    EXPECT_EQ(store.keys(), std::vector<std::string>{keys::kCardLockingDelay});
    EXPECT_TRUE(logged.empty());
}

TEST(TrainingHistoryTest, DamagedEntriesAreSkippedAndReportedOnce) {
    platform::sim::MemoryKeyValueStore store;
    std::vector<std::string> logged;
    TrainingHistory history(store, [&](const std::string& s) { logged.push_back(s); });
    history.record({1, 1, 0, 0, 0, 30});
    history.record({2, 3, 0, 0, 0, 30});
    history.record({4, 4, 0, 0, 0, 30});
    store.set("trainerTry1", 2.5f);  // another kind of value
    const auto kept = history.load();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].asked, 1);
    EXPECT_EQ(kept[1].asked, 4);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("1 damaged"), std::string::npos);
    // A damaged count keeps whatever slots are readable.
    store.set("trainerCount", true);
    EXPECT_EQ(history.load().size(), 2u);
}

TEST(TrainingHistoryTest, StatsCountValuesSuitsAndConfusedCards) {
    // Asked 7♦ (cell 6) four times: right twice, read as 8 twice; asked Q♥ read Q♠ (value right,
    // suit wrong); asked 4♣ read nothing.
    const int sevenD = 6 * 4 + 1, eightD = 7 * 4 + 1, queenH = 11 * 4 + 0, queenS = 11 * 4 + 2,
              fourC = 3 * 4 + 3;
    std::vector<TrainingTry> tries = {
        {sevenD, sevenD}, {sevenD, eightD}, {sevenD, sevenD},
        {sevenD, eightD}, {queenH, queenS}, {fourC, std::nullopt},
    };
    const TrainingStats s = statsOf(tries);
    EXPECT_EQ(s.tries, 6);
    EXPECT_EQ(s.right, 2);
    EXPECT_EQ(s.valueAsked[6], 4);
    EXPECT_EQ(s.valueRight[6], 2);
    EXPECT_EQ(s.valueRight[11], 1);
    EXPECT_EQ(s.suitAsked[1], 4);
    EXPECT_EQ(s.suitRight[1], 4);
    EXPECT_EQ(s.suitRight[0], 0);
    EXPECT_EQ(s.valueRight[3], 0);
    // A wrong suit is a confusion too: the value's bar stays right, the card was not.
    ASSERT_EQ(s.confusions.size(), 2u);
    EXPECT_EQ(s.confusions[0].asked, sevenD);
    EXPECT_EQ(s.confusions[0].read, eightD);
    EXPECT_EQ(s.confusions[0].times, 2);
    EXPECT_EQ(s.confusions[1].asked, queenH);
    EXPECT_EQ(s.confusions[1].read, queenS);
    EXPECT_EQ(s.confusions[1].times, 1);
}

}  // namespace
}  // namespace velkor
