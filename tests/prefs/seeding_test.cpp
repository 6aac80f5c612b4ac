// The first-launch values against a store that already holds the user's values: a launch count
// that is missing, unreadable or of another kind must never cost a readable setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/file_key_value_store.hpp"
#include "platform/sim/memory_key_value_store.hpp"
#include "platform/web/stored_value_codec.hpp"
#include "prefs/first_launch_values.hpp"
#include "prefs/settings_keys.hpp"
#include "prefs/settings_store.hpp"

namespace velkor {
namespace {

namespace fs = std::filesystem;
using platform::StoredValue;
using Values = std::map<std::string, StoredValue>;

// Takes a snapshot of the whole store as a map, so that one comparison covers every value and an
// extra key fails it too. The dereference relies on get having a value for each key that keys()
// lists.
Values contents(const platform::KeyValueStore& store) {
    Values all;
    for (const std::string& key : store.keys()) all.emplace(key, *store.get(key));
    return all;
}

// The values a user who changed everything has, each different from its first-launch value.
const Values kUserValues = {
    {keys::kCardRevealingDelay, 25.0f},
    {keys::kCardLockingDelay, 3.0f},
    {keys::kCardValueSensitivity, 45.0f},
    {keys::kEnableRealReveal, true},
    {keys::kEnableTapticNotification, true},
    {keys::kEnableZeroTouch, true},
    {keys::kEnablePracticeMode, true},
    {keys::kSecretProtection, true},
    {keys::kOBrightness, 0.75f},
    {keys::kCBrightness, 0.25f},
};

// The inline list it copies is defined earlier in this translation unit, so it is ready first.
// Neither the launch count nor the two brightness keys are in it: a test that expects a count adds
// it.
const Values kFirstLaunchValues = testing::firstLaunchValues();

// Gives each test a directory of its own, so that no two tests meet in one settings file. path_
// names a file that does not exist until a test writes it.
class ScratchDir : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velkor-seed-XXXXXX").string();
        // mkdtemp replaces the X's in place, hence the writable buffer; afterwards pattern holds
        // the real name. A failure here ends SetUp, and the test body is not run.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "settings.txt";
    }
    void TearDown() override {
        // With an error code remove_all reports a failed deletion without throwing, so cleaning up
        // cannot fail a test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void writeFile(const std::string& bytes) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string readFile() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
    fs::path path_;
    platform::SystemLog log_;
};

using SeedingFileTest = ScratchDir;

TEST_F(SeedingFileTest, ALaunchCountOfTheWrongKindKeepsTheUsersValueAndIsRepaired) {
    // The count's line is well formed and only its kind is wrong. The delay of 25 differs from the
    // first-launch 15, so a reset would show.
    writeFile("velkor-settings 1\nCardRevealingDelay\tfloat\t25\nlaunchCount\tbool\ttrue\n");
    platform::sim::FileKeyValueStore file(path_.string(), log_);
    SettingsStore settings(file);
    settings.countLaunch();

    EXPECT_EQ(settings.floatForKey(keys::kCardRevealingDelay), 25.0f);
    // Compared as stored, kind included: the bool must have been replaced by the integer 1.
    EXPECT_EQ(file.get(keys::kLaunchCount), StoredValue{std::int64_t{1}});
    // The keys that held nothing get their first-launch values.
    EXPECT_EQ(settings.floatForKey(keys::kCardLockingDelay), 9.0f);
    // Read from the file itself, because boolForKey would also give false for a key that was never
    // seeded.
    EXPECT_EQ(file.get(keys::kSecretProtection), StoredValue{false});

    settings.countLaunch();  // the repaired count counts on
    EXPECT_EQ(settings.integerForKey(keys::kLaunchCount), 2);
}

TEST_F(SeedingFileTest, ACutAnywhereInAGoodFileKeepsEveryReadableUserValue) {
    {
        // The scope ends this store before the file is read back and before other stores open the
        // same path.
        platform::sim::FileKeyValueStore file(path_.string(), log_);
        SettingsStore settings(file);
        settings.countLaunch();
        // Five launches in all, so a count that goes on (6) cannot be mistaken for one that starts
        // again (1).
        for (int i = 0; i < 4; ++i) settings.countLaunch();
        // Written after the launches, over what the first one seeded, so the file holds the user's
        // values.
        for (const auto& [key, value] : kUserValues) file.set(key, value);
    }
    const std::string good = readFile();
    // The expected 6 further down rests on this 5 being in the file.
    ASSERT_NE(good.find("launchCount\tint\t5\n"), std::string::npos) << good;

    // Runs from the empty file (cut 0) to the whole one (cut equal to the size), hence the <=.
    for (std::size_t cut = 0; cut <= good.size(); ++cut) {
        writeFile(good.substr(0, cut));
        platform::sim::FileKeyValueStore file(path_.string(), log_);
        // Taken before countLaunch changes the store. What counts as readable is the file store's
        // own answer, so the test needs no knowledge of how a half line is parsed.
        const Values readable = contents(file);
        SettingsStore settings(file);
        settings.countLaunch();

        const Values after = contents(file);
        for (const auto& [key, value] : readable) {
            // The count changes at each launch and is checked on its own below.
            if (key == keys::kLaunchCount) continue;
            EXPECT_EQ(after.at(key), value) << "cut at byte " << cut << ", key " << key;
        }
        // Whatever was cut off reads as never written and gets its first-launch value.
        for (const auto& [key, value] : kFirstLaunchValues) {
            if (!readable.contains(key)) {
                EXPECT_EQ(after.at(key), value) << "cut at byte " << cut << ", key " << key;
            }
        }
        const auto count = file.get(keys::kLaunchCount);
        // Stops the test before the next line would take an integer out of an empty or differently
        // typed value.
        ASSERT_TRUE(count && std::holds_alternative<std::int64_t>(*count)) << "cut at byte " << cut;
        EXPECT_EQ(std::get<std::int64_t>(*count), readable.contains(keys::kLaunchCount) ? 6 : 1)
            << "cut at byte " << cut;
        // Clears any side file of that name, so each cut starts from the same directory; removing
        // an absent file is no error.
        fs::remove(path_.string() + ".damaged");
    }
}

TEST(SeedingTest, AnEmptyStoreGetsEveryFirstLaunchValue) {
    platform::sim::MemoryKeyValueStore memory;
    SettingsStore settings(memory);
    settings.countLaunch();
    Values expected = kFirstLaunchValues;
    expected.emplace(keys::kLaunchCount, std::int64_t{1});
    // Equality of the whole store also shows that the brightness keys stay unwritten: eight seeded
    // values and the count, nothing else.
    EXPECT_EQ(contents(memory), expected);
}

TEST(SeedingTest, AValueOfTheWrongKindOrNotFiniteIsSeededOver) {
    platform::sim::MemoryKeyValueStore memory;
    memory.set(keys::kCardLockingDelay, true);
    memory.set(keys::kCardRevealingDelay, std::numeric_limits<float>::infinity());
    // An integer 1 is not taken for true: the switch is seeded with false.
    memory.set(keys::kEnableZeroTouch, std::int64_t{1});
    // Half the first-launch 30, but finite and of the right kind, so it must survive although no
    // count is stored.
    memory.set(keys::kCardValueSensitivity, 15.0f);
    SettingsStore settings(memory);
    settings.countLaunch();
    for (const char* seededOver :
         {keys::kCardLockingDelay, keys::kCardRevealingDelay, keys::kEnableZeroTouch})
        EXPECT_EQ(memory.get(seededOver), kFirstLaunchValues.at(seededOver)) << seededOver;
    EXPECT_EQ(memory.get(keys::kCardValueSensitivity), StoredValue{15.0f});
}

// The count only grows from 0: no launch leaves a negative one. It is repaired like a missing
// count, a first launch that seeds only the keys without a readable value, and counts on from 1.
TEST(SeedingTest, ANegativeLaunchCountIsAFirstLaunchThatKeepsTheUsersValues) {
    // The value next to 0, one beyond 32 bits, and the lowest a 64-bit integer can hold.
    for (const std::int64_t count :
         {std::int64_t{-1}, std::int64_t{-9999999999}, std::numeric_limits<std::int64_t>::min()}) {
        platform::sim::MemoryKeyValueStore memory;
        memory.set(keys::kLaunchCount, count);
        memory.set(keys::kCardLockingDelay, 3.0f);
        memory.set(keys::kEnableZeroTouch, true);
        SettingsStore settings(memory);
        settings.countLaunch();

        Values expected = kFirstLaunchValues;
        // insert_or_assign replaces the first-launch value already in the map, where emplace would
        // leave it. The count is not there yet, so emplace is enough for it.
        expected.insert_or_assign(keys::kCardLockingDelay, 3.0f);
        expected.insert_or_assign(keys::kEnableZeroTouch, true);
        expected.emplace(keys::kLaunchCount, std::int64_t{1});
        EXPECT_EQ(contents(memory), expected) << count;
        // A second launch proves that the repaired count was stored and is no longer taken for a
        // first launch.
        settings.countLaunch();
        EXPECT_EQ(settings.integerForKey(keys::kLaunchCount), 2) << count;
    }
}

// The browser keeps each value as text; what the web store's codec cannot read is a key never
// written. The launch count's texts that once reset every setting.
TEST(SeedingTest, BrowserLaunchCountTextsThatCannotBeReadKeepTheUsersValues) {
    // The last case leaves the count out altogether. All four must end alike, with a count of 1
    // and nothing reset.
    for (const std::optional<std::string>& countText :
         {std::optional<std::string>("garbage"), std::optional<std::string>("f:7"),
          std::optional<std::string>("b:1"), std::optional<std::string>()}) {
        const std::string label = countText ? *countText : "(missing)";
        std::map<std::string, std::string> browser;
        // Encoded by the web codec itself, so the test does not depend on the text form of the
        // settings.
        for (const auto& [key, value] : kUserValues) browser[key] = *platform::web::encodeStoredValue(value);
        if (countText) browser[keys::kLaunchCount] = *countText;

        platform::sim::MemoryKeyValueStore memory;
        for (const auto& [key, text] : browser) {
            // A text that does not decode is not set at all, so the settings meet it as an absent
            // key.
            if (const auto value = platform::web::decodeStoredValue(text)) memory.set(key, *value);
        }
        SettingsStore settings(memory);
        settings.countLaunch();

        // All ten user values stay, and no first-launch value appears, since each key that seeding
        // could fill is readable.
        Values expected = kUserValues;
        expected.emplace(keys::kLaunchCount, std::int64_t{1});
        EXPECT_EQ(contents(memory), expected) << label;
    }
}

}  // namespace
}  // namespace velkor
