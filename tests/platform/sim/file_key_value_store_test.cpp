/*
 * Checks a key-value store that keeps its settings in a text file, against real files in a
 * temporary directory. The common pattern is to write through one store, or to plant raw bytes,
 * and then open another store on the same path and compare. Log lines are collected as well,
 * because the number of reports is part of what is promised. RecordingCalls stands between the
 * store and the system calls to show their order and make chosen ones fail. The last test covers
 * the default path taken from the environment.
 */
#include "platform/sim/file_key_value_store.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace platform::sim {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, StoredValue>;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. The length comes from the view, so bytes with embedded NULs are written
// in full when the caller passes a std::string.
void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Each get() result is dereferenced unchecked, so this relies on keys() listing only keys that
// hold a value.
Values contents(const KeyValueStore& store) {
    Values all;
    for (const std::string& key : store.keys()) all.emplace(key, *store.get(key));
    return all;
}

// Gives each test its own directory and a log whose lines land in lines_. SetUp creates no
// settings file, so a test starts from a missing file unless it writes one.
class FileKeyValueStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in the buffer itself, which is why the pattern is a modifiable
        // string and dir_ is taken from it afterwards.
        std::string pattern = (fs::temp_directory_path() / "velkor-kv-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "settings.txt";
        log_.setSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    /// Files in the directory other than the settings file and its damaged copies.
    std::vector<std::string> strayFiles() const {
        std::vector<std::string> stray;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 is a starts-with test, so "settings.txt.damaged.1" is accepted
            // too, while a temporary file left by a write is reported as stray.
            if (name != "settings.txt" && name.rfind("settings.txt.damaged", 0) != 0) stray.push_back(name);
        }
        return stray;
    }

    fs::path dir_;
    fs::path path_;
    SystemLog log_;
    std::vector<std::string> lines_;
};

TEST_F(FileKeyValueStoreTest, AMissingFileIsAFreshStore) {
    FileKeyValueStore store(path_.string(), log_);
    EXPECT_TRUE(store.keys().empty());
    EXPECT_FALSE(store.get("launchCount"));
    EXPECT_TRUE(lines_.empty());
    // Opening a store for a missing file must not create it; the file appears with the first
    // write.
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(FileKeyValueStoreTest, EveryWriteIsOnDiskWhenItReturns) {
    FileKeyValueStore store(path_.string(), log_);
    store.set("enableZeroTouch", true);
    store.set("CardLockingDelay", 9.0f);
    store.set("launchCount", std::int64_t{3});
    EXPECT_TRUE(store.isPersisted());

    // A second store on the same file, opened while the first is still alive, reads it all.
    FileKeyValueStore other(path_.string(), log_);
    EXPECT_EQ(contents(other), contents(store));
    EXPECT_EQ(contents(other).size(), 3u);

    store.remove("enableZeroTouch");
    // Opened after the remove, this store sees only the file, so it proves that a removal is
    // written out just like a set.
    FileKeyValueStore afterRemove(path_.string(), log_);
    EXPECT_FALSE(afterRemove.get("enableZeroTouch"));
    EXPECT_EQ(afterRemove.get("launchCount"), StoredValue{std::int64_t{3}});

    // The exact format: a head line, then one line for each key with key, kind and value separated
    // by tabs. A change to it would affect files already on disk.
    EXPECT_EQ(readFile(path_), "velkor-settings 1\nCardLockingDelay\tfloat\t9\nlaunchCount\tint\t3\n");
    EXPECT_TRUE(strayFiles().empty()) << strayFiles().front();
    EXPECT_TRUE(lines_.empty());
}

TEST_F(FileKeyValueStoreTest, NumbersRoundTripExactly) {
    // Values that a short decimal text easily loses: fractions without an exact binary form,
    // negative zero, the smallest denormal and both ends of the range.
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            1e-38f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            16777215.0f};
    const std::int64_t ints[] = {0, -1, std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max()};
    {
        FileKeyValueStore store(path_.string(), log_);
        for (std::size_t i = 0; i < std::size(floats); ++i) store.set("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(ints); ++i) store.set("i" + std::to_string(i), ints[i]);
    }
    FileKeyValueStore reopened(path_.string(), log_);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const auto value = reopened.get("f" + std::to_string(i));
        // The kind is checked before the value: 1.0f could be written as "1", and only the kind
        // column tells it from an integer.
        ASSERT_TRUE(value && std::holds_alternative<float>(*value)) << i;
        // Compared by bits because -0.0f == 0.0f, so a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*value)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(reopened.get("i" + std::to_string(i)), StoredValue{ints[i]});
    }
    EXPECT_TRUE(lines_.empty());
}

