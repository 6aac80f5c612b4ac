/*
 * Builds two scrolling pages, Instructions and Settings, and stacks their content from top to
 * bottom. Building and placing are separate: the build functions make the views and record each
 * setting or step in a vector, and the layout functions walk those vectors to measure texts and
 * set frames. The vectors' order is therefore the order on the page. TutorialLayout::build() fills
 * both pages and then calls layout(), which can run again for other bounds without making any
 * views. Where a second text may take a label's place, it is recorded beside the first, and the
 * room is measured for the longer of the two.
 */
#include "layout/tutorial_layout.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "layout/layout_metrics.hpp"
#include "layout/layout_style.hpp"
#include "platform/artwork.hpp"
#include "platform/color.hpp"
#include "platform/text_metrics.hpp"
#include "platform/ui_context.hpp"
#include "prefs/slider_table.hpp"
#include "strings/string_table.hpp"

namespace velkor {

namespace {

using platform::Color;
using platform::Font;
using platform::Rect;

constexpr Color kHint = layout_style::kSoftText;
constexpr Color kRule = {1, 1, 1, 0.12};
constexpr double kMargin = 20;
constexpr double kSwitchWidth = 51;
constexpr double kSwitchHeight = 31;
constexpr double kSliderHeight = 31;

using layout_style::bold;
using layout_style::kOrange;
using layout_style::kText;
using layout_style::medium;
using layout_style::textHeight;

using layout_style::addTo;

/// A label, wrapping to as many lines as its text needs; layout() gives it its frame.
platform::Label* addLabel(platform::View& parent, const std::string& text, const Font& font,
                          const Color& color,
                          platform::TextAlignment alignment = platform::TextAlignment::Left,
                          const char* identifier = nullptr) {
    return addTo(parent, layout_style::wrappingLabel(text, font, color, alignment), identifier);
}

platform::View* addRule(platform::View& parent) {
    auto rule = std::make_shared<platform::View>();
    rule->setBackgroundColor(kRule);
    rule->setUserInteractionEnabled(false);
    return addTo(parent, std::move(rule));
}

/// The part of the page clear of the sub-menu header above and of the menu button below.
Rect contentBand(platform::Size pageSize) {
    return layout_metrics::subMenuContentBand(pageSize);
}

std::shared_ptr<platform::ScrollView> makePage(const char* identifier) {
    auto page = std::make_shared<platform::ScrollView>();
    page->setAccessibilityIdentifier(identifier);
    page->setShowsHorizontalScrollIndicator(false);
    // Both pages start transparent: the menu's notifications fade in the one it opens.
    page->setAlpha(0.0);
    return page;
}

/// The page's content as tall as `contentHeight` (at least the page), its offset kept where the
/// new content still reaches it.
void setContent(platform::ScrollView& page, double width, double contentHeight) {
    // The page's frame has to be set before this call, because its bounds give the least height:
    // content of 500 in a page of 700 becomes 700. The offset is corrected afterwards, against the
    // new size.
    page.setContentSize({width, std::max(page.bounds().size.height, contentHeight)});
    page.keepOffsetWithinContent();
}

// ------------------------------------------------------------------ the Settings page

using SettingsRow = TutorialLayout::SettingsRow;

/// Makes the Settings page's views from top to bottom, one row per control.
class SettingsRows {
  public:
    // Holds references only, so the page and the vector must outlive this object;
    // buildSettingsPage() uses it as a local.
    SettingsRows(platform::ScrollView& page, std::vector<SettingsRow>& rows) : page_(page), rows_(rows) {}

    // Adds a caption, a hint and a switch to the page and records them as one row. The out
    // pointers and identifiers are for labels that have to be found again; left null, the labels
    // are still made and placed, through the row. The alternative hint is not shown here, only
    // recorded for measuring.
    platform::Switch* switchRow(TextKey caption, TextKey hint, const char* switchId,
                                platform::Label** captionOut = nullptr, const char* captionId = nullptr,
                                platform::Label** hintOut = nullptr, const char* hintId = nullptr,
                                std::optional<TextKey> alternativeHint = std::nullopt) {
        SettingsRow row;
        row.kind = SettingsRow::Kind::Switch;
        // The text is kept apart from the label, so that the row's height does not depend on what
        // the label shows at the time.
        row.hintText = text(hint);
        if (alternativeHint) row.alternativeHint = text(*alternativeHint);
        row.caption = addLabel(page_, std::string(text(caption)), medium(17), kText,
                               platform::TextAlignment::Left, captionId);
        if (captionOut != nullptr) *captionOut = row.caption;
        row.hint = addLabel(page_, row.hintText, medium(12), kHint, platform::TextAlignment::Left, hintId);
        if (hintOut != nullptr) *hintOut = row.hint;
        auto sw = std::make_shared<platform::Switch>();
        sw->setTintColor(kOrange);
        sw->setAccessibilityLabel(std::string(text(caption)));
        platform::Switch* result = addTo(page_, std::move(sw), switchId);
        row.control = result;
        endRow(row);
        return result;
    }

