#pragma once
// The memorised-deck mode: the card the performer enters stands for a position 1 to 52, and the
// phone reveals the card at that position in the performer's stack.
//
// Positions follow the order the suit bands and the tilt cells give: the band (hearts, diamonds,
// spades, clubs, as the turn goes from left to right) picks the thirteen, the cell (ace to king)
// the place within them: position = 13 x band + value, so the ace of hearts is 1, the seven of
// diamonds (the phone flat and not turned) 20 and the king of clubs 52.
//
// The stack is kept with the show options, under keys of its own outside the eleven settings:
// six integers, each holding ten cards of 6 bits (the card's number 0 to 51 in the order above).
//
// Guaranteed:
// - positionOf and enteredCardAt are inverses over the 52 cards; any other name has no position.
// - A stored stack is used only when it is the 52 cards, each once; anything else (never written,
//   damaged, another kind) reads as a new deck's order, and load() says so.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "prefs/settings_store.hpp"

namespace velkor {

class MemorisedDeck {
  public:
    using Stack = std::array<std::string, 52>;

    /// The keys the stack is stored under (outside the eleven settings).
    static constexpr std::array<std::string_view, 6> kKeys = {"optionStack1", "optionStack2", "optionStack3",
                                                              "optionStack4", "optionStack5", "optionStack6"};

    /// The position (1 to 52) a card stands for; none for a name that is not one of the 52.
    static std::optional<int> positionOf(std::string_view card);
    /// The card to enter for a position; none outside 1 to 52.
    static std::optional<std::string> enteredCardAt(int position);
    /// A new deck's order as it comes out of its box: ace to king of spades, ace to king of
    /// diamonds, king to ace of clubs, king to ace of hearts.
    static const Stack& newDeckOrder();
    /// Whether `stack` holds each of the 52 cards once.
    static bool isComplete(const Stack& stack);

    /// How a load went: the stack as stored, or the new deck's order because none was stored or
    /// what was stored is not a whole deck.
    enum class Loaded { Stored, NoneStored, Damaged };
    /// The stack from the store (see the contract).
    static std::pair<Stack, Loaded> load(const SettingsStore& settings);
    /// Stores a complete stack; false (nothing written) for one that is not.
    static bool save(SettingsStore& settings, const Stack& stack);

    /// The card a performance reveals for the entered card: the one at its position in `stack`.
    static std::string revealedFor(std::string_view entered, const Stack& stack);
};

}  // namespace velkor
