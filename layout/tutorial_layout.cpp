#include "layout/tutorial_layout.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "layout/layout_metrics.hpp"
#include "layout/layout_style.hpp"
#include "platform/artwork.hpp"
#include "platform/color.hpp"
#include "platform/text_metrics.hpp"
#include "platform/ui_context.hpp"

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
    page.setContentSize({width, std::max(page.bounds().size.height, contentHeight)});
    page.keepOffsetWithinContent();
}

// ------------------------------------------------------------------ the Settings page

using SettingsRow = TutorialLayout::SettingsRow;

/// Makes the Settings page's views from top to bottom, one row per control.
class SettingsRows {
  public:
    SettingsRows(platform::ScrollView& page, std::vector<SettingsRow>& rows) : page_(page), rows_(rows) {}

    platform::Switch* switchRow(const char* caption, const char* hint, const char* switchId,
                                platform::Label** captionOut = nullptr, const char* captionId = nullptr,
                                platform::Label** hintOut = nullptr, const char* hintId = nullptr) {
        SettingsRow row{SettingsRow::Kind::Switch, hint};
        row.caption = addLabel(page_, caption, medium(17), kText, platform::TextAlignment::Left, captionId);
        if (captionOut != nullptr) *captionOut = row.caption;
        row.hint = addLabel(page_, hint, medium(12), kHint, platform::TextAlignment::Left, hintId);
        if (hintOut != nullptr) *hintOut = row.hint;
        auto sw = std::make_shared<platform::Switch>();
        sw->setTintColor(kOrange);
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

    SliderOutlets sliderRow(const char* caption, const char* hint, const char* valueText, double maximum,
                            double position, const char* sliderId, const char* captionId,
                            const char* valueId) {
        SettingsRow row{SettingsRow::Kind::Slider, hint};
        SliderOutlets out{};
        out.caption = addLabel(page_, caption, medium(17), kText, platform::TextAlignment::Left, captionId);
        out.value = addLabel(page_, valueText, bold(17), kOrange, platform::TextAlignment::Right, valueId);
        row.caption = out.caption;
        row.side = out.value;
        row.hint = addLabel(page_, hint, medium(12), kHint);

        auto slider = std::make_shared<platform::Slider>();
        slider->setRange(1, maximum);
        slider->setValue(position);
        slider->setTintColor(kOrange);
        out.slider = addTo(page_, std::move(slider), sliderId);
        row.control = out.slider;
        endRow(row);
        return out;
    }

    /// A full-width row that opens another panel: a caption, a hint and an arrow.
    platform::Button* linkRow(const char* caption, const char* hint, const char* identifier) {
        SettingsRow row{SettingsRow::Kind::Link, hint};
        platform::Button* result = addTo(page_, std::make_shared<platform::Button>(), identifier);
        row.control = result;
        row.caption = addLabel(*result, caption, bold(17), kOrange);
        row.caption->setUserInteractionEnabled(false);
        row.hint = addLabel(*result, hint, medium(12), kHint);
        row.hint->setUserInteractionEnabled(false);
        row.side = addLabel(*result, ">", bold(17), kOrange, platform::TextAlignment::Right);
        row.side->setUserInteractionEnabled(false);
        endRow(row);
        return result;
    }

  private:
    void endRow(SettingsRow& row) {
        row.rule = addRule(page_);
        rows_.push_back(row);
    }

    platform::ScrollView& page_;
    std::vector<SettingsRow>& rows_;
};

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
                row.caption->setFrame({kMargin, y, textWidth, 24});
                const double hintHeight = textHeight(row.hintText, medium(12), textWidth);
                row.hint->setFrame({kMargin, y + 26, textWidth, hintHeight});
                rowHeight = std::max(26 + hintHeight, kSwitchHeight);
                row.control->setFrame({width - kMargin - kSwitchWidth, y + (rowHeight - kSwitchHeight) / 2,
                                       kSwitchWidth, kSwitchHeight});
                break;
            }
            case SettingsRow::Kind::Slider: {
                const double valueWidth = 100;
                row.caption->setFrame({kMargin, y, std::max(0.0, fullWidth - valueWidth), 24});
                row.side->setFrame({width - kMargin - valueWidth, y, valueWidth, 24});
                const double hintHeight = textHeight(row.hintText, medium(12), fullWidth);
                row.hint->setFrame({kMargin, y + 26, fullWidth, hintHeight});
                row.control->setFrame({kMargin, y + 26 + hintHeight + 8, fullWidth, kSliderHeight});
                rowHeight = 26 + hintHeight + 8 + kSliderHeight;
                break;
            }
            case SettingsRow::Kind::Link: {
                const double hintHeight = textHeight(row.hintText, medium(12), fullWidth - 24);
                rowHeight = 26 + hintHeight;
                row.control->setFrame({kMargin, y, fullWidth, rowHeight});
                row.caption->setFrame({0, 0, fullWidth - 24, 24});
                row.hint->setFrame({0, 26, fullWidth - 24, hintHeight});
                row.side->setFrame({fullWidth - 20, (rowHeight - 24) / 2, 20, 24});
                break;
            }
        }
        y += rowHeight + 14;
        row.rule->setFrame({kMargin, y, std::max(0.0, width - 2 * kMargin), 1});
        y += 15;
    }
    return y;
}

