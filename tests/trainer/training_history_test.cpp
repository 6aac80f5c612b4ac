#include "trainer/training_history.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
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
    // A reading that is not a number is kept as 0, and a read card outside the 52 as none.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto blank = decodeTry(encodeTry({3, -1, nan, -nan, nan, nan}));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->read, std::nullopt);
    EXPECT_EQ(blank->x, 0.0);
    EXPECT_EQ(blank->y, 0.0);
    EXPECT_EQ(blank->turn, 0.0);
    EXPECT_EQ(blank->sensitivity, 0.0);
    EXPECT_EQ(decodeTry(encodeTry({3, 52, 0, 0, 0, 30}))->read, std::nullopt);
    // Neither card may lie outside the 52; 63 is the one read card that says "none".
    constexpr std::int64_t kFormat1 = std::int64_t{1} << 56;
    for (std::int64_t bad : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{2} << 56, kFormat1 | 52,
                             kFormat1 | (std::int64_t{52} << 6), kFormat1 | (std::int64_t{62} << 6)})
        EXPECT_FALSE(decodeTry(bad)) << bad;
    const auto none = decodeTry(kFormat1 | (std::int64_t{63} << 6) | 51);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->read, std::nullopt);
    EXPECT_EQ(none->asked, 51);
}

TEST(TrainingHistoryTest, KeepsTheLast200AndResetRemovesOnlyItsOwnKeys) {
    platform::sim::MemoryKeyValueStore store;
    store.set(keys::kCardLockingDelay, 9.0f);
    std::vector<std::string> logged;
    TrainingHistory history(store, [&](const std::string& s) { logged.push_back(s); });
    // The cards cycle through 0 to 51, so the last try, number 229, asks card 229 - 4 * 52 = 21.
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

    // A slot that holds nothing is no damage: nothing to report.
    store.set("trainerCount", std::int64_t{3});
    store.remove("trainerTry1");
    logged.clear();
    EXPECT_EQ(history.load().size(), 2u);
    EXPECT_TRUE(logged.empty());
}

// The count is the only way to the order of the slots: whatever happened to it, the tries kept
// are read, and the next try goes after them without overwriting one.
TEST(TrainingHistoryTest, ACountThatIsGoneOrDamagedIsRecoveredFromTheSlots) {
    struct Case {
        const char* what;
        std::optional<platform::StoredValue> count;
    };
    const Case cases[] = {
        {"gone (a file store drops a count it cannot read)", std::nullopt},
        {"negative", platform::StoredValue{std::int64_t{-1}}},
        {"a float", platform::StoredValue{5.0f}},
        {"a bool", platform::StoredValue{true}},
    };
    for (const Case& c : cases) {
        platform::sim::MemoryKeyValueStore store;
        std::vector<std::string> logged;
        TrainingHistory history(store, [&](const std::string& s) { logged.push_back(s); });
        for (int i = 0; i < 5; ++i) history.record({i, i, 0, 0, 0, 30});
        if (c.count)
            store.set("trainerCount", *c.count);
        else
            store.remove("trainerCount");

        auto kept = history.load();
        ASSERT_EQ(kept.size(), 5u) << c.what;
        EXPECT_EQ(kept.front().asked, 0) << c.what;
        EXPECT_EQ(kept.back().asked, 4) << c.what;
        EXPECT_EQ(logged.size(), 1u) << c.what;

        history.record({9, 9, 0, 0, 0, 30});
        kept = history.load();
        ASSERT_EQ(kept.size(), 6u) << c.what;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(kept[static_cast<std::size_t>(i)].asked, i) << c.what;
        EXPECT_EQ(kept.back().asked, 9) << c.what;
        EXPECT_EQ(store.get("trainerCount"), platform::StoredValue{std::int64_t{6}}) << c.what;
    }
}

