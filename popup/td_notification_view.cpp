/*
 * Builds a panel on the app's first window, either a sheet at the bottom edge or a card in the
 * middle, over a dimming mask, with an optional area of images that unfolds from it. A show call
 * takes down the panel before it, builds the views, sets shown_ and starts the entry animations.
 * The swipes then open and fold the area, guarded by shown_, auxView_ and areaFolding_.
 * closePanel() animates the views out but forgets them at once, so animations work on local copies
 * or weak pointers and not on the members.
 */
#include "popup/td_notification_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/button.hpp"
#include "platform/control.hpp"
#include "platform/label.hpp"
#include "platform/shape_layer.hpp"
#include "platform/swipe_gesture_recognizer.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "platform/ui_context.hpp"
#include "platform/window.hpp"

namespace velkor {
namespace {

using platform::Color;
using platform::Finished;
using platform::Rect;
using platform::View;

constexpr double kDuration = 0.25;
// Longer than kDuration, so the handle starts to slide 0.15 seconds after the panel has finished
// its entry.
constexpr double kHandleSlideDelay = 0.4;
// Equal to kDuration, so the dots begin to appear as the panel finishes growing.
constexpr double kIndicatorTintDelay = 0.25;
constexpr double kHandleHeight = 30;
constexpr double kMaskAlpha = 0.3;
// Taken off the window's width once, not per side: a window 320 wide gives a card 270 wide, with
// 25 left on each side once it is centred.
constexpr double kAlertInset = 50;
constexpr double kAlertIndicatorHeight = 30;
constexpr double kNotificationIndicatorHeight = 50;
constexpr Color kOrange = Color::rgb255(255, 102, 0, 1);
constexpr unsigned kTopCorners = platform::kMinXMinYCorner | platform::kMaxXMinYCorner;
constexpr unsigned kBottomCorners = platform::kMinXMaxYCorner | platform::kMaxXMaxYCorner;

// The panel keeps some lengths in single precision, as the phone's float geometry does, so that
// the numbers it computes are the ones a float layout would give.
double single(double v) {
    // Whole numbers of layout size and halves pass unchanged, while 0.1 comes back as about
    // 0.10000000149.
    return static_cast<float>(v);
}

// The host: the first window the app made. None means the show shows nothing.
platform::Window* hostWindow() {
    const auto& windows = platform::UiContext::current().windows();
    return windows.empty() ? nullptr : windows.front();
}

// The tallest page once every image wider than the panel is scaled down to the panel's width;
// narrower images are never scaled up. 0 without images.
double pageHeight(const std::vector<platform::Image>& images, double panelWidth) {
    // With a panel 300 wide, an image of 600 by 400 counts as 200 high and one of 200 by 250 as
    // 250, so the result is 250.
    float height = 0;
    for (const auto& image : images) {
        const double h = image.size.width > panelWidth ? image.size.height * panelWidth / image.size.width
                                                       : image.size.height;
        // Leaves out a height that is infinite or not a number, which would otherwise spoil the
        // layout of the whole area.
        if (std::isfinite(h)) height = std::max(height, static_cast<float>(h));
    }
    return height;
}

// Works through the centre, so the size stays as it is; a positive dy moves the view down.
void moveVertically(View& view, double dy) {
    view.setCenter({view.center().x, view.center().y + dy});
}

// A completion that takes `view` out of its superview, without keeping it alive meanwhile.
platform::Completion removeWhenDone(const std::shared_ptr<View>& view) {
    return [weak = std::weak_ptr<View>(view)](Finished) {
        if (auto v = weak.lock()) v->removeFromSuperview();
    };
}

// Pairs with the setUserInteractionEnabled(false) made before an animation. It ignores the
// Finished argument, so an animation that is cut short still gives the view its touches back.
platform::Completion enableWhenDone(const std::shared_ptr<View>& view) {
    return [weak = std::weak_ptr<View>(view)](Finished) {
        if (auto v = weak.lock()) v->setUserInteractionEnabled(true);
    };
}

}  // namespace

TDNotificationView::TDNotificationView(const ExternalLinks& links) : links_(links) {}

// The window's tree holds the views too, so without this a panel would stay on screen after its
// object is gone. One that is already closing is unaffected, because closePanel() has let go of
// it.
TDNotificationView::~TDNotificationView() {
    takeDownPanel();
}

// Removes the panel at once, without animation. The area goes with mainView_, its superview.
// signView_ is left alone, because showAlertWithTitle() makes the new one before it calls this.
void TDNotificationView::takeDownPanel() {
    for (const auto& view : {blackMask_, mainView_, auxViewHandle_}) {
        if (view) view->removeFromSuperview();
    }
    blackMask_.reset();
    mainView_.reset();
    auxView_.reset();
    auxViewHandle_.reset();
    pageController_.reset();
    areaFolding_ = false;
    shown_.reset();
}

std::shared_ptr<View> TDNotificationView::makeMask(const platform::Window& host) {
    auto mask = std::make_shared<View>(host.bounds());
    mask->setAccessibilityIdentifier("blackMask");
    mask->setBackgroundColor(Color::black());
    // Starts invisible; the show that made it fades it in to kMaskAlpha.
    mask->setAlpha(0);
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    tap->addTarget(lifetime_, [this](platform::GestureRecognizer&) { closePanel(); });
    mask->addGestureRecognizer(tap);
    return mask;
}

std::shared_ptr<View> TDNotificationView::makeBody(double width, double top,
                                                   const std::shared_ptr<platform::ImageView>& icon,
                                                   Style style, const std::string& title,
                                                   const std::string& message) {
    // Laid out from the top down with a height of 0 that is set at the end, once the texts have
    // been measured. The icon ends at 70, so the title starts at 90; if it is 20 high, the message
    // starts at 130; if that is 40 high, it ends at 170 and the body becomes 200 high.
    auto body = std::make_shared<View>(Rect{0, top, width, 0});
    body->setAccessibilityIdentifier("bodyView");
    body->setBackgroundColor(mainBackgroundColor_);

    auto close = std::make_shared<platform::Button>(platform::ButtonType::System);
    close->setAccessibilityIdentifier("btnClose");
    close->setFrame({width - 40, 0, 40, 40});
    close->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                     [this](platform::Control&) { closePanel(); });
    close->setContentMode(platform::ContentMode::Center);
    close->setImage(platform::imageNamed("cancel"));
    close->setTintColor(kOrange);