    struct SliderOutlets {
        platform::Slider* slider;
        platform::Label* caption;
        platform::Label* value;
    };

    // Adds a caption with its value at the right, a hint and a slider below. The value text and
    // the position come in separately and nothing here compares them, so the caller has to pass a
    // pair that agrees.
    SliderOutlets sliderRow(TextKey caption, TextKey hint, const std::string& valueText, double maximum,
                            double position, const char* sliderId, const char* captionId,
                            const char* valueId) {
        SettingsRow row;
        row.kind = SettingsRow::Kind::Slider;
        row.hintText = text(hint);
        SliderOutlets out{};
        out.caption = addLabel(page_, std::string(text(caption)), medium(17), kText,
                               platform::TextAlignment::Left, captionId);
        out.value = addLabel(page_, valueText, bold(17), kOrange, platform::TextAlignment::Right, valueId);
        row.caption = out.caption;
        row.side = out.value;
        row.hint = addLabel(page_, row.hintText, medium(12), kHint);

        auto slider = std::make_shared<platform::Slider>();
        // Stops count from 1, the same positions that stopLabel() looks up, so the maximum is also
        // the number of stops.
        slider->setRange(1, maximum);
        slider->setValue(position);
        slider->setTintColor(kOrange);
        // One step of a keyboard or a screen reader is one stop.
        slider->setAccessibilityStep(1);
        slider->setAccessibilityLabel(std::string(text(caption)));
        slider->setAccessibilityValue(valueText);
        out.slider = addTo(page_, std::move(slider), sliderId);
        row.control = out.slider;
        endRow(row);
        return out;
    }

    /// A full-width row that opens another panel: a caption, a hint and an arrow.
    platform::Button* linkRow(TextKey caption, TextKey hint, const char* identifier) {
        SettingsRow row;
        row.kind = SettingsRow::Kind::Link;
        row.hintText = text(hint);
        // The labels below are children of this button, not of the page: they move with it, and
        // their frames count from its corner. They take no touches, so a tap on them reaches the
        // button.
        platform::Button* result = addTo(page_, std::make_shared<platform::Button>(), identifier);
        result->setAccessibilityLabel(std::string(text(caption)));
        row.control = result;
        row.caption = addLabel(*result, std::string(text(caption)), bold(17), kOrange);
        row.caption->setUserInteractionEnabled(false);
        row.hint = addLabel(*result, row.hintText, medium(12), kHint);
        row.hint->setUserInteractionEnabled(false);
        row.side = addLabel(*result, std::string(text(TextKey::LinkArrow)), bold(17), kOrange,
                            platform::TextAlignment::Right);
        row.side->setUserInteractionEnabled(false);
        endRow(row);
        return result;
    }

  private:
    // Closes a row: the rule goes on the page after the row's views, and the row is copied into
    // the vector. A field set after this call would be lost to the layout.
    void endRow(SettingsRow& row) {
        row.rule = addRule(page_);
        rows_.push_back(row);
    }

