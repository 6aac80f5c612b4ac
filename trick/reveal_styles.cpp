#include "trick/reveal_styles.hpp"

#include <algorithm>

namespace velkor {

std::optional<RevealStyle> revealStyleNamed(std::string_view name) {
    const auto* found = std::find_if(kRevealStyles.begin(), kRevealStyles.end(),
                                     [name](const RevealStyleInfo& s) { return s.name == name; });
    if (found == kRevealStyles.end()) return std::nullopt;
    return found->style;
}

const RevealStyleInfo& revealStyleInfo(RevealStyle style) {
    // Every style has its row: the table is the enum's.
    return *std::find_if(kRevealStyles.begin(), kRevealStyles.end(),
                         [style](const RevealStyleInfo& s) { return s.style == style; });
}

CardReveal* RevealStyles::reveal(RevealStyle style) {
    switch (style) {
        case RevealStyle::Photo:
            return &photo_;
        case RevealStyle::Scratch:
            return &scratch_;
        case RevealStyle::SlowDevelop:
            return &develop_;
        case RevealStyle::Veil:
            break;
    }
    return nullptr;
}

}  // namespace velkor
