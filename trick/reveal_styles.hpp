#pragma once
// The reveal styles a show can choose on the SHOW OPTIONS page, and the reveals that draw them.
// The veil is the performance view's own and the default; the others are made here, once, and
// handed to the performance view (Draw::setCardReveal) by whoever keeps the show's choice.
//
// Guaranteed: with none of the style options on, the style is the veil.
#include "platform/run_loop.hpp"
#include "prefs/show_options.hpp"
#include "trick/card_reveal.hpp"
#include "trick/photo_reveal.hpp"
#include "trick/scratch_reveal.hpp"
#include "trick/slow_develop_reveal.hpp"

namespace velkor {

enum class RevealStyle { Veil, Photo, Scratch, SlowDevelop };

/// The style the show options choose: the first style option that is on, or the veil.
RevealStyle chosenRevealStyle(const ShowOptions& options);

class RevealStyles {
  public:
    explicit RevealStyles(platform::RunLoop& runLoop) : scratch_(runLoop) {}

    /// The reveal that draws `style`; nullptr for the veil (the performance view's own).
    CardReveal* reveal(RevealStyle style);

    const PhotoReveal& photo() const { return photo_; }
    const ScratchReveal& scratch() const { return scratch_; }
    ScratchReveal& scratch() { return scratch_; }
    const SlowDevelopReveal& slowDevelop() const { return develop_; }

  private:
    PhotoReveal photo_;
    ScratchReveal scratch_;
    SlowDevelopReveal develop_;
};

}  // namespace velkor