void buildSettingsPage(TutorialLayout& layout, platform::ScrollView& page) {
    SettingsRows rows(page, layout.settingsRows);
    layout.btnPreShowCheck =
        rows.linkRow("PRE-SHOW CHECK", "Sensors, trigger, screen and storage of this phone; and the trainer.",
                     "btnPreShowCheck");
    layout.btnShowOptions = rows.linkRow(
        "SHOW OPTIONS", "Private warnings and other choices for a show: each off until you turn it on.",
        "btnShowOptions");
    layout.swZeroTouch = rows.switchRow(
        "Zero Touch", "Velkor locks onto the card by itself: no tap reveals it.", "swZeroTouch");

    const auto reveal =
        rows.sliderRow("Reveal Delay", "From the lock to the revelation.", "15 secs", 5, 3,
                       "sldCardRevealDelay", "lblTextCardRevealDelay", "lblValueCardRevealDelay");
    layout.sldCardRevealDelay = reveal.slider;
    layout.lblTextCardRevealDelay = reveal.caption;
    layout.lblValueCardRevealDelay = reveal.value;

    const auto locking = rows.sliderRow(
        "Locking Delay", "How long the card must stay the same before Velkor locks onto it.", "09 secs", 5, 3,
        "sldCardLockingDelay", "lblTextCardLockingDelay", "lblValueCardLockingDelay");
    layout.sldCardLockingDelay = locking.slider;
    layout.lblTextCardLockingDelay = locking.caption;
    layout.lblValueCardLockingDelay = locking.value;

    layout.swTapticNotification = rows.switchRow(
        "Taptic Notification", kTapticHint, "swTapticNotification", &layout.lblTextCardTapticNotification,
        "lblTextCardTapticNotification", &layout.lblHintTapticNotification, "lblHintTapticNotification");

    const auto sensitivity = rows.sliderRow(
        "Suit Sensitivity",
        "How far a turn must go to reach Hearts or Clubs: Low is a wide turn, High a small one.", "Normal", 3,
        2, "sldCardValueSensitivity", "lblTextCardValueSensitivity", "lblValueCardValueSensitivity");
    layout.sldCardValueSensitivity = sensitivity.slider;
    layout.lblTextCardValueSensitivity = sensitivity.caption;
    layout.lblValueCardValueSensitivity = sensitivity.value;

    layout.swPracticeMode = rows.switchRow(
        "Practice Mode", "Shows the card being selected in a corner while you rehearse.", "swPracticeMode");
    layout.swRealReveal = rows.switchRow(
        "Real Card Revelation", "After the reveal, one more trigger turns the card into one you can move.",
        "swRealReveal");
    layout.swProtection =
        rows.switchRow("Secret Protection", kProtectionHint, "swProtection", &layout.lblTextProtection,
                       "lblTextProtection", &layout.lblHintProtection, "lblHintProtection");
}

// ------------------------------------------------------------------ the Instructions page

struct Step {
    const char* title;
    const char* text;
    /// The text code may put in its place (a tablet's), for which the label keeps room too.
    const char* alternativeText;
    const char* image;
    /// The picture's height per point of width.
    double imageAspect;
    platform::Label** labelOutlet;
    const char* labelId;
    platform::ImageView** imageOutlet;
    const char* imageId;
};