    icon->setFrame({0, 30, 40, 40});
    // Moves the icon sideways and keeps the vertical place the frame gave it.
    icon->setCenter({width / 2, icon->center().y});
    icon->setContentMode(platform::ContentMode::Center);

    // Each label wraps within the body less 30 points a side, fits its text from its top left
    // corner, and is then centred across the body.
    auto makeLabel = [&](const char* name, double labelTop, const std::string& text,
                         const platform::Font& font) {
        auto label = std::make_shared<platform::Label>(Rect{30, labelTop, width - 60, 0});
        label->setAccessibilityIdentifier(name);
        label->setText(text);
        // 0 means as many lines as the text needs. The text, the line count and the font all have
        // to be set before sizeToFit() measures them.
        label->setNumberOfLines(0);
        label->setFont(font);
        // The notification keeps the toolkit's default text colour.
        if (style == Style::Alert) label->setTextColor(kOrange);
        label->setTextAlignment(platform::TextAlignment::Center);
        label->sizeToFit();
        // Fitting may have changed the width, so the label is centred afterwards.
        label->setCenter({width / 2, label->center().y});
        return label;
    };
    // The title has to be fitted first, as the message is placed from its bottom edge.
    auto titleLabel = makeLabel("lblTitle", icon->frame().maxY() + 20, title, titleFont_);
    auto messageLabel = makeLabel("lblMessage", titleLabel->frame().maxY() + 20, message, messageFont_);

    body->addSubview(close);
    body->addSubview(icon);
    body->addSubview(titleLabel);
    body->addSubview(messageLabel);
    const Rect frame = body->frame();
    body->setFrame({frame.origin.x, frame.origin.y, frame.size.width, messageLabel->frame().maxY() + 30});
    return body;
}

std::shared_ptr<View> TDNotificationView::makeHandle(const Rect& frame) const {
    auto handle = std::make_shared<View>(frame);
    handle->setAccessibilityIdentifier("auxViewHandle");
    handle->setUserInteractionEnabled(true);
    handle->setBackgroundColor(auxHandleTint_);
    const double w = frame.size.width, h = frame.size.height;
    auto grip = std::make_shared<platform::ShapeLayer>();
    grip->setFrame({0, 0, w, h});
    grip->setPath({{w / 2 - 13, h / 2}, {w / 2 + 13, h / 2}});
    grip->setLineWidth(4.5);
    grip->setLineCap(platform::LineCap::Round);
    grip->setStrokeColor(handleLineTint_);
    handle->addSublayer(grip);
    return handle;
}

