#include "platform/web/web_key_value_store.hpp"

#include <algorithm>
#include <vector>

#include "platform/web/js_bridge.hpp"
#include "platform/web/stored_value_codec.hpp"

namespace platform::web {
namespace {

// Reads through a buffer that grows once when the text is longer than expected.
template <typename Read>
std::optional<std::string> readText(Read read) {
    std::vector<char> buf(256);
    int n = read(buf.data(), static_cast<int>(buf.size()));
    if (n < 0) return std::nullopt;
    if (n + 1 > static_cast<int>(buf.size())) {
        buf.resize(static_cast<std::size_t>(n) + 1);
        n = read(buf.data(), static_cast<int>(buf.size()));
        if (n < 0 || n + 1 > static_cast<int>(buf.size())) return std::nullopt;
    }
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

}  // namespace

WebKeyValueStore::WebKeyValueStore(const SystemLog& log) : log_(log), persistent_(vk_store_available() != 0) {
    if (!persistent_) warnOnce("Browser storage unavailable: settings are kept in memory for this visit");
}

void WebKeyValueStore::warnOnce(const char* line) {
    if (warned_) return;
    warned_ = true;
    log_.write(line);
}

std::optional<StoredValue> WebKeyValueStore::get(const std::string& key) const {
    if (auto it = memory_.find(key); it != memory_.end()) return it->second;
    if (!persistent_) return std::nullopt;
    const auto text = readText([&](char* buf, int len) { return vk_store_get(key.c_str(), buf, len); });
    if (!text) return std::nullopt;
    return decodeStoredValue(*text);
}

void WebKeyValueStore::set(const std::string& key, const StoredValue& value) {
    const std::optional<std::string> text = encodeStoredValue(value);
    if (!text) {
        // A float that is not finite: the settings store never writes one; nothing is kept.
        log_.write("Browser storage: a non-finite value is not stored");
        return;
    }
    if (persistent_ && vk_store_set(key.c_str(), text->c_str()) == 1) {
        memory_.erase(key);
        return;
    }
    // Storage refused the value (its quota is full): this value lives in memory for the visit.
    // Everything stored before stays readable, and later writes are tried again, so a store that
    // has room again keeps them.
    if (persistent_) warnOnce("Browser storage full: changed settings are kept in memory for this visit");
    writeRefused_ = true;
    memory_[key] = value;
}

void WebKeyValueStore::remove(const std::string& key) {
    memory_.erase(key);
    if (persistent_) vk_store_remove(key.c_str());
}

std::vector<std::string> WebKeyValueStore::keys() const {
    std::vector<std::string> out;
    if (persistent_) {
        if (const auto text = readText([](char* buf, int len) { return vk_store_keys(buf, len); })) {
            std::size_t start = 0;
            while (start < text->size()) {
                const auto end = std::min(text->find('\n', start), text->size());
                if (end > start) out.push_back(text->substr(start, end - start));
                start = end + 1;
            }
        }
    }
    for (const auto& [k, v] : memory_) out.push_back(k);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace platform::web
