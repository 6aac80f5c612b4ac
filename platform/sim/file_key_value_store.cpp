/*
 * Keeps all settings in a map in memory and rewrites the whole file from it when a value changes.
 * The constructor runs load(), which parses the file and, if it is damaged, sets it aside through
 * keepDamagedFile() before persist() replaces it. set() and remove() update the map, mark it dirty
 * and call persist(), which clears the mark only when the file and its directory are both flushed.
 * While dirty_ stays true, the next change or synchronize() tries again; once writeBlocked_ is
 * set, persist() no longer touches the disk.
 */
#include "platform/sim/file_key_value_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform::sim {

namespace {

// Names tried per settings file: FILE.damaged, then FILE.damaged.1 up to FILE.damaged.999.
constexpr int kMaxDamagedCopies = 1000;

std::string errnoText(int error) {
    return std::strerror(error);
}

/// Equal kind and exactly the same value (-0.0 and 0.0 differ, so each is stored as given).
bool sameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

// ---- files ------------------------------------------------------------------------------

std::string parentDirectory(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    // A bare file name such as settings.txt has an empty parent, which open() would refuse, so it
    // becomes the current directory.
    return parent.empty() ? std::string(".") : parent;
}

// write() may take fewer bytes than asked: of 10 bytes it may accept 4, and the loop then sends
// the other 6. A false result leaves errno as the failed call set it, and callers read it straight
// away.
bool writeAll(FileCalls& calls, int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = calls.write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Flushes the directory entry of a rename or link to disk. 0 or an errno value.
int syncDirectory(FileCalls& calls, const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is read before close(), which could overwrite it.
    const int result = calls.fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

enum class ReadStatus { kMissing, kRead, kUnreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::kMissing;
    std::string data;       // at most kMaxFileSize bytes
    bool oversize = false;  // the file holds more than data
    std::string error;
};

ReadResult readCapped(const std::string& path) {
    ReadResult result;
    // O_NONBLOCK: a FIFO put in the file's place must not hang the app at launch.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return result;  // nothing there: a fresh store
        result.status = ReadStatus::kUnreadable;
        result.error = errnoText(errno);
        return result;
    }
    struct stat info {};
    // Checked on the open descriptor rather than the path, so the file tested is the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::kUnreadable;
        result.error = S_ISDIR(info.st_mode) ? "it is a directory" : "it is not a regular file";
        ::close(fd);
        return result;
    }
    // One byte over the limit is asked for: a file of exactly 1048576 bytes fills that many and is
    // whole, while a larger one fills 1048577 and is marked oversize.
    result.data.resize(FileKeyValueStore::kMaxFileSize + 1);
    std::size_t filled = 0;
    while (filled < result.data.size()) {
        const ssize_t got = ::read(fd, result.data.data() + filled, result.data.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.status = ReadStatus::kUnreadable;
            result.error = errnoText(errno);
            ::close(fd);
            result.data.clear();
            return result;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    result.oversize = filled > FileKeyValueStore::kMaxFileSize;
    result.data.resize(result.oversize ? FileKeyValueStore::kMaxFileSize : filled);
    result.status = ReadStatus::kRead;
    return result;
}

/// Copies `from` to a new file `to` (never replacing one). 0, EEXIST or another errno value.
int copyToNewFile(FileCalls& calls, const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return errno;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    std::vector<char> buffer(std::size_t{64} * 1024);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (got == 0) break;
        if (!writeAll(calls, out, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            error = errno;
            break;
        }
    }
    if (error == 0 && calls.fsync(out) != 0) error = errno;
    // Closing can be the first step to report a failed write, so its result counts, but an earlier
    // error is kept as the cause.
    if (::close(out) != 0 && error == 0) error = errno;
    ::close(in);
    // A partial copy is removed, so the name stays free and is not taken for a full one.
    if (error != 0) ::unlink(to.c_str());
    return error;
}

/// Keeps the file at `path` under the first free name FILE.damaged, FILE.damaged.1, …
/// A hard link keeps it without copying and without a moment in which FILE is missing.
std::optional<std::string> keepDamagedFile(FileCalls& calls, const std::string& path, std::string& failure) {
    for (int n = 0; n < kMaxDamagedCopies; ++n) {
        std::string candidate = path + ".damaged";
        if (n > 0) candidate.append(".").append(std::to_string(n));
        int error = ::link(path.c_str(), candidate.c_str()) == 0 ? 0 : errno;
        // Hard links are refused for directories and on some file systems, so a copy is tried
        // next. For a directory the copy fails as well, at its first read, and load() then blocks
        // writing.
        if (error != 0 && error != EEXIST) error = copyToNewFile(calls, path, candidate);
        if (error == EEXIST) continue;
        if (error != 0) {
            failure = errnoText(error);
            return std::nullopt;
        }
        syncDirectory(calls, parentDirectory(path));
        return candidate;
    }
    failure = "too many damaged copies exist already";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> defaultSettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is skipped, since its meaning would change with the working
    // directory; HOME only has to be non-empty.
    if (config != nullptr && config[0] == '/') return std::string(config) + "/velkor/settings.txt";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/velkor/settings.txt";
    return std::nullopt;
}

// The leading :: picks the system call; without it this method would call itself.
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FileCalls::fsync(int fd) {
    return ::fsync(fd);
}
int FileCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}
FileCalls& FileCalls::system() {
    static FileCalls calls;
    return calls;
}

FileKeyValueStore::FileKeyValueStore(std::string path, SystemLog& log, FileCalls& calls)
    : path_(std::move(path)), log_(log), calls_(calls) {
    load();
}

void FileKeyValueStore::load() {
    const ReadResult read = readCapped(path_);
    if (read.status == ReadStatus::kMissing) return;

    std::string problem;
    if (read.status == ReadStatus::kUnreadable) {
        problem = "cannot be read (" + read.error + ")";
    } else {
        ParsedSettingsFile parsed = parseSettingsFile(read.data, !read.oversize);
        values_ = std::move(parsed.values);
        std::vector<std::string> details;
        if (read.oversize)
            details.push_back("larger than " + std::to_string(kMaxFileSize) +
                              " bytes, only the start was read");
        if (parsed.missingFormatLine) details.push_back("no format line");
        if (parsed.unreadableLines > 0)
            details.push_back(std::to_string(parsed.unreadableLines) + " unreadable line" +
                              (parsed.unreadableLines == 1 ? "" : "s"));
        if (parsed.lastLineCut) details.push_back("last line cut short");
        if (parsed.duplicateKeys) details.push_back("duplicate keys, the later line kept");
        if (parsed.carriageReturns) details.push_back("carriage returns");
        if (details.empty()) return;
        problem = "is damaged (";
        // The finished text reads, for example: is damaged (no format line, 2 unreadable lines); 3
        // readable values are kept.
        for (std::size_t i = 0; i < details.size(); ++i) problem += (i == 0 ? "" : ", ") + details[i];
        problem += "); " + std::to_string(values_.size()) + " readable value" +
                   (values_.size() == 1 ? " is" : "s are") + " kept";
    }

    std::string failure;
    // The copy must exist before persist() runs. When it is a hard link, both names share one
    // file, and persist() leaves that content alone because it renames a new file over path_
    // instead of writing into the old one.
    damagedCopyPath_ = keepDamagedFile(calls_, path_, failure);
    if (damagedCopyPath_) {
        log_.write("settings file " + path_ + " " + problem + "; the damaged file is kept as " +
                   *damagedCopyPath_);
        dirty_ = true;
        persist();  // a clean file now, so the same damage is not found again next time
    } else {
        writeBlocked_ = true;
        // An empty store starts as persisted; with values in it, dirty_ stays true for good,
        // because persist() refuses to write from here on.
        dirty_ = !values_.empty();
        log_.write("settings file " + path_ + " " + problem + "; it could not be kept aside (" + failure +
                   "), so it is left untouched and changes are kept in memory only");
    }
}

std::optional<StoredValue> FileKeyValueStore::get(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void FileKeyValueStore::set(const std::string& key, const StoredValue& value) {
    if (const float* f = std::get_if<float>(&value); f != nullptr && !std::isfinite(*f)) {
        log_.write("settings file " + path_ + ": a non-finite value for key \"" + escapeSettingsKey(key) +
                   "\" is not stored");
        return;
    }
    const auto found = values_.find(key);
    // An equal value is skipped only when nothing is waiting to be saved; while dirty_ is true,
    // setting the same value still retries the failed write.
    if (found != values_.end() && sameValue(found->second, value) && !dirty_) return;
    values_.insert_or_assign(key, value);
    dirty_ = true;
    persist();
}

void FileKeyValueStore::remove(const std::string& key) {
    // Erasing a missing key writes nothing unless an earlier change is still unsaved.
    if (values_.erase(key) == 0 && !dirty_) return;
    dirty_ = true;
    persist();
}

std::vector<std::string> FileKeyValueStore::keys() const {
    std::vector<std::string> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) all.push_back(key);
    return all;
}

void FileKeyValueStore::synchronize() {
    if (dirty_) persist();
}

void FileKeyValueStore::reportWriteFailure(const std::string& reason) {
    // Once per kind of failure: every retry of the same one would flood the log, but a new one
    // (the disk now full where the folder was missing) is news.
    if (writeFailureReported_ && reportedFailure_ == reason) return;
    // persist() clears the flag after a success. Failures A, A, B, A with no success between them
    // therefore give three log lines: A, B and A.
    writeFailureReported_ = true;
    reportedFailure_ = reason;
    log_.write("settings file " + path_ + " could not be written (" + reason +
               "); values are kept in memory and written again on the next change");
}

bool FileKeyValueStore::persist() {
    if (writeBlocked_) return false;  // reported once when the file was opened

    const std::string text = formatSettingsFile(values_);
    if (text.size() > kMaxFileSize) {
        // A larger file would not be read back whole.
        reportWriteFailure("the values need more than " + std::to_string(kMaxFileSize) + " bytes");
        return false;
    }

    const std::string directory = parentDirectory(path_);
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        reportWriteFailure("cannot create " + directory + ": " + ec.message());
        return false;
    }

    // The temporary file sits beside the target because rename() replaces a file in one step only
    // within a file system. mkstemp() fills in the X characters and creates a new file, so a
    // leftover from a crash is never reused.
    std::string temp = path_ + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        reportWriteFailure(errnoText(errno));
        return false;
    }
    // Data is flushed before the rename, or a crash could leave the new name on a file whose
    // contents never reached the disk. The first error is kept and skips the later steps, apart
    // from closing.
    int error = writeAll(calls_, fd, text) ? 0 : errno;
    if (error == 0 && calls_.fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && calls_.rename(temp.c_str(), path_.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        reportWriteFailure(errnoText(error));
        return false;
    }
    // The new file is already in place here, but the rename itself may not survive a crash, so
    // dirty_ stays true and a later call writes again.
    if (const int syncError = syncDirectory(calls_, directory); syncError != 0) {
        reportWriteFailure("the directory could not be flushed: " + errnoText(syncError));
        return false;
    }
    dirty_ = false;
    writeFailureReported_ = false;
    return true;
}

}  // namespace platform::sim