// Installs both directions at once, whatever the state of the area. Each operation checks for
// itself whether it applies, so a swipe to open an open area does nothing.
void TDNotificationView::addSwipes(View& view, Style style) {
    auto add = [&](platform::SwipeDirection direction, void (TDNotificationView::*operation)()) {
        auto swipe = std::make_shared<platform::SwipeGestureRecognizer>(direction);
        swipe->addTarget(lifetime_,
                         [this, operation](platform::GestureRecognizer&) { (this->*operation)(); });
        view.addGestureRecognizer(swipe);
    };
    // The notification sheet unfolds upward from the window's bottom edge, the alert card downward.
    if (style == Style::Alert) {
        add(platform::SwipeDirection::Down, &TDNotificationView::showAlertAuxView);
        add(platform::SwipeDirection::Up, &TDNotificationView::hideAlertAuxView);
    } else {
        add(platform::SwipeDirection::Up, &TDNotificationView::showNotificationAuxView);
        add(platform::SwipeDirection::Down, &TDNotificationView::hideNotificationAuxView);
    }
}

std::shared_ptr<View> TDNotificationView::makeArea(Style style) {
    // Takes the width and the starting position from mainView_, which must exist by now. The
    // caller adds the area to the panel and grows the panel by the area's height; without images
    // that height is 0.
    const double width = mainView_->bounds().size.width;
    const double pageH = pageHeight(auxViewsArray_, width);
    const std::size_t count = auxViewsArray_.size();
    // A single image gets neither paging nor scrolling, and no dots.
    const bool paged = count >= 2;

    // With fewer than two pages there is no indicator, and no earlier one is used.
    pageController_.reset();
    double indicatorHeight = 0;
    if (paged) {
        indicatorHeight = style == Style::Alert ? kAlertIndicatorHeight : kNotificationIndicatorHeight;
        // The card has its dots above the images and the sheet below them. With pages 200 high,
        // the card's dots take 0 to 30 and its images 30 to 230; the sheet's images take 0 to 200
        // and its dots 200 to 250.
        const double indicatorTop = style == Style::Alert ? 0 : pageH;
        pageController_ = std::make_shared<platform::PageControl>();
        pageController_->setAccessibilityIdentifier("pageController");
        pageController_->setFrame({0, indicatorTop, width, indicatorHeight});
        pageController_->setNumberOfPages(static_cast<int>(count));
        pageController_->setBackgroundColor(auxViewTint_);
        // The dots start invisible; animateIndicatorTints() brings them in.
        pageController_->setPageIndicatorTintColor(Color::clear());
        pageController_->setCurrentPageIndicatorTintColor(Color::clear());
        pageController_->setCurrentPage(0);
    }

    const double stripTop = style == Style::Alert ? indicatorHeight : 0;
    auto strip = std::make_shared<platform::ScrollView>();
    strip->setAccessibilityIdentifier("auxScroll");
    strip->setFrame({0, stripTop, width, pageH});
    strip->setScrollObserver(lifetime_, [this](platform::ScrollView& s) { scrollViewDidScroll(s); });
    strip->setShowsHorizontalScrollIndicator(false);
    strip->setShowsVerticalScrollIndicator(false);
    strip->setPagingEnabled(paged);
    strip->setScrollEnabled(paged);
    // Each page is exactly as wide as the strip, which paging and scrollViewDidScroll() both count
    // on. Three pages of 300 make 900, and the height equals the strip's, so there is nothing to
    // scroll vertically.
    strip->setContentSize({width * static_cast<double>(count), pageH});
    for (std::size_t i = 0; i < count; ++i) {
        const Rect pageFrame{width * static_cast<double>(i), 0, width, pageH};
        std::shared_ptr<View> page;
        // The card's pages are buttons because a tap on one opens a link; the sheet's are plain
        // images.
        if (style == Style::Alert) {
            auto button = std::make_shared<platform::Button>(platform::ButtonType::Custom);
            button->setFrame(pageFrame);
            // The tag carries the page's index to buttonClicked().
            button->setTag(static_cast<int>(i));
            button->setContentMode(auxViewContentMode_);
            button->setBackgroundImage(auxViewsArray_[i]);
            button->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                              [this](platform::Control& sender) { buttonClicked(sender); });
            page = button;
        } else {
            auto image = std::make_shared<platform::ImageView>();
            image->setFrame(pageFrame);
            image->setContentMode(auxViewContentMode_);
            image->setImage(auxViewsArray_[i]);
            page = image;
        }
        page->setAccessibilityIdentifier("auxPage" + std::to_string(i));
        strip->addSubview(page);
    }

    // Just below the panel's bottom edge, inside the panel, which clips it until it grows.
    const double areaHeight = single(pageH + indicatorHeight);
    auto area = std::make_shared<View>(Rect{0, mainView_->bounds().size.height, width, areaHeight});
    area->setAccessibilityIdentifier("auxView");
    area->setBackgroundColor(auxViewTint_);
    area->addSubview(strip);
    if (pageController_) area->addSubview(pageController_);
    return area;
}

