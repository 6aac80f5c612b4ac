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
#include <string>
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

/// The pictures of steps 4 and 9 on a tablet, or on any device without a proximity sensor, where
/// a quick pan on the dark screen is the trigger (their texts: TextKey::Step4TabletText and
/// TextKey::Step9TabletText).
/// The pictures of step 3, the suits, and the same where the show option "Diamonds Straight Ahead"
/// is on (its text: TextKey::Step3AheadText).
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
        std::string hintText;
        /// The hint code may put in its place (the reason a control cannot work here), for which
        /// the row keeps room too.
        std::string alternativeHint;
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
        std::string titleText;
        std::string text;
        /// The text code may put in the step's place, for which the label keeps room too (empty
        /// when none).
        std::string alternativeText;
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
