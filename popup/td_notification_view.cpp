/*
 * Shows a modal panel over the app's first window, either a sheet that rises from the bottom edge
 * or a card in the centre, with an optional area of image pages that swipes open and fold. A show
 * method removes the earlier panel, builds the new one into panel_ and starts its animations;
 * closePanel hands panel_ to leaving_ and animates the views out. Motions record when each move
 * runs, so that windowDidResize can compute the same steps at a new size and continue them. The
 * geometry in the show, open and fold methods must therefore agree with that in the relayout
 * methods.
 */
#include "popup/td_notification_view.hpp"

#include <algorithm>
#include <cmath>

#include "layout/layout_style.hpp"
#include "platform/button.hpp"
#include "platform/control.hpp"
#include "platform/label.hpp"
#include "platform/shape_layer.hpp"
#include "platform/swipe_gesture_recognizer.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "platform/ui_context.hpp"
#include "platform/window.hpp"
#include "strings/string_table.hpp"

namespace velkor {
namespace {

using platform::Color;
using platform::Finished;
using platform::Rect;
using platform::View;

constexpr double kDuration = 0.25;
// Longer than kDuration, so the alert's handle, made opaque when the card's fade ends at 0.25 s,
// is visible before it starts to slide at 0.4 s.
constexpr double kHandleSlideDelay = 0.4;
constexpr double kIndicatorTintDelay = 0.25;
// Also the room the sheet leaves above its body, and the distance the handle slides out.
constexpr double kHandleHeight = 30;
constexpr double kMaskAlpha = 0.3;
// Taken off the window's width in all, not per side: a window 320 wide gives a card 270 wide,
// centred with 25 on each side.
constexpr double kAlertInset = 50;
constexpr double kAlertIndicatorHeight = 30;
constexpr double kNotificationIndicatorHeight = 50;
using layout_style::kOrange;
constexpr unsigned kTopCorners = platform::kMinXMinYCorner | platform::kMaxXMinYCorner;
constexpr unsigned kBottomCorners = platform::kMinXMaxYCorner | platform::kMaxXMaxYCorner;

// The panel keeps some lengths in single precision, as the phone's float geometry does, so that
// the numbers it computes are the ones a float layout would give.
double single(double v) {
    // The round trip through float drops the digits a float cannot hold: 320.1 comes back as about
    // 320.100006.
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
    float height = 0;
    for (const auto& image : images) {
        // On a panel 300 wide, an image of 600 by 300 counts as 150 high and one of 200 by 180
        // stays 180, so the pages are 180 high.
        const double h = image.size.width > panelWidth ? image.size.height * panelWidth / image.size.width
                                                       : image.size.height;
        // A height that is NaN or infinite is passed over, so one bad image size does not spoil
        // the whole area's layout.
        if (std::isfinite(h)) height = std::max(height, static_cast<float>(h));
    }
    return height;
}

void moveVertically(View& view, double dy) {
    // Relative to where the view stands now, so two calls add up; the size is untouched.
    view.setCenter({view.center().x, view.center().y + dy});
}

// Where a view stands: its centre and its bounds.
struct Pose {
    platform::Point center;
    Rect bounds;
};

Pose poseOf(const View& view) {
    return {view.center(), view.bounds()};
}

void place(View& view, const Pose& pose) {
    view.setCenter(pose.center);
    view.setBounds(pose.bounds);
}

double lerp(double a, double b, double t) {
    // A t of 0 gives a and 1 gives b: from 100 to 200 at 0.25 is 125. Nothing clamps t.
    return a + (b - a) * t;
}

// Each label wraps within the body less 30 points a side, fits its text from its top left corner,
// and is then centred across the body.
void layoutLabel(platform::Label& label, double width, double top) {
    // The order matters: the frame sets the width to wrap in, sizeToFit then changes the size, and
    // the new width needs centring again. In a body 300 wide the text wraps within 240; if it fits
    // in 100, the label ends up from 100 to 200.
    label.setFrame({30, top, width - 60, 0});
    label.sizeToFit();
    label.setCenter({width / 2, label.center().y});
}

void layoutGrip(platform::ShapeLayer& grip, const Rect& handleFrame) {
    const double w = handleFrame.size.width, h = handleFrame.size.height;
    // The layer lies in the handle's own coordinates, so the origin of handleFrame is left out. In
    // a handle of 320 by 30 the line runs from (147, 15) to (173, 15).
    grip.setFrame({0, 0, w, h});
    grip.setPath({{w / 2 - 13, h / 2}, {w / 2 + 13, h / 2}});
}

// A completion that takes `view` out of its superview, without keeping it alive meanwhile.
platform::Completion removeWhenDone(const std::shared_ptr<View>& view) {
    return [weak = std::weak_ptr<View>(view)](Finished) {
        if (auto v = weak.lock()) v->removeFromSuperview();
    };
}

platform::Completion enableWhenDone(const std::shared_ptr<View>& view) {
    // The Finished value is ignored: the caller switched touches off before the animation, and
    // they must come back however it ended.
    return [weak = std::weak_ptr<View>(view)](Finished) {
        if (auto v = weak.lock()) v->setUserInteractionEnabled(true);
    };
}

}  // namespace

TDNotificationView::TDNotificationView(const ExternalLinks& links) : links_(links) {}

TDNotificationView::~TDNotificationView() {
    // Takes down the current panel only. Panels already closing are removed by their own
    // completions, which hold weak pointers to the views and do not use this object.
    takeDownPanel();
}

// Removes the current panel at once, without animation, and works with no panel too, since the
// null views are skipped. Both show methods call it before building, because makeMask's callers,
// makeBody and makeHandle write straight into panel_.
void TDNotificationView::takeDownPanel() {
    for (const auto& view : {panel_.mask, panel_.main, panel_.handle}) {
        if (view) view->removeFromSuperview();
    }
    // A fresh Panel also clears the raw pointers, such as strip and grip, whose objects may go
    // away with the views.
    panel_ = Panel{};
    shown_.reset();
    pruneLeaving();
}

void TDNotificationView::pruneLeaving() {
    std::erase_if(leaving_, [](const Panel& p) {
        for (const auto& view : {p.mask, p.main, p.handle}) {
            if (view && view->superview() != nullptr) return false;
        }
        return true;
    });
}

TDNotificationView::Motion TDNotificationView::motionAt(double delay, platform::AnimationOptions options) {
    // Gives the span of an animation that starts after `delay`: at time 10 with a delay of 0.4 it
    // runs from 10.4 to 10.65. Each call needs the same delay and options as the View::animate it
    // stands for, or a resize would continue the motion from the wrong place. A negative delay
    // counts as none.
    const double begin = platform::UiContext::current().now() + std::max(0.0, delay);
    return {begin, begin + kDuration, options};
}

std::shared_ptr<View> TDNotificationView::makeMask(const platform::Window& host) {
    auto mask = std::make_shared<View>(host.bounds());
    mask->setAccessibilityIdentifier("blackMask");
    mask->setBackgroundColor(Color::black());
    // Starts invisible; the show method fades it in to kMaskAlpha once it is in the window.
    mask->setAlpha(0);
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    tap->addTarget(lifetime_, [this](platform::GestureRecognizer&) { closePanel(); });
    mask->addGestureRecognizer(tap);
    return mask;
}

// Builds the body from top to bottom, each item placed from the bottom of the one above, and sets
// the body's height last. Along the way it notes the parts in panel_.body, so that layoutBody can
// place them again; the two must use the same distances.
std::shared_ptr<View> TDNotificationView::makeBody(double width, double top,
                                                   const std::shared_ptr<platform::ImageView>& icon,
                                                   Style style, const std::string& title,
                                                   const std::string& message) {
    auto body = std::make_shared<View>(Rect{0, top, width, 0});
    // The close button and the labels are filled in as they are made. These pointers do not own
    // the parts; the body does, through its subviews.
    panel_.body = {body, nullptr, icon.get(), nullptr, nullptr};
    body->setAccessibilityIdentifier("bodyView");
    body->setBackgroundColor(mainBackgroundColor_);

    auto close = std::make_shared<platform::Button>(platform::ButtonType::System);
    panel_.body.close = close.get();
    close->setAccessibilityIdentifier("btnClose");
    close->setAccessibilityLabel(std::string(text(TextKey::Close)));
    close->setFrame({width - 40, 0, 40, 40});
    close->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                     [this](platform::Control&) { closePanel(); });
    close->setContentMode(platform::ContentMode::Center);
    close->setImage(platform::imageNamed("cancel"));
    close->setTintColor(kOrange);

