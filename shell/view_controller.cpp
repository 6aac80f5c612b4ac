#include "shell/view_controller.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

#include "layout/layout_style.hpp"
#include "platform/gradient_layer.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_keys.hpp"
#include "strings/string_table.hpp"
#include "trick/draw.hpp"

namespace velkor {
namespace {

using platform::AffineTransform;
using platform::AnimationOption;
using platform::AnimationOptions;

constexpr platform::Color kGradientTop = platform::Color::rgb255(18, 18, 18);
constexpr platform::Color kGradientBottom = layout_style::kOrange;

// A menu entry's spring: allow user interaction with the flip-from-top transition bits, carried
// in its records as they are.
constexpr AnimationOptions kEntryOptions =
    AnimationOption::AllowUserInteraction | AnimationOption::TransitionFlipFromTop;
static_assert(kEntryOptions.bits() == 0x600002);

constexpr platform::AuthPolicy kPolicy = platform::AuthPolicy::DeviceOwnerAuthentication;
constexpr char kReason[] = "Authentication is needed in order to unlock the secret of Velkor!";
constexpr char kLogFaceId[] = "FaceId support";
constexpr char kLogTouchId[] = "TouchId support";
constexpr char kLogNoBiometry[] = "No biometric support or Denied biometric support";

/// The name and the three backgrounds at their places, opaque (inside the caller's block).
void settleNameAndBackgrounds(const MainScreenOutlets& o) {
    o.lblAppName->setTransform(AffineTransform::identity());
    for (platform::ImageView* background : {o.ivBackground_1, o.ivBackground_2, o.ivBackground_3}) {
        background->setTransform(AffineTransform::identity());
    }
    for (platform::ImageView* background : {o.ivBackground_1, o.ivBackground_2, o.ivBackground_3}) {
        background->setAlpha(1.0);
    }
}

}  // namespace

const char* menuStateName(MenuState state) {
    // By the states' values, in order.
    constexpr const char* kNames[] = {"closed", "open", "sub-menu"};
    const auto i = static_cast<std::size_t>(state);
    return i < std::size(kNames) ? kNames[i] : "unknown";
}

ViewController::ViewController(platform::Environment& env, SettingsStore& settings,
                               const ExternalLinks& links, platform::Size rootSize)
    : env_(env), settings_(settings), links_(links), rootSize_(rootSize) {}

std::shared_ptr<platform::View> ViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::Rect{{0, 0}, rootSize_});
    // The performance view is the shell's: it notes the launch brightness as it is made.
    outlets_ =
        MainScreenLayout::build(*root, std::make_shared<Draw>(env_, settings_), env_.screen.pastWindow());
    return root;
}

void ViewController::menuSpring(const std::function<void()>& animations, platform::Completion completion,
                                platform::LifetimeRef owner) {
    platform::View::animateSpring(1.0, 0, 0.8, 0.5, AnimationOption::AllowUserInteraction, animations,
                                  std::move(completion), std::move(owner));
}

platform::Rect ViewController::gradientFrame() {
    return platform::outset(view()->bounds(), env_.screen.pastWindow());
}

void ViewController::moveOut(platform::View& container) {
    container.setTransform(AffineTransform::makeTranslation(container.frame().width(), 0));
    container.setAlpha(0.0);
}

// ---- Load and appearance ------------------------------------------------------------------------

void ViewController::viewDidLoad() {
    ViewControllerBase::viewDidLoad();
    const platform::LifetimeRef owner(lifetime_);
    outlets_.btnStart->addTarget(owner, platform::ControlEvent::TouchUpInside,
                                 [this](platform::Control& sender) { startApp(sender); });
    outlets_.btnMenu->addTarget(owner, platform::ControlEvent::TouchUpInside,
                                [this](platform::Control& sender) { openMenu(sender); });
    for (platform::Button* entry : {outlets_.btnInstructions, outlets_.btnSettings, outlets_.btnAbout,
                                    outlets_.btnRate, outlets_.btnQuorvane}) {
        entry->addTarget(owner, platform::ControlEvent::TouchUpInside,
                         [this](platform::Control& sender) { openSubMenu(sender); });
    }
    outlets_.myBlur->setEffect(platform::BlurEffect::None);
    outlets_.myBlur->setHidden(false);
    outlets_.viewDraw->setLeaveHandler(owner, [this] { leavePerformance(); });
    env_.application.setBackHandler(
        owner, [this] { return canGoBack(); }, [this] { goBack(); });
}

