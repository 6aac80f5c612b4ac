#pragma once
// The durable key-value store of the native backend: one small text file.
//
// The file's text is settings_file_format.hpp's; this class is its I/O.
//
// Contract:
// - Write-through: every set() or remove() that changes something writes the whole file to
//   a temporary file in the same directory, flushes it to disk, renames it over the old
//   file and flushes the directory before returning. A crash leaves the old file or the
//   new one, never a mix. The directory is created when missing.
// - synchronize() returns when every value written is on disk (it retries a write that
//   failed before).
// - A missing file is a fresh, empty store. A file that cannot be read, or that is damaged
//   (no format line, unreadable or cut-short lines, duplicate keys, a non-finite or
//   out-of-range float, a wrong kind, more than kMaxFileSize bytes), never stops the store:
//   every line that still reads is kept, the rest reads as never written. The problem is
//   written to the system log once, with the file's path; the damaged file is kept beside
//   it as FILE.damaged (FILE.damaged.1, .2 … when that exists already, so an older damaged
//   file is never overwritten), and a clean file with the readable values replaces it. If
//   the damaged file cannot be kept, it is left untouched and changes live in memory only.
// - When the file cannot be written (an unwritable or impossible directory, a full disk),
//   values stay readable in memory and the failure is logged once until a write succeeds
//   again, and again whenever a later write fails for another reason. A float that is not finite is not
//   stored (logged; the previous value stays).
// - The log is not owned and must outlive the store. Not thread-safe: main thread only.
#include <sys/types.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_value_store.hpp"
#include "platform/sim/settings_file_format.hpp"
#include "platform/system_log.hpp"

namespace platform::sim {

/// $XDG_CONFIG_HOME/velkor/settings.txt when XDG_CONFIG_HOME is an absolute path, else
/// $HOME/.config/velkor/settings.txt; none when neither variable is usable.
std::optional<std::string> defaultSettingsPath();

/// The system calls that make a write durable, a seam for the tests: they can see each flush
/// (of the temporary file, of the directory after the rename) and make a call fail. Each has
/// the POSIX call's meaning: -1 with errno set on failure. system() is the real calls.
class FileCalls {
  public:
    virtual ~FileCalls() = default;
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int rename(const char* from, const char* to);
    static FileCalls& system();
};

class FileKeyValueStore : public KeyValueStore {
  public:
    static constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;
    static constexpr std::string_view kFormatLine = kSettingsFormatLine;

    /// Reads the file at `path` (see the contract for missing, unreadable and damaged files).
    /// `calls` is not owned and must outlive the store.
    FileKeyValueStore(std::string path, SystemLog& log, FileCalls& calls = FileCalls::system());

    std::optional<StoredValue> get(const std::string& key) const override;
    void set(const std::string& key, const StoredValue& value) override;
    void remove(const std::string& key) override;
    std::vector<std::string> keys() const override;
    void synchronize() override;

    const std::string& path() const { return path_; }
    /// Where the damaged file found when opening was kept, if it was damaged and kept.
    const std::optional<std::string>& damagedCopyPath() const { return damagedCopyPath_; }
    /// Whether everything set so far is on disk.
    bool isPersisted() const { return !dirty_; }

  private:
    void load();
    bool persist();
    void reportWriteFailure(const std::string& reason);

    std::string path_;
    SystemLog& log_;
    FileCalls& calls_;
    std::map<std::string, StoredValue> values_;
    std::optional<std::string> damagedCopyPath_;
    bool dirty_ = false;
    bool writeBlocked_ = false;  // a damaged file could not be kept aside: never replace it
    bool writeFailureReported_ = false;
    std::string reportedFailure_;  // the reason last reported
};

}  // namespace platform::sim