TEST_F(FileKeyValueStoreTest, KeysWithAnyBytesStayOnOneLine) {
    // The length 8 keeps the NUL inside "nul\0byte". The key \x41 is four literal characters and
    // must not come back as "A", so backslashes need escaping themselves. The empty key is valid
    // too.
    const std::vector<std::string> keys = {"tab\there",
                                           "new\nline",
                                           "carriage\rreturn",
                                           "back\\slash",
                                           std::string("nul\0byte", 8),
                                           "\x7f\x01",
                                           "\\x41",
                                           "ünïcödé",
                                           ""};
    {
        FileKeyValueStore store(path_.string(), log_);
        for (std::size_t i = 0; i < keys.size(); ++i) store.set(keys[i], static_cast<std::int64_t>(i));
    }
    const std::string text = readFile(path_);
    // Nine keys give ten newlines, one for each entry and one for the format line. A raw newline
    // from a key would raise the count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(keys.size() + 1));
    FileKeyValueStore reopened(path_.string(), log_);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(reopened.get(keys[i]), StoredValue{static_cast<std::int64_t>(i)}) << i;
    }
    // Equal counts show that no key was split in two and none was added.
    EXPECT_EQ(reopened.keys().size(), keys.size());
    EXPECT_TRUE(lines_.empty());
}

TEST_F(FileKeyValueStoreTest, TheDirectoryIsCreatedOnTheFirstWrite) {
    // Two levels are missing here, config and velkor, so creating only the last directory would
    // not be enough.
    const fs::path nested = dir_ / "config" / "velkor" / "settings.txt";
    {
        FileKeyValueStore store(nested.string(), log_);
        store.set("k", true);
    }
    FileKeyValueStore reopened(nested.string(), log_);
    EXPECT_EQ(reopened.get("k"), StoredValue{true});
    EXPECT_TRUE(lines_.empty());
}

// One planted file: its raw bytes and the values that must survive. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct DamageCase {
    const char* name;
    std::string bytes;
    Values readable;
};

class DamagedFileTest : public FileKeyValueStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, KeepsReadableKeysReportsOnceAndKeepsTheFileAside) {
    const DamageCase& c = GetParam();
    writeFile(path_, c.bytes);

    FileKeyValueStore store(path_.string(), log_);
    EXPECT_EQ(contents(store), c.readable);
    // One line for the whole file, however many of its entries are unreadable.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(path_.string()), std::string::npos) << lines_[0];
    const std::string kept = path_.string() + ".damaged";
    EXPECT_EQ(store.damagedCopyPath(), kept);
    EXPECT_NE(lines_[0].find(kept), std::string::npos) << lines_[0];
    // The copy holds the original bytes, including those the store could not read, so nothing is
    // lost when the settings file is rewritten.
    EXPECT_EQ(readFile(kept), c.bytes);

    // The readable values were written back as a clean file: no report on the next open.
    FileKeyValueStore reopened(path_.string(), log_);
    EXPECT_EQ(contents(reopened), c.readable);
    EXPECT_EQ(lines_.size(), 1u);
    EXPECT_TRUE(strayFiles().empty());
}

// The number belongs to the format: a first line with 2 counts as damage, though entries below it
// are still read.
const std::string kHead = "velkor-settings 1\n";