    platform::ScrollView& page_;
    std::vector<SettingsRow>& rows_;
};

/// A caption's height: one line's 24 points, or the lines it needs where its words do not fit
/// on one (a long language's caption wraps rather than being cut).
double captionRoom(const platform::Label& caption, double width) {
    return std::max(24.0, textHeight(caption.text(), caption.font(), width));
}

/// The Settings page's rows placed from the top for a page `width` wide; returns the content's
/// height.
double layoutSettingsRows(const std::vector<SettingsRow>& rows, double width) {
    const double fullWidth = std::max(0.0, width - 2 * kMargin);
    double y = 8;
    for (const SettingsRow& row : rows) {
        double rowHeight = 0;
        switch (row.kind) {
            case SettingsRow::Kind::Switch: {
                const double textWidth = std::max(0.0, width - 2 * kMargin - kSwitchWidth - 12);
                const double captionHeight = captionRoom(*row.caption, textWidth);
                row.caption->setFrame({kMargin, y, textWidth, captionHeight});
                // The longer of the two hints sets the height, so swapping them later moves no
                // row: 30 against 45 gives 45 for both.
                const double hintHeight = std::max(
                    textHeight(row.hintText, medium(12), textWidth),
                    row.alternativeHint.empty() ? 0.0
                                                : textHeight(row.alternativeHint, medium(12), textWidth));
                row.hint->setFrame({kMargin, y + captionHeight + 2, textWidth, hintHeight});
                // A short row is still as tall as its switch, and in a taller one the switch is
                // centred: in a row of 41 it starts at y + 5.
                rowHeight = std::max(captionHeight + 2 + hintHeight, kSwitchHeight);
                row.control->setFrame({width - kMargin - kSwitchWidth, y + (rowHeight - kSwitchHeight) / 2,
                                       kSwitchWidth, kSwitchHeight});
                break;
            }
            case SettingsRow::Kind::Slider: {
                const double valueWidth = 100;
                const double captionWidth = std::max(0.0, fullWidth - valueWidth);
                const double captionHeight = captionRoom(*row.caption, captionWidth);
                row.caption->setFrame({kMargin, y, captionWidth, captionHeight});
                // The value keeps one line's 24 points, level with the caption's first line even
                // where the caption wraps.
                row.side->setFrame({width - kMargin - valueWidth, y, valueWidth, 24});
                const double hintHeight = textHeight(row.hintText, medium(12), fullWidth);
                const double hintTop = captionHeight + 2;
                row.hint->setFrame({kMargin, y + hintTop, fullWidth, hintHeight});
                // The slider comes under the hint over the full width. With a caption of 24 and a
                // hint of 15 it starts at 24 + 2 + 15 + 8 = 49, and the row is 49 + 31 = 80 tall.
                row.control->setFrame({kMargin, y + hintTop + hintHeight + 8, fullWidth, kSliderHeight});
                rowHeight = hintTop + hintHeight + 8 + kSliderHeight;
                break;
            }
            case SettingsRow::Kind::Link: {
                // The 24 points held back on the right are for the arrow: 20 wide, with 4 before
                // it.
                const double hintHeight = textHeight(row.hintText, medium(12), fullWidth - 24);
                const double captionHeight = captionRoom(*row.caption, fullWidth - 24);
                rowHeight = captionHeight + 2 + hintHeight;
                // The button is placed in the page and the labels inside the button, so of these
                // four frames only this one uses y and the margin.
                row.control->setFrame({kMargin, y, fullWidth, rowHeight});
                row.caption->setFrame({0, 0, fullWidth - 24, captionHeight});
                row.hint->setFrame({0, captionHeight + 2, fullWidth - 24, hintHeight});
                row.side->setFrame({fullWidth - 20, (rowHeight - 24) / 2, 20, 24});
                break;
            }
        }
        // 14 points of space, the rule's own point and 14 more before the next row. A row of 41
        // that starts at 8 has its rule at 63, and the next row starts at 78.
        y += rowHeight + 14;
        row.rule->setFrame({kMargin, y, std::max(0.0, width - 2 * kMargin), 1});
        y += 15;
    }
    return y;
}

/// The label of a slider's stop at `position`, in the language shown.
std::string stopLabel(const SliderTable& table, int position) {
    // A position the table has no entry for gives an empty label instead of failing.
    const auto entry = table.entryAt(position);
    return entry ? entry->label : std::string();
}

// The order of these calls is the order of the rows on the page. Each call returns pointers to
// views it has just made, which are kept as outlets in the layout.
void buildSettingsPage(TutorialLayout& layout, platform::ScrollView& page) {
    SettingsRows rows(page, layout.settingsRows);
    layout.btnPreShowCheck =
        rows.linkRow(TextKey::PreShowCheck, TextKey::PreShowCheckHint, "btnPreShowCheck");
    layout.btnShowOptions = rows.linkRow(TextKey::ShowOptions, TextKey::ShowOptionsHint, "btnShowOptions");
    layout.swZeroTouch = rows.switchRow(TextKey::ZeroTouch, TextKey::ZeroTouchHint, "swZeroTouch");

    // The 3 is given twice, for the label looked up and for the slider's position, and the two
    // must stay equal or the text would name another stop than the slider shows. The 5 is the last
    // stop.
    const auto reveal =
        rows.sliderRow(TextKey::RevealDelay, TextKey::RevealDelayHint, stopLabel(revealDelayTable(), 3), 5, 3,
                       "sldCardRevealDelay", "lblTextCardRevealDelay", "lblValueCardRevealDelay");
    layout.sldCardRevealDelay = reveal.slider;
    layout.lblTextCardRevealDelay = reveal.caption;
    layout.lblValueCardRevealDelay = reveal.value;

    const auto locking =
        rows.sliderRow(TextKey::LockingDelay, TextKey::LockingDelayHint, stopLabel(lockingDelayTable(), 3), 5,
                       3, "sldCardLockingDelay", "lblTextCardLockingDelay", "lblValueCardLockingDelay");
    layout.sldCardLockingDelay = locking.slider;
    layout.lblTextCardLockingDelay = locking.caption;
    layout.lblValueCardLockingDelay = locking.value;

    // The hint has an outlet as well as a second text: the row is measured for both, so the reason
    // can be put on the label without a new layout.
    layout.swTapticNotification = rows.switchRow(
        TextKey::TapticNotification, TextKey::TapticHint, "swTapticNotification",
        &layout.lblTextCardTapticNotification, "lblTextCardTapticNotification",
        &layout.lblHintTapticNotification, "lblHintTapticNotification", TextKey::NoVibrationReason);

    const auto sensitivity = rows.sliderRow(TextKey::SuitSensitivity, TextKey::SuitSensitivityHint,
                                            stopLabel(sensitivityTable(), 2), 3, 2, "sldCardValueSensitivity",
                                            "lblTextCardValueSensitivity", "lblValueCardValueSensitivity");
    layout.sldCardValueSensitivity = sensitivity.slider;
    layout.lblTextCardValueSensitivity = sensitivity.caption;
    layout.lblValueCardValueSensitivity = sensitivity.value;

    layout.swPracticeMode =
        rows.switchRow(TextKey::PracticeMode, TextKey::PracticeModeHint, "swPracticeMode");
    layout.swRealReveal = rows.switchRow(TextKey::RealCardRevelation, TextKey::RealCardHint, "swRealReveal");
    layout.swProtection = rows.switchRow(
        TextKey::SecretProtection, TextKey::ProtectionHint, "swProtection", &layout.lblTextProtection,
        "lblTextProtection", &layout.lblHintProtection, "lblHintProtection", TextKey::NoDeviceLockReason);
}

// ------------------------------------------------------------------ the Instructions page

struct Step {
    TextKey title;
    TextKey text;
    /// The text code may put in its place (a tablet's), for which the label keeps room too.
    std::optional<TextKey> alternativeText;
    // Null for a step without a picture; its aspect and image outlet are then not read.
    const char* image;
    /// The picture's height per point of width.
    double imageAspect;
    // Where to store the body label, or null when the layout keeps no outlet for it; the step's
    // views are recorded either way.
    platform::Label** labelOutlet;
    const char* labelId;
    platform::ImageView** imageOutlet;
    const char* imageId;
};

// The steps hold addresses of members of the layout passed in, so the list is only good while that
// object stays where it is. buildInstructionsPage() uses it up in one loop.
std::vector<Step> tutorialSteps(TutorialLayout& layout) {
    using K = TextKey;
    return {
        {K::Step1Title, K::Step1Text, std::nullopt, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {K::Step2Title, K::Step2Text, std::nullopt, "tutorial_keypad", 220.0 / 300.0, nullptr, nullptr,
         nullptr, nullptr},
        {K::Step3Title, K::Step3Text, K::Step3AheadText, kSuitsImage, 220.0 / 300.0, &layout.lblTutorial3,
         "lblTutorial3", &layout.imgTutorial3, "imgTutorial3"},
        {K::Step4Title, K::Step4Text, K::Step4TabletText, "Tutorial_4", 200.0 / 300.0, &layout.lblTutorial4,
         "lblTutorial4", &layout.imgTutorial4, "imgTutorial4"},
        {K::Step5Title, K::Step5Text, std::nullopt, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {K::Step6Title, K::Step6Text, std::nullopt, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {K::Step7Title, K::Step7Text, std::nullopt, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {K::Step8Title, K::Step8Text, std::nullopt, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {K::Step9Title, K::Step9Text, K::Step9TabletText, "Tutorial_9", 200.0 / 300.0, &layout.lblTutorial9,
         "lblTutorial9", &layout.imgTutorial9, "imgTutorial9"},
        {K::Step10Title, K::Step10Text, std::nullopt, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {K::Step11Title, K::Step11Text, std::nullopt, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
    };
}

void buildInstructionsPage(TutorialLayout& layout, platform::ScrollView& page) {
    for (const Step& step : tutorialSteps(layout)) {
        TutorialLayout::StepViews views;
        views.titleText = text(step.title);
        views.text = text(step.text);
        if (step.alternativeText) views.alternativeText = text(*step.alternativeText);
        views.title = addLabel(page, views.titleText, bold(19), kOrange);
        views.title->setAccessibilityRole(platform::AccessibilityRole::Heading);
        views.body =
            addLabel(page, views.text, medium(15), kText, platform::TextAlignment::Left, step.labelId);
        if (step.labelOutlet != nullptr) *step.labelOutlet = views.body;
        if (step.image != nullptr) {
            views.imageAspect = step.imageAspect;
            auto picture = std::make_shared<platform::ImageView>();
            picture->setContentMode(platform::ContentMode::ScaleAspectFit);
            picture->setImage(platform::imageNamed(step.image));
            views.image = addTo(page, std::move(picture), step.imageId);
            if (step.imageOutlet != nullptr) *step.imageOutlet = views.image;
        }
        layout.steps.push_back(views);
    }
}

/// The Instructions page's steps placed from the top for a page `width` wide; returns the
/// content's height.
double layoutSteps(const std::vector<TutorialLayout::StepViews>& steps, double width) {
    const double textWidth = std::max(0.0, width - 2 * kMargin);
    // At most 300 points, less on a narrow page: a width of 390 gives text of 350 and a picture of
    // 300, a width of 300 gives 260 for both.
    const double imageWidth = std::min(300.0, textWidth);
    double y = 8;
    for (const TutorialLayout::StepViews& step : steps) {
        const double titleHeight = textHeight(step.titleText, bold(19), textWidth);
        step.title->setFrame({kMargin, y, textWidth, titleHeight});
        y += titleHeight + 8;

        double textH = textHeight(step.text, medium(15), textWidth);
        // Room for the longer text, so the steps below stay in place when the body changes to the
        // alternative.
        if (!step.alternativeText.empty()) {
            textH = std::max(textH, textHeight(step.alternativeText, medium(15), textWidth));
        }
        step.body->setFrame({kMargin, y, textWidth, textH});
        y += textH;

        if (step.image != nullptr) {
            y += 14;
            // The height follows the width actually used: at 300 wide, an aspect of 200 / 300
            // gives 200. The picture is centred on the page, at (390 - 300) / 2 = 45 for a width
            // of 390.
            const double imageHeight = imageWidth * step.imageAspect;
            step.image->setFrame({(width - imageWidth) / 2, y, imageWidth, imageHeight});
            y += imageHeight;
        }
        // Added after the last step too, so the returned height includes 30 points at the bottom.
        y += 30;
    }
    return y;
}

}  // namespace

TutorialLayout TutorialLayout::build(platform::Size pageSize) {
    TutorialLayout layout;
    layout.root = std::make_shared<platform::View>(Rect{0, 0, pageSize.width, pageSize.height});
    layout.root->setAccessibilityIdentifier("tutorialPages");

    auto instructions = makePage("scrollInstructions");
    // The page is filled while this function still holds it; the move into the root below leaves
    // the local pointer empty.
    buildInstructionsPage(layout, *instructions);
    layout.scrollInstructions = addTo(*layout.root, std::move(instructions));

    auto settings = makePage("scrollSettings");
    buildSettingsPage(layout, *settings);
    layout.scrollSettings = addTo(*layout.root, std::move(settings));

    // Comes last, because it reads the outlets and both vectors. The class name is needed: the
    // local variable called layout hides the function.
    TutorialLayout::layout(layout.root->bounds(), layout);
    return layout;
}

void TutorialLayout::layout(const Rect& bounds, const TutorialLayout& views) {
    const Rect band = contentBand(bounds.size);
    // The frame goes first, since setContent() reads the page's height from it.
    views.scrollInstructions->setFrame(band);
    setContent(*views.scrollInstructions, band.width(), layoutSteps(views.steps, band.width()));
    views.scrollSettings->setFrame(band);
    setContent(*views.scrollSettings, band.width(), layoutSettingsRows(views.settingsRows, band.width()) + 8);
}

}  // namespace velkor