    icon->setFrame({0, 30, 40, 40});
    // Only the horizontal centre changes; the icon keeps its top at 30.
    icon->setCenter({width / 2, icon->center().y});
    icon->setContentMode(platform::ContentMode::Center);

    auto makeLabel = [&](const char* name, double labelTop, const std::string& text,
                         const platform::Font& font) {
        auto label = std::make_shared<platform::Label>(Rect{30, labelTop, width - 60, 0});
        label->setAccessibilityIdentifier(name);
        label->setText(text);
        label->setNumberOfLines(0);
        label->setFont(font);
        // The notification keeps the toolkit's default text colour.
        if (style == Style::Alert) label->setTextColor(kOrange);
        label->setTextAlignment(platform::TextAlignment::Center);
        layoutLabel(*label, width, labelTop);
        return label;
    };
    // The icon ends at 70, so the title starts at 90. With a title 20 high the message starts at
    // 130, and with a message 40 high it ends at 170, which makes the body 200 high.
    auto titleLabel = makeLabel("lblTitle", icon->frame().maxY() + 20, title, titleFont_);
    auto messageLabel = makeLabel("lblMessage", titleLabel->frame().maxY() + 20, message, messageFont_);
    panel_.body.title = titleLabel.get();
    panel_.body.message = messageLabel.get();

    body->addSubview(close);
    body->addSubview(icon);
    body->addSubview(titleLabel);
    body->addSubview(messageLabel);
    const Rect frame = body->frame();
    // The height was 0 until now, since it depends on how the labels wrapped.
    body->setFrame({frame.origin.x, frame.origin.y, frame.size.width, messageLabel->frame().maxY() + 30});
    return body;
}

