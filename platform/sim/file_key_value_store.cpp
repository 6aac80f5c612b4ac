#include "platform/sim/file_key_value_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform::sim {

namespace {

constexpr int kMaxDamagedCopies = 1000;

std::string errnoText(int error) {
    return std::strerror(error);
}

// ---- keys -------------------------------------------------------------------------------

std::string escapeKey(std::string_view key) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(key.size());
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The key written as `field`, or none when the field holds a raw control byte or a
/// broken escape (neither is ever written).
std::optional<std::string> unescapeKey(std::string_view field) {
    std::string key;
    key.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return std::nullopt;
        if (c != '\\') {
            key += c;
            continue;
        }
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
            case '\\':
                key += '\\';
                break;
            case 't':
                key += '\t';
                break;
            case 'n':
                key += '\n';
                break;
            case 'r':
                key += '\r';
                break;
            case 'x': {
                if (field.size() - i < 3) return std::nullopt;  // two hex digits must follow
                const int high = hexDigit(field[i + 1]);
                const int low = hexDigit(field[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                key += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return key;
}

// ---- values -----------------------------------------------------------------------------

std::string_view kindName(const StoredValue& value) {
    switch (value.index()) {
        case 0:
            return "bool";
        case 1:
            return "float";
        default:
            return "int";
    }
}

std::string valueText(const StoredValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    char buffer[64];
    std::to_chars_result result{};
    if (const float* f = std::get_if<float>(&value)) {
        // The shortest text that reads back as the same float; never locale-dependent.
        result = std::to_chars(buffer, buffer + sizeof buffer, *f);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int64_t>(value));
    }
    return std::string(buffer, result.ptr);
}

/// The value of a line, or none when the text is not exactly one value of the kind.
std::optional<StoredValue> parseValue(std::string_view kind, std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (kind == "bool") {
        if (text == "true") return StoredValue{true};
        if (text == "false") return StoredValue{false};
        return std::nullopt;
    }
    if (kind == "float") {
        float value = 0.0f;
        const auto [end, error] = std::from_chars(first, last, value);
        // Out of range, trailing bytes (a NUL included), "nan" and "inf" are all unreadable.
        if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
        return StoredValue{value};
    }
    if (kind == "int") {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc{} || end != last) return std::nullopt;
        return StoredValue{value};
    }
    return std::nullopt;
}

/// Equal kind and exactly the same value (-0.0 and 0.0 differ, so each is stored as given).
bool sameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

// ---- parsing ----------------------------------------------------------------------------

struct Parsed {
    std::map<std::string, StoredValue> values;
    bool missingFormatLine = false;
    bool carriageReturns = false;
    bool duplicateKeys = false;
    bool lastLineCut = false;
    int unreadableLines = 0;
};

/// Reads every line it can from `data`. `complete` is false when `data` is only the
/// first part of a larger file: its last, partial line is then dropped without comment.
Parsed parse(std::string_view data, bool complete) {
    Parsed parsed;
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t end = data.find('\n', start);
        if (end == std::string_view::npos) {
            // A line without its '\n' may be a value cut short ("12" of "123"): never trust it.
            if (complete) parsed.lastLineCut = true;
            break;
        }
        lines.push_back(data.substr(start, end - start));
        start = end + 1;
    }

    bool first = true;
    for (std::string_view line : lines) {
        if (!line.empty() && line.back() == '\r') {
            parsed.carriageReturns = true;
            line.remove_suffix(1);
        }
        if (first) {
            first = false;
            if (line == FileKeyValueStore::kFormatLine) continue;
            parsed.missingFormatLine = true;  // the line may still be an entry: try it
        }
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
            ++parsed.unreadableLines;
            continue;
        }
        std::optional<std::string> key = unescapeKey(line.substr(0, tab1));
        std::optional<StoredValue> value =
            parseValue(line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1));
        if (!key || !value) {
            ++parsed.unreadableLines;
            continue;
        }
        // Never written twice; of two lines for one key the later one counts.
        if (!parsed.values.insert_or_assign(std::move(*key), *value).second) parsed.duplicateKeys = true;
    }
    if (data.empty()) parsed.missingFormatLine = true;
    return parsed;
}

// ---- files ------------------------------------------------------------------------------