void TDNotificationView::animateIndicatorTints() {
    if (!pageController_) return;
    // The copy keeps this indicator for the animation. The block captures locals by reference,
    // here and in the other animations, so it relies on animate() running it before returning,
    // even when there is a delay.
    const auto indicator = pageController_;
    View::animate(kDuration, kIndicatorTintDelay, animationOption_, [&] {
        indicator->setPageIndicatorTintColor(Color::lightGray());
        indicator->setCurrentPageIndicatorTintColor(Color::black());
    });
}

// ---- Notification style ----

void TDNotificationView::showNotificationWithTitle(const std::string& title, const std::string& message) {
    platform::Window* host = hostWindow();
    // Without a window the call leaves everything as it was, before any earlier panel is taken
    // down.
    if (host == nullptr) return;
    takeDownPanel();
    const double width = single(host->frame().size.width);
    const double height = single(host->frame().size.height);

    blackMask_ = makeMask(*host);
    host->addSubview(blackMask_);

    if (enableAuxView_) {
        // An animated handle starts at 30, where the body starts too, and so lies hidden behind it
        // until it slides up to 0. Otherwise it sits at 0 from the start.
        auxViewHandle_ = makeHandle({0, enableHandleAnimation_ ? kHandleHeight : 0, width, kHandleHeight});
    }

    auto icon = std::make_shared<platform::ImageView>();
    icon->setAccessibilityIdentifier("iconView");
    icon->setImage(platform::imageNamed("notification"));
    auto body =
        makeBody(width, enableAuxView_ ? kHandleHeight : 0, icon, Style::Notification, title, message);
    if (enableAuxView_ && auxHandleTint_.alpha == 0) {
        // An invisible handle: the body rounds its own top corners.
        body->setClipsToBounds(true);
        body->setCornerRadius(cornerRadius_);
        body->setMaskedCorners(kTopCorners);
    }

    // Starts with its top on the window's bottom edge, out of sight.
    mainView_ = std::make_shared<View>(Rect{0, height, width, body->frame().maxY()});
    mainView_->setAccessibilityIdentifier("mainView");
    mainView_->setBackgroundColor(Color::clear());
    mainView_->setClipsToBounds(true);
    mainView_->setCornerRadius(cornerRadius_);
    mainView_->setMaskedCorners(kTopCorners);
    mainView_->addSubview(body);
    // Has to lie below the body, or the handle would cover its top until the slide.
    if (auxViewHandle_) mainView_->insertSubview(auxViewHandle_, platform::Placement::Below, *body);
    addSwipes(*mainView_, Style::Notification);
    // Above the mask, so that touches on the panel do not land on the mask, which would close it.
    host->insertSubview(mainView_, platform::Placement::Above, *blackMask_);
    shown_ = Style::Notification;

    const auto mask = blackMask_;
    const auto panel = mainView_;
    const Rect start = panel->frame();
    View::animate(kDuration, 0, animationOption_, [&] { mask->setAlpha(kMaskAlpha); });
    View::animate(kDuration, 0, animationOption_, [&] {
        // In a window 568 high, a panel of 230 rises until its top is at 338.
        panel->setFrame({start.origin.x, height - start.size.height, start.size.width, start.size.height});
    });
    if (enableHandleAnimation_ && auxViewHandle_) {
        const auto handle = auxViewHandle_;
        // Moves up by its own height, out from behind the body and into the space left above it.
        View::animate(kDuration, kHandleSlideDelay, animationOption_,
                      [&] { moveVertically(*handle, -handle->bounds().size.height); });
    }
}

