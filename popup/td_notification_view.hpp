#pragma once
// TDNotificationView: the app's reusable popup presenter. It is a plain object, not a view: it
// keeps a set of styling settings and, when asked to show, builds a small tree of views into the
// first window of the UI context, animates it in, wires its own taps, swipes and buttons, and takes
// the views down again when it is closed.
//
// Two styles are built from the same pieces:
// - the notification sheet: as wide as the window, rising from its bottom edge; a swipe up on it
//   unfolds the auxiliary pages above its bottom edge, a swipe down folds them away;
// - the alert card: 50 points narrower than the window, centred, fading in; a swipe down on the
//   card or on its handle unfolds the pages below the body, a swipe up folds them away, and a tap
//   on a page opens one of the maker's two collection pages (through ExternalLinks only).
//
// Contract:
// - Setters take effect at the next operation that reads them; the shown panel is not changed.
// - Every animation lasts 0.25 s and uses animationOption(). While the auxiliary area opens or
//   closes, user interaction is off on the panel (and on the alert's handle) until that animation's
//   completion, so no second swipe lands while one runs.
// - An aux show with the area open (or still folding away) and an aux hide with it closed (or
//   already folding away) do nothing; so does any aux or close operation with no panel shown.
// - The aux operations of one style do nothing on a panel of the other; either close operation
//   closes the shown panel with the animation of its own style.
// - A close takes the views out of the window when its fade or slide ends and forgets the panel at
//   once, so that the next show starts with the area closed (the accessors give none; the closing
//   views are held only to be laid out again on a change of window, until they have left it). A
//   show while a panel is still shown takes the earlier one down at once.
// - Recognizers, buttons, the page strip and animation completions call back through lifetime_:
//   nothing the panel wires keeps this object alive or reaches it after it is gone. Destroying the
//   object while its panel is shown takes the panel's views out of the window at once, so no dead
//   mask is left over the window.
// - With no window in the UI context a show builds nothing (an alert show still makes a fresh
//   signView, so that a client can always give it an image).
// - windowDidResize(): the panel does not watch the window; whoever hears of a change of the
//   host window's size (the page that opened the panel, told by the root controller) tells it,
//   after the window has taken its new size. The shown panel, and one still closing, is then laid
//   out again by the rules it was built with, for the host's new size: the mask, the panel, its
//   body, its handle and its page strip are what a panel shown at that size, taken through the
//   same steps, holds. The settings it was built with are kept (later setters still wait for the
//   next show). Its state is kept: the area open, opening, folding or closed; the page the strip
//   shows (its offset, or the page a settling strip is going to, scaled to the new page width);
//   the alphas and tints, which go on animating. A move still running or waiting for its delay
//   (the handle sliding out, the sheet rising, the area unfolding or folding, the sheet sliding
//   away) goes on to the new place over the time it had left; completions come when they were
//   due. With no panel, or no window, nothing happens.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/layout_style.hpp"
#include "platform/animation.hpp"
#include "platform/artwork.hpp"
#include "platform/color.hpp"
#include "platform/image_view.hpp"
#include "platform/lifetime.hpp"
#include "platform/page_control.hpp"
#include "platform/scroll_view.hpp"
#include "platform/text_metrics.hpp"
#include "platform/view.hpp"
#include "prefs/external_links.hpp"

namespace platform {
class Label;
class ShapeLayer;
class Window;
}  // namespace platform

namespace velkor {

class TDNotificationView {
  public:
    explicit TDNotificationView(const ExternalLinks& links);
    ~TDNotificationView();
    TDNotificationView(const TDNotificationView&) = delete;
    TDNotificationView& operator=(const TDNotificationView&) = delete;

