#include "trick/slow_develop_reveal.hpp"

#include "platform/animation.hpp"
#include "platform/artwork.hpp"
#include "platform/color.hpp"
#include "trick/veil_reveal.hpp"

namespace velkor {
namespace {

using platform::AnimationOption;
using platform::Rect;

// The face's rounded corners at its full 508 points (tools/artgen/cards.py): the murk keeps
// within them.
constexpr double kFaceCorner = 24, kFaceWidth = 508;
// An undeveloped print: a dark, cold grey-green, never bright enough to read as a light.
constexpr platform::Color kHaze = platform::Color::rgb255(38, 44, 42);

}  // namespace

std::shared_ptr<platform::View> SlowDevelopReveal::drawRoot(platform::Size stageSize,
                                                            const RevealRequest& request) {
    auto print = std::make_shared<platform::View>(VeilReveal::revealedCardFrame(stageSize));
    const double w = print->frame().size.width, h = print->frame().size.height;
    print->setAccessibilityIdentifier("viewDevelop");
    print->setUserInteractionEnabled(false);
    print->setAlpha(0);
    auto face = std::make_shared<platform::ImageView>(platform::imageNamed(request.card));
    face->setFrame({0, 0, w, h});
    face->setAccessibilityIdentifier("imgDevelopCard");
    auto haze = std::make_shared<platform::View>(Rect{0, 0, w, h});
    haze->setBackgroundColor(kHaze);
    haze->setCornerRadius(kFaceCorner * w / kFaceWidth);
    haze->setAccessibilityIdentifier("viewDevelopHaze");
    // The face over the murk, coming up from nothing: a view that is made and faded out in the same
    // pass would never be drawn by the browser's presenter, which makes elements only for views
    // that show.
    face->setAlpha(0);
    print->addSubview(haze);
    print->addSubview(face);
    viewDevelopHaze_ = haze;
    imgDevelopCard_ = face;
    return print;
}

void SlowDevelopReveal::show(platform::View& /*stage*/, const RevealRequest& request, RevealHooks hooks) {
    fadeRootIn(kSurfaceSeconds, request.delay, hooks, {});
    // The chemistry clears slowly at first and then faster, as a print does (ease-in-out).
    platform::View::animate(
        kClearSeconds, request.delay + kSurfaceSeconds, AnimationOption::AllowUserInteraction,
        [face = imgDevelopCard_] { face->setAlpha(1); }, shownThenRevealed(hooks), hooks.owner);
}

void SlowDevelopReveal::forget() {
    viewDevelopHaze_.reset();
    imgDevelopCard_.reset();
}

}  // namespace velkor