void TDNotificationView::showNotificationAuxView() {
    // Does nothing for the other style, without a panel, or while an area is open or still
    // folding, since auxView_ stays set until the fold ends.
    if (shown_ != Style::Notification || !mainView_ || auxView_) return;
    const auto panel = mainView_;
    // No swipe or button on the panel acts until it has grown; enableWhenDone() turns its touches
    // on again. The mask is a separate view and can still close the panel meanwhile.
    panel->setUserInteractionEnabled(false);
    auxView_ = makeArea(Style::Notification);
    panel->addSubview(auxView_);

    // Grows upward: the bottom edge stays on the window's bottom edge.
    const double grow = auxView_->bounds().size.height;
    const Rect f = panel->frame();
    View::animate(
        kDuration, 0, animationOption_,
        [&] {
            // A panel at 338 and 230 high that grows by 250 goes to 88 and 480 high, so its bottom
            // stays at 568.
            panel->setFrame({f.origin.x, f.origin.y - grow, f.size.width, f.size.height + grow});
        },
        enableWhenDone(panel));
    animateIndicatorTints();
}

void TDNotificationView::hideNotificationAuxView() {
    if (shown_ != Style::Notification || !mainView_ || !auxView_ || areaFolding_) return;
    // auxView_ is still set while the area folds, so this flag is what stops a second call from
    // shrinking the panel twice.
    areaFolding_ = true;
    const auto panel = mainView_;
    panel->setUserInteractionEnabled(false);
    const double shrink = single(auxView_->bounds().size.height);
    const Rect f = panel->frame();
    View::animate(
        kDuration, 0, animationOption_,
        [&] {
            // The exact reverse of the growth: the top comes down by as much as the height loses.
            panel->setFrame({f.origin.x, f.origin.y + shrink, f.size.width, f.size.height - shrink});
        },
        foldedAway(panel), lifetime_);
}

// Call it while auxView_ still holds the folding area, because the weak pointer is taken at once.
// The completion changes members of this object, which is why the callers also pass lifetime_;
// completions that touch just a view do without it.
platform::Completion TDNotificationView::foldedAway(const std::shared_ptr<View>& panel) {
    // The panel takes touches again and the folded area leaves the tree; the area is forgotten
    // only if it is still the one shown (a new panel may have replaced it meanwhile).
    return
        [this, weakPanel = std::weak_ptr<View>(panel), weakArea = std::weak_ptr<View>(auxView_)](Finished) {
            if (auto p = weakPanel.lock()) p->setUserInteractionEnabled(true);
            auto area = weakArea.lock();
            if (area) area->removeFromSuperview();
            if (area && auxView_ == area) {
                auxView_.reset();
                areaFolding_ = false;
            }
        };
}

void TDNotificationView::closeNotificationView() {
    // The same call as in closeAlertView(): closePanel() goes by shown_, so either one closes
    // whichever style is up.
    closePanel();
}

// ---- Alert style ----

