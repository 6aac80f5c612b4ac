/*
 * Answers calls straight from one ordered map, so keys() comes back sorted and get() hands out a
 * copy that later changes do not touch. Setting an existing key replaces its value, and removing
 * an absent one does nothing.
 */
#include "platform/sim/memory_key_value_store.hpp"

namespace platform::sim {

std::optional<StoredValue> MemoryKeyValueStore::get(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemoryKeyValueStore::set(const std::string& key, const StoredValue& value) {
    values_.insert_or_assign(key, value);
}

void MemoryKeyValueStore::remove(const std::string& key) {
    values_.erase(key);
}

std::vector<std::string> MemoryKeyValueStore::keys() const {
    std::vector<std::string> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) all.push_back(key);
    return all;
}

}  // namespace platform::sim