std::vector<Step> tutorialSteps(TutorialLayout& layout) {
    return {
        {"1. The Secret",
         "A spectator thinks of any card and the phone names it. The secret is in your hands: while the "
         "spectator "
         "concentrates, the way you hold the phone tells Velkor the card. The tilt of the phone chooses the "
         "value, "
         "the turn of the phone chooses the suit. Nobody sees you press anything.",
         nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {"2. The Value: Tilt",
         "Picture the thirteen values laid out on the screen like a keypad, with the 7 in the middle. Lying "
         "flat, "
         "the phone reads 7. To choose another value, tip the phone toward its cell by lowering that edge or "
         "corner: a gentle tip (about 5 to 14 degrees) reaches the cells next to the 7, a clear tip (15 "
         "degrees "
         "or more) the cells at the edge. Top edge down: 4, then 2. Bottom edge down: 10, then Queen. Left "
         "edge "
         "down: 6, then 5. Right edge down: 8, then 9. A corner down: Ace (top left), 3 (top right), Jack "
         "(bottom "
         "left) or King (bottom right).",
         nullptr, "tutorial_keypad", 220.0 / 300.0, nullptr, nullptr, nullptr, nullptr},
        {"3. The Suit: Turn", kSuitsStep3Text, kSuitsAheadStep3Text, kSuitsImage, 220.0 / 300.0,
         &layout.lblTutorial3, "lblTutorial3", &layout.imgTutorial3, "imgTutorial3"},
        {"4. Start the Performance",
         "Ask your audience to name or pick a card from a deck and to concentrate on it. Tap Start: the "
         "screen "
         "goes dark. While they are choosing, cover the proximity sensor at the top of the screen with a "
         "finger "
         "for a moment, as if you were simply holding the phone. Velkor is now activated and notes the "
         "direction "
         "the phone points. On a device without a proximity sensor, slide a finger across the dark screen "
         "instead.",
         kTabletStep4Text, "Tutorial_4", 200.0 / 300.0, &layout.lblTutorial4, "lblTutorial4",
         &layout.imgTutorial4, "imgTutorial4"},
        {"5. Reveal with a Touch",
         "Tilt and turn the phone to the spectator's card and hold it there. Then tap the dark screen where "
         "the "
         "card should appear: it grows out of the very spot you touched and the screen lights up again. This "
         "is "
         "how Velkor reveals while Zero Touch is off.",
         nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {"6. Zero Touch",
         "With Zero Touch on in Settings you never touch the screen. Once a second Velkor reads the card you "
         "are "
         "holding; when it has stayed the same for the Locking Delay (9 seconds at first), Velkor locks onto "
         "it "
         "and the card appears by itself about a Reveal Delay later (15 seconds at first). Every change of "
         "tilt "
         "or turn starts the locking count again, so move to the card first and then hold still. Once it has "
         "locked, put the phone down or hand it over.",
         nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {"7. The Vibration",
         "Turn on Taptic Notification to feel a short vibration at the moment Velkor locks onto the card, so "
         "that "
         "you know when you may stop holding still. It works together with Zero Touch, on phones that can "
         "vibrate.",
         nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {"8. Practice Mode",
         "Practice Mode teaches you the tilts and turns. The screen stays lit and a small picture in the top "
         "left "
         "corner shows, every second, the card you are selecting. It starts at the 7 of Diamonds, the card "
         "of a "
         "flat phone that has not turned. Switch it off before you perform for an audience.",
         nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {"9. The Real Card",
         "You can make the illusion even stronger with the \"Real Card Revelation\" effect in Settings. "
         "After the "
         "spectator's card has been revealed, cover the proximity sensor one more time (or, on a device "
         "without "
         "one, slide a finger across the screen): the card's background turns white and the card can be "
         "moved "
         "around with a finger, as if it were lying on the table.",
         kTabletStep9Text, "Tutorial_9", 200.0 / 300.0, &layout.lblTutorial9, "lblTutorial9",
         &layout.imgTutorial9, "imgTutorial9"},
        {"10. Start Again",
         "Shake the phone at any moment to start over: it gives a short buzz, the screen goes dark again and "
         "Velkor waits for a new trigger, noting the direction afresh when it comes. To leave the "
         "performance "
         "for the main screen, hold two fingers still on the dark screen for a second and a half; where "
         "there "
         "is a back button or gesture, going back does the same.",
         nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {"11. Keep It Secret",
         "Turn on Secret Protection in Settings and Velkor asks for your Face ID, Touch ID or passcode "
         "before it "
         "opens Instructions or Settings, so that no curious spectator learns the method.",
         nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
    };
}

void buildInstructionsPage(TutorialLayout& layout, platform::ScrollView& page) {
    for (const Step& step : tutorialSteps(layout)) {
        TutorialLayout::StepViews views;
        views.titleText = step.title;
        views.text = step.text;
        views.alternativeText = step.alternativeText;
        views.title = addLabel(page, step.title, bold(19), kOrange);
        views.body =
            addLabel(page, step.text, medium(15), kText, platform::TextAlignment::Left, step.labelId);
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
    const double imageWidth = std::min(300.0, textWidth);
    double y = 8;
    for (const TutorialLayout::StepViews& step : steps) {
        const double titleHeight = textHeight(step.titleText, bold(19), textWidth);
        step.title->setFrame({kMargin, y, textWidth, titleHeight});
        y += titleHeight + 8;

        double textH = textHeight(step.text, medium(15), textWidth);
        if (step.alternativeText != nullptr) {
            textH = std::max(textH, textHeight(step.alternativeText, medium(15), textWidth));
        }
        step.body->setFrame({kMargin, y, textWidth, textH});
        y += textH;

        if (step.image != nullptr) {
            y += 14;
            const double imageHeight = imageWidth * step.imageAspect;
            step.image->setFrame({(width - imageWidth) / 2, y, imageWidth, imageHeight});
            y += imageHeight;
        }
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
    buildInstructionsPage(layout, *instructions);
    layout.scrollInstructions = addTo(*layout.root, std::move(instructions));

    auto settings = makePage("scrollSettings");
    buildSettingsPage(layout, *settings);
    layout.scrollSettings = addTo(*layout.root, std::move(settings));

    TutorialLayout::layout(layout.root->bounds(), layout);
    return layout;
}

void TutorialLayout::layout(const Rect& bounds, const TutorialLayout& views) {
    const Rect band = contentBand(bounds.size);
    views.scrollInstructions->setFrame(band);
    setContent(*views.scrollInstructions, band.width(), layoutSteps(views.steps, band.width()));
    views.scrollSettings->setFrame(band);
    setContent(*views.scrollSettings, band.width(), layoutSettingsRows(views.settingsRows, band.width()) + 8);
}

}  // namespace velkor