// Some cases look readable and are not. "b int 12" without its newline is dropped, since the
// number may have been cut short. Numbers are parsed strictly: a leading space, a plus sign, hex,
// 1.5 as an int and values out of range are refused, and so is TRUE. Other cases keep their values
// and still count as damage: of a duplicate key the last value wins, and carriage returns are
// tolerated. The explicit lengths 10 and 9 keep the NULs in the binary lines.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFileTest,
    ::testing::Values(
        DamageCase{"TruncatedMidLine", kHead + "a\tint\t1\nb\tint\t12", {{"a", std::int64_t{1}}}},
        DamageCase{"TruncatedInTheFormatLine", "velkor-sett", {}}, DamageCase{"Empty", "", {}},
        DamageCase{"Garbage", "hello world\nthis is not a settings file\n\n", {}},
        DamageCase{"NoFormatLineButEntries", "junk\na\tbool\ttrue\n", {{"a", true}}},
        DamageCase{"NewerFormat", "velkor-settings 2\na\tint\t1\n", {{"a", std::int64_t{1}}}},
        DamageCase{"BinaryBytes",
                   kHead + "a\tint\t5\n" + std::string("\0\x01\xff\tint\t3\n", 10) +
                       std::string("b\tint\t4\0\n", 9) + "\xde\xad\xbe\xef\n" + "c\tfloat\t1.5\n",
                   {{"a", std::int64_t{5}}, {"c", 1.5f}}},
        DamageCase{"WrongKinds",
                   kHead + "a\tbool\t3\nb\tint\ttrue\nc\tfloat\tabc\nd\tstring\tx\ne\tint\t1.5\n"
                           "f\tint\t99999999999999999999\nh\tbool\tTRUE\ni\tint\t 7\nj\tint\t+7\n"
                           "k\tfloat\t0x1p3\ng\tbool\ttrue\n",
                   {{"g", true}}},
        DamageCase{"NonFiniteFloats",
                   kHead + "a\tfloat\tnan\nb\tfloat\tinf\nc\tfloat\t-inf\nd\tfloat\t1e39\n"
                           "n\tfloat\tNaN\ne\tfloat\t0.25\n",
                   {{"e", 0.25f}}},
        DamageCase{"UnknownLines",
                   kHead + "# a comment\n\na\tint\t1\textra\nno tabs at all\nb\tint\t2\n",
                   {{"b", std::int64_t{2}}}},
        DamageCase{"DuplicateKeys",
                   kHead + "a\tint\t1\nb\tbool\tfalse\na\tint\t2\n",
                   {{"a", std::int64_t{2}}, {"b", false}}},
        DamageCase{"BrokenKeyEscapes",
                   kHead + "bad\\q\tint\t1\nbad\\x4\tint\t1\nbad\\\tint\t1\nraw\x01key\tint\t1\n"
                           "ok\\x41\tint\t1\n",
                   {{"okA", std::int64_t{1}}}},
        DamageCase{"CarriageReturns", "velkor-settings 1\r\na\tint\t1\r\n", {{"a", std::int64_t{1}}}}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(FileKeyValueStoreTest, AnEnormousFileIsReadOnlyUpToTheCap) {
    std::string bytes = kHead + "a\tint\t1\nb\tbool\ttrue\n";
    const std::string filler = "x\tint\t" + std::string(100, '7') + "\n";  // unreadable: out of range
    while (bytes.size() < 3 * FileKeyValueStore::kMaxFileSize) bytes += filler;
    writeFile(path_, bytes);

    FileKeyValueStore store(path_.string(), log_);
    EXPECT_EQ(contents(store), (Values{{"a", std::int64_t{1}}, {"b", true}}));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(path_.string()), std::string::npos);
    // The copy has the size of the whole file, not just of the part that was read.
    EXPECT_EQ(fs::file_size(path_.string() + ".damaged"), bytes.size());
    // The rewritten file holds only the head line and two entries, 18 + 8 + 12 = 38 bytes.
    EXPECT_LT(fs::file_size(path_), 100u);
}

TEST_F(FileKeyValueStoreTest, ALineCutByTheCapIsDroppedAndTheLinesBeforeItKept) {
    std::string bytes = kHead;
    const std::string line = "pad\tint\t1\n";
    while (bytes.size() + line.size() <= FileKeyValueStore::kMaxFileSize - 3) bytes += line;
    // The loop stops 3 to 12 bytes below the cap and this line has 13 bytes, so it crosses the cap
    // in every case. With 12 bytes left only its newline is cut off, and the value that looks
    // complete must still be dropped.
    bytes += "zz\tint\t12345\n";  // straddles the cap
    writeFile(path_, bytes);

    FileKeyValueStore store(path_.string(), log_);
    EXPECT_EQ(store.get("pad"), StoredValue{std::int64_t{1}});
    EXPECT_FALSE(store.get("zz"));
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(FileKeyValueStoreTest, ALaterDamageNeverOverwritesAnEarlierDamagedFile) {
    writeFile(path_, "first damage\n");
    { FileKeyValueStore store(path_.string(), log_); }
    // The first store has already moved the first damage aside and written a clean file, so this
    // plants a second, separate damage.
    writeFile(path_, "second damage\n");
    FileKeyValueStore store(path_.string(), log_);
    // The plain name is taken, so the new copy gets a number and the older one stays as it was.
    EXPECT_EQ(store.damagedCopyPath(), path_.string() + ".damaged.1");
    EXPECT_EQ(readFile(path_.string() + ".damaged"), "first damage\n");
    EXPECT_EQ(readFile(path_.string() + ".damaged.1"), "second damage\n");
    EXPECT_EQ(lines_.size(), 2u);
}

TEST_F(FileKeyValueStoreTest, ADirectoryInThePlaceOfTheFileIsLeftAloneAndValuesLiveInMemory) {
    fs::create_directory(path_);
    // A file inside shows that the directory is neither emptied nor replaced.
    writeFile(path_ / "inside", "keep me");
    FileKeyValueStore store(path_.string(), log_);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(path_.string()), std::string::npos);
    EXPECT_NE(lines_[0].find("memory"), std::string::npos) << lines_[0];

    store.set("k", 2.0f);
    // Both the set and this call meet the same obstacle as the open, and neither adds a line to
    // the log.
    store.synchronize();
    EXPECT_EQ(store.get("k"), StoredValue{2.0f});
    EXPECT_FALSE(store.isPersisted());
    EXPECT_EQ(lines_.size(), 1u);
    EXPECT_EQ(readFile(path_ / "inside"), "keep me");
}

