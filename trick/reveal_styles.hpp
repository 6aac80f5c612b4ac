#pragma once
// The reveal styles a show can choose, by name, and the reveals that draw them. The veil is the
// performance view's own and the default; the others are made here, once, and handed to the
// performance view (Draw::setCardReveal) by whoever keeps the show's choice.
//
// Guaranteed: each style's name is unique and stable (it is what a show's options store); an
// unknown name is none, never a style.
#include <array>
#include <optional>
#include <string_view>

#include "platform/run_loop.hpp"
#include "trick/card_reveal.hpp"
#include "trick/photo_reveal.hpp"
#include "trick/scratch_reveal.hpp"
#include "trick/slow_develop_reveal.hpp"

namespace velkor {

enum class RevealStyle { Veil, Photo, Scratch, SlowDevelop };

struct RevealStyleInfo {
    RevealStyle style;
    /// The stored and scripted name.
    std::string_view name;
    /// What the show options page calls it.
    std::string_view label;
};

inline constexpr std::array<RevealStyleInfo, 4> kRevealStyles{{
    {RevealStyle::Veil, "veil", "VEIL"},
    {RevealStyle::Photo, "photo", "PHOTO"},
    {RevealStyle::Scratch, "scratch", "SCRATCH"},
    {RevealStyle::SlowDevelop, "develop", "SLOW DEVELOP"},
}};

std::optional<RevealStyle> revealStyleNamed(std::string_view name);
const RevealStyleInfo& revealStyleInfo(RevealStyle style);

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