void TDNotificationView::showAlertWithTitle(const std::string& title, const std::string& message) {
    // Made before the window is looked up, so that a client may always give it an image.
    signView_ = std::make_shared<platform::ImageView>();
    signView_->setAccessibilityIdentifier("signView");
    platform::Window* host = hostWindow();
    if (host == nullptr) return;
    takeDownPanel();
    const double width = single(host->frame().size.width - kAlertInset);

    blackMask_ = makeMask(*host);
    host->addSubview(blackMask_);

    auto body = makeBody(width, 0, signView_, Style::Alert, title, message);
    // The card is as high as its body, without room for a handle, which is a separate view in this
    // style.
    mainView_ = std::make_shared<View>(Rect{0, 0, width, body->frame().size.height});
    mainView_->setAccessibilityIdentifier("mainView");
    // The mask has the window's bounds, so its middle is also the window's.
    mainView_->setCenter({blackMask_->bounds().size.width / 2, blackMask_->bounds().size.height / 2});
    mainView_->setBackgroundColor(Color::clear());
    mainView_->setAlpha(0);
    mainView_->setClipsToBounds(true);
    mainView_->setCornerRadius(cornerRadius_);
    // A visible handle meets square bottom corners; an invisible one leaves all four rounded.
    const bool visibleHandle = enableAuxView_ && auxHandleTint_.alpha != 0;
    mainView_->setMaskedCorners(visibleHandle ? kTopCorners : platform::kAllCorners);
    mainView_->addSubview(body);
    addSwipes(*mainView_, Style::Alert);
    host->insertSubview(mainView_, platform::Placement::Above, *blackMask_);

    if (enableAuxView_) {
        const Rect card = mainView_->frame();
        // An animated handle starts with its bottom on the card's bottom edge, hidden behind the
        // card, and later slides down by its height. For a card that ends at 384 it goes from 354
        // to 384; without the animation it is at 384 from the start.
        const double top = single(enableHandleAnimation_ ? card.maxY() - kHandleHeight : card.maxY());
        auxViewHandle_ = makeHandle({card.origin.x, top, width, kHandleHeight});
        auxViewHandle_->setAlpha(0);
        auxViewHandle_->setClipsToBounds(true);
        auxViewHandle_->setCornerRadius(cornerRadius_);
        auxViewHandle_->setMaskedCorners(kBottomCorners);
        // The handle is the card's sibling, not its child, so a swipe on it does not reach the
        // card's recognizers and it needs its own.
        addSwipes(*auxViewHandle_, Style::Alert);
        // Below the card, which is what hides it before the slide.
        host->insertSubview(auxViewHandle_, platform::Placement::Below, *mainView_);
    }
    shown_ = Style::Alert;

    const auto mask = blackMask_;
    const auto card = mainView_;
    // Null when the area is disabled, so each use below checks it first.
    const auto handle = auxViewHandle_;
    View::animate(kDuration, 0, animationOption_, [&] { mask->setAlpha(kMaskAlpha); });
    if (enableHandleAnimation_) {
        // The handle becomes opaque while still behind the card, then slides out from under it.
        View::animate(
            kDuration, 0, animationOption_, [&] { card->setAlpha(1); },
            [this, weakHandle = std::weak_ptr<View>(handle)](Finished) {
                // Not for a panel closed (or replaced) in the meantime: its handle is fading out.
                auto h = weakHandle.lock();
                if (h && auxViewHandle_ == h) h->setAlpha(1);
            },
            lifetime_);
        if (handle) {
            // Begins at 0.4 seconds, when the card's fade of 0.25 is over and its completion has
            // made the handle opaque.
            View::animate(kDuration, kHandleSlideDelay, animationOption_,
                          [&] { moveVertically(*handle, handle->bounds().size.height); });
        }
    } else {
        // Without the slide the handle is already in place, so it fades in together with the card.
        View::animate(kDuration, 0, animationOption_, [&] {
            card->setAlpha(1);
            if (handle) handle->setAlpha(1);
        });
    }
}

void TDNotificationView::showAlertAuxView() {
    if (shown_ != Style::Alert || !mainView_ || auxView_) return;
    const auto card = mainView_;
    const auto handle = auxViewHandle_;
    card->setUserInteractionEnabled(false);
    // The handle has its own swipes and is not covered by switching off the card, so each is
    // switched off here and on again by its own completion.
    if (handle) handle->setUserInteractionEnabled(false);
    auxView_ = makeArea(Style::Alert);
    card->addSubview(auxView_);

    const double grow = auxView_->bounds().size.height;
    const bool aboutCentre = animationStyle_ == 1;
    const Rect f = card->frame();
    // With style 1 the card grows both ways, otherwise downward. A card at 184 and 200 high that
    // grows by 200 goes to 84 and ends at 484 with style 1, or stays at 184 and ends at 584.
    const double top = aboutCentre ? f.origin.y - grow / 2 : f.origin.y;
    View::animate(
        kDuration, 0, animationOption_,
        [&] {
            card->setFrame({f.origin.x, top, f.size.width, f.size.height + grow});
        },
        enableWhenDone(card));
    if (handle) {
        // Stays under the card's bottom edge.
        const double drop = aboutCentre ? grow / 2 : grow;
        View::animate(
            kDuration, 0, animationOption_, [&] { moveVertically(*handle, drop); }, enableWhenDone(handle));
    }
    animateIndicatorTints();
}