// Places the parts of an existing body for another width, with the distances makeBody uses. The
// order is fixed: the title needs the icon's frame and the message the title's. A narrower body
// can wrap its text onto more lines, so the height is computed anew as well.
void TDNotificationView::layoutBody(Body& body, double width, double top) {
    body.view->setFrame({0, top, width, 0});
    body.close->setFrame({width - 40, 0, 40, 40});
    body.icon->setFrame({0, 30, 40, 40});
    body.icon->setCenter({width / 2, body.icon->center().y});
    layoutLabel(*body.title, width, body.icon->frame().maxY() + 20);
    layoutLabel(*body.message, width, body.title->frame().maxY() + 20);
    const Rect frame = body.view->frame();
    body.view->setFrame(
        {frame.origin.x, frame.origin.y, frame.size.width, body.message->frame().maxY() + 30});
}

std::shared_ptr<View> TDNotificationView::makeHandle(const Rect& frame) {
    auto handle = std::make_shared<View>(frame);
    handle->setAccessibilityIdentifier("auxViewHandle");
    handle->setUserInteractionEnabled(true);
    handle->setBackgroundColor(auxHandleTint_);
    auto grip = std::make_shared<platform::ShapeLayer>();
    // Borrowed: the handle keeps the layer as its sublayer, so this pointer is good for as long as
    // the handle lives.
    panel_.grip = grip.get();
    layoutGrip(*grip, frame);
    grip->setLineWidth(4.5);
    grip->setLineCap(platform::LineCap::Round);
    grip->setStrokeColor(handleLineTint_);
    handle->addSublayer(grip);
    return handle;
}

void TDNotificationView::addSwipes(View& view, Style style) {
    // Both directions are attached from the start; the show and hide operations check for
    // themselves whether the area is open, and a swipe that does not fit does nothing.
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

// Builds the area of pages for the current panel and places it just below the visible part. It
// needs panel_.main in place and panel_.style set, because layoutArea reads both. Without images
// the area has no pages and a height of 0.
std::shared_ptr<View> TDNotificationView::makeArea(Style style) {
    const std::size_t count = auxViewsArray_.size();
    const bool paged = count >= 2;
    // The panel keeps its own list, so a later change to auxViewsArray_ does not alter the height
    // of an area already open when the window is resized.
    panel_.pageImages = auxViewsArray_;

    // With fewer than two pages there is no indicator, and no earlier one is used.
    panel_.indicator.reset();
    if (paged) {
        panel_.indicator = std::make_shared<platform::PageControl>();
        panel_.indicator->setAccessibilityIdentifier("pageController");
        panel_.indicator->setNumberOfPages(static_cast<int>(count));
        panel_.indicator->setBackgroundColor(auxViewTint_);
        // The dots start invisible; animateIndicatorTints() brings them in.
        panel_.indicator->setPageIndicatorTintColor(Color::clear());
        panel_.indicator->setCurrentPageIndicatorTintColor(Color::clear());
        panel_.indicator->setCurrentPage(0);
    }

    auto strip = std::make_shared<platform::ScrollView>();
    panel_.strip = strip.get();
    strip->setAccessibilityIdentifier("auxScroll");
    strip->setScrollObserver(lifetime_, [this](platform::ScrollView& s) { scrollViewDidScroll(s); });
    strip->setShowsHorizontalScrollIndicator(false);
    strip->setShowsVerticalScrollIndicator(false);
    // A single page has nowhere to go, so paging and scrolling are both off for it.
    strip->setPagingEnabled(paged);
    strip->setScrollEnabled(paged);
    panel_.pages.clear();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<View> page;
        if (style == Style::Alert) {
            auto button = std::make_shared<platform::Button>(platform::ButtonType::Custom);
            // The page's index, from which buttonClicked chooses what to open.
            button->setTag(static_cast<int>(i));
            button->setContentMode(auxViewContentMode_);
            button->setBackgroundImage(auxViewsArray_[i]);
            button->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                              [this](platform::Control& sender) { buttonClicked(sender); });
            page = button;
        } else {
            auto image = std::make_shared<platform::ImageView>();
            image->setContentMode(auxViewContentMode_);
            image->setImage(auxViewsArray_[i]);
            page = image;
        }
        page->setAccessibilityIdentifier("auxPage" + std::to_string(i));
        if (style == Style::Alert) {
            // Counted from one for the reader: index 0 of three pages is announced as page 1 of 3.
            page->setAccessibilityLabel(StringTable::current().format(
                TextKey::PanelPage, {{"page", std::to_string(i + 1)}, {"pages", std::to_string(count)}}));
        }
        strip->addSubview(page);
        panel_.pages.push_back(page.get());
    }

    auto area = std::make_shared<View>();
    area->setAccessibilityIdentifier("auxView");
    area->setBackgroundColor(auxViewTint_);
    area->addSubview(strip);
    if (panel_.indicator) area->addSubview(panel_.indicator);
    // Must be set before the layout, which reaches the area through the panel.
    panel_.area = area;
    layoutArea(panel_);
    return area;
}

