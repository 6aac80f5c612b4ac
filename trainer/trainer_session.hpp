#pragma once
// One training session: the card the performer is asked to enter (drawn from a seeded generator,
// or picked by the performer), the entries scored against it, and the running score. Every entry
// goes into the history.
//
// Guaranteed: the same seed asks the same cards in the same order (a deterministic generator of
// our own, not the library's unspecified distributions); a picked value or suit changes only that
// half of the asked card; the running score counts this session only, the history all sessions.
#include <cstdint>
#include <optional>

#include "trainer/training_history.hpp"

namespace velkor {

class TrainerSession {
  public:
    TrainerSession(TrainingHistory& history, std::uint64_t seed);

    /// The card to enter (index into cards::allCardNames()).
    int asked() const { return asked_; }
    void drawRandomCard();
    void pickValue(int cell);
    void pickSuit(int suit);

    /// The performance read `read` (none when it read nothing) with this tilt and turn: scored,
    /// kept in the history, and a new random card is asked next.
    const TrainingTry& enter(std::optional<int> read, double x, double y, double turn, double sensitivity);

    int right() const { return right_; }
    int tries() const { return tries_; }
    const std::optional<TrainingTry>& last() const { return last_; }

  private:
    std::uint64_t next();
    TrainingHistory& history_;
    std::uint64_t state_;
    int asked_ = 0;
    int right_ = 0, tries_ = 0;
    std::optional<TrainingTry> last_;
};

}  // namespace velkor