std::string parentDirectory(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? std::string(".") : parent;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Flushes the directory entry of a rename or link to disk. 0 or an errno value.
int syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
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
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::kUnreadable;
        result.error = S_ISDIR(info.st_mode) ? "it is a directory" : "it is not a regular file";
        ::close(fd);
        return result;
    }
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
int copyToNewFile(const std::string& from, const std::string& to) {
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
        if (!writeAll(out, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            error = errno;
            break;
        }
    }
    if (error == 0 && ::fsync(out) != 0) error = errno;
    if (::close(out) != 0 && error == 0) error = errno;
    ::close(in);
    if (error != 0) ::unlink(to.c_str());
    return error;
}

/// Keeps the file at `path` under the first free name FILE.damaged, FILE.damaged.1, …
/// A hard link keeps it without copying and without a moment in which FILE is missing.
std::optional<std::string> keepDamagedFile(const std::string& path, std::string& failure) {
    for (int n = 0; n < kMaxDamagedCopies; ++n) {
        std::string candidate = path + ".damaged";
        if (n > 0) candidate.append(".").append(std::to_string(n));
        int error = ::link(path.c_str(), candidate.c_str()) == 0 ? 0 : errno;
        if (error != 0 && error != EEXIST) error = copyToNewFile(path, candidate);
        if (error == EEXIST) continue;
        if (error != 0) {
            failure = errnoText(error);
            return std::nullopt;
        }
        syncDirectory(parentDirectory(path));
        return candidate;
    }
    failure = "too many damaged copies exist already";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> defaultSettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return std::string(config) + "/velkor/settings.txt";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/velkor/settings.txt";
    return std::nullopt;
}

FileKeyValueStore::FileKeyValueStore(std::string path, SystemLog& log) : path_(std::move(path)), log_(log) {
    load();
}

void FileKeyValueStore::load() {
    const ReadResult read = readCapped(path_);
    if (read.status == ReadStatus::kMissing) return;

    std::string problem;
    if (read.status == ReadStatus::kUnreadable) {
        problem = "cannot be read (" + read.error + ")";
    } else {
        Parsed parsed = parse(read.data, !read.oversize);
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
        for (std::size_t i = 0; i < details.size(); ++i) problem += (i == 0 ? "" : ", ") + details[i];
        problem += "); " + std::to_string(values_.size()) + " readable value" +
                   (values_.size() == 1 ? " is" : "s are") + " kept";
    }

    std::string failure;
    damagedCopyPath_ = keepDamagedFile(path_, failure);
    if (damagedCopyPath_) {
        log_.write("settings file " + path_ + " " + problem + "; the damaged file is kept as " +
                   *damagedCopyPath_);
        dirty_ = true;
        persist();  // a clean file now, so the same damage is not found again next time
    } else {
        writeBlocked_ = true;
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
        log_.write("settings file " + path_ + ": a non-finite value for key \"" + escapeKey(key) +
                   "\" is not stored");
        return;
    }
    const auto found = values_.find(key);
    if (found != values_.end() && sameValue(found->second, value) && !dirty_) return;
    values_.insert_or_assign(key, value);
    dirty_ = true;
    persist();
}

void FileKeyValueStore::remove(const std::string& key) {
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
    if (writeFailureReported_) return;
    writeFailureReported_ = true;
    log_.write("settings file " + path_ + " could not be written (" + reason +
               "); values are kept in memory and written again on the next change");
}

bool FileKeyValueStore::persist() {
    if (writeBlocked_) return false;  // reported once when the file was opened

    std::string text(kFormatLine);
    text += '\n';
    for (const auto& [key, value] : values_) {
        text += escapeKey(key);
        text += '\t';
        text += kindName(value);
        text += '\t';
        text += valueText(value);
        text += '\n';
    }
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

    std::string temp = path_ + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        reportWriteFailure(errnoText(errno));
        return false;
    }
    int error = writeAll(fd, text) ? 0 : errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path_.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        reportWriteFailure(errnoText(error));
        return false;
    }
    if (const int syncError = syncDirectory(directory); syncError != 0) {
        reportWriteFailure("the directory could not be flushed: " + errnoText(syncError));
        return false;
    }
    dirty_ = false;
    writeFailureReported_ = false;
    return true;
}

}  // namespace platform::sim