    // Settings.
    const platform::Color& mainBackgroundColor() const { return mainBackgroundColor_; }
    void setMainBackgroundColor(const platform::Color& c) { mainBackgroundColor_ = c; }
    /// Background of the handle; its alpha being exactly 0 also decides which corners are rounded.
    const platform::Color& auxHandleTint() const { return auxHandleTint_; }
    void setAuxHandleTint(const platform::Color& c) { auxHandleTint_ = c; }
    const platform::Color& handleLineTint() const { return handleLineTint_; }
    void setHandleLineTint(const platform::Color& c) { handleLineTint_ = c; }
    const platform::Color& auxViewTint() const { return auxViewTint_; }
    void setAuxViewTint(const platform::Color& c) { auxViewTint_ = c; }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double r) { cornerRadius_ = r; }
    const platform::Font& titleFont() const { return titleFont_; }
    void setTitleFont(const platform::Font& f) { titleFont_ = f; }
    const platform::Font& messageFont() const { return messageFont_; }
    void setMessageFont(const platform::Font& f) { messageFont_ = f; }
    platform::AnimationOptions animationOption() const { return animationOption_; }
    void setAnimationOption(platform::AnimationOptions o) { animationOption_ = o; }
    /// Whether the panel is built with a handle (the area opens by a swipe either way).
    bool enableAuxView() const { return enableAuxView_; }
    void setEnableAuxView(bool on) { enableAuxView_ = on; }
    /// Alert only: kAnimationStyleAboutCentre grows and shrinks the card about its centre, any
    /// other value keeps its top edge fixed (the style is a stored number, so any value is kept).
    static constexpr std::int64_t kAnimationStyleAboutCentre = 1;
    enum class AuxGrowth { AboutCentre, TopEdgeFixed };
    std::int64_t animationStyle() const { return animationStyle_; }
    void setAnimationStyle(std::int64_t style) { animationStyle_ = style; }
    AuxGrowth auxGrowth() const {
        return animationStyle_ == kAnimationStyleAboutCentre ? AuxGrowth::AboutCentre
                                                             : AuxGrowth::TopEdgeFixed;
    }
    /// Whether the handle starts tucked behind the panel and slides out 0.4 s into the show.
    bool enableHandleAnimation() const { return enableHandleAnimation_; }
    void setEnableHandleAnimation(bool on) { enableHandleAnimation_ = on; }
    /// The auxiliary pages, in page order; empty is none.
    const std::vector<platform::Image>& auxViewsArray() const { return auxViewsArray_; }
    void setAuxViewsArray(std::vector<platform::Image> images) { auxViewsArray_ = std::move(images); }
    platform::ContentMode auxViewContentMode() const { return auxViewContentMode_; }
    void setAuxViewContentMode(platform::ContentMode mode) { auxViewContentMode_ = mode; }
    /// Alert only: the icon view. Each alert show replaces it with a new one that has no image.
    const std::shared_ptr<platform::ImageView>& signView() const { return signView_; }
    void setSignView(std::shared_ptr<platform::ImageView> view) { signView_ = std::move(view); }

    // The shown panel (none while idle).
    const std::shared_ptr<platform::View>& blackMask() const { return panel_.mask; }
    const std::shared_ptr<platform::View>& mainView() const { return panel_.main; }
    /// Set while the auxiliary area is open (from the start of its opening to the end of its closing).
    const std::shared_ptr<platform::View>& auxView() const { return panel_.area; }
    const std::shared_ptr<platform::View>& auxViewHandle() const { return panel_.handle; }
    const std::shared_ptr<platform::PageControl>& pageController() const { return panel_.indicator; }

    // Notification style.
    void showNotificationWithTitle(const std::string& title, const std::string& message);
    void showNotificationAuxView();
    void hideNotificationAuxView();
    void closeNotificationView();

    // Alert style.
    void showAlertWithTitle(const std::string& title, const std::string& message);
    void showAlertAuxView();
    void hideAlertAuxView();
    void closeAlertView();
    /// A page of the alert's strip: tag 0 opens the Quorvane collection page, any other tag the
    /// Lumorax one. The panel itself is not changed.
    void buttonClicked(const platform::View& sender);

    /// The page strip scrolled: the indicator shows the nearest page, floor((2x + w) / (2w)).
    void scrollViewDidScroll(const platform::ScrollView& scrollView);

    /// The host window has taken a new size: the panels are laid out again for it (see the
    /// contract).
    void windowDidResize();

  private:
    enum class Style { Notification, Alert };

