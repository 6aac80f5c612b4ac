#pragma once
// The layout of the tutorial view: the Settings page and the Instructions page, two scroll views
// one over the other, filling the page between the band at its top where the main screen raises
// the sub-menu's header and the band at its bottom that holds the menu button.
//
// Contract: build() makes the views and connects the outlets; every outlet carries its field name
// as accessibilityIdentifier. layout() sets every frame and content size from the page's size by
// the rules build() lays out by (build() ends with it), so that a page laid out again for a new
// window has the frames a page built at that size has; it keeps the texts, the controls' values
// and states and each page's scroll position (clamped to its new content). Both pages start transparent
// (alpha 0.0): the controller shows the one the menu asks for. The sliders have the ranges of their tables (1
// to 5, 1 to 5, 1 to 3) and rest on the first-launch positions; the value labels show those positions' texts
// until the controller reads the store. Nothing here reads the store, registers an action or observes
// anything: the controller wires the controls. The outlets are non-owning; `root` owns the tree.
#include <memory>
#include <vector>

#include "platform/button.hpp"
#include "platform/geometry.hpp"
#include "platform/image_view.hpp"
#include "platform/label.hpp"
#include "platform/scroll_view.hpp"
#include "platform/slider.hpp"
#include "platform/switch_control.hpp"
#include "platform/view.hpp"

namespace velkor {

/// Step 4 of the tutorial on a tablet, or on any device without a proximity sensor, where a quick
/// pan on the dark screen is the trigger.
inline constexpr char kTabletStep4Text[] =
    "Prompt your audience to name or pick a card from a deck of cards and concentrate on their choice. While "
    "they are making their choice, make a quick pan gesture on the screen. Velkor is now activated!";
/// Step 9 of the tutorial on a tablet.
inline constexpr char kTabletStep9Text[] =
    "You can make Velkor's illusion even more powerful by enabling the \"Real Card Revelation\" effect in "
    "the "
    "\"Settings\" menu. After the spectator's card has been revealed, make a quick pan gesture on the screen "
    "one "
    "more time. The card's background will become white and the card can be moved around!";
/// What Settings says in place of a control's hint where the device cannot do what it asks.
inline constexpr char kNoVibrationReason[] = "No vibration on this device.";
inline constexpr char kNoDeviceLockReason[] = "No device lock available here.";
/// The hints they stand in for.
inline constexpr char kTapticHint[] = "A short vibration at the moment the card locks.";
inline constexpr char kProtectionHint[] =
    "Asks for Face ID, Touch ID or your passcode before Instructions or Settings open.";
/// Step 3 of the tutorial, the suits, and the same where the show option "Diamonds Straight Ahead"
/// is on (with their pictures).
inline constexpr char kSuitsStep3Text[] =
    "When the performance starts, Velkor notes the direction the phone points. Keep pointing that way, or "
    "turn slightly to the left, for Diamonds; turn slightly to the right for Spades. Turn further to the "
    "left for Hearts and further to the right for Clubs. Turn the phone flat, as on a turntable, and keep "
    "the tilt of the value. How far \"slightly\" reaches is the Suit Sensitivity in Settings: 45 degrees on "
    "Low, 30 on Normal, 15 on High.";
inline constexpr char kSuitsAheadStep3Text[] =
    "When the performance starts, Velkor notes the direction the phone points. Keep pointing that way, or "
    "turn a little either way, for Diamonds; turn to the right for Spades, further for Clubs, and to the "
    "left for Hearts. Turn the phone flat, as on a turntable, and keep the tilt of the value. A band is "
    "as wide as the Suit Sensitivity in Settings: 45 degrees on Low, 30 on Normal, 15 on High.";
inline constexpr char kSuitsImage[] = "tutorial_suits";
inline constexpr char kSuitsAheadImage[] = "tutorial_suits_ahead";
inline constexpr char kTabletStep4Image[] = "Tutorial_4b";
inline constexpr char kTabletStep9Image[] = "Tutorial_9b";

class TutorialLayout {
  public:
    /// Builds both pages at `pageSize` (the size of the view the main screen embeds).
    static TutorialLayout build(platform::Size pageSize);
    /// Lays both pages out for a page of `bounds` (the root view's bounds). A row's height is
    /// measured from the text it was built with (a hint the controller replaces keeps its room).
    static void layout(const platform::Rect& bounds, const TutorialLayout& views);

    std::shared_ptr<platform::View> root;

    platform::ScrollView* scrollInstructions = nullptr;
    platform::ScrollView* scrollSettings = nullptr;
    /// The row at the top of the Settings page that opens the pre-show check.
    platform::Button* btnPreShowCheck = nullptr;
    /// The row below it that opens the SHOW OPTIONS page.
    platform::Button* btnShowOptions = nullptr;
    platform::Switch* swProtection = nullptr;
    platform::Switch* swZeroTouch = nullptr;
    platform::Switch* swTapticNotification = nullptr;
    platform::Switch* swRealReveal = nullptr;
    platform::Switch* swPracticeMode = nullptr;
    platform::Slider* sldCardRevealDelay = nullptr;
    platform::Slider* sldCardLockingDelay = nullptr;
    platform::Slider* sldCardValueSensitivity = nullptr;
    platform::Label* lblTextCardRevealDelay = nullptr;
    platform::Label* lblTextCardLockingDelay = nullptr;
    platform::Label* lblTextCardValueSensitivity = nullptr;
    platform::Label* lblTextCardTapticNotification = nullptr;
    platform::Label* lblHintTapticNotification = nullptr;
    platform::Label* lblTextProtection = nullptr;
    platform::Label* lblHintProtection = nullptr;
    platform::Label* lblValueCardRevealDelay = nullptr;
    platform::Label* lblValueCardLockingDelay = nullptr;
    platform::Label* lblValueCardValueSensitivity = nullptr;
    platform::Label* lblTutorial3 = nullptr;
    platform::Label* lblTutorial4 = nullptr;
    platform::Label* lblTutorial9 = nullptr;
    platform::ImageView* imgTutorial3 = nullptr;
    platform::ImageView* imgTutorial4 = nullptr;
    platform::ImageView* imgTutorial9 = nullptr;

    /// A row of the Settings page, top to bottom: the views layout() places.
    struct SettingsRow {
        enum class Kind { Link, Switch, Slider } kind = Kind::Switch;
        const char* hintText = "";
        /// The link row's button, the switch or the slider.
        platform::View* control = nullptr;
        platform::Label* caption = nullptr;
        platform::Label* hint = nullptr;
        /// The slider's value, or the link row's arrow.
        platform::Label* side = nullptr;
        platform::View* rule = nullptr;
    };
    /// A step of the Instructions page.
    struct StepViews {
        const char* titleText = "";
        const char* text = "";
        /// The text code may put in the step's place, for which the label keeps room too.
        const char* alternativeText = nullptr;
        /// The picture's height per point of width (0 without a picture).
        double imageAspect = 0;
        platform::Label* title = nullptr;
        platform::Label* body = nullptr;
        platform::ImageView* image = nullptr;
    };
    std::vector<SettingsRow> settingsRows;
    std::vector<StepViews> steps;
};

}  // namespace velkor
