/*
 * Checks how typed settings are read from and written to a key-value store, and what countLaunch
 * does on a first launch, a later one and at the top of the count's range. Each test builds its
 * own in-memory store, so none depends on another. Values are planted straight in that store where
 * a setter would refuse them, and absence is checked there too, because the typed getters give
 * false or 0 for a missing key. Where the order of writes matters, a recording wrapper logs them.
 * The closing tests hold the app's table of settings against the hand-written list.
 */
#include "prefs/settings_store.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/sim/memory_key_value_store.hpp"
#include "prefs/first_launch_values.hpp"
#include "prefs/settings_keys.hpp"

namespace velkor {
namespace {

// Records every write and synchronize in order, so the seeding order can be checked.
class RecordingStore : public platform::KeyValueStore {
  public:
    std::optional<platform::StoredValue> get(const std::string& key) const override { return inner.get(key); }
    void set(const std::string& key, const platform::StoredValue& value) override {
        // Only writes and synchronize are logged; reads and removals pass through without a trace.
        log.push_back(entry(key, value));
        inner.set(key, value);
    }
    /// A write as the log notes it.
    static std::string entry(const std::string& key, const platform::StoredValue& value) {
        // Static, so that a test builds its expected lines with the same formatting. The variant
        // holds one kind, so just one of the branches adds text: 15.0f gives "15.000000f", false
        // gives "NO", and the integer 1 gives "1". The trailing f keeps a float apart from an
        // integer.
        std::string entry = "set " + key + "=";
        if (const bool* b = std::get_if<bool>(&value)) entry += *b ? "YES" : "NO";
        if (const float* f = std::get_if<float>(&value)) entry += std::to_string(*f) + "f";
        if (const auto* i = std::get_if<std::int64_t>(&value)) entry += std::to_string(*i);
        return entry;
    }
    void remove(const std::string& key) override { inner.remove(key); }
    std::vector<std::string> keys() const override { return inner.keys(); }
    // Noted but not passed on to the inner store.
    void synchronize() override { log.push_back("synchronize"); }

    // Public, so that a test can plant a value without a log entry.
    platform::sim::MemoryKeyValueStore inner;
    std::vector<std::string> log;
};

TEST(SettingsStoreTest, KeysNeverWrittenReadAsNothing) {
    platform::sim::MemoryKeyValueStore memory;
    // Const, which also shows that the getters need no write access.
    const SettingsStore settings(memory);
    EXPECT_FALSE(settings.boolForKey(keys::kEnableZeroTouch));
    EXPECT_EQ(settings.floatForKey(keys::kCardLockingDelay), 0.0f);
    EXPECT_EQ(settings.integerForKey(keys::kLaunchCount), 0);
}

TEST(SettingsStoreTest, ValuesAreReadableAtOnceAndKeysAreCaseSensitive) {
    platform::sim::MemoryKeyValueStore memory;
    SettingsStore settings(memory);
    settings.setBool(true, keys::kEnableZeroTouch);
    settings.setFloat(0.1f, keys::kOBrightness);
    settings.setInteger(42, keys::kLaunchCount);
    EXPECT_TRUE(settings.boolForKey(keys::kEnableZeroTouch));
    // An exact comparison: 0.1 has no exact binary form, so any rounding on the way through the
    // store would show.
    EXPECT_EQ(settings.floatForKey(keys::kOBrightness), 0.1f);
    EXPECT_EQ(settings.integerForKey(keys::kLaunchCount), 42);
    // Only the first letter differs, and true is stored under the right name, so a lookup that
    // ignored case would return true.
    EXPECT_FALSE(settings.boolForKey("EnableZeroTouch"));

    settings.setBool(false, keys::kEnableZeroTouch);
    EXPECT_FALSE(settings.boolForKey(keys::kEnableZeroTouch));
}

TEST(SettingsStoreTest, AValueOfAnotherKindReadsAsNeverWritten) {
    platform::sim::MemoryKeyValueStore memory;
    SettingsStore settings(memory);
    // The values are neither zero nor false, so a conversion would show: 7 would read as true or
    // 7.0, and 2.5 as true or 2.
    settings.setInteger(7, "k");
    EXPECT_FALSE(settings.boolForKey("k"));
    EXPECT_EQ(settings.floatForKey("k"), 0.0f);
    settings.setBool(true, "b");
    EXPECT_EQ(settings.integerForKey("b"), 0);
    EXPECT_EQ(settings.floatForKey("b"), 0.0f);
    settings.setFloat(2.5f, "f");
    EXPECT_FALSE(settings.boolForKey("f"));
    EXPECT_EQ(settings.integerForKey("f"), 0);
}

TEST(SettingsStoreTest, ANonFiniteStoredFloatReadsZero) {
    platform::sim::MemoryKeyValueStore memory;
    SettingsStore settings(memory);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        // Planted directly, because setFloat does not store such a value.
        memory.set(keys::kCardValueSensitivity, bad);
        EXPECT_EQ(settings.floatForKey(keys::kCardValueSensitivity), 0.0f) << bad;
    }
}

TEST(SettingsStoreTest, ANonFiniteFloatIsNeverStored) {
    platform::sim::MemoryKeyValueStore memory;
    SettingsStore settings(memory);
    settings.setFloat(9.0f, keys::kCardLockingDelay);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        settings.setFloat(bad, keys::kCardLockingDelay);
        settings.setFloat(bad, keys::kOBrightness);
        // Checked in the store, since floatForKey would read 0 for a stored non-finite value and
        // for a missing one alike. A refused write leaves the earlier 9 in place and creates no
        // new key.
        EXPECT_EQ(memory.get(keys::kCardLockingDelay), platform::StoredValue{9.0f}) << bad;
        EXPECT_FALSE(memory.get(keys::kOBrightness)) << bad;
    }
}