TEST_F(FileKeyValueStoreTest, AFifoInThePlaceOfTheFileDoesNotHang) {
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here,
    // so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    FileKeyValueStore store(path_.string(), log_);
    EXPECT_EQ(lines_.size(), 1u);
    store.set("k", true);
    FileKeyValueStore reopened(path_.string(), log_);
    // The value is read back from the same path, so the write put a regular file where the FIFO
    // was.
    EXPECT_EQ(reopened.get("k"), StoredValue{true});
}

TEST_F(FileKeyValueStoreTest, AnUnwritableDirectoryKeepsValuesInMemoryAndReportsOnce) {
    // A regular file where the directory should be: no directory can be made, even as root.
    const fs::path blocker = dir_ / "blocker";
    writeFile(blocker, "");
    const fs::path path = blocker / "velkor" / "settings.txt";

    FileKeyValueStore store(path.string(), log_);
    // Opening is silent, because a path that cannot exist yet looks like a fresh store. The
    // obstacle shows only at the first write.
    EXPECT_TRUE(lines_.empty());
    store.set("a", true);
    store.set("b", 0.5f);
    store.synchronize();
    EXPECT_EQ(store.get("a"), StoredValue{true});
    EXPECT_EQ(store.get("b"), StoredValue{0.5f});
    EXPECT_FALSE(store.isPersisted());
    // Two sets and one synchronize fail for the same reason and share one line.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(path.string()), std::string::npos) << lines_[0];

    // Once the directory can be made, synchronize() puts everything on disk.
    fs::remove(blocker);
    // No value is set here: synchronize() alone has to write what earlier sets could only keep in
    // memory.
    store.synchronize();
    EXPECT_TRUE(store.isPersisted());
    FileKeyValueStore reopened(path.string(), log_);
    EXPECT_EQ(contents(reopened), contents(store));
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(FileKeyValueStoreTest, ANonFiniteFloatIsNotStored) {
    FileKeyValueStore store(path_.string(), log_);
    store.set("cbrightness", 0.5f);
    // A refused value leaves the old one in place, and a refused new key is not created. Each
    // refusal logs its own line, hence two.
    store.set("cbrightness", std::numeric_limits<float>::quiet_NaN());
    store.set("other", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.get("cbrightness"), StoredValue{0.5f});
    EXPECT_FALSE(store.get("other"));
    EXPECT_EQ(lines_.size(), 2u);
    FileKeyValueStore reopened(path_.string(), log_);
    EXPECT_EQ(reopened.get("cbrightness"), StoredValue{0.5f});
    EXPECT_EQ(lines_.size(), 2u);
}

// The durability calls as the store makes them, each failing on demand.
class RecordingCalls : public FileCalls {
  public:
    // The call is recorded before it can fail, so the list shows attempts. A failure looks like
    // the system call's own: errno set and -1 returned.
    ssize_t write(int fd, const void* data, std::size_t size) override {
        calls.push_back("write");
        if (failWrite) {
            errno = ENOSPC;
            return -1;
        }
        return FileCalls::write(fd, data, size);
    }
    int fsync(int fd) override {
        // Files and directories are flushed through the same call, so fstat tells which one the
        // descriptor is. Each has its own failure flag.
        struct stat info {};
        ::fstat(fd, &info);
        const bool directory = S_ISDIR(info.st_mode);
        calls.push_back(directory ? "fsync directory" : "fsync file");
        if (directory ? failDirectorySync : failFileSync) {
            errno = EIO;
            return -1;
        }
        return FileCalls::fsync(fd);
    }
    int rename(const char* from, const char* to) override {
        calls.push_back("rename");
        return FileCalls::rename(from, to);
    }
    std::vector<std::string> calls;
    bool failWrite = false;
    bool failFileSync = false;
    bool failDirectorySync = false;
};

TEST_F(FileKeyValueStoreTest, EveryWriteFlushesTheFileBeforeTheRenameAndTheDirectoryAfterIt) {
    RecordingCalls calls;
    // The store uses this object for every write, so calls is declared first and outlives it.
    FileKeyValueStore store(path_.string(), log_, calls);
    store.set("a", std::int64_t{1});
    // Flushing the file first keeps the rename from giving the settings name to data that is not
    // on disk yet. Flushing the directory afterwards makes the rename itself durable.
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"write", "fsync file", "rename", "fsync directory"}));
    calls.calls.clear();
    store.set("a", std::int64_t{1});  // nothing changes: nothing is written
    EXPECT_TRUE(calls.calls.empty());
    EXPECT_TRUE(lines_.empty());
}

