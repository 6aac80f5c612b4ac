#include "trick/scratch_reveal.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/animation.hpp"
#include "platform/artwork.hpp"
#include "platform/image_view.hpp"
#include "trick/veil_reveal.hpp"

namespace velkor {
namespace {

using platform::AnimationOption;
using platform::Point;
using platform::Rect;

// The brush: a fingertip's width on the card.
constexpr double kBrushRadius = 26;
// Neighbouring tiles overlap by this much, so that no hairline of the dark screen shows between
// two rubbed tiles however the page rounds their edges.
constexpr double kOverlap = 0.5;

bool circleMeetsRect(Point c, double r, const Rect& rect) {
    const double nx = std::clamp(c.x, rect.origin.x, rect.origin.x + rect.size.width);
    const double ny = std::clamp(c.y, rect.origin.y, rect.origin.y + rect.size.height);
    return (c.x - nx) * (c.x - nx) + (c.y - ny) * (c.y - ny) <= r * r;
}

}  // namespace

std::shared_ptr<platform::View> ScratchReveal::drawRoot(platform::Size stageSize,
                                                        const RevealRequest& request) {
    // The card's place: the veil's revealed card, so that every style fits the same screens.
    auto card = std::make_shared<platform::View>(VeilReveal::revealedCardFrame(stageSize));
    const double w = card->frame().size.width, h = card->frame().size.height;
    card->setAccessibilityIdentifier("viewScratchCard");
    card->setUserInteractionEnabled(false);
    const double tw = w / kColumns, th = h / kRows;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const double x0 = std::max(0.0, col * tw - kOverlap), y0 = std::max(0.0, row * th - kOverlap);
            const double x1 = std::min(w, (col + 1) * tw + kOverlap),
                         y1 = std::min(h, (row + 1) * th + kOverlap);
            auto tile = std::make_shared<platform::View>(Rect{x0, y0, x1 - x0, y1 - y0});
            tile->setClipsToBounds(true);
            tile->setAlpha(0);
            tile->setAccessibilityIdentifier("viewScratchTile" + std::to_string(row) + "_" +
                                             std::to_string(col));
            auto face = std::make_shared<platform::ImageView>(platform::imageNamed(request.card));
            face->setFrame({-x0, -y0, w, h});
            tile->addSubview(face);
            card->addSubview(tile);
            tiles_.push_back(tile);
        }
    }
    rubbed_.assign(tiles_.size(), false);
    return card;
}

void ScratchReveal::show(platform::View& stage, const RevealRequest& request, RevealHooks hooks) {
    ++reveal_;
    const platform::Size size = stage.bounds().size;
    // The surface covers the stage so that a finger anywhere rubs; it takes touches only from the
    // moment the card would show.
    surface_ = std::make_shared<ScratchSurface>(Rect{0, 0, size.width, size.height},
                                                [this](Point from, Point to) { rub(from, to); });
    surface_->setAccessibilityIdentifier("viewScratchSurface");
    surface_->setUserInteractionEnabled(false);
    stage.addSubview(surface_);

    hooks_ = std::move(hooks);
    // The practice image goes at the reveal, as it does with the veil.
    platform::View::animate(
        1.0, request.delay, AnimationOption::AllowUserInteraction,
        [this] {
            if (hooks_.alongside) hooks_.alongside();
        },
        [shown = hooks_.shown](platform::Finished) {
            if (shown) shown();
        },
        hooks_.owner);
    runLoop_.dispatchAfter(
        std::max(0.0, request.delay),
        [this, own = reveal_] {
            if (own != reveal_ || !surface_ || !hooks_.owner.alive()) return;
            rubbing_ = true;
            surface_->setUserInteractionEnabled(true);
        },
        lifetime_);
}

void ScratchReveal::rub(Point from, Point to) {
    if (!rubbing_ || whole_ || !root()) return;
    // Along the stroke in steps of half the brush, so that a quick stroke leaves no gaps.
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (kBrushRadius / 2))));
    const Point origin = root()->frame().origin;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        if (rubAt({from.x + (to.x - from.x) * t - origin.x, from.y + (to.y - from.y) * t - origin.y})) return;
    }
}

bool ScratchReveal::rubAt(Point p) {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (rubbed_[i] || !circleMeetsRect(p, kBrushRadius, tiles_[i]->frame())) continue;
        rubbed_[i] = true;
        ++rubbedCount_;
        tiles_[i]->setAlpha(1);
    }
    if (rubbedShare() < kWholeShare) return false;
    becomeWhole();
    return true;
}

void ScratchReveal::becomeWhole() {
    whole_ = true;
    rubbing_ = false;
    if (surface_) surface_->setUserInteractionEnabled(false);
    platform::View::animate(
        0.6, 0, AnimationOption::AllowUserInteraction,
        [this] {
            for (const auto& tile : tiles_) tile->setAlpha(1);
        },
        [revealed = hooks_.revealed](platform::Finished) {
            if (revealed) revealed();
        },
        hooks_.owner);
}

double ScratchReveal::rubbedShare() const {
    if (whole_) return 1.0;
    return tiles_.empty() ? 0.0 : static_cast<double>(rubbedCount_) / static_cast<double>(tiles_.size());
}

void ScratchReveal::fadeOut() {
    rubbing_ = false;
    if (surface_) surface_->setUserInteractionEnabled(false);
    RootViewReveal::fadeOut();
}

void ScratchReveal::forget() {
    rubbing_ = false;
    whole_ = false;
    rubbedCount_ = 0;
    if (surface_) surface_->removeFromSuperview();
    surface_.reset();
    tiles_.clear();
    rubbed_.clear();
    hooks_ = {};
}

}  // namespace velkor
