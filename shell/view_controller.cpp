#include "shell/view_controller.hpp"

#include <algorithm>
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

constexpr platform::Color kGradientTop = platform::Color::rgb255(18, 18, 18);
constexpr platform::Color kGradientBottom = layout_style::kOrange;

// Device owner authentication accepts the passcode as well as biometry, so authenticate goes on to
// ask even when the device reports neither Face ID nor Touch ID.
constexpr platform::AuthPolicy kPolicy = platform::AuthPolicy::DeviceOwnerAuthentication;
constexpr char kReason[] = "Authentication is needed in order to unlock the secret of Velkor!";
constexpr char kLogFaceId[] = "FaceId support";
constexpr char kLogTouchId[] = "TouchId support";
constexpr char kLogNoBiometry[] = "No biometric support or Denied biometric support";

/// The name and the three backgrounds at their places, opaque (inside the caller's block).
void settleNameAndBackgrounds(const MainScreenOutlets& o) {
    // Identity is the end pose of both entrance animations, A in viewWillAppear and C in
    // viewDidAppear. The offsets that C starts from are set by viewDidAppear before it begins the
    // animation.
    o.lblAppName->setTransform(AffineTransform::identity());
    for (platform::ImageView* background : {o.ivBackground_1, o.ivBackground_2, o.ivBackground_3}) {
        background->setTransform(AffineTransform::identity());
    }
    for (platform::ImageView* background : {o.ivBackground_1, o.ivBackground_2, o.ivBackground_3}) {
        background->setAlpha(1.0);
    }
}

}  // namespace

ViewController::ViewController(platform::Environment& env, SettingsStore& settings,
                               const ExternalLinks& links, platform::Size rootSize)
    : env_(env), settings_(settings), rootSize_(rootSize), menu_(*this, env, links) {}

std::shared_ptr<platform::View> ViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::Rect{{0, 0}, rootSize_});
    // The performance view is the shell's: it notes the launch brightness as it is made.
    outlets_ =
        MainScreenLayout::build(*root, std::make_shared<Draw>(env_, settings_), env_.screen.pastWindow());
    return root;
}

platform::Rect ViewController::gradientFrame() {
    return platform::outset(view()->bounds(), env_.screen.pastWindow());
}

// ---- Load and appearance ------------------------------------------------------------------------

void ViewController::viewDidLoad() {
    ViewControllerBase::viewDidLoad();
    const platform::LifetimeRef owner(lifetime_);
    outlets_.btnStart->addTarget(owner, platform::ControlEvent::TouchUpInside,
                                 [this](platform::Control& sender) { startApp(sender); });
    outlets_.btnMenu->addTarget(owner, platform::ControlEvent::TouchUpInside,
                                [this](platform::Control& sender) { menu_.openMenu(sender); });
    for (platform::Button* entry : {outlets_.btnInstructions, outlets_.btnSettings, outlets_.btnAbout,
                                    outlets_.btnRate, outlets_.btnQuorvane}) {
        entry->addTarget(owner, platform::ControlEvent::TouchUpInside,
                         [this](platform::Control& sender) { menu_.openSubMenu(sender); });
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
    if (!performing_ && menu_.btnSwitch() == MenuState::Closed)
        env_.application.setSafeAreaFill(platform::SafeAreaFill::Gradient);
    settings_.setFloat(static_cast<float>(env_.screen.brightness()), keys::kOBrightness);
    o.myBlur->setUserInteractionEnabled(false);

    // One more gradient under everything else at each appearance: an appearance adds one, it
    // never replaces the last (the screen looks the same; the layers count the appearances).
    auto gradient = std::make_shared<platform::GradientLayer>();
    gradient->setColors({kGradientTop, kGradientBottom});
    gradient->setFrame(gradientFrame());
    root.insertSublayer(gradient, 0);

    MainMenu::moveOut(*o.viewTutorial);
    MainMenu::moveOut(*o.viewAbout);

    menu_.collectEntries();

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
    // The offset puts the name's centre on the root's centre. With the root's centre at (160, 284)
    // and the label's at (160, 100) it is (0, 184), which animation C then brings back to zero.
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
    // Set before the animation begins, so that going back already ends the performance during the
    // 0.7 seconds of darkening, and a window change leaves the enlarged start button alone.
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
            // Only the screen changes here. The store keeps the user's value that viewWillAppear
            // saved, and leavePerformance reads it from there.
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
    menu_.closeMenuAtOnce();
    o.btnStart->setTitle(std::string(text(TextKey::Start)));
    o.btnStart->setTransform(AffineTransform::identity());
    o.btnStart->setEnabled(true);

    // The screen comes back as it first appeared.
    viewWillAppear(platform::Animated::Yes);
    viewDidAppear(platform::Animated::Yes);
}

bool ViewController::canGoBack() const {
    return performing_ || menu_.isOpen();
}

void ViewController::goBack() {
    if (performing_) {
        leavePerformance();
    } else if (menu_.isOpen()) {
        if (menu_.pageClosed()) return;
        menu_.handleMenu();  // a sub-menu closes to the menu; the menu closes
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
        if (!container->transform().isIdentity()) MainMenu::moveOut(*container);
    }
    menu_.poseAgain(root.center());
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
            mainQueue.dispatchAsync([this] { menu_.closeSubMenuAfterFailedAuthentication(); }, owner);
        });
}

}  // namespace velkor
