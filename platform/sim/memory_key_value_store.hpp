#pragma once
// A key-value store held in memory only, for tests and for a fresh velkor-sim run.
//
// Contract: the KeyValueStore contract, except that nothing outlives the object;
// synchronize() has nothing to do. Values are kept exactly as given (a non-finite
// float included).
#include <map>

#include "platform/key_value_store.hpp"

namespace platform::sim {

class MemoryKeyValueStore : public KeyValueStore {
  public:
    std::optional<StoredValue> get(const std::string& key) const override;
    void set(const std::string& key, const StoredValue& value) override;
    void remove(const std::string& key) override;
    std::vector<std::string> keys() const override;
    void synchronize() override {}

  private:
    std::map<std::string, StoredValue> values_;
};

}  // namespace platform::sim
