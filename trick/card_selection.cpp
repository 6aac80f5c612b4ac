#include "trick/card_selection.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velkor::cards {

const std::array<std::string_view, 13> kValuePrefixes = {
    "ace_of", "2_of", "3_of",  "4_of",    "5_of",     "6_of",    "7_of",
    "8_of",   "9_of", "10_of", "jack_of", "queen_of", "king_of",
};

const std::array<std::string_view, 4> kSuitSuffixes = {"_hearts", "_diamonds", "_spades", "_clubs"};

double truncateHeading(double magneticHeading) {
    // The range check comes first: converting a value outside the int range (or a NaN) to
    // an integer is undefined, and a heading outside [0, 360) is no compass reading.
    if (!std::isfinite(magneticHeading) || magneticHeading < 0.0 || magneticHeading >= 360.0) return 0.0;
    return static_cast<double>(static_cast<std::int32_t>(magneticHeading));
}

double headingChange(double initial, double instant) {
    const bool crossedNorth = (initial < 90.0 && instant >= 270.0) || (initial > 270.0 && instant <= 90.0);
    return crossedNorth ? initial - instant : instant - initial;
}

std::optional<std::string_view> cardValuePrefix(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;

    // The cells in the order they are tested; on a boundary point the first one wins.
    if (x < -0.08 && y > 0.08) return "ace_of";
    if (-0.08 <= x && x <= 0.08 && y > 0.25) return "2_of";
    if (x > 0.08 && y > 0.08) return "3_of";
    if (-0.08 <= x && x <= 0.08 && 0.08 <= y && y <= 0.25) return "4_of";
    if (-0.08 <= y && y <= 0.08 && x < -0.25) return "5_of";
    if (-0.08 <= y && y <= 0.08 && -0.25 <= x && x <= -0.08) return "6_of";
    if (-0.08 < x && x < 0.08 && -0.1 <= y && y < 0.08) return "7_of";
    if (-0.08 <= y && y <= 0.08 && 0.08 <= x && x <= 0.25) return "8_of";
    if (-0.08 <= y && y <= 0.08 && x > 0.25) return "9_of";
    if (-0.08 <= x && x <= 0.08 && -0.25 <= y && y < -0.1) return "10_of";
    if (x < -0.08 && y < -0.08) return "jack_of";
    if (-0.08 <= x && x <= 0.08 && y < -0.25) return "queen_of";
    if (y < -0.08 && x > 0.08) return "king_of";

    // No cell above holds on two short segments only: x exactly -0.08 or 0.08 with
    // -0.1 <= y < -0.08, where the centre cell's strict bounds on x meet the strict bounds
    // on y of the jack and king cells. Left alone, the card would keep the whole previous
    // name and gain a second suffix. These points are the closed edges of the centre cell
    // (which holds on -0.08 < x < 0.08 for the same y), so they get its prefix. Every
    // other finite point was caught above.
    return "7_of";
}

std::array<double, 3> suitBounds(double sensitivity, SuitBands bands) {
    const double shift = bands == SuitBands::DiamondsAhead ? sensitivity / 2 : 0.0;
    return {-sensitivity + shift, shift, sensitivity + shift};
}

std::optional<std::string_view> cardSuitSuffix(double turn, double sensitivity, SuitBands bands) {
    if (!std::isfinite(turn) || !std::isfinite(sensitivity)) return std::nullopt;
    const auto [heartsDiamonds, diamondsSpades, spadesClubs] = suitBounds(sensitivity, bands);
    if (turn < heartsDiamonds) return "_hearts";
    if (turn <= diamondsSpades) return "_diamonds";
    if (turn <= spadesClubs) return "_spades";
    return "_clubs";
}

namespace {

constexpr std::string_view kFallbackPrefix = "7_of";
constexpr std::string_view kFallbackSuffix = "_diamonds";

/// The value prefix and suit suffix of a card name, when it is one of the 52.
struct CardParts {
    std::string_view prefix;
    std::string_view suffix;
};

std::optional<CardParts> splitCardName(const std::optional<std::string>& card) {
    if (!card || !isCardName(*card)) return std::nullopt;
    const std::string_view name(*card);
    for (std::string_view suffix : kSuitSuffixes) {
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            return CardParts{name.substr(0, name.size() - suffix.size()), suffix};
        }
    }
    return std::nullopt;
}

}  // namespace

std::string cardName(std::optional<std::string_view> prefix, const std::optional<std::string>& previousCard,
                     std::optional<std::string_view> suffix) {
    const std::optional<CardParts> previous = splitCardName(previousCard);
    std::string name(prefix ? *prefix : previous ? previous->prefix : kFallbackPrefix);
    name.append(suffix ? *suffix : previous ? previous->suffix : kFallbackSuffix);
    return name;
}

const std::array<std::string, 52>& allCardNames() {
    static const std::array<std::string, 52> names = [] {
        std::array<std::string, 52> all;
        std::size_t i = 0;
        for (std::string_view prefix : kValuePrefixes) {
            for (std::string_view suffix : kSuitSuffixes) {
                all[i++] = std::string(prefix) + std::string(suffix);
            }
        }
        return all;
    }();
    return names;
}

bool isCardName(std::string_view name) {
    const auto& names = allCardNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace velkor::cards
