/*
 * Names cards by turning a number into a TextKey and looking that key up in the current string
 * table. Nothing is cached, so words asked for after a language change come in the new language.
 * card() splits its index and builds on value() and suit().
 */
#include "strings/card_words.hpp"

#include <array>

#include "strings/string_table.hpp"

namespace velkor::words {
namespace {

// The array position is the cell number, so the order here decides which name a cell gets.
constexpr std::array<TextKey, 13> kValues = {
    TextKey::ValueAce,  TextKey::Value2,     TextKey::Value3,   TextKey::Value4, TextKey::Value5,
    TextKey::Value6,    TextKey::Value7,     TextKey::Value8,   TextKey::Value9, TextKey::Value10,
    TextKey::ValueJack, TextKey::ValueQueen, TextKey::ValueKing};
constexpr std::array<TextKey, 4> kSuits = {TextKey::SuitHearts, TextKey::SuitDiamonds, TextKey::SuitSpades,
                                           TextKey::SuitClubs};
// Same order as kSuits, since both are indexed by the same suit number.
constexpr std::array<TextKey, 4> kMarks = {TextKey::MarkHearts, TextKey::MarkDiamonds, TextKey::MarkSpades,
                                           TextKey::MarkClubs};

}  // namespace

std::string value(int cell) {
    if (cell < 0 || cell >= 13) return "?";
    return std::string(text(kValues[static_cast<std::size_t>(cell)]));
}

std::string suit(int s) {
    if (s < 0 || s >= 4) return "?";
    return std::string(text(kSuits[static_cast<std::size_t>(s)]));
}

std::string suitMark(int s) {
    if (s < 0 || s >= 4) return "?";
    return std::string(text(kMarks[static_cast<std::size_t>(s)]));
}

std::string card(int index) {
    if (index < 0 || index >= 52) return "?";
    // Index 51 gives 51 / 4 = 12 and 51 % 4 = 3, the King of Clubs. The temporary strings outlive
    // the call, so the views on them stay valid while format() copies.
    return StringTable::current().format(TextKey::CardName,
                                         {{"value", value(index / 4)}, {"suit", suit(index % 4)}});
}

std::string initial(const std::string& text) {
    if (text.empty()) return {};
    // A UTF-8 lead byte and the continuation bytes after it (10xxxxxx).
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    // For "Ás" (C3 81 73) n stops at 2, which keeps both bytes of the accented letter.
    return text.substr(0, n);
}

}  // namespace velkor::words
