#pragma once
// The settings' store in the browser: localStorage, every key under the prefix "velkor.", each
// value as text (see stored_value_codec.hpp).
//
// Contract: the KeyValueStore contract, with localStorage's durability (a write that returned is
// kept by the browser; synchronize() has nothing more to do). Where the browser's storage cannot
// be read (private modes throw) the values live in memory for this visit. Where a write is refused
// (a quota is full) that value lives in memory for the visit, over the stored ones, which stay
// readable and are never removed for it. Either way the system log says so once. A stored text
// that cannot be read gives std::nullopt and is left as it is. A float that is not finite is not
// stored (one log line each time; the previous value stays).
#include <map>
#include <string>

#include "platform/key_value_store.hpp"
#include "platform/system_log.hpp"

namespace platform::web {

class WebKeyValueStore : public KeyValueStore {
  public:
    explicit WebKeyValueStore(const SystemLog& log);

    std::optional<StoredValue> get(const std::string& key) const override;
    void set(const std::string& key, const StoredValue& value) override;
    void remove(const std::string& key) override;
    std::vector<std::string> keys() const override;
    void synchronize() override {}

    bool isPersistent() const { return persistent_; }
    /// Whether every write of this visit reached the browser's storage (none was kept in memory).
    bool keepsEveryWrite() const { return persistent_ && !writeRefused_; }

  private:
    void warnOnce(const char* line);
    const SystemLog& log_;
    bool persistent_;
    bool writeRefused_ = false;
    bool warned_ = false;
    std::map<std::string, StoredValue> memory_;
};

}  // namespace platform::web