// Sizes the area from the panel's width and puts its top at the panel's bottom edge. It must
// therefore run while the panel has its closed size; after the panel has grown, the area would
// land below what is visible. makeArea and both relayout methods call it at that point.
void TDNotificationView::layoutArea(Panel& panel) {
    const double width = panel.main->bounds().size.width;
    const double pageH = pageHeight(panel.pageImages, width);
    const std::size_t count = panel.pageImages.size();
    double indicatorHeight = 0;
    if (panel.indicator) {
        // The dots stand above the pages in an alert and below them in a notification. With pages
        // 150 high, the alert has dots from 0 to 30 and pages from 30 to 180; the notification has
        // pages from 0 to 150 and dots from 150 to 200.
        indicatorHeight = panel.style == Style::Alert ? kAlertIndicatorHeight : kNotificationIndicatorHeight;
        const double indicatorTop = panel.style == Style::Alert ? 0 : pageH;
        panel.indicator->setFrame({0, indicatorTop, width, indicatorHeight});
    }
    const double stripTop = panel.style == Style::Alert ? indicatorHeight : 0;
    panel.strip->setFrame({0, stripTop, width, pageH});
    // The pages lie side by side, each as wide as the panel: three pages on a panel 300 wide start
    // at 0, 300 and 600 in content 900 wide.
    panel.strip->setContentSize({width * static_cast<double>(count), pageH});
    for (std::size_t i = 0; i < panel.pages.size(); ++i) {
        panel.pages[i]->setFrame({width * static_cast<double>(i), 0, width, pageH});
    }
    // Just below the panel's bottom edge, inside the panel, which clips it until it grows.
    const double areaHeight = single(pageH + indicatorHeight);
    panel.area->setFrame({0, panel.main->bounds().size.height, width, areaHeight});
}

void TDNotificationView::animateIndicatorTints() {
    if (!panel_.indicator) return;
    const auto indicator = panel_.indicator;
    View::animate(kDuration, kIndicatorTintDelay, animationOption_, [&] {
        indicator->setPageIndicatorTintColor(Color::lightGray());
        indicator->setCurrentPageIndicatorTintColor(Color::black());
    });
}

// ---- Notification style ----