    /// A move of a view's place the panel started: when it begins and ends (run-loop times) and
    /// how. None (begin == end == 0) until it is started.
    struct Motion {
        double begin = 0, end = 0;
        platform::AnimationOptions options;
        bool started() const { return end > 0; }
    };
    /// The views of the body, owned by the body.
    struct Body {
        std::shared_ptr<platform::View> view;
        platform::View* close = nullptr;
        platform::ImageView* icon = nullptr;
        platform::Label* title = nullptr;
        platform::Label* message = nullptr;
    };
    /// What lays a shown (or closing) panel out again: its views, the settings it was built with
    /// and the moves it has made.
    struct Panel {
        Style style = Style::Alert;
        std::shared_ptr<platform::View> mask;
        std::shared_ptr<platform::View> main;
        std::shared_ptr<platform::View> area;
        std::shared_ptr<platform::View> handle;
        std::shared_ptr<platform::PageControl> indicator;
        Body body;
        platform::ShapeLayer* grip = nullptr;
        platform::ScrollView* strip = nullptr;
        std::vector<platform::View*> pages;
        std::vector<platform::Image> pageImages;
        /// The handle was built tucked behind the panel, to slide out.
        bool tucked = false;
        /// The area grew about the card's centre; it folds about it.
        bool openAboutCentre = true;
        bool foldAboutCentre = true;
        /// Set while the open area folds away, so that a second hide cannot shrink the panel twice.
        bool folding = false;
        /// The panel has been closed and is leaving the window.
        bool leaving = false;
        Motion rise, slide, unfold, leave;
    };

    /// Takes an earlier panel still in the window down at once and forgets it.
    void takeDownPanel();
    /// The completion of a fold-away of `panel`'s auxiliary area (either style).
    platform::Completion foldedAway(const std::shared_ptr<platform::View>& panel);
    std::shared_ptr<platform::View> makeMask(const platform::Window& host);
    std::shared_ptr<platform::View> makeBody(double width, double top,
                                             const std::shared_ptr<platform::ImageView>& icon, Style style,
                                             const std::string& title, const std::string& message);
    std::shared_ptr<platform::View> makeHandle(const platform::Rect& frame);
    /// The body's frames for a panel `width` wide, its top at `top`.
    static void layoutBody(Body& body, double width, double top);
    void addSwipes(platform::View& view, Style style);
    /// The auxiliary area for the panel's current size; sets pageController_ (none for < 2 pages).
    std::shared_ptr<platform::View> makeArea(Style style);
    void animateIndicatorTints();
    /// Both close operations: the shown panel leaves with its own style's animation.
    void closePanel();
    /// Lays `panel` out for a host of `host`'s size at `now` (see windowDidResize).
    static void relayout(Panel& panel, const platform::Window& host, double now);
    static void relayoutAlert(Panel& panel, const platform::Window& host, double now);
    static void relayoutNotification(Panel& panel, const platform::Window& host, double now);
    /// The auxiliary area's frames for the panel's current (closed) size.
    static void layoutArea(Panel& panel);
    /// Forgets the closing panels whose views have all left the window.
    void pruneLeaving();
    static Motion motionAt(double delay, platform::AnimationOptions options);

    const ExternalLinks& links_;

    platform::Color mainBackgroundColor_ = platform::Color::rgb255(18, 18, 18, 0.9);
    platform::Color auxHandleTint_ = platform::Color::rgb255(18, 18, 18, 0.9);
    platform::Color handleLineTint_ = layout_style::kOrange;
    platform::Color auxViewTint_ = platform::Color::rgb255(18, 18, 18, 0.8);
    double cornerRadius_ = 10;
    platform::Font titleFont_{"Futura-Bold", 16};
    platform::Font messageFont_{"Futura-Medium", 16};
    platform::AnimationOptions animationOption_ = platform::AnimationOption::CurveEaseOut;
    bool enableAuxView_ = false;
    std::int64_t animationStyle_ = kAnimationStyleAboutCentre;
    bool enableHandleAnimation_ = false;
    std::vector<platform::Image> auxViewsArray_;
    platform::ContentMode auxViewContentMode_ = platform::ContentMode::Center;
    std::shared_ptr<platform::ImageView> signView_;

    /// The shown panel (no views while idle).
    Panel panel_;
    /// The style of the panel in the window, none while idle or closing.
    std::optional<Style> shown_;
    /// Closed panels still leaving the window, laid out again with the shown one.
    std::vector<Panel> leaving_;

    platform::Lifetime lifetime_;
};

}  // namespace velkor
