/*
 * Holds the asked card as one index, value * 4 + suit, and scores each reading against it. The
 * scored try then goes to the history. The next card is drawn last, since drawing overwrites the
 * index the try is built from.
 */
#include "trainer/trainer_session.hpp"

#include <algorithm>

namespace velkor {

TrainerSession::TrainerSession(TrainingHistory& history, std::uint64_t seed)
    : history_(history), state_(seed) {
    drawRandomCard();
}

std::uint64_t TrainerSession::next() {
    // splitmix64: the same numbers on every compiler and library.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

void TrainerSession::drawRandomCard() {
    asked_ = static_cast<int>(next() % 52);
}

void TrainerSession::pickValue(int cell) {
    // Keeps the suit: with 30 asked (value 7, suit 2), cell 0 gives 0 * 4 + 2 = 2.
    asked_ = std::clamp(cell, 0, 12) * 4 + asked_ % 4;
}

void TrainerSession::pickSuit(int suit) {
    asked_ = asked_ / 4 * 4 + std::clamp(suit, 0, 3);
}

const TrainingTry& TrainerSession::enter(std::optional<int> read, double x, double y, double turn,
                                         double sensitivity) {
    TrainingTry t{asked_, read, x, y, turn, sensitivity};
    ++tries_;
    if (t.right()) ++right_;
    history_.record(t);
    last_ = t;
    drawRandomCard();
    return *last_;
}

}  // namespace velkor