void TDNotificationView::showNotificationWithTitle(const std::string& title, const std::string& message) {
    platform::Window* host = hostWindow();
    if (host == nullptr) return;
    // Comes after the window check, so a call without a window leaves everything as it was, and
    // before any part of the new panel is made.
    takeDownPanel();
    const double width = single(host->frame().size.width);
    const double height = single(host->frame().size.height);

    panel_.mask = makeMask(*host);
    host->addSubview(panel_.mask);

    if (enableAuxView_) {
        // The body starts 30 down. With the slide enabled the handle starts there too, hidden
        // behind the body, and later moves up to 0; without it the handle is at 0 from the start.
        panel_.handle = makeHandle({0, enableHandleAnimation_ ? kHandleHeight : 0, width, kHandleHeight});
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
    panel_.main = std::make_shared<View>(Rect{0, height, width, body->frame().maxY()});
    panel_.main->setAccessibilityIdentifier("mainView");
    // While the panel shows, it is all assistive technology is told of.
    panel_.main->setAccessibilityModality(platform::AccessibilityModality::Modal);
    panel_.main->setBackgroundColor(Color::clear());
    panel_.main->setClipsToBounds(true);
    panel_.main->setCornerRadius(cornerRadius_);
    panel_.main->setMaskedCorners(kTopCorners);
    panel_.main->addSubview(body);
    // Behind the body, which hides the handle until it slides up.
    if (panel_.handle) panel_.main->insertSubview(panel_.handle, platform::Placement::Below, *body);
    addSwipes(*panel_.main, Style::Notification);
    host->insertSubview(panel_.main, platform::Placement::Above, *panel_.mask);
    shown_ = Style::Notification;
    panel_.style = Style::Notification;
    // Remembers how this panel was built, so that a resize does not depend on what
    // enableHandleAnimation_ says by then.
    panel_.tucked = enableHandleAnimation_;
    panel_.rise = motionAt(0, animationOption_);

    const auto mask = panel_.mask;
    const auto panel = panel_.main;
    const Rect start = panel->frame();
    // The blocks here capture locals by reference, so they rely on View::animate running them
    // before it returns.
    View::animate(kDuration, 0, animationOption_, [&] { mask->setAlpha(kMaskAlpha); });
    View::animate(kDuration, 0, animationOption_, [&] {
        // In a window 600 high, a panel 230 high goes from a top of 600 to 370, its bottom edge
        // then on the window's.
        panel->setFrame({start.origin.x, height - start.size.height, start.size.width, start.size.height});
    });
    if (enableHandleAnimation_ && panel_.handle) {
        const auto handle = panel_.handle;
        panel_.slide = motionAt(kHandleSlideDelay, animationOption_);
        View::animate(kDuration, kHandleSlideDelay, animationOption_,
                      [&] { moveVertically(*handle, -handle->bounds().size.height); });
    }
}

void TDNotificationView::showNotificationAuxView() {
    // The area stays set while it folds, so a swipe to open is ignored until foldedAway has
    // cleared it.
    if (shown_ != Style::Notification || !panel_.main || panel_.area) return;
    const auto panel = panel_.main;
    // No touches while the panel grows, so neither a swipe nor a page can act halfway; the
    // completion turns them on again.
    panel->setUserInteractionEnabled(false);
    panel_.area = makeArea(Style::Notification);
    panel->addSubview(panel_.area);

    // Grows upward: the bottom edge stays on the window's bottom edge.
    const double grow = panel_.area->bounds().size.height;
    panel_.unfold = motionAt(0, animationOption_);
    // With an area 200 high, a panel at 370 and 230 high moves to 170 and becomes 430 high; both
    // end at 600.
    const Rect f = panel->frame();
    View::animate(
        kDuration, 0, animationOption_,
        [&] {
            panel->setFrame({f.origin.x, f.origin.y - grow, f.size.width, f.size.height + grow});
        },
        enableWhenDone(panel));
    animateIndicatorTints();
}

void TDNotificationView::hideNotificationAuxView() {
    if (shown_ != Style::Notification || !panel_.main || !panel_.area || panel_.folding) return;
    // Keeps a second swipe from shrinking the panel twice, and tells a resize that the last step
    // is the fold. foldedAway clears it.
    panel_.folding = true;
    // The same field as for opening: the fold replaces that motion, and relayout tells the two
    // apart by panel_.folding.
    panel_.unfold = motionAt(0, animationOption_);
    const auto panel = panel_.main;
    panel->setUserInteractionEnabled(false);
    const double shrink = single(panel_.area->bounds().size.height);
    const Rect f = panel->frame();
    View::animate(
        kDuration, 0, animationOption_,
        [&] {
            panel->setFrame({f.origin.x, f.origin.y + shrink, f.size.width, f.size.height - shrink});
        },
        foldedAway(panel), lifetime_);
}

// Makes the completion shared by both folds. It uses this object, so the callers pass lifetime_
// along with it.
platform::Completion TDNotificationView::foldedAway(const std::shared_ptr<View>& panel) {
    // The panel takes touches again and the folded area leaves the tree; the area is forgotten
    // only if it is still the one shown (a new panel may have replaced it meanwhile).
    return [this, weakPanel = std::weak_ptr<View>(panel),
            weakArea = std::weak_ptr<View>(panel_.area)](Finished) {
        if (auto p = weakPanel.lock()) p->setUserInteractionEnabled(true);
        auto area = weakArea.lock();
        if (area) area->removeFromSuperview();
        // If the panel was closed during the fold, its record has moved to leaving_ and keeps its
        // area and folding flag, so a resize still computes the folded size for it.
        if (area && panel_.area == area) {
            panel_.area.reset();
            panel_.strip = nullptr;
            panel_.pages.clear();
            panel_.folding = false;
        }
    };
}

void TDNotificationView::closeNotificationView() {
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
    // Narrower than the window by kAlertInset; relayoutAlert computes the width in the same way.
    const double width = single(host->frame().size.width - kAlertInset);

    panel_.mask = makeMask(*host);
    host->addSubview(panel_.mask);

    // The body starts at the card's top, since an alert's handle lies outside the card and needs
    // no room in it.
    auto body = makeBody(width, 0, signView_, Style::Alert, title, message);
    panel_.main = std::make_shared<View>(Rect{0, 0, width, body->frame().size.height});
    panel_.main->setAccessibilityIdentifier("mainView");
    // While the panel shows, it is all assistive technology is told of.
    panel_.main->setAccessibilityModality(platform::AccessibilityModality::Modal);
    panel_.main->setCenter({panel_.mask->bounds().size.width / 2, panel_.mask->bounds().size.height / 2});
    panel_.main->setBackgroundColor(Color::clear());
    panel_.main->setAlpha(0);
    panel_.main->setClipsToBounds(true);
    panel_.main->setCornerRadius(cornerRadius_);
    // A visible handle meets square bottom corners; an invisible one leaves all four rounded.
    const bool visibleHandle = enableAuxView_ && auxHandleTint_.alpha != 0;
    panel_.main->setMaskedCorners(visibleHandle ? kTopCorners : platform::kAllCorners);
    panel_.main->addSubview(body);
    addSwipes(*panel_.main, Style::Alert);
    host->insertSubview(panel_.main, platform::Placement::Above, *panel_.mask);

    if (enableAuxView_) {
        const Rect card = panel_.main->frame();
        // A card from 100 to 300 gets its handle at 270 to 300, wholly behind it, to slide out to
        // 300 to 330. Without the slide the handle starts at 300.
        const double top = single(enableHandleAnimation_ ? card.maxY() - kHandleHeight : card.maxY());
        panel_.handle = makeHandle({card.origin.x, top, width, kHandleHeight});
        panel_.handle->setAlpha(0);
        panel_.handle->setClipsToBounds(true);
        panel_.handle->setCornerRadius(cornerRadius_);
        panel_.handle->setMaskedCorners(kBottomCorners);
        // The handle is the card's sibling, not its child, because the card clips what lies
        // outside it. Swipes on the handle do not pass through the card, so it needs its own.
        addSwipes(*panel_.handle, Style::Alert);
        host->insertSubview(panel_.handle, platform::Placement::Below, *panel_.main);
    }
    shown_ = Style::Alert;
    panel_.style = Style::Alert;
    panel_.tucked = enableHandleAnimation_;

    const auto mask = panel_.mask;
    const auto card = panel_.main;
    const auto handle = panel_.handle;
    View::animate(kDuration, 0, animationOption_, [&] { mask->setAlpha(kMaskAlpha); });
    if (enableHandleAnimation_) {
        // The handle becomes opaque while still behind the card, then slides out from under it.
        View::animate(
            kDuration, 0, animationOption_, [&] { card->setAlpha(1); },
            [this, weakHandle = std::weak_ptr<View>(handle)](Finished) {
                // Not for a panel closed (or replaced) in the meantime: its handle is fading out.
                auto h = weakHandle.lock();
                if (h && panel_.handle == h) h->setAlpha(1);
            },
            lifetime_);
        if (handle) {
            // Recorded only with a handle, as nothing else slides; the card itself just fades in
            // place.
            panel_.slide = motionAt(kHandleSlideDelay, animationOption_);
            View::animate(kDuration, kHandleSlideDelay, animationOption_,
                          [&] { moveVertically(*handle, handle->bounds().size.height); });
        }
    } else {
        View::animate(kDuration, 0, animationOption_, [&] {
            card->setAlpha(1);
            if (handle) handle->setAlpha(1);
        });
    }
}

// Opens the card's area. The card and its handle are separate views, so both are disabled, moved
// and enabled again side by side, over the same time, to stay joined at the card's bottom edge.
void TDNotificationView::showAlertAuxView() {
    if (shown_ != Style::Alert || !panel_.main || panel_.area) return;
    const auto card = panel_.main;
    const auto handle = panel_.handle;
    card->setUserInteractionEnabled(false);
    if (handle) handle->setUserInteractionEnabled(false);
    panel_.area = makeArea(Style::Alert);
    card->addSubview(panel_.area);

    const double grow = panel_.area->bounds().size.height;
    const bool aboutCentre = auxGrowth() == AuxGrowth::AboutCentre;
    // Kept for a resize, which must repeat the way this area was opened even if auxGrowth()
    // answers differently later.
    panel_.openAboutCentre = aboutCentre;
    panel_.unfold = motionAt(0, animationOption_);
    const Rect f = card->frame();
    // A card at 100 and 200 high with an area of 100 goes to 50 and 300 high when it grows about
    // its centre, and the handle drops 50. Otherwise the top stays at 100 and the handle drops the
    // full 100. Either way the handle meets the card's new bottom edge.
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
    if (shown_ != Style::Alert || !panel_.main || !panel_.area || panel_.folding) return;
    panel_.folding = true;
    const auto card = panel_.main;
    const auto handle = panel_.handle;
    card->setUserInteractionEnabled(false);
    if (handle) handle->setUserInteractionEnabled(false);

    const double shrink = single(panel_.area->bounds().size.height);
    // Asked afresh, so a card may fold in another way than it opened; openAboutCentre and
    // foldAboutCentre are kept apart for that reason.
    const bool aboutCentre = auxGrowth() == AuxGrowth::AboutCentre;
    panel_.foldAboutCentre = aboutCentre;
    panel_.unfold = motionAt(0, animationOption_);
    const Rect f = card->frame();
    // Undoes the opening when the mode is unchanged: a card at 50 and 300 high with an area of 100
    // returns to 100 and 200 high.
    const double top = aboutCentre ? f.origin.y + shrink / 2 : f.origin.y;
    View::animate(
        kDuration, 0, animationOption_,
        [&] {
            card->setFrame({f.origin.x, top, f.size.width, f.size.height - shrink});
        },
        foldedAway(card), lifetime_);
    if (handle) {
        // The handle follows the card's bottom edge up, by half the area's height or all of it.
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
    // The first page has its own address; every other tag leads to the second one.
    links_.open(sender.tag() == 0 ? settings.quorvaneCollectionPage() : settings.lumoraxCollectionPage());
}

// ---- Shared ----

void TDNotificationView::closePanel() {
    // A second close, say from a tap on the mask while the panel is leaving, ends here, because
    // the first one emptied panel_ and shown_.
    if (!shown_ || !panel_.main) return;
    // Copies, since panel_ is moved away before this method ends.
    const auto mask = panel_.mask;
    const auto panel = panel_.main;
    const auto handle = panel_.handle;
    if (*shown_ == Style::Alert) {
        View::animate(
            kDuration, 0, animationOption_, [&] { panel->setAlpha(0); }, removeWhenDone(panel));
        if (handle) {
            View::animate(
                kDuration, 0, animationOption_, [&] { handle->setAlpha(0); }, removeWhenDone(handle));
        }
    } else {
        // Slides out below the window's bottom edge, the area and the handle with it.
        panel_.leave = motionAt(0, animationOption_);
        View::animate(
            kDuration, 0, animationOption_, [&] { moveVertically(*panel, panel->bounds().size.height); },
            removeWhenDone(panel));
    }
    View::animate(
        kDuration, 0, animationOption_, [&] { mask->setAlpha(0); }, removeWhenDone(mask));

    // The views leave the window when their animations end; the object forgets them now, so the
    // next show starts afresh with the area closed. Until they have left, a change of window
    // still lays them out.
    pruneLeaving();
    // Tells relayoutNotification to add the slide out as the last step.
    panel_.leaving = true;
    leaving_.push_back(std::move(panel_));
    // Moving from a struct leaves its plain pointers and flags as they were, so the record is
    // replaced outright.
    panel_ = Panel{};
    shown_.reset();
}

void TDNotificationView::scrollViewDidScroll(const platform::ScrollView& scrollView) {
    // The indicator of the panel whose strip it is (a closing one's keeps to its own strip).
    platform::PageControl* indicator = panel_.indicator.get();
    for (const Panel& p : leaving_) {
        if (p.strip == &scrollView) indicator = p.indicator.get();
    }
    if (indicator == nullptr) return;
    const double w = scrollView.bounds().size.width;
    if (!(w > 0)) return;
    const double x = scrollView.contentOffset().x;
    // The nearest page; a page exactly half way goes to the next one.
    const double page = std::floor((2 * x + w) / (2 * w));
    // Comes before the conversion to int, which is undefined for NaN and infinity.
    if (!std::isfinite(page)) return;
    const double last = std::max(0, indicator->numberOfPages() - 1);
    // Pulled past its ends, the strip gives pages outside the range: an offset of -200 at width
    // 300 gives -1, shown as page 0.
    indicator->setCurrentPage(static_cast<int>(std::clamp(page, 0.0, last)));
}

// ---- A change of window ----

namespace {

// `view` stands where the layout puts it at the end of `motion`; a motion still running (or
// waiting for its delay) goes on there from where the same motion at the new size would be now,
// over the time it has left, so that what the screen shows keeps moving. The completions of the
// motion are the original animation's, due when they were.
void follow(View& view, const Pose& start, double begin, double end, platform::AnimationOptions options,
            double now) {
    // Written so that a NaN time also stops here. A finished motion leaves the view where the
    // layout has just put it.
    if (!(now < end)) return;
    const Pose target = poseOf(view);
    const double duration = end - begin;
    if (now < begin) {
        // Still waiting for its delay: a motion from 10.4 to 10.65 seen at 10.1 is made again with
        // a delay of 0.3 and its full duration.
        place(view, start);
        View::animate(duration, begin - now, options, [&] { place(view, target); });
        return;
    }
    // The share of the time gone, put through the motion's curve. At 10.525 the same motion is
    // half over in time; p is what the curve gives for 0.5.
    const double p = platform::bezierProgress(platform::curveForOptions(options), (now - begin) / duration);
    const auto mix = [p](const Rect& a, const Rect& b) {
        return Rect{lerp(a.origin.x, b.origin.x, p), lerp(a.origin.y, b.origin.y, p),
                    lerp(a.size.width, b.size.width, p), lerp(a.size.height, b.size.height, p)};
    };
    place(view, {{lerp(start.center.x, target.center.x, p), lerp(start.center.y, target.center.y, p)},
                 mix(start.bounds, target.bounds)});
    // Only the time left is used, 0.125 in that case, so the view arrives when it was first due
    // to.
    View::animate(end - now, 0, options, [&] { place(view, target); });
}

}  // namespace

// Lays out the current panel and the closing ones for the window as it now is, so it has to be
// called after the window has taken its new size. One reading of the clock serves all of them,
// which keeps a card and its handle in step.
void TDNotificationView::windowDidResize() {
    platform::Window* host = hostWindow();
    if (host == nullptr) return;
    pruneLeaving();
    const double now = platform::UiContext::current().now();
    for (Panel& p : leaving_) relayout(p, *host, now);
    if (panel_.main) relayout(panel_, *host, now);
}

// Lays out one panel at the new size and keeps its strip on the same page. The strip's place is
// read first, while it still has its old width, and put back last, when layoutArea has given it
// the new one.
void TDNotificationView::relayout(Panel& panel, const platform::Window& host, double now) {
    // The page the strip shows, or the one a settling strip is going to, in pages.
    double pagesIn = 0;
    if (panel.area && panel.strip) {
        const platform::ScrollView& strip = *panel.strip;
        const double oldWidth = strip.bounds().size.width;
        const double x =
            strip.isMoving() ? strip.motionOffsetAt(strip.motionEnd()).x : strip.contentOffset().x;
        // Counted in pages because the offset in points depends on the width: 300 at width 300 is
        // one page, which becomes 400 at width 400.
        if (oldWidth > 0 && std::isfinite(x)) pagesIn = x / oldWidth;
        // A page, not a fraction off it, for an offset a width's rounding left just beside one.
        if (std::abs(pagesIn - std::round(pagesIn)) < 1e-9) pagesIn = std::round(pagesIn);
    }
    // Before the rest, since relayoutAlert centres the card on the mask's bounds.
    panel.mask->setFrame(host.bounds());
    if (panel.style == Style::Alert) {
        relayoutAlert(panel, host, now);
    } else {
        relayoutNotification(panel, host, now);
    }
    if (panel.area && panel.strip) {
        panel.strip->setContentOffset({pagesIn * panel.strip->bounds().size.width, 0});
    }
}

// The steps of the alert's show and of its area's moves, at the new size, each as it computes
// its frames; the motion still running starts from the step before it.
void TDNotificationView::relayoutAlert(Panel& panel, const platform::Window& host, double now) {
    View& card = *panel.main;
    const double width = single(host.frame().size.width - kAlertInset);
    layoutBody(panel.body, width, 0);
    card.setFrame({0, 0, width, panel.body.view->frame().size.height});
    card.setCenter({panel.mask->bounds().size.width / 2, panel.mask->bounds().size.height / 2});
    // Kept aside because the card may grow below, while the handle's first position is reckoned
    // from the closed card.
    const Rect closed = card.frame();

    Pose cardStart = poseOf(card);
    double grow = 0, shrink = 0;
    if (panel.area) {
        // The card has its closed size at this point, as layoutArea needs.
        layoutArea(panel);
        grow = panel.area->bounds().size.height;
        const Rect f = card.frame();
        const double top = panel.openAboutCentre ? f.origin.y - grow / 2 : f.origin.y;
        card.setFrame({f.origin.x, top, f.size.width, f.size.height + grow});
        if (panel.folding) {
            // While folding, the motion starts from the open card, so the start moves on by one
            // step before the fold is applied.
            cardStart = poseOf(card);
            shrink = single(grow);
            const Rect o = card.frame();
            const double foldTop = panel.foldAboutCentre ? o.origin.y + shrink / 2 : o.origin.y;
            card.setFrame({o.origin.x, foldTop, o.size.width, o.size.height - shrink});
        }
        // Inside the test for an area, because a card without one has only faded in and has no
        // move to continue.
        follow(card, cardStart, panel.unfold.begin, panel.unfold.end, panel.unfold.options, now);
    }

    if (!panel.handle) return;
    View& handle = *panel.handle;
    const double top = single(panel.tucked ? closed.maxY() - kHandleHeight : closed.maxY());
    const Rect handleFrame{closed.origin.x, top, width, kHandleHeight};
    handle.setFrame(handleFrame);
    layoutGrip(*panel.grip, handleFrame);
    Pose handleStart = poseOf(handle);
    // The slide's end, whether or not it has finished; follow() takes the handle back along the
    // way if it is still running.
    if (panel.tucked) moveVertically(handle, handle.bounds().size.height);
    // The area's moves, made after the slide, supersede it.
    const Motion* moving = &panel.slide;
    if (panel.area) {
        // The area's opening starts from the handle slid out, and the fold, if there is one, from
        // the handle below the open card.
        handleStart = poseOf(handle);
        moveVertically(handle, panel.openAboutCentre ? grow / 2 : grow);
        if (panel.folding) {
            handleStart = poseOf(handle);
            moveVertically(handle, -(panel.foldAboutCentre ? shrink / 2 : shrink));
        }
        moving = &panel.unfold;
    } else if (panel.unfold.started()) {
        // The area has folded and gone, but its motion came after the slide and remains the
        // latest.
        moving = &panel.unfold;
    }
    follow(handle, handleStart, moving->begin, moving->end, moving->options, now);
}

// The steps of the sheet's show, its area's moves and its slide away, at the new size.
void TDNotificationView::relayoutNotification(Panel& panel, const platform::Window& host, double now) {
    View& sheet = *panel.main;
    const double width = single(host.frame().size.width);
    const double height = single(host.frame().size.height);
    if (panel.handle) {
        View& handle = *panel.handle;
        const Rect handleFrame{0, panel.tucked ? kHandleHeight : 0, width, kHandleHeight};
        handle.setFrame(handleFrame);
        layoutGrip(*panel.grip, handleFrame);
        // Handle frames here are in the sheet's coordinates, so the handle's slide is independent
        // of where the sheet itself is moving.
        const Pose handleStart = poseOf(handle);
        if (panel.tucked) moveVertically(handle, -handle.bounds().size.height);
        follow(handle, handleStart, panel.slide.begin, panel.slide.end, panel.slide.options, now);
    }
    layoutBody(panel.body, width, panel.handle ? kHandleHeight : 0);

    // First below the window, as the show places it, which is where the rise starts; then risen.
    // The later steps build on the risen frame.
    sheet.setFrame({0, height, width, panel.body.view->frame().maxY()});
    Pose start = poseOf(sheet);
    const Rect risen = sheet.frame();
    sheet.setFrame({risen.origin.x, height - risen.size.height, risen.size.width, risen.size.height});
    const Motion* moving = &panel.rise;
    if (panel.area) {
        layoutArea(panel);
        // From here the start is the closed, risen sheet; if the sheet is folding, the start
        // becomes the open one below.
        start = poseOf(sheet);
        const double grow = panel.area->bounds().size.height;
        const Rect f = sheet.frame();
        sheet.setFrame({f.origin.x, f.origin.y - grow, f.size.width, f.size.height + grow});
        if (panel.folding) {
            start = poseOf(sheet);
            const double shrink = single(grow);
            const Rect o = sheet.frame();
            sheet.setFrame({o.origin.x, o.origin.y + shrink, o.size.width, o.size.height - shrink});
        }
        moving = &panel.unfold;
    } else if (panel.unfold.started()) {
        moving = &panel.unfold;
    }
    if (panel.leaving) {
        // Applied after all other steps: the sheet leaves from where it would have come to rest,
        // open or closed, by its height at that point. A sheet resting at 370 and 230 high ends at
        // 600.
        start = poseOf(sheet);
        moveVertically(sheet, sheet.bounds().size.height);
        moving = &panel.leave;
    }
    // Just the latest motion is continued, from the step before it; the earlier ones count as
    // completed.
    follow(sheet, start, moving->begin, moving->end, moving->options, now);
}

}  // namespace velkor
