#pragma once
// The trainer's history: the last 200 tries, kept in the settings store's own key-value store
// under keys of its own ("trainerCount" and "trainerTry0" … "trainerTry199"), never among the
// eleven settings keys, and the accuracy figures drawn from it.
//
// Storage format: "trainerCount" (integer) is the number of tries ever recorded since the last
// reset; try number n (from 0) lives in "trainerTry<n mod 200>" as one integer:
//   bits 0-5 the card asked (0-51, value * 4 + suit), bits 6-11 the card read (0-51, 63 none),
//   bits 12-24 and 25-37 the tilt x and y in thousandths of g plus 4096 (clamped to +-4.095 g),
//   bits 38-47 the turn in whole degrees plus 512, bits 48-55 the suit sensitivity in whole
//   degrees, bits 56-59 the format (1).
// Guaranteed: a stored value that is not an integer of this format is skipped and reported once
// per load through the log sink, never fatal, and nothing is rewritten because of it; record()
// writes one try and the count, nothing else; reset() removes every key of the history and no
// other key. A count that is missing while tries are kept, or damaged, is taken as one past the
// highest slot holding a readable try, so that neither the kept tries nor their slots are lost;
// a count at the top of the integer range goes on one capacity up, in the same slot order.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_value_store.hpp"

namespace velkor {

struct TrainingTry {
    int asked = 0;            // card index, 0-51
    std::optional<int> read;  // card index, none when no card was read
    double x = 0, y = 0;      // the tilt at the read, g (to a thousandth)
    double turn = 0;          // degrees
    double sensitivity = 30;  // degrees
    bool right() const { return read && *read == asked; }
};

/// One try as its stored integer, and back (none for anything that is not one).
std::int64_t encodeTry(const TrainingTry& t);
std::optional<TrainingTry> decodeTry(std::int64_t packed);

struct TrainingStats {
    int tries = 0;
    int right = 0;
    /// Per value (cell 0-12) and per suit (0-3): right and asked, counted by the card asked.
    std::array<int, 13> valueRight{}, valueAsked{};
    std::array<int, 4> suitRight{}, suitAsked{};
    /// Cards most often confused, a wrong value or a wrong suit: (asked card, read card, times),
    /// most frequent first, ties by asked card then read card.
    struct Confusion {
        int asked, read, times;
    };
    std::vector<Confusion> confusions;
};
TrainingStats statsOf(const std::vector<TrainingTry>& tries);

class TrainingHistory {
  public:
    static constexpr int kCapacity = 200;
    using LogSink = std::function<void(const std::string&)>;

    TrainingHistory(platform::KeyValueStore& store, LogSink log) : store_(store), log_(std::move(log)) {}

    /// The kept tries, oldest first (at most kCapacity).
    std::vector<TrainingTry> load() const;
    /// What tells one content of the history from another in two reads: the count and the
    /// newest try as stored (a reset, a new try or a damaged slot changes it).
    struct Stamp {
        std::int64_t count = 0;
        std::optional<platform::StoredValue> newest;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp() const;
    void record(const TrainingTry& t);
    void reset();

  private:
    std::int64_t count() const;
    std::int64_t recoveredCount() const;
    platform::KeyValueStore& store_;
    LogSink log_;
};

}  // namespace velkor