void TDNotificationView::hideAlertAuxView() {
    if (shown_ != Style::Alert || !mainView_ || !auxView_ || areaFolding_) return;
    // Set until foldedAway() has cleared auxView_, so that repeated swipes do not shrink the card
    // again.
    areaFolding_ = true;
    const auto card = mainView_;
    const auto handle = auxViewHandle_;
    card->setUserInteractionEnabled(false);
    if (handle) handle->setUserInteractionEnabled(false);

    const double shrink = single(auxView_->bounds().size.height);
    // Read afresh, so the card returns to its old place only if animationStyle_ is the same as
    // when the area opened.
    const bool aboutCentre = animationStyle_ == 1;
    const Rect f = card->frame();
    const double top = aboutCentre ? f.origin.y + shrink / 2 : f.origin.y;
    View::animate(
        kDuration, 0, animationOption_,
        [&] {
            card->setFrame({f.origin.x, top, f.size.width, f.size.height - shrink});
        },
        foldedAway(card), lifetime_);
    if (handle) {
        // Mirrors the drop in showAlertAuxView(), which brings the handle back to the card's
        // bottom edge.
        const double rise = aboutCentre ? shrink / 2 : shrink;
        View::animate(
            kDuration, 0, animationOption_, [&] { moveVertically(*handle, -rise); }, enableWhenDone(handle));
    }
}

void TDNotificationView::closeAlertView() {
    closePanel();
}

void TDNotificationView::buttonClicked(const platform::View& sender) {
    const BuildSettings& settings = links_.settings();
    // The first page opens one collection page, and all later pages open the other.
    links_.open(sender.tag() == 0 ? settings.quorvaneCollectionPage() : settings.lumoraxCollectionPage());
}

// ---- Shared ----

void TDNotificationView::closePanel() {
    // shown_ is cleared below, so a second tap on the mask or the close button while the panel is
    // leaving does nothing.
    if (!shown_ || !mainView_) return;
    // Copies, because the members are reset before the animations have ended.
    const auto mask = blackMask_;
    const auto panel = mainView_;
    const auto handle = auxViewHandle_;
    // The card and its handle are separate views in the window, so each fades and is removed by
    // itself. In the sheet the handle is inside the panel and needs nothing of its own.
    if (*shown_ == Style::Alert) {
        View::animate(
            kDuration, 0, animationOption_, [&] { panel->setAlpha(0); }, removeWhenDone(panel));
        if (handle) {
            View::animate(
                kDuration, 0, animationOption_, [&] { handle->setAlpha(0); }, removeWhenDone(handle));
        }
    } else {
        // Slides out below the window's bottom edge, the area and the handle with it.
        View::animate(
            kDuration, 0, animationOption_, [&] { moveVertically(*panel, panel->bounds().size.height); },
            removeWhenDone(panel));
    }
    View::animate(
        kDuration, 0, animationOption_, [&] { mask->setAlpha(0); }, removeWhenDone(mask));

    // The views leave the window when their animations end; the object forgets them now, so the
    // next show starts afresh with the area closed.
    blackMask_.reset();
    // The window's tree keeps the leaving views until removeWhenDone() takes them out. As the
    // members no longer point to them, a show made meanwhile does not cut their animation short.
    mainView_.reset();
    auxView_.reset();
    auxViewHandle_.reset();
    pageController_.reset();
    areaFolding_ = false;
    shown_.reset();
}

void TDNotificationView::scrollViewDidScroll(const platform::ScrollView& scrollView) {
    // A strip with fewer than two pages has no indicator to update.
    if (!pageController_) return;
    const double w = scrollView.bounds().size.width;
    // Written this way round to turn away a width that is not a number as well as zero, which is
    // divided by below.
    if (!(w > 0)) return;
    const double x = scrollView.contentOffset().x;
    // The nearest page; a page exactly half way goes to the next one.
    const double page = std::floor((2 * x + w) / (2 * w));
    // Converting a value that is not finite to int would be undefined.
    if (!std::isfinite(page)) return;
    const double last = std::max(0, pageController_->numberOfPages() - 1);
    // The strip may be pulled past its ends: with three pages of 300, an offset of 760 computes
    // page 3 and is held at 2, and one of -200 computes -1 and is held at 0.
    pageController_->setCurrentPage(static_cast<int>(std::clamp(page, 0.0, last)));
}

}  // namespace velkor