TEST_F(FileKeyValueStoreTest, AFailedFlushIsAFailedWriteAndTheSameValueIsWrittenAgainLater) {
    struct Case {
        const char* what;
        // A pointer to a member lets each case switch one failure on and off by name.
        bool RecordingCalls::*fail;
        const char* fileAfterFailure;  // what the file holds while the write has failed
    };
    const std::string before = std::string(kHead) + "a\tint\t1\n";
    // The directory is flushed after the rename, so in that case the file already holds the new
    // value although the write counts as failed. The first two fail before the rename and leave
    // the old file.
    for (const Case c :
         {Case{"the disk is full", &RecordingCalls::failWrite, "old"},
          Case{"the file cannot be flushed", &RecordingCalls::failFileSync, "old"},
          Case{"the directory cannot be flushed", &RecordingCalls::failDirectorySync, "new"}}) {
        // The file is reset for each case, since the one before left a 2 in it and setting 2 again
        // would change nothing.
        writeFile(path_, before);
        lines_.clear();
        RecordingCalls calls;
        FileKeyValueStore store(path_.string(), log_, calls);
        // Switched on only after the store has opened, so that the failure hits the set below.
        calls.*c.fail = true;
        store.set("a", std::int64_t{2});
        EXPECT_FALSE(store.isPersisted()) << c.what;
        EXPECT_EQ(store.get("a"), StoredValue{std::int64_t{2}}) << c.what;
        ASSERT_EQ(lines_.size(), 1u) << c.what;
        EXPECT_NE(lines_[0].find("could not be written"), std::string::npos) << lines_[0];
        EXPECT_EQ(readFile(path_), std::string(c.fileAfterFailure) == "old" ? before : kHead + "a\tint\t2\n")
            << c.what;
        // A failed write must also clean up its temporary file.
        EXPECT_TRUE(strayFiles().empty()) << c.what << ": " << strayFiles().front();

        // The same value set again once the disk works: written, though it did not change.
        calls.*c.fail = false;
        calls.calls.clear();
        // Normally an unchanged value causes no write. Here the store has to remember that its
        // last write failed, or the value would stay in memory only.
        store.set("a", std::int64_t{2});
        EXPECT_TRUE(store.isPersisted()) << c.what;
        EXPECT_EQ(calls.calls,
                  (std::vector<std::string>{"write", "fsync file", "rename", "fsync directory"}));
        EXPECT_EQ(readFile(path_), kHead + "a\tint\t2\n") << c.what;
        // The recovery itself adds no line; the one counted is from the failure.
        EXPECT_EQ(lines_.size(), 1u) << c.what;
    }
}

TEST_F(FileKeyValueStoreTest, AFailureOfAnotherKindIsReportedThoughNoWriteSucceededBetween) {
    RecordingCalls calls;
    FileKeyValueStore store(path_.string(), log_, calls);
    calls.failWrite = true;
    store.set("a", std::int64_t{1});
    store.set("a", std::int64_t{2});  // the same failure: once
    ASSERT_EQ(lines_.size(), 1u);
    calls.failWrite = false;
    // One fault is exchanged for another with no successful write between them, so the store has
    // to compare the kind of failure and not just whether it has reported one.
    calls.failDirectorySync = true;
    store.set("a", std::int64_t{3});  // another kind: reported
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_NE(lines_[1].find("the directory could not be flushed"), std::string::npos) << lines_[1];
    // The directory failure repeats and is now the known one, so it stays quiet.
    store.set("a", std::int64_t{4});
    EXPECT_EQ(lines_.size(), 2u);
}