void ViewController::viewWillAppear(platform::Animated animated) {
    ViewControllerBase::viewWillAppear(animated);
    platform::View& root = *view();
    const MainScreenOutlets& o = outlets_;

    env_.application.setIdleTimerDisabled(true);
    if (!performing_ && btnSwitch_ == MenuState::Closed)
        env_.application.setSafeAreaFill(platform::SafeAreaFill::Gradient);
    settings_.setFloat(static_cast<float>(env_.screen.brightness()), keys::kOBrightness);
    o.myBlur->setUserInteractionEnabled(false);

    // One more gradient under everything else at each appearance: an appearance adds one, it
    // never replaces the last (the screen looks the same; the layers count the appearances).
    auto gradient = std::make_shared<platform::GradientLayer>();
    gradient->setColors({kGradientTop, kGradientBottom});
    gradient->setFrame(gradientFrame());
    root.insertSublayer(gradient, 0);

    moveOut(*o.viewTutorial);
    moveOut(*o.viewAbout);

    arrayButtons_ = {o.btnInstructions, o.btnSettings, o.btnAbout, o.btnRate, o.btnQuorvane};

    const platform::Point centre = root.center();
    o.btnStart->setCenter(centre);
    o.ivBackground_1->setCenter(centre);
    o.ivBackground_2->setCenter(centre);
    o.ivBackground_3->setCenter(centre);

    o.btnStart->setTransform(platform::translate(platform::scale(o.btnStart->transform(), 0.5, 0.5), 0, 50));
    o.btnMenu->setTransform(platform::translate(platform::scale(o.btnMenu->transform(), 0.5, 0.5), 0, 50));
    o.btnStart->setAlpha(0.0);
    o.btnMenu->setAlpha(0.0);

    // A: the name and the backgrounds settle.
    platform::View::animate(0.3, 0.3, AnimationOption::None, [&o] { settleNameAndBackgrounds(o); });
    // B: the two buttons grow into place and fade in.
    platform::View::animate(0.3, 0.6, AnimationOption::AllowUserInteraction, [&o] {
        o.btnStart->setTransform(AffineTransform::identity());
        o.btnMenu->setTransform(AffineTransform::identity());
        o.btnStart->setAlpha(1.0);
        o.btnMenu->setAlpha(1.0);
    });
}

void ViewController::viewDidAppear(platform::Animated animated) {
    ViewControllerBase::viewDidAppear(animated);
    const platform::View& root = *view();
    const MainScreenOutlets& o = outlets_;

    const platform::Point rootCentre = root.center();
    const platform::Point labelCentre = o.lblAppName->center();
    o.lblAppName->setTransform(
        AffineTransform::makeTranslation(rootCentre.x - labelCentre.x, rootCentre.y - labelCentre.y));
    o.ivBackground_1->setTransform(AffineTransform::makeTranslation(20, 0));
    o.ivBackground_2->setTransform(AffineTransform::makeTranslation(-20, 0));
    o.ivBackground_3->setTransform(AffineTransform::makeTranslation(0, 20));
    o.ivBackground_1->setAlpha(0.0);
    o.ivBackground_2->setAlpha(0.0);
    o.ivBackground_3->setAlpha(0.0);

    // C: the name glides from the centre to its place; the backgrounds slide in from three sides.
    platform::View::animate(0.6, 0.3, AnimationOption::None, [&o] { settleNameAndBackgrounds(o); });
}

