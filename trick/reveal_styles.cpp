/*
 * Turns the show options into one reveal style, and a style into the object that draws it, or null
 * for the veil.
 */
#include "trick/reveal_styles.hpp"

namespace velkor {

RevealStyle chosenRevealStyle(const ShowOptions& options) {
    // The order of kRevealStyleOptions decides: with several styles on, the first listed wins.
    for (const ShowOption option : kRevealStyleOptions) {
        if (!options.isOn(option)) continue;
        switch (option) {
            case ShowOption::PhotoReveal:
                return RevealStyle::Photo;
            case ShowOption::ScratchReveal:
                return RevealStyle::Scratch;
            case ShowOption::SlowDevelopReveal:
                return RevealStyle::SlowDevelop;
            default:
                // Leaves only the switch, so the loop goes on to the next option.
                break;
        }
    }
    return RevealStyle::Veil;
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