TEST_F(FileKeyValueStoreTest, AFailureAfterASuccessfulWriteIsReportedAgain) {
    RecordingCalls calls;
    FileKeyValueStore store(path_.string(), log_, calls);
    calls.failWrite = true;
    store.set("a", std::int64_t{1});
    store.set("a", std::int64_t{2});  // the same failure: not reported twice
    EXPECT_EQ(lines_.size(), 1u);
    calls.failWrite = false;
    // A successful write clears the remembered failure, so the same fault counts as new
    // afterwards.
    store.set("a", std::int64_t{3});
    EXPECT_TRUE(store.isPersisted());
    calls.failWrite = true;
    store.set("a", std::int64_t{4});  // a new failure after the disk worked again
    EXPECT_EQ(lines_.size(), 2u);
}

TEST_F(FileKeyValueStoreTest, AFileOfExactlyTheSizeLimitIsWrittenAndReadWhole) {
    // The format line, then one line "KEY\tint\tN\n": a key long enough to reach the limit.
    const std::size_t fixed = kHead.size() + std::string("\tint\t1\n").size();
    // The fixed part is 18 + 7 = 25 bytes, so the key fills the rest of the limit exactly.
    const std::string key(FileKeyValueStore::kMaxFileSize - fixed, 'k');
    {
        FileKeyValueStore store(path_.string(), log_);
        store.set(key, std::int64_t{1});
        EXPECT_TRUE(store.isPersisted());
    }
    // The limit is inclusive: a file of exactly this size is written and read back without a
    // report.
    EXPECT_EQ(fs::file_size(path_), FileKeyValueStore::kMaxFileSize);
    FileKeyValueStore reopened(path_.string(), log_);
    EXPECT_EQ(reopened.get(key), StoredValue{std::int64_t{1}});
    EXPECT_TRUE(lines_.empty());
    EXPECT_FALSE(reopened.damagedCopyPath());

    // One byte more is refused, and the file on disk stays the one that can be read back.
    reopened.set(key, std::int64_t{10});
    // The value 10 has one digit more than 1. The store checks the size when writing, because a
    // larger file would lose its last line at the next open.
    EXPECT_FALSE(reopened.isPersisted());
    EXPECT_EQ(reopened.get(key), StoredValue{std::int64_t{10}});
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(fs::file_size(path_), FileKeyValueStore::kMaxFileSize);

    // A file one byte over the limit, written by hand, is damage: the line cut by the cap is lost.
    writeFile(path_, kHead + key + "\tint\t10\n");
    lines_.clear();
    FileKeyValueStore over(path_.string(), log_);
    // The only entry is the line that was cut, so the key is gone altogether.
    EXPECT_FALSE(over.get(key));
    EXPECT_EQ(lines_.size(), 1u);
}

// The tests change environment variables of the whole process, so both are saved before and put
// back after each test.
class DefaultSettingsPathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        save("XDG_CONFIG_HOME", xdg_);
        save("HOME", home_);
    }
    void TearDown() override {
        restore("XDG_CONFIG_HOME", xdg_);
        restore("HOME", home_);
    }
    static void save(const char* name, std::optional<std::string>& slot) {
        // Copies the text, since a later setenv may invalidate the pointer. An unset variable
        // leaves the slot empty, which restore() turns into unsetenv rather than an empty value.
        if (const char* value = std::getenv(name)) slot = value;
    }
    static void restore(const char* name, const std::optional<std::string>& slot) {
        if (slot) {
            ::setenv(name, slot->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> xdg_;
    std::optional<std::string> home_;
};

TEST_F(DefaultSettingsPathTest, FollowsTheConfigDirectoryConvention) {
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(defaultSettingsPath(), "/cfg/velkor/settings.txt");
    ::setenv("XDG_CONFIG_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(defaultSettingsPath(), "/home/u/.config/velkor/settings.txt");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(defaultSettingsPath(), "/home/u/.config/velkor/settings.txt");
    ::unsetenv("HOME");
    // With neither variable there is no base directory, and the answer is nullopt instead of a
    // relative path.
    EXPECT_EQ(defaultSettingsPath(), std::nullopt);
}

}  // namespace
}  // namespace platform::sim