TEST(TrainingHistoryTest, TheRecoveredCountFollowsTheHighestReadableSlot) {
    platform::sim::MemoryKeyValueStore store;
    std::vector<std::string> logged;
    TrainingHistory history(store, [&](const std::string& s) { logged.push_back(s); });
    for (int i = 0; i < 4; ++i) history.record({i, i, 0, 0, 0, 30});
    store.remove("trainerCount");
    store.remove("trainerTry1");     // a gap below the newest
    store.set("trainerTry3", 2.5f);  // the newest slot is damaged: try 2 is the newest readable
    store.set("trainerTry07", std::int64_t{encodeTry({7, 7, 0, 0, 0, 30})});   // not a slot's name
    store.set("trainerTry200", std::int64_t{encodeTry({8, 8, 0, 0, 0, 30})});  // past the slots
    const auto kept = history.load();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].asked, 0);
    EXPECT_EQ(kept[1].asked, 2);
    history.record({5, 5, 0, 0, 0, 30});
    EXPECT_EQ(store.get("trainerTry3"), platform::StoredValue{std::int64_t{encodeTry({5, 5, 0, 0, 0, 30})}});
    EXPECT_EQ(store.get("trainerCount"), platform::StoredValue{std::int64_t{4}});

    // Nothing kept and no count: an empty history, and nothing to report.
    platform::sim::MemoryKeyValueStore empty;
    std::vector<std::string> quiet;
    TrainingHistory none(empty, [&](const std::string& s) { quiet.push_back(s); });
    EXPECT_TRUE(none.load().empty());
    none.record({1, 1, 0, 0, 0, 30});
    EXPECT_EQ(empty.get("trainerCount"), platform::StoredValue{std::int64_t{1}});
    EXPECT_TRUE(quiet.empty());
}

TEST(TrainingHistoryTest, ACountAtTheTopOfTheRangeGoesOnInTheSameOrder) {
    constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
    platform::sim::MemoryKeyValueStore store;
    std::vector<std::string> logged;
    TrainingHistory history(store, [&](const std::string& s) { logged.push_back(s); });
    // The last try counted sits in the slot before the top's.
    store.set("trainerCount", kTop);
    store.set("trainerTry" + std::to_string((kTop - 1) % 200), encodeTry({1, 1, 0, 0, 0, 30}));
    history.record({2, 2, 0, 0, 0, 30});
    history.record({3, 3, 0, 0, 0, 30});

    const auto count = store.get("trainerCount");
    ASSERT_TRUE(count && std::holds_alternative<std::int64_t>(*count));
    EXPECT_GE(std::get<std::int64_t>(*count), 200);
    const auto kept = history.load();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].asked, 1);
    EXPECT_EQ(kept[1].asked, 2);
    EXPECT_EQ(kept[2].asked, 3);
    EXPECT_TRUE(logged.empty());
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

TEST(TrainingHistoryTest, ConfusionsComeMostFrequentFirstThenByCards) {
    const auto card = [](int cell) { return cell * 4; };  // hearts: the suit plays no part here
    std::vector<TrainingTry> tries;
    const auto add = [&](int asked, int read, int times) {
        for (int i = 0; i < times; ++i) tries.push_back({card(asked), card(read)});
    };
    add(0, 2, 1);
    add(0, 1, 1);
    add(2, 3, 2);
    add(5, 6, 3);
    add(4, 4, 5);  // right: no confusion
    const TrainingStats s = statsOf(tries);
    ASSERT_EQ(s.confusions.size(), 4u);
    const std::vector<std::array<int, 3>> expected = {{5, 6, 3}, {2, 3, 2}, {0, 1, 1}, {0, 2, 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.confusions[i].asked, card(expected[i][0])) << i;
        EXPECT_EQ(s.confusions[i].read, card(expected[i][1])) << i;
        EXPECT_EQ(s.confusions[i].times, expected[i][2]) << i;
    }
}

}  // namespace
}  // namespace velkor