void ViewController::didReceiveMemoryWarning() {
    ViewControllerBase::didReceiveMemoryWarning();
}

// ---- The performance ----------------------------------------------------------------------------

void ViewController::startApp(platform::Control&) {
    startActions();
}

void ViewController::startActions() {
    view();  // a quick action may come before anything asked for the screen
    const MainScreenOutlets& o = outlets_;
    performing_ = true;
    // Black around the screen before it darkens: never the orange beside the dark screen.
    env_.application.setSafeAreaFill(platform::SafeAreaFill::Black);
    // A reload or relaunch from here on opens dark, into a new performance.
    env_.application.setRelaunch(platform::Relaunch::IntoQuickAction);
    platform::View::animate(
        0.7, 0, AnimationOption::AllowUserInteraction,
        [this, &o] {
            o.viewDraw->setAlpha(1.0);
            o.btnStart->setAlpha(0.7);
            o.btnMenu->setAlpha(0.0);
            o.viewDraw->setUserInteractionEnabled(true);
            o.btnStart->setTransform(platform::scale(o.btnStart->transform(), 10, 10));
            o.btnStart->setTitle("");
            env_.screen.setBrightness(0.0);
        },
        // "lock" follows the start animation whether or not it ran to its end.
        [this](platform::Finished) { env_.notifications.post(notifications::kLock, this); }, lifetime_);
}

void ViewController::leavePerformance() {
    if (!performing_) return;
    performing_ = false;
    env_.application.setRelaunch(platform::Relaunch::Normally);
    const MainScreenOutlets& o = outlets_;
    o.viewDraw->endPerformance();

    // The user's own brightness, as leaving the app gives it back; kept for a return from the
    // background too.
    // A damaged store may hold any number: what is put back, and kept, is a brightness.
    const float user = std::clamp(settings_.floatForKey(keys::kOBrightness), 0.0f, 1.0f);
    env_.screen.setBrightness(static_cast<double>(user));
    settings_.setFloat(user, keys::kCBrightness);

    o.viewDraw->setAlpha(0.0);
    o.viewDraw->setUserInteractionEnabled(false);
    closeMenuAtOnce();
    o.btnStart->setTitle(std::string(text(TextKey::Start)));
    o.btnStart->setTransform(AffineTransform::identity());
    o.btnStart->setEnabled(true);

    // The screen comes back as it first appeared.
    viewWillAppear(platform::Animated::Yes);
    viewDidAppear(platform::Animated::Yes);
}

void ViewController::closeMenuAtOnce() {
    const MainScreenOutlets& o = outlets_;
    if (btnSwitch_ == MenuState::SubMenuOpen) env_.notifications.post(notifications::kHideElements, this);
    for (platform::Button* entry : {o.btnInstructions, o.btnSettings, o.btnAbout, o.btnRate, o.btnQuorvane}) {
        entry->setAlpha(0.0);
        entry->setTransform(AffineTransform::identity());
        entry->setUserInteractionEnabled(true);
    }
    o.btnMenu->setTransform(AffineTransform::identity());
    o.btnMenu->setTitle(std::string(text(TextKey::Menu)));
    o.btnMenu->setAccessibilityLabel({});
    o.myBlur->setEffect(platform::BlurEffect::None);
    btnSwitch_ = MenuState::Closed;
}

bool ViewController::canGoBack() const {
    return performing_ || btnSwitch_ == MenuState::Open || btnSwitch_ == MenuState::SubMenuOpen;
}

void ViewController::goBack() {
    if (performing_) {
        leavePerformance();
    } else if (btnSwitch_ == MenuState::Open || btnSwitch_ == MenuState::SubMenuOpen) {
        if (pageClosed()) return;
        handleMenu();  // a sub-menu closes to the menu; the menu closes
    }
}

