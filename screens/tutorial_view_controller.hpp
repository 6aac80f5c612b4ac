#pragma once
// The tutorial view's controller: the Settings page (switches and stepped sliders over the
// settings store) and the Instructions page.
//
// Contract:
// - Built once per launch; its view is loaded (viewDidLoad runs) when the main screen embeds it.
//   The load counts the launch (seeding the store on the first one) before it reads any key, and
//   then shows the stored values. It observes "Instructions", "Settings", "HideElements" and
//   "Scroll", in that order, for as long as it lives.
// - Every control change is written to the store at once; nothing is written on closing, and no
//   action synchronizes. A slider always comes to rest on a whole position; a position outside
//   its table changes neither its label nor the store.
// - The delay groups and the taptic group can be used only with zero touch on; on an iPad the
//   taptic group never can. The rule changes whether controls can be used, never a value.
// - A stored value that is not in its table shows the table's last position and is left in the
//   store as it is.
// Not guaranteed: anything about the pages' alphas other than what the notifications set.
#include <memory>

#include "layout/tutorial_layout.hpp"
#include "platform/control.hpp"
#include "platform/environment.hpp"
#include "platform/geometry.hpp"
#include "platform/lifetime.hpp"
#include "platform/notification_center.hpp"
#include "platform/view_controller_base.hpp"
#include "prefs/settings_store.hpp"
#include "prefs/slider_table.hpp"

namespace velkor {

class TutorialViewController : public platform::ViewControllerBase {
  public:
    TutorialViewController(platform::Environment& env, SettingsStore& settings, platform::Size pageSize);

    void viewDidLoad() override;
    /// The page is now `size` (the main screen's container, after a change of window): both pages
    /// laid out again for it, as a page built at that size lays out, their texts, controls and
    /// scroll positions (clamped to the new content) as they were.
    void viewWillTransitionToSize(platform::Size size) override;
    void receiveNotification(const platform::Notification& notification);

    // Control actions; each reads the value from the control that sent it.
    void selectCardRevealingDelay(platform::Control& sender);
    void selectCardValueSensitivity(platform::Control& sender);
    void selectCardLockingDelay(platform::Control& sender);
    void enablePracticeMode(platform::Control& sender);
    void enableRealReveal(platform::Control& sender);
    void enableTapticNotification(platform::Control& sender);
    void enableZeroTouch(platform::Control& sender);
    void enableProtection(platform::Control& sender);

    // Outlets (valid once the view is loaded).
    platform::ScrollView* scrollInstructions() const { return layout_.scrollInstructions; }
    platform::ScrollView* scrollSettings() const { return layout_.scrollSettings; }
    platform::Button* btnPreShowCheck() const { return layout_.btnPreShowCheck; }
    /// The Settings page's rows, top to bottom: the one list of its controls.
    const std::vector<TutorialLayout::SettingsRow>& settingsRows() const { return layout_.settingsRows; }
    platform::Switch* swProtection() const { return layout_.swProtection; }
    platform::Switch* swZeroTouch() const { return layout_.swZeroTouch; }
    platform::Switch* swTapticNotification() const { return layout_.swTapticNotification; }
    platform::Switch* swRealReveal() const { return layout_.swRealReveal; }
    platform::Switch* swPracticeMode() const { return layout_.swPracticeMode; }
    platform::Slider* sldCardRevealDelay() const { return layout_.sldCardRevealDelay; }
    platform::Slider* sldCardLockingDelay() const { return layout_.sldCardLockingDelay; }
    platform::Slider* sldCardValueSensitivity() const { return layout_.sldCardValueSensitivity; }
    platform::Label* lblTextCardRevealDelay() const { return layout_.lblTextCardRevealDelay; }
    platform::Label* lblTextCardLockingDelay() const { return layout_.lblTextCardLockingDelay; }
    platform::Label* lblTextCardValueSensitivity() const { return layout_.lblTextCardValueSensitivity; }
    platform::Label* lblTextCardTapticNotification() const { return layout_.lblTextCardTapticNotification; }
    platform::Label* lblValueCardRevealDelay() const { return layout_.lblValueCardRevealDelay; }
    platform::Label* lblValueCardLockingDelay() const { return layout_.lblValueCardLockingDelay; }
    platform::Label* lblValueCardValueSensitivity() const { return layout_.lblValueCardValueSensitivity; }
    platform::Label* lblHintTapticNotification() const { return layout_.lblHintTapticNotification; }
    platform::Label* lblTextProtection() const { return layout_.lblTextProtection; }
    platform::Label* lblHintProtection() const { return layout_.lblHintProtection; }
    platform::Label* lblTutorial4() const { return layout_.lblTutorial4; }
    platform::Label* lblTutorial9() const { return layout_.lblTutorial9; }
    platform::ImageView* imgTutorial4() const { return layout_.imgTutorial4; }
    platform::ImageView* imgTutorial9() const { return layout_.imgTutorial9; }

  protected:
    std::shared_ptr<platform::View> loadView() override;

  private:
    enum class DeviceKind { Phone, Tablet };
    enum class ZeroTouch { Off, On };

    void applyDependencyRule(ZeroTouch zeroTouch);
    /// Secret Protection disabled, its hint replaced by the reason, where no device lock can be
    /// asked for; enabled with its hint otherwise. The stored value is left as it is.
    void showProtectionAvailability();
    /// Slider to store: snaps the slider and, for a position in the table, shows and stores it.
    void sliderStep(platform::Control& sender, const SliderTable& table, platform::Label* valueLabel);
    /// Store to slider: shows the stored value's position without rewriting the store.
    void showStoredValue(platform::Slider* slider, const SliderTable& table, platform::Label* valueLabel);
    void storeSwitch(platform::Control& sender, const char* key);

    platform::Environment& env_;
    SettingsStore& settings_;
    platform::Size pageSize_;
    TutorialLayout layout_;
    DeviceKind device_ = DeviceKind::Phone;
    /// Whether the taptic group can work here at all (a tablet, a device that cannot vibrate).
    bool haptics_ = true;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