TEST(SettingsStoreTest, FirstLaunchCountsMakesTheCountDurableThenSeedsInOrder) {
    RecordingStore store;
    SettingsStore settings(store);
    settings.countLaunch();

    // The count is written and synchronized before the first seeded value, and no second
    // synchronize follows the seeding. The comparison of the whole log fails on a missing, extra
    // or reordered write.
    std::vector<std::string> expected = {"set launchCount=1", "synchronize"};
    for (const auto& [key, value] : testing::kFirstLaunchInOrder)
        expected.push_back(RecordingStore::entry(key, value));
    EXPECT_EQ(store.log, expected);
    // The two brightness keys are left alone: nine keys in all.
    EXPECT_EQ(store.keys().size(), 9u);
    EXPECT_FALSE(store.get(keys::kOBrightness));
    EXPECT_FALSE(store.get(keys::kCBrightness));
    for (const char* key : {keys::kCardRevealingDelay, keys::kCardLockingDelay, keys::kCardValueSensitivity})
        EXPECT_EQ(settings.floatForKey(key), testing::firstLaunchFloat(key)) << key;
}

TEST(SettingsStoreTest, SecondLaunchOnlyCountsAndARemovedKeyStaysMissing) {
    RecordingStore store;
    SettingsStore settings(store);
    settings.countLaunch();
    settings.setFloat(3.0f, keys::kCardLockingDelay);
    // Takes away a value the first launch seeded. With a count of 1 stored, the next launch must
    // not put it back.
    store.remove(keys::kCardRevealingDelay);
    // Leaves only the second launch's writes in the log.
    store.log.clear();

    settings.countLaunch();
    EXPECT_EQ(store.log, (std::vector<std::string>{"set launchCount=2", "synchronize"}));
    EXPECT_EQ(settings.integerForKey(keys::kLaunchCount), 2);
    EXPECT_FALSE(store.get(keys::kCardRevealingDelay));
    // A missing key reads as 0, not as its first-launch 15: the getters know no defaults.
    EXPECT_EQ(settings.floatForKey(keys::kCardRevealingDelay), 0.0f);
    EXPECT_EQ(settings.floatForKey(keys::kCardLockingDelay), 3.0f);
}

TEST(SettingsStoreTest, LaunchCountNeverWrapsBackToAFirstLaunch) {
    struct Case {
        std::int64_t stored;
        std::int64_t expected;
    };
    // The count stops at the largest 32-bit value, 2147483647, though it is held in 64 bits.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // 2147483646 still counts up by one, and 2147483647 stays. 1 << 32 has only zeros in its low
    // 32 bits, so cutting it to 32 bits before the check would make it look like a first launch.
    // Adding 1 to the 64-bit maximum would overflow.
    for (const Case& c : {Case{kMax - 1, kMax}, Case{kMax, kMax}, Case{std::int64_t{1} << 32, kMax},
                          Case{std::numeric_limits<std::int64_t>::max(), kMax}}) {
        RecordingStore store;
        SettingsStore settings(store);
        store.inner.set(keys::kLaunchCount, c.stored);
        settings.countLaunch();
        EXPECT_EQ(settings.integerForKey(keys::kLaunchCount), c.expected) << c.stored;
        // The store held nothing but the count, so any delay found here could only come from
        // seeding.
        EXPECT_FALSE(store.get(keys::kCardLockingDelay)) << "seeded again from " << c.stored;
    }
}

TEST(SettingsStoreTest, TheTableHoldsEverySettingOnceWithItsKind) {
    std::vector<std::pair<std::string, keys::Kind>> table;
    for (const keys::Setting& setting : keys::kSettings) table.emplace_back(setting.name, setting.kind);
    // A copy, because sorting would change the shared list. Both sides are sorted so that the
    // table's order does not matter; a name listed twice still makes the lengths differ.
    auto expected = testing::kEverySetting;
    std::sort(table.begin(), table.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(table, expected);
    for (const auto& [name, kind] : testing::kEverySetting) {
        const keys::Setting* found = keys::find(name);
        // Ends the test on a missing name, before found is dereferenced.
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->kind, kind) << name;
    }
    EXPECT_EQ(keys::find("secret_protection"), nullptr) << "names are case-sensitive";
}

TEST(SettingsStoreTest, AllElevenKeysAreDistinct) {
    std::vector<std::string_view> all(keys::kAll.begin(), keys::kAll.end());
    // Sorting brings equal names together, so adjacent_find reaching the end means there are no
    // duplicates.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    // Wrapped in a string_view so that the characters are compared, not addresses.
    EXPECT_EQ(std::string_view(keys::kSecretProtection), "Secret_Protection");
}

}  // namespace
}  // namespace velkor