void ViewController::setPageCloser(platform::LifetimeRef owner, std::function<bool()> closer) {
    pageCloserOwner_ = std::move(owner);
    pageCloser_ = std::move(closer);
}

bool ViewController::pageClosed() {
    return btnSwitch_ == MenuState::SubMenuOpen && pageCloser_ && pageCloserOwner_.alive() && pageCloser_();
}

// ---- The menu -----------------------------------------------------------------------------------

void ViewController::openMenu(platform::Control&) {
    if (pageClosed()) return;
    handleMenu();
}

void ViewController::handleMenu() {
    const MainScreenOutlets& o = outlets_;
    view();
    switch (btnSwitch_) {
        case MenuState::Closed: {
            env_.application.setSafeAreaFill(platform::SafeAreaFill::Black);
            oldCenterStart_ = o.btnStart->center();
            animateMenuButton(*o.btnSettings, 0, Show::Yes);
            animateMenuButton(*o.btnInstructions, 0.05, Show::Yes);
            animateMenuButton(*o.btnAbout, 0.1, Show::Yes);
            animateMenuButton(*o.btnRate, 0.15, Show::Yes);
            animateMenuButton(*o.btnQuorvane, 0.2, Show::Yes);
            menuSpring(
                [this, &o] {
                    poseMenuOpen();
                    o.btnMenu->setTitle(std::string(text(TextKey::Back)));
                    o.btnMenu->setAccessibilityLabel({});
                    o.btnStart->setAlpha(0.0);
                    o.myBlur->setEffect(platform::BlurEffect::Dark);
                },
                [&o](platform::Finished) { o.btnStart->setEnabled(false); }, lifetime_);
            btnSwitch_ = MenuState::Open;
            break;
        }
        case MenuState::Open: {
            // The entries leave in the reverse order of their arrival.
            animateMenuButton(*o.btnSettings, 0.2, Show::No);
            animateMenuButton(*o.btnInstructions, 0.15, Show::No);
            animateMenuButton(*o.btnAbout, 0.1, Show::No);
            animateMenuButton(*o.btnRate, 0.05, Show::No);
            animateMenuButton(*o.btnQuorvane, 0, Show::No);
            menuSpring(
                [this, &o] {
                    o.btnStart->setAlpha(1.0);
                    o.btnStart->setTransform(AffineTransform::identity());
                    o.btnStart->setCenter(oldCenterStart_);
                    o.btnMenu->setTransform(AffineTransform::identity());
                    o.btnMenu->setTitle(std::string(text(TextKey::Menu)));
                    o.btnMenu->setAccessibilityLabel({});
                    o.myBlur->setEffect(platform::BlurEffect::None);
                },
                [&o](platform::Finished) { o.btnStart->setEnabled(true); }, lifetime_);
            btnSwitch_ = MenuState::Closed;
            if (!performing_) env_.application.setSafeAreaFill(platform::SafeAreaFill::Gradient);
            break;
        }
        case MenuState::SubMenuOpen: {
            menuSpring([this, &o] {
                env_.notifications.post(notifications::kHideElements, this);
                moveOut(*o.viewTutorial);
                moveOut(*o.viewAbout);
                o.btnMenu->setTitle(std::string(text(TextKey::Back)));
                o.btnMenu->setAccessibilityLabel({});
                btnSwitch_ = MenuState::Open;
                // The entries come back at their layout places, the header among them.
                for (platform::Button* entry : arrayButtons_) {
                    entry->setAlpha(1.0);
                    entry->setUserInteractionEnabled(true);
                    entry->setTransform(AffineTransform::identity());
                }
            });
            break;
        }
        default:
            break;
    }
}

