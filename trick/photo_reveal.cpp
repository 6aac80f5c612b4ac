#include "trick/photo_reveal.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/animation.hpp"
#include "platform/artwork.hpp"
#include "platform/color.hpp"

namespace velkor {
namespace {

using platform::Rect;

// The picture's own size and where the face lies on it: the artwork generator draws the card's
// shadow on the table at the same place (tools/artgen/photo.py).
constexpr double kPictureWidth = 780, kPictureHeight = 1040;
constexpr double kCardCenterX = 404, kCardCenterY = 548, kCardWidth = 340;
constexpr double kCardDegrees = -7;
constexpr double kFaceAspect = 700.0 / 508.0;
// A viewer opens briskly; slower would look staged.
constexpr double kOpenSeconds = 0.3;
constexpr double kBarHeight = 44;
// The viewer's title sits below the status bar, as a viewer's does.
constexpr double kStatusBar = 44;

platform::AffineTransform rotation(double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
}

}  // namespace

std::shared_ptr<platform::View> PhotoReveal::drawRoot(platform::Size size, const RevealRequest& request) {
    auto viewer = std::make_shared<platform::View>(Rect{0, 0, size.width, size.height});
    viewer->setBackgroundColor(platform::Color::black());
    viewer->setAccessibilityIdentifier("viewPhotoViewer");
    viewer->setAlpha(0);

    // The picture fits the screen whole, as a viewer shows a photo at first.
    const double k =
        std::min(size.width / kPictureWidth, (size.height - 2 * (kStatusBar + kBarHeight)) / kPictureHeight);
    const double w = kPictureWidth * k, h = kPictureHeight * k;
    auto picture = std::make_shared<platform::View>(Rect{(size.width - w) / 2, (size.height - h) / 2, w, h});
    picture->setClipsToBounds(true);
    picture->setAccessibilityIdentifier("viewPhoto");
    picture->setUserInteractionEnabled(false);

    auto table = std::make_shared<platform::ImageView>(platform::imageNamed("photo_table"));
    table->setFrame({0, 0, w, h});
    auto face = std::make_shared<platform::ImageView>(platform::imageNamed(request.card));
    face->setFrame({0, 0, kCardWidth * k, kCardWidth * kFaceAspect * k});
    face->setCenter({kCardCenterX * k, kCardCenterY * k});
    face->setTransform(rotation(kCardDegrees));
    face->setAccessibilityIdentifier("imgPhotoCard");
    auto light = std::make_shared<platform::ImageView>(platform::imageNamed("photo_light"));
    light->setFrame({0, 0, w, h});
    picture->addSubview(table);
    picture->addSubview(face);
    picture->addSubview(light);
    viewer->addSubview(picture);

    auto title = std::make_shared<platform::Label>();
    title->setText("Today");
    title->setFont({"Futura-Bold", 17});
    title->setTextColor(platform::Color::white());
    title->setTextAlignment(platform::TextAlignment::Center);
    title->setFrame({0, kStatusBar, size.width, kBarHeight});
    title->setAccessibilityIdentifier("lblPhotoTitle");
    viewer->addSubview(title);

    imgPhotoCard_ = face;
    return viewer;
}

void PhotoReveal::show(platform::View& /*stage*/, const RevealRequest& request, RevealHooks hooks) {
    fadeRootIn(kOpenSeconds, request.delay, hooks, shownThenRevealed(hooks));
}

void PhotoReveal::hide() {
    RootViewReveal::hide();
    if (root()) root()->setUserInteractionEnabled(false);
}

}  // namespace velkor
