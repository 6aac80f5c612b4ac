/*
 * Converts between card names, numbers 0 to 51 and positions 1 to 52, and packs a whole stack into
 * integers for the settings store. numberOf and enteredCardAt carry the name arithmetic the rest
 * builds on. save and load share one bit layout, so a change to it must be made in both, and both
 * go through isComplete before a stack is written or accepted.
 */
#include "trick/memorised_deck.hpp"

#include <algorithm>
#include <cstdint>

#include "trick/card_selection.hpp"

namespace velkor {
namespace {

// Ten cards of 6 bits take 60 of a word's 64, so the sign bit stays clear in the stored integer.
constexpr int kCardsPerKey = 10;
constexpr int kBits = 6;

/// The card's number in position order, 0 to 51.
std::optional<int> numberOf(std::string_view card) {
    for (std::size_t band = 0; band < cards::kSuitSuffixes.size(); ++band) {
        const std::string_view suffix = cards::kSuitSuffixes[band];
        if (card.size() <= suffix.size() || !card.ends_with(suffix)) continue;
        const std::string_view prefix = card.substr(0, card.size() - suffix.size());
        const auto* value = std::find(cards::kValuePrefixes.begin(), cards::kValuePrefixes.end(), prefix);
        if (value == cards::kValuePrefixes.end()) return std::nullopt;
        return static_cast<int>(band) * 13 + static_cast<int>(value - cards::kValuePrefixes.begin());
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> MemorisedDeck::positionOf(std::string_view card) {
    const auto number = numberOf(card);
    if (!number) return std::nullopt;
    return *number + 1;
}

std::optional<std::string> MemorisedDeck::enteredCardAt(int position) {
    if (position < 1 || position > 52) return std::nullopt;
    const int number = position - 1;
    // Undoes 13 x band + value: position 20 is number 19, so the value is 19 % 13 = 6 and the band
    // 19 / 13 = 1.
    return std::string(cards::kValuePrefixes[static_cast<std::size_t>(number % 13)]) +
           std::string(cards::kSuitSuffixes[static_cast<std::size_t>(number / 13)]);
}

const MemorisedDeck::Stack& MemorisedDeck::newDeckOrder() {
    static const Stack order = [] {
        Stack s;
        std::size_t i = 0;
        const auto run = [&](std::string_view suffix, bool up) {
            for (int v = 0; v < 13; ++v) {
                const auto value = static_cast<std::size_t>(up ? v : 12 - v);
                s[i++] = std::string(cards::kValuePrefixes[value]) + std::string(suffix);
            }
        };
        run("_spades", true);
        run("_diamonds", true);
        run("_clubs", false);
        run("_hearts", false);
        return s;
    }();
    return order;
}

bool MemorisedDeck::isComplete(const Stack& stack) {
    std::array<bool, 52> seen{};
    for (const std::string& card : stack) {
        const auto number = numberOf(card);
        // Fifty-two valid numbers with no repeat must cover all 52, so no second pass for missing
        // cards is needed.
        if (!number || seen[static_cast<std::size_t>(*number)]) return false;
        seen[static_cast<std::size_t>(*number)] = true;
    }
    return true;
}

std::pair<MemorisedDeck::Stack, MemorisedDeck::Loaded> MemorisedDeck::load(const SettingsStore& settings) {
    Stack stack;
    bool any = false;
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        const auto word = static_cast<std::uint64_t>(settings.integerForKey(kKeys[k]));
        // Six zero words count as nothing stored; no complete stack packs to that, since number 0
        // occurs in it only once.
        any = any || word != 0;
        for (int c = 0; c < kCardsPerKey; ++c) {
            const std::size_t at = k * kCardsPerKey + static_cast<std::size_t>(c);
            // The sixth key holds only indices 50 and 51, so its other eight slots are left
            // unread.
            if (at >= stack.size()) break;
            const auto number = static_cast<int>((word >> (c * kBits)) & 0x3f);
            // A number past 51 names no card: the stack is incomplete and is not used.
            if (auto card = enteredCardAt(number + 1)) stack[at] = std::move(*card);
        }
    }
    if (!any) return {newDeckOrder(), Loaded::NoneStored};
    if (!isComplete(stack)) return {newDeckOrder(), Loaded::Damaged};
    return {stack, Loaded::Stored};
}

bool MemorisedDeck::save(SettingsStore& settings, const Stack& stack) {
    // Checked before any write, so a refused stack leaves the store as it was and numberOf below
    // has a value for each card.
    if (!isComplete(stack)) return false;
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        std::uint64_t word = 0;
        for (int c = 0; c < kCardsPerKey; ++c) {
            const std::size_t at = k * kCardsPerKey + static_cast<std::size_t>(c);
            if (at >= stack.size()) break;
            // Index 12 is key 1, slot 2: card number 19 there goes in as 19 << 12.
            word |= static_cast<std::uint64_t>(*numberOf(stack[at])) << (c * kBits);
        }
        settings.setInteger(static_cast<std::int64_t>(word), kKeys[k]);
    }
    return true;
}

std::string MemorisedDeck::revealedFor(std::string_view entered, const Stack& stack) {
    const auto position = positionOf(entered);
    // Not one of the 52 (never, from a performance): shown as entered rather than as a guess.
    if (!position) return std::string(entered);
    return stack[static_cast<std::size_t>(*position - 1)];
}

}  // namespace velkor