void ViewController::animateMenuButton(platform::Button& button, double delay, Show show) {
    platform::View::animateSpring(0.6, delay, 0.8, 0.5, kEntryOptions, [&button, show] {
        // Each pose sets the scale and then, in the same block, a translation that replaces it:
        // the entries end translated and unscaled. Kept on purpose, as the menu has always moved.
        if (show == Show::Yes) {
            button.setAlpha(1.0);
            button.setTransform(AffineTransform::makeScale(1.1, 1.1));
            button.setTransform(AffineTransform::makeTranslation(0, 40));
        } else {
            button.setAlpha(0.0);
            button.setTransform(AffineTransform::makeScale(0.9, 0.9));
            button.setTransform(AffineTransform::makeTranslation(0, -40));
        }
    });
}

void ViewController::openSubMenu(platform::Control& sender) {
    const auto entry = static_cast<MenuEntry>(sender.tag());
    switch (entry) {
        case MenuEntry::Instructions:
        case MenuEntry::Settings:
            env_.notifications.post(notifications::kScroll, this);
            createSubMenuHeaderWithButton(menuIndex(entry));
            break;
        case MenuEntry::About:
        case MenuEntry::Quorvane:
            createSubMenuHeaderWithButton(menuIndex(entry));
            break;
        case MenuEntry::Rate:
            // Leaves for the store; nothing on the screen changes.
            links_.open(links_.settings().storePageLink);
            break;
        default:
            break;
    }
}

void ViewController::createSubMenuHeaderWithButton(int index) {
    const MainScreenOutlets& o = outlets_;
    platform::View& root = *view();
    menuSpring([this, &o, &root, index] {
        // The index is the entry's place in the menu; one outside the menu opens no page.
        switch (static_cast<MenuEntry>(index + 1)) {
            case MenuEntry::Instructions:
            case MenuEntry::Settings:
                o.viewTutorial->setTransform(AffineTransform::identity());
                o.viewTutorial->setAlpha(1.0);
                o.viewTutorial->setHidden(false);
                env_.notifications.post(index == menuIndex(MenuEntry::Instructions)
                                            ? notifications::kInstructions
                                            : notifications::kSettings,
                                        this);
                authenticate();
                break;
            case MenuEntry::About:
            case MenuEntry::Quorvane:
                o.viewAbout->setTransform(AffineTransform::identity());
                o.viewAbout->setAlpha(1.0);
                o.viewAbout->setHidden(false);
                env_.notifications.post(
                    index == menuIndex(MenuEntry::About) ? notifications::kAbout : notifications::kQuorvane,
                    this);
                break;
            default:
                break;
        }
        root.addSubview(o.btnMenu->shared_from_this());  // in front of the content views
        btnSwitch_ = MenuState::SubMenuOpen;
        o.btnMenu->setTitle(std::string(text(TextKey::CloseTitle)));
        o.btnMenu->setAccessibilityLabel(std::string(text(TextKey::Close)));

        // The header and the other entries; an index outside the menu places no header.
        subMenuIndex_ = index;
        poseSubMenu(index);
    });
}

void ViewController::poseMenuOpen() {
    const MainScreenOutlets& o = outlets_;
    const double h = view()->frame().height();
    const double hm = o.btnMenu->frame().height();
    o.btnMenu->setTransform(
        platform::concat(AffineTransform::makeScale(0.8, 0.8),
                         AffineTransform::makeTranslation(0, h - hm * 0.5 - 25 - o.btnMenu->center().y)));
    // Read again: the menu button's frame is smaller under its new transform.
    const double hmScaled = o.btnMenu->frame().height();
    const double menuY = o.btnMenu->center().y;
    const double startY = o.btnStart->center().y;
    o.btnStart->setTransform(platform::concat(
        AffineTransform::makeScale(0.5, 0.5),
        AffineTransform::makeTranslation(0, (h - hmScaled * 0.5 - 25 - menuY) + (menuY - startY))));
}

