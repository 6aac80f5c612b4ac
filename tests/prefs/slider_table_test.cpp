/*
 * Checks the tables that link a slider's position to a stored value and its label, in both
 * directions. Going forward, a raw slider value is rounded to a position, and the position selects
 * an entry. Going back, a stored value is matched exactly to find its position, with the last
 * position as the fallback. Positions count from 1, so 0 is free to mean that there is none.
 */
#include "prefs/slider_table.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "prefs/settings_keys.hpp"

namespace velkor {
namespace {

TEST(SliderTableTest, SnapPositionRoundsHalfAwayFromZero) {
    struct Case {
        float value;
        int position;
    };
    // The halves separate this rounding from its neighbours: rounding half to even would turn 2.5
    // into 2, and adding 0.5 before taking the floor would turn -0.5 into 0.
    for (const Case& c : {Case{2.49f, 2}, Case{2.5f, 3}, Case{1.5f, 2}, Case{0.4f, 0}, Case{0.5f, 1},
                          Case{5.4f, 5}, Case{5.5f, 6}, Case{-0.5f, -1}, Case{-1.49f, -1}, Case{3.0f, 3}}) {
        EXPECT_EQ(SliderTable::snapPosition(c.value), c.position) << c.value;
    }
}

TEST(SliderTableTest, SnapPositionOfUnusableValuesStaysDefined) {
    EXPECT_EQ(SliderTable::snapPosition(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(SliderTable::snapPosition(std::numeric_limits<float>::infinity()), 0);
    // Converting a float outside the range of int is undefined in C++, so large finite values must
    // be clamped first. Infinity takes the other route and gives 0, like NaN.
    EXPECT_EQ(SliderTable::snapPosition(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(SliderTable::snapPosition(-1e30f), std::numeric_limits<int>::min());
}

TEST(SliderTableTest, TablesHoldTheirEntries) {
    using E = SliderTable::Entry;
    struct Case {
        const SliderTable& table;
        std::string_view key;
        std::vector<E> entries;
    };
    const Case cases[] = {
        {revealDelayTable(),
         keys::kCardRevealingDelay,
         {{5.0f, "05 secs"}, {10.0f, "10 secs"}, {15.0f, "15 secs"}, {20.0f, "20 secs"}, {25.0f, "25 secs"}}},
        {lockingDelayTable(),
         keys::kCardLockingDelay,
         {{3.0f, "03 secs"}, {6.0f, "06 secs"}, {9.0f, "09 secs"}, {12.0f, "12 secs"}, {15.0f, "15 secs"}}},
        {sensitivityTable(),
         keys::kCardValueSensitivity,
         {{45.0f, "Low"}, {30.0f, "Normal"}, {15.0f, "High"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.table.key(), c.key);
        // Stops here on a size mismatch, since the loop below would otherwise index past the end
        // of the expected entries.
        ASSERT_EQ(c.table.size(), static_cast<int>(c.entries.size()));
        for (int p = 1; p <= c.table.size(); ++p) EXPECT_EQ(c.table.entryAt(p), c.entries[p - 1]) << p;
        EXPECT_FALSE(c.table.entryAt(0));
        EXPECT_FALSE(c.table.entryAt(c.table.size() + 1));
        EXPECT_FALSE(c.table.entryAt(-1));
    }
}

TEST(SliderTableTest, PositionForStoredValueFallsBackToTheLastPosition) {
    struct Case {
        const SliderTable& table;
        float stored;
        int position;
    };
    // A value without an exact match goes to the last position, not the nearest: 7 gives 5
    // although 5.0 sits at position 1, and 15.0001 misses 15. NaN equals nothing, so it falls back
    // as well, and so does 0, which is what the settings store returns for a missing key.
    const Case cases[] = {
        {revealDelayTable(), 5.0f, 1},
        {revealDelayTable(), 20.0f, 4},
        {revealDelayTable(), 25.0f, 5},
        {revealDelayTable(), 7.0f, 5},
        {revealDelayTable(), 0.0f, 5},
        {lockingDelayTable(), 9.0f, 3},
        {sensitivityTable(), 45.0f, 1},
        {sensitivityTable(), 30.0f, 2},
        {sensitivityTable(), 15.0f, 3},
        {sensitivityTable(), 0.0f, 3},
        {sensitivityTable(), std::numeric_limits<float>::quiet_NaN(), 3},
        {revealDelayTable(), 15.0001f, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table.positionForStoredValue(c.stored), c.position) << c.table.key() << " " << c.stored;
    }
}

// 15, 9 and 30 are the defaults written on the first launch, so a change to either the defaults or
// the tables must keep them matching. Otherwise the slider would start at its last position.
TEST(SliderTableTest, FirstLaunchValuesSitAtTheirPositions) {
    EXPECT_EQ(revealDelayTable().positionForStoredValue(15.0f), 3);
    EXPECT_EQ(lockingDelayTable().positionForStoredValue(9.0f), 3);
    EXPECT_EQ(sensitivityTable().positionForStoredValue(30.0f), 2);
    EXPECT_EQ(revealDelayTable().entryAt(3)->label, "15 secs");
    EXPECT_EQ(lockingDelayTable().entryAt(3)->label, "09 secs");
    EXPECT_EQ(sensitivityTable().entryAt(2)->label, "Normal");
}

TEST(SliderTableTest, TheLargestStoredValueBoundsWhatAReaderAccepts) {
    EXPECT_EQ(revealDelayTable().largestStoredValue(), 25.0f);
    EXPECT_EQ(lockingDelayTable().largestStoredValue(), 15.0f);
    EXPECT_EQ(sensitivityTable().largestStoredValue(), 45.0f);  // the first entry, not the last
    // With no entries to compare, the result is 0.
    EXPECT_EQ(SliderTable("none", {}).largestStoredValue(), 0.0f);
}

TEST(SliderTableTest, SliderValueToStoredEntry) {
    // The locking-delay slider dragged near its end stores 15.0 with the reveal table's text.
    const auto entry = lockingDelayTable().entryAt(SliderTable::snapPosition(4.6f));
    // 4.6 rounds to position 5, the last of the table. The assertion ends the test before an empty
    // result could be dereferenced.
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->storedValue, 15.0f);
    EXPECT_EQ(entry->label, "15 secs");
}

TEST(SliderTableTest, AnEmptyTableHasNoPosition) {
    const SliderTable empty("none", {});
    // The fallback to the last position gives 0 here, which entryAt answers with no entry, so
    // chaining the two calls stays well defined.
    EXPECT_EQ(empty.positionForStoredValue(1.0f), 0);
    EXPECT_FALSE(empty.entryAt(0));
    EXPECT_FALSE(empty.entryAt(1));
}

}  // namespace
}  // namespace velkor
