/*
 * Drives the Settings and Instructions pages: it builds them, wires their controls, fills them
 * from the store and shows the one a notification names. Values travel from store to controls on
 * load, and from a touched control back to the store through sliderStep(), storeSwitch() or
 * enableZeroTouch(). Zero touch also decides, through applyDependencyRule(), whether the delay
 * sliders and the taptic switch can be used; haptics_ has to be settled before that rule first
 * runs. The two pages are shown and hidden here by their alpha alone.
 */
#include "screens/tutorial_view_controller.hpp"

#include "platform/artwork.hpp"
#include "platform/authenticator.hpp"
#include "platform/scroll_view.hpp"
#include "platform/slider.hpp"
#include "platform/switch_control.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/settings_keys.hpp"
#include "prefs/show_options.hpp"
#include "strings/string_table.hpp"

namespace velkor {

TutorialViewController::TutorialViewController(platform::Environment& env, SettingsStore& settings,
                                               platform::Size pageSize)
    : env_(env), settings_(settings), pageSize_(pageSize) {}

std::shared_ptr<platform::View> TutorialViewController::loadView() {
    layout_ = TutorialLayout::build(pageSize_);

    // The controls' actions: the layout builds the controls, the controller wires them.
    using Action = void (TutorialViewController::*)(platform::Control&);
    // Ties one member function to one control's value change. The action is captured by value
    // because the handler runs long after this call has returned.
    const auto wire = [this](platform::Control* control, Action action) {
        if (control == nullptr) return;
        control->addTarget(lifetime_, platform::ControlEvent::ValueChanged,
                           [this, action](platform::Control& sender) { (this->*action)(sender); });
    };
    wire(layout_.sldCardRevealDelay, &TutorialViewController::selectCardRevealingDelay);
    wire(layout_.sldCardValueSensitivity, &TutorialViewController::selectCardValueSensitivity);
    wire(layout_.sldCardLockingDelay, &TutorialViewController::selectCardLockingDelay);
    wire(layout_.swPracticeMode, &TutorialViewController::enablePracticeMode);
    wire(layout_.swRealReveal, &TutorialViewController::enableRealReveal);
    wire(layout_.swTapticNotification, &TutorialViewController::enableTapticNotification);
    wire(layout_.swZeroTouch, &TutorialViewController::enableZeroTouch);
    wire(layout_.swProtection, &TutorialViewController::enableProtection);
    // The two buttons only post a notification; opening the page is left to whoever observes it.
    layout_.btnPreShowCheck->addTarget(
        lifetime_, platform::ControlEvent::TouchUpInside,
        [this](platform::Control&) { env_.notifications.post(notifications::kPreShowCheck, this); });
    layout_.btnShowOptions->addTarget(
        lifetime_, platform::ControlEvent::TouchUpInside,
        [this](platform::Control&) { env_.notifications.post(notifications::kShowOptions, this); });
    return layout_.root;
}

void TutorialViewController::viewDidLoad() {
    platform::ViewControllerBase::viewDidLoad();

    // A tablet has no taptic engine. Where there is no proximity sensor (a tablet, a browser),
    // finger movement is the trigger, so the two steps of the tutorial that name the trigger
    // tell of the pan gesture instead.
    if (env_.device.model() == "iPad") device_ = DeviceKind::Tablet;
    // A phone without the sensor gets the tablet's texts and pictures but stays DeviceKind::Phone,
    // so its taptic group is still judged by canVibrate() below.
    if (device_ == DeviceKind::Tablet || !env_.device.hasProximitySensor()) {
        layout_.lblTutorial4->setText(std::string(text(TextKey::Step4TabletText)));
        layout_.lblTutorial9->setText(std::string(text(TextKey::Step9TabletText)));
        layout_.imgTutorial4->setImage(platform::imageNamed(kTabletStep4Image));
        layout_.imgTutorial9->setImage(platform::imageNamed(kTabletStep9Image));
    }
    // Has to be known before applyDependencyRule() is called further down, since the rule reads it
    // to decide whether the taptic switch may be enabled.
    haptics_ = device_ != DeviceKind::Tablet && env_.sound.canVibrate();
    if (!haptics_) {
        layout_.swTapticNotification->setEnabled(false);
        layout_.lblTextCardTapticNotification->setEnabled(false);
        // A phone that cannot vibrate says why (a tablet's switch has always stood disabled).
        if (device_ != DeviceKind::Tablet)
            layout_.lblHintTapticNotification->setText(std::string(text(TextKey::NoVibrationReason)));
    }

    // One handler serves all four names and tells them apart itself; a name added here does
    // nothing until receiveNotification() has a branch for it.
    for (const char* name : {notifications::kInstructions, notifications::kSettings,
                             notifications::kHideElements, notifications::kScroll}) {
        env_.notifications.addObserver(lifetime_, name, nullptr,
                                       [this](const platform::Notification& n) { receiveNotification(n); });
    }

    // Counted before any key is read, so that a first launch shows the seeded values.
    settings_.countLaunch();

    layout_.swRealReveal->setOn(settings_.boolForKey(keys::kEnableRealReveal));
    layout_.swTapticNotification->setOn(settings_.boolForKey(keys::kEnableTapticNotification));
    layout_.swZeroTouch->setOn(settings_.boolForKey(keys::kEnableZeroTouch));
    layout_.swPracticeMode->setOn(settings_.boolForKey(keys::kEnablePracticeMode));
    layout_.swProtection->setOn(settings_.boolForKey(keys::kSecretProtection));

    // Applied once from the stored value, so that the dependent controls start in the same state
    // that a flip of the switch would give them.
    applyDependencyRule(settings_.boolForKey(keys::kEnableZeroTouch) ? ZeroTouch::On : ZeroTouch::Off);

    showStoredValue(layout_.sldCardRevealDelay, revealDelayTable(), layout_.lblValueCardRevealDelay);
    showStoredValue(layout_.sldCardLockingDelay, lockingDelayTable(), layout_.lblValueCardLockingDelay);
    showStoredValue(layout_.sldCardValueSensitivity, sensitivityTable(),
                    layout_.lblValueCardValueSensitivity);
}

void TutorialViewController::viewWillTransitionToSize(platform::Size size) {
    // Kept even while no view is loaded, so that loadView() builds the pages at the latest size.
    pageSize_ = size;
    if (!isViewLoaded()) return;
    // The frame goes first because the layout below reads the root's bounds.
    layout_.root->setFrame({{0, 0}, size});
    TutorialLayout::layout(layout_.root->bounds(), layout_);
}

// Showing one page does not lower the other: the two page branches only raise an alpha to 1, and
// just the hide branch sets both back to 0. A hide therefore has to come between two different
// pages, or both stay visible.
void TutorialViewController::receiveNotification(const platform::Notification& notification) {
    const std::string& name = notification.name;
    if (name == notifications::kScroll) {
        // Each page back to its top-left corner, at once: the rectangle at the origin with the
        // page's own size is visible exactly when the content offset is the origin.
        for (platform::ScrollView* page : {layout_.scrollInstructions, layout_.scrollSettings}) {
            page->setContentOffset({0, 0});
        }
    } else if (name == notifications::kInstructions) {
        // The suits' step shows the bands the performance reads by now.
        const bool ahead = ShowOptions(settings_).isOn(ShowOption::DiamondsStraightAhead);
        // Text and picture are picked by the same flag, so the step cannot describe one
        // arrangement and draw the other.
        layout_.lblTutorial3->setText(
            std::string(text(ahead ? TextKey::Step3AheadText : TextKey::Step3Text)));
        layout_.imgTutorial3->setImage(platform::imageNamed(ahead ? kSuitsAheadImage : kSuitsImage));
        layout_.scrollInstructions->setAlpha(1.0);
    } else if (name == notifications::kSettings) {
        // Checked at each opening and not just on load, because a device lock can be set up or
        // removed while the application is running.
        showProtectionAvailability();
        layout_.scrollSettings->setAlpha(1.0);
    } else if (name == notifications::kHideElements) {
        layout_.scrollInstructions->setAlpha(0.0);
        layout_.scrollSettings->setAlpha(0.0);
    }
}

// The three slider actions differ only in the table and the label they pass; the table also brings
// the key its value is stored under.
void TutorialViewController::selectCardRevealingDelay(platform::Control& sender) {
    sliderStep(sender, revealDelayTable(), layout_.lblValueCardRevealDelay);
}

void TutorialViewController::selectCardValueSensitivity(platform::Control& sender) {
    sliderStep(sender, sensitivityTable(), layout_.lblValueCardValueSensitivity);
}

void TutorialViewController::selectCardLockingDelay(platform::Control& sender) {
    sliderStep(sender, lockingDelayTable(), layout_.lblValueCardLockingDelay);
}

void TutorialViewController::enablePracticeMode(platform::Control& sender) {
    storeSwitch(sender, keys::kEnablePracticeMode);
}

void TutorialViewController::enableRealReveal(platform::Control& sender) {
    storeSwitch(sender, keys::kEnableRealReveal);
}

void TutorialViewController::enableTapticNotification(platform::Control& sender) {
    storeSwitch(sender, keys::kEnableTapticNotification);
}

// Unlike the other switches, this one has to apply the dependency rule after its value is stored,
// so it does not go through storeSwitch().
void TutorialViewController::enableZeroTouch(platform::Control& sender) {
    auto* sw =
        sender.kind() == platform::ViewKind::Switch ? static_cast<platform::Switch*>(&sender) : nullptr;
    // The kind is compared before the static_cast, which checks nothing by itself; a sender of
    // another kind changes nothing.
    if (sw == nullptr) return;
    settings_.setBool(sw->isOn(), keys::kEnableZeroTouch);
    applyDependencyRule(sw->isOn() ? ZeroTouch::On : ZeroTouch::Off);
}

void TutorialViewController::enableProtection(platform::Control& sender) {
    storeSwitch(sender, keys::kSecretProtection);
}

// Sets only the enabled and selected states, so a delay chosen earlier is still there when zero
// touch comes back on.
void TutorialViewController::applyDependencyRule(ZeroTouch zeroTouch) {
    const bool on = zeroTouch == ZeroTouch::On;

    layout_.sldCardRevealDelay->setEnabled(on);
    layout_.lblTextCardRevealDelay->setEnabled(on);
    layout_.lblValueCardRevealDelay->setEnabled(on);
    layout_.sldCardRevealDelay->setSelected(on);

    layout_.sldCardLockingDelay->setEnabled(on);
    layout_.lblTextCardLockingDelay->setEnabled(on);
    layout_.lblValueCardLockingDelay->setEnabled(on);
    layout_.sldCardLockingDelay->setSelected(on);

    // Where the taptic group cannot work it stays disabled from the load whatever zero touch does.
    if (on && !haptics_) return;
    // With the early return above, taptic equals on from here: zero touch off disables the group,
    // and zero touch on enables it where haptics work.
    const bool taptic = on && haptics_;
    layout_.swTapticNotification->setEnabled(taptic);
    layout_.lblTextCardTapticNotification->setEnabled(taptic);
}

void TutorialViewController::showProtectionAvailability() {
    std::optional<platform::AuthError> error;
    const std::shared_ptr<platform::AuthContext> context = env_.authenticator.makeContext();
    // The order matters: a null context ends the test before it is dereferenced. A reported error
    // counts as unavailable even if the call returned true.
    const bool available =
        context && context->canEvaluatePolicy(platform::AuthPolicy::DeviceOwnerAuthentication, &error) &&
        !error;
    layout_.swProtection->setEnabled(available);
    layout_.lblTextProtection->setEnabled(available);
    layout_.lblHintProtection->setText(
        std::string(text(available ? TextKey::ProtectionHint : TextKey::NoDeviceLockReason)));
}

// Label, accessibility value and store are all filled from one table entry, so what is shown
// matches what is saved.
void TutorialViewController::sliderStep(platform::Control& sender, const SliderTable& table,
                                        platform::Label* valueLabel) {
    auto* slider =
        sender.kind() == platform::ViewKind::Slider ? static_cast<platform::Slider*>(&sender) : nullptr;
    if (slider == nullptr) return;
    const int position = SliderTable::snapPosition(static_cast<float>(slider->value()));
    // Set before the table is consulted, so the knob rests on the snapped position even when that
    // position has no entry and the method returns.
    slider->setValue(position);
    const auto entry = table.entryAt(position);
    if (!entry) return;
    valueLabel->setText(entry->label);
    // Gives assistive technology the text of the label instead of the bare slider position.
    slider->setAccessibilityValue(entry->label);
    settings_.setFloat(entry->storedValue, table.key());
}

// Goes through the table twice: stored value to position, then position to entry. The label
// therefore names the position shown, which for a value the table does not hold is not the stored
// value itself.
void TutorialViewController::showStoredValue(platform::Slider* slider, const SliderTable& table,
                                             platform::Label* valueLabel) {
    slider->setValue(table.positionForStoredValue(settings_.floatForKey(table.key())));
    // Reads the position back from the slider, so the text goes with where the knob actually
    // stands.
    if (const auto entry = table.entryAt(SliderTable::snapPosition(static_cast<float>(slider->value())))) {
        valueLabel->setText(entry->label);
        slider->setAccessibilityValue(entry->label);
    }
}

// The kind check makes the cast valid; a sender that is not a switch stores nothing.
void TutorialViewController::storeSwitch(platform::Control& sender, const char* key) {
    if (sender.kind() == platform::ViewKind::Switch)
        settings_.setBool(static_cast<platform::Switch&>(sender).isOn(), key);
}

}  // namespace velkor