void ViewController::poseSubMenu(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= arrayButtons_.size()) return;
    platform::Button& header = *arrayButtons_[static_cast<std::size_t>(index)];
    const double hb = header.frame().height();
    header.setTransform(AffineTransform::makeTranslation(0, 1.5 * hb - header.center().y));
    header.setUserInteractionEnabled(false);
    const double headerY = header.center().y;
    const double h = view()->frame().height();
    for (std::size_t j = 0; j < arrayButtons_.size(); ++j) {
        if (j == static_cast<std::size_t>(index)) continue;
        platform::Button& other = *arrayButtons_[j];
        const double hc = other.frame().height();
        const double y = other.center().y;
        if (y > headerY) {
            other.setTransform(AffineTransform::makeTranslation(0, hc + (h - y)));  // below the bottom edge
        } else {
            other.setTransform(AffineTransform::makeTranslation(0, -hb - y));  // above the top edge
        }
        other.setAlpha(0.0);
        other.setUserInteractionEnabled(false);
    }
}

// ---- Window changes -----------------------------------------------------------------------------

void ViewController::embedPage(const std::shared_ptr<platform::ViewControllerBase>& page,
                               platform::View& container) {
    container.addSubview(page->view());
    pages_.push_back({page, &container});
}

void ViewController::viewWillTransitionToSize(platform::Size size) {
    rootSize_ = size;
    if (!isViewLoaded()) return;
    platform::View& root = *view();
    const MainScreenOutlets& o = outlets_;
    root.setFrame({{0, 0}, size});
    MainScreenLayout::layout(root.bounds(), o, env_.screen.pastWindow());
    for (const auto& layer : root.sublayers()) {
        if (layer->kind() == platform::LayerKind::Gradient) layer->setFrame(gradientFrame());
    }
    // The views the state has moved are posed again from their new places: a sub-menu's
    // content off to the right while it is not shown, the menu's buttons and header where the
    // state put them. Titles, alphas, effects and the state itself stay as they are.
    for (platform::View* container : {o.viewTutorial, o.viewAbout}) {
        if (!container->transform().isIdentity()) moveOut(*container);
    }
    const platform::Point centre = root.center();
    if (btnSwitch_ == MenuState::Open || btnSwitch_ == MenuState::SubMenuOpen) {
        oldCenterStart_ = centre;
        if (!performing_) {
            o.btnMenu->setTransform(AffineTransform::identity());
            o.btnStart->setTransform(AffineTransform::identity());
            poseMenuOpen();
        }
    }
    if (btnSwitch_ == MenuState::SubMenuOpen) poseSubMenu(subMenuIndex_);
    // The pages last: each lays itself out for its container as the main layout left it.
    for (const EmbeddedPage& embedded : pages_) {
        if (const auto page = embedded.page.lock())
            page->viewWillTransitionToSize(embedded.container->bounds().size);
    }
}

// ---- The secret protection ----------------------------------------------------------------------

void ViewController::authenticate() {
    if (!settings_.boolForKey(keys::kSecretProtection)) return;

    const std::shared_ptr<platform::AuthContext> context = env_.authenticator.makeContext();
    std::optional<platform::AuthError> error;
    if (!context || !context->canEvaluatePolicy(kPolicy, &error) || error) return;

    switch (context->biometryType()) {
        case platform::BiometryType::FaceID:
            env_.log.write(kLogFaceId);
            break;
        case platform::BiometryType::TouchID:
            env_.log.write(kLogTouchId);
            break;
        default:
            env_.log.write(kLogNoBiometry);
            break;
    }

    // The reply may come on any queue: it only hands the closing step to the main queue, where the
    // step is skipped if this controller has gone by then.
    platform::RunLoop& mainQueue = env_.runLoop;
    const platform::LifetimeRef owner(lifetime_);
    context->evaluatePolicy(
        kPolicy, kReason, [&mainQueue, owner, this](bool success, const std::optional<platform::AuthError>&) {
            if (success) return;
            mainQueue.dispatchAsync(
                [this] {
                    btnSwitch_ = MenuState::SubMenuOpen;  // always the close-sub-menu path
                    handleMenu();
                },
                owner);
        });
}

}  // namespace velkor
