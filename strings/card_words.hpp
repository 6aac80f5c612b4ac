#pragma once
// The cards as the pre-show check and the trainer name them, in the language shown: a value
// (cell 0, the ace, to 12, the king), a suit (0 hearts, 1 diamonds, 2 spades, 3 clubs) and a
// card (value × 4 + suit), as the string table says them ("Queen of Hearts", "Herz Dame").
// Anything outside those ranges is "?". The artwork's names ("queen_of_hearts") are not these.
#include <string>

namespace velkor::words {

std::string value(int cell);
std::string suit(int suit);
/// A suit in one letter ("H").
std::string suitMark(int suit);
std::string card(int index);
/// The first letter of a text (one character, however many bytes it takes): a narrow cell's name.
std::string initial(const std::string& text);

}  // namespace velkor::words
