#include "trick/veil_reveal.hpp"

#include <algorithm>
#include <cmath>

#include "platform/animation.hpp"
#include "platform/artwork.hpp"
#include "platform/color.hpp"
#include "platform/gradient_layer.hpp"
#include "platform/pan_gesture_recognizer.hpp"

namespace velkor {
namespace {

using platform::AffineTransform;
using platform::AnimationOption;

}  // namespace

double VeilReveal::revealedCardScale(double stageWidth) {
    // At 70 per cent the card is 355.6 points wide: a narrower window (a 320-point phone) would
    // cut both edges off, so there it is made smaller, whole, with a margin on each side.
    constexpr double kCardWidth = 508, kScale = 0.7, kMargin = 8;
    // A 320-point stage gives (320 - 16) / 508, about 0.598; from 371.6 points up the full 0.7
    // fits. A stage narrower than the two margins would give a negative scale, which would mirror
    // the card, hence the floor of 0.
    const double fits = (stageWidth - 2 * kMargin) / kCardWidth;
    return fits < kScale ? std::max(0.0, fits) : kScale;
}

platform::Rect VeilReveal::revealedCardFrame(platform::Size stage) {
    constexpr double kCardWidth = 508, kCardHeight = 700;
    const double scale = revealedCardScale(stage.width);
    const double w = kCardWidth * scale, h = kCardHeight * scale;
    return {(stage.width - w) / 2, (stage.height - h) / 2, w, h};
}

void VeilReveal::arm(TriggerKind trigger) {
    // A finger's veil opens where the finger touched, so it grows further to cover the screen.
    scaleImgRevelation_ = trigger == TriggerKind::Proximity ? 10.0 : 15.0;
    // The new veil replaces the old one: an old veil left in the tree would stay grown over the
    // screen with nothing to reset it.
    if (imgRevelation_) imgRevelation_->removeFromSuperview();
    imgRevelation_ = std::make_shared<platform::ImageView>(platform::imageNamed("revelation"));
    imgRevelation_->setFrame({-100, -433, 1000, 2000});
    imgRevelation_->setAccessibilityIdentifier("imgRevelation");
}

void VeilReveal::reveal(platform::View& stage, const RevealRequest& request, RevealHooks hooks) {
    if (request.origin && imgRevelation_) imgRevelation_->setCenter(*request.origin);

    // The card before, faded out by its restart, can no longer be seen (the new one comes above
    // it): it leaves the tree rather than lying under every card that follows, so that a show's
    // hundredth performance costs what its first did. One still showing stays.
    if (imgTheImage_ && imgTheImage_->alpha() == 0) imgTheImage_->removeFromSuperview();
    auto card = std::make_shared<platform::ImageView>(platform::imageNamed(request.card));
    card->setAccessibilityIdentifier("imgTheImage");
    card->setAlpha(0);
    card->setFrame({0, 0, 508, 700});
    card->setCenter(stage.center());
    imgTheImage_ = card;

    stage.addSubview(card);
    if (imgRevelation_) stage.addSubview(imgRevelation_);

    platform::View::animate(
        1.0, request.delay + 0.5, AnimationOption::AllowUserInteraction,
        [&] {
            card->setAlpha(1);
            if (hooks.alongside) hooks.alongside();
        },
        [shown = std::move(hooks.shown)](platform::Finished) {
            if (shown) shown();
        },
        hooks.owner);

    const double scale = scaleImgRevelation_;
    const double cardScale = revealedCardScale(stage.bounds().size.width);
    platform::View::animate(
        3.0, request.delay, AnimationOption::AllowUserInteraction,
        [&] {
            card->setTransform(AffineTransform::makeScale(cardScale, cardScale));
            if (imgRevelation_) imgRevelation_->setTransform(AffineTransform::makeScale(scale, scale));
        },
        [revealed = std::move(hooks.revealed)](platform::Finished) {
            if (revealed) revealed();
        },
        hooks.owner);
}

void VeilReveal::showRealCard(platform::View& stage, const std::string& card, RealCardWipe wipe) {
    stage_ = &stage;
    // The backdrop before, black on the black stage, lies under this one and under the card it
    // stands in for: with its real card gone it shows nothing, and goes.
    if (const auto before = backdrop_.lock(); before && (!imgTheRealImage_ || imgTheRealImage_->alpha() == 0))
        before->removeFromSuperview();
    auto backdrop = std::make_shared<platform::View>(stage.frame());
    backdrop->setBackgroundColor(platform::Color::black());
    backdrop->setAccessibilityIdentifier("viewRealCardBackdrop");
    backdrop_ = backdrop;

    // Without a revealed card the real card has nothing to stand in for: an empty rectangle.
    const platform::Rect cardFrame = imgTheImage_ ? imgTheImage_->frame() : platform::Rect{};
    const platform::Point cardCenter = imgTheImage_ ? imgTheImage_->center() : platform::Point{};
    auto real = std::make_shared<platform::ImageView>();
    real->setFrame(cardFrame);
    real->setCenter(cardCenter);
    real->setImage(platform::imageNamed(card + "_f"));
    real->setAccessibilityIdentifier("imgTheRealImage");
    imgTheRealImage_ = real;

    backdrop->addSubview(real);
    stage.addSubview(backdrop);
    if (wipe == RealCardWipe::Run) startAnimationWithView(*backdrop);

    auto pan = std::make_shared<platform::PanGestureRecognizer>();
    pan->addTarget(lifetime_, [this](platform::GestureRecognizer& r) { finalGestureDetected(r); });
    real->addGestureRecognizer(pan);
    real->setUserInteractionEnabled(true);
}

void VeilReveal::hide() {
    fadeOut();
    if (imgTheRealImage_) imgTheRealImage_->setUserInteractionEnabled(false);
}

void VeilReveal::fadeOut() {
    for (const auto& view : {imgTheImage_, imgTheRealImage_}) {
        if (view) view->setAlpha(0);
    }
}

// The real card leaves the stage with its backdrop, being a subview of it. The veil's pointer is
// kept, so another reveal() can add the same veil and resetTransforms() can still shrink it; the
// card pointers are dropped, which makes shownCard() null and turns late pans away.
void VeilReveal::clear() {
    hide();
    if (const auto backdrop = backdrop_.lock()) backdrop->removeFromSuperview();
    for (const auto& view : {imgTheImage_, imgRevelation_}) {
        if (view) view->removeFromSuperview();
    }
    imgTheImage_.reset();
    imgTheRealImage_.reset();
}

void VeilReveal::resetTransforms() {
    for (const auto& view : {imgTheImage_, imgRevelation_, imgTheRealImage_}) {
        if (view) view->setTransform(AffineTransform::identity());
    }
}

void VeilReveal::startAnimationWithView(platform::View& view) {
    auto mask = std::make_shared<platform::GradientLayer>();
    mask->setFrame(view.bounds());
    mask->setColors({platform::Color::clear(), platform::Color::clear(), platform::Color::white(),
                     platform::Color::white()});
    // The gradient runs from the bottom right corner (location 0) to the top left (location 1).
    // The stops 0, 1, 1.5, 2 leave that whole span clear, hiding the view; -1, -0.5, 0, 1 make it
    // all white, showing it. Between them the white edge enters at the top left and moves down to
    // the bottom right.
    mask->setStartPoint({1, 1});
    mask->setEndPoint({0, 0});
    view.setMask(mask);
    fadeOutWithImage(view);

    // The weak pointer keeps the delayed block from holding a removed backdrop alive.
    runLoop_.dispatchAfter(
        0.5,
        [target = view.weak_from_this()] {
            if (const auto v = target.lock()) fadeInWithImage(*v);
        },
        lifetime_);
}

std::vector<double> VeilReveal::gradientLocations(float a, float b, float c, float d) {
    return {static_cast<double>(a), static_cast<double>(b), static_cast<double>(c), static_cast<double>(d)};
}

void VeilReveal::fadeOutWithImage(platform::View& view) {
    platform::LayerTransaction::begin();
    platform::LayerTransaction::setAnimationDuration(2.0);
    if (view.mask()) view.mask()->setLocations(gradientLocations(0.0f, 1.0f, 1.5f, 2.0f));
    platform::LayerTransaction::commit();
}

void VeilReveal::fadeInWithImage(platform::View& view) {
    platform::LayerTransaction::begin();
    platform::LayerTransaction::setAnimationDuration(2.0);
    if (view.mask()) view.mask()->setLocations(gradientLocations(-1.0f, -0.5f, 0.0f, 1.0f));
    platform::LayerTransaction::commit();
}

void VeilReveal::finalGestureDetected(platform::GestureRecognizer& recognizer) {
    if (!imgTheRealImage_ || stage_ == nullptr) return;
    const platform::Point location = recognizer.locationIn(stage_);
    switch (recognizer.state()) {
        case platform::GestureState::Began:
            // Without this the first move would be measured from the previous drag's last point
            // and the card would jump.
            pointHistory_ = location;
            break;
        case platform::GestureState::Changed: {
            // A move from (100, 100) to (103.7, 98.2) gives dx -3 and dy 1, so the card goes 3
            // right and 1 up. The cut fraction is not carried over, as the history takes the exact
            // location.
            const double dx = std::trunc(pointHistory_.x - location.x);
            const double dy = std::trunc(pointHistory_.y - location.y);
            pointHistory_ = location;
            const platform::Point moved{imgTheRealImage_->center().x - dx, imgTheRealImage_->center().y - dy};
            imgTheRealImage_->setCenter(moved);
            const platform::Rect bounds = stage_->frame();
            // The card's centre is tested, not its edges: on a stage 390 wide it vanishes at x 0
            // or below, or at 380 and beyond.
            if (moved.x <= 0 || moved.y <= 0 || moved.x >= bounds.size.width - 10 ||
                moved.y >= bounds.size.height - 10) {
                imgTheRealImage_->setAlpha(0);
                imgTheRealImage_->setUserInteractionEnabled(false);
            }
            break;
        }
        case platform::GestureState::Ended:
            imgTheRealImage_->setUserInteractionEnabled(false);
            imgTheRealImage_->setAlpha(0);
            break;
        default:
            break;
    }
}

}  // namespace velkor
