/*
 * Builds the panel's views once and places them by plain arithmetic from a band. build() hangs the
 * title and a scroll view on the panel, puts the option rows, the stack button and the language
 * block in the scroll view, and ends with layout() called as not shown. layout() makes no views:
 * it measures the texts they are to hold, so it can run again for a new band, a new text or a
 * slide in or out. A running y goes down the scroll content and ends as its height. The outlets
 * are raw pointers into the tree that root keeps alive.
 */
#include "layout/show_options_layout.hpp"

#include <algorithm>
#include <string>

#include "layout/layout_style.hpp"
#include "layout/panel_views.hpp"
#include "layout/tutorial_layout.hpp"
#include "platform/ui_context.hpp"
#include "strings/string_table.hpp"

namespace velkor {
namespace {

namespace style = layout_style;

constexpr double kMargin = 20;
constexpr double kHeader = 44;
constexpr double kSwitchWidth = 51;
constexpr double kSwitchHeight = 31;
using panel_views::addLabel;
using panel_views::addPillButton;
using panel_views::addTo;

/// The room a row's hint needs: its own text or the reason that may replace it.
double hintHeight(const ShowOptionsLayout::Row& row, double width) {
    // Both texts come from the string table and not from the label, so the height is the same
    // whichever of the two the label shows, and a swap moves none of the rows below. In a row that
    // needs vibration, a hint of 30 points with a reason of 45 gives 45.
    const ShowOptionRow& option = showOptionRow(row.option);
    double h = style::textHeight(std::string(text(option.hint)), style::medium(12), width);
    if (option.needs == OptionNeeds::Vibration)
        h = std::max(
            h, style::textHeight(std::string(text(TextKey::NoVibrationReason)), style::medium(12), width));
    return h;
}

}  // namespace

ShowOptionsLayout ShowOptionsLayout::build(platform::Size pageSize, const platform::Rect& band) {
    ShowOptionsLayout l;
    l.root = std::make_shared<platform::View>(platform::Rect{{0, 0}, pageSize});
    l.root->setAccessibilityIdentifier("viewShowOptionsRoot");
    l.root->setUserInteractionEnabled(false);

    l.viewShowOptions = panel_views::addPanel(*l.root, "viewShowOptions");

    l.lblShowOptionsTitle = addLabel(*l.viewShowOptions, std::string(text(TextKey::ShowOptions)),
                                     style::bold(17), style::kOrange, "lblShowOptionsTitle");
    l.scrollShowOptions =
        addTo(*l.viewShowOptions, std::make_shared<platform::ScrollView>(), "scrollShowOptions");

    for (const ShowOptionRow& option : kShowOptions) {
        const std::string name(option.name);
        Row row{option.option};
        row.title = addLabel(*l.scrollShowOptions, std::string(text(option.title)), style::medium(17),
                             style::kText, "lblOptionTitle_" + name);
        row.hint = addLabel(*l.scrollShowOptions, std::string(text(option.hint)), style::medium(12),
                            style::kSoftText, "lblOptionHint_" + name);
        auto sw = std::make_shared<platform::Switch>();
        sw->setTintColor(style::kOrange);
        sw->setAccessibilityLabel(std::string(text(option.title)));
        row.control = addTo(*l.scrollShowOptions, std::move(sw), "swOption_" + name);
        l.rows.push_back(row);
    }
    l.btnEditStack = addPillButton(*l.scrollShowOptions, std::string(text(TextKey::EditStack)),
                                   style::bold(13), "btnEditStack");
    l.lblLanguageTitle = addLabel(*l.scrollShowOptions, std::string(text(TextKey::LanguageTitle)),
                                  style::medium(17), style::kText, "lblLanguageTitle");
    l.lblLanguageHint = addLabel(*l.scrollShowOptions, std::string(text(TextKey::LanguageHint)),
                                 style::medium(12), style::kSoftText, "lblLanguageHint");
    l.btnLanguage = addPillButton(*l.scrollShowOptions, "", style::bold(13), "btnLanguage");
    // The caption names it; the title says the choice.
    l.btnLanguage->setAccessibilityLabel(std::string(text(TextKey::LanguageTitle)));
    layout(band, l, false);
    return l;
}

void ShowOptionsLayout::layout(const platform::Rect& band, const ShowOptionsLayout& views, bool shown) {
    const ShowOptionsLayout& l = views;
    const double w = band.width();
    // Hidden means one full band width to the right: a band at 0 and 390 wide puts the panel at
    // 390. Only x depends on shown, so the size and the content are the same at both ends of a
    // slide.
    const double x = shown ? band.origin.x : band.origin.x + w;
    l.viewShowOptions->setFrame({x, band.origin.y, w, band.height()});
    l.lblShowOptionsTitle->setFrame({kMargin, 0, std::max(0.0, w - 2 * kMargin - 44), kHeader});
    l.scrollShowOptions->setFrame({0, kHeader, w, std::max(0.0, band.height() - kHeader)});

    // The room left of the switch and a gap of 12: a band of 390 leaves 390 - 40 - 51 - 12 = 287.
    // On a very narrow band it stops at 0 instead of going negative.
    const double textWidth = std::max(0.0, w - 2 * kMargin - kSwitchWidth - 12);
    double y = 8;
    for (const Row& row : l.rows) {
        // One line's 24 points, or the lines a long language's title needs.
        const double title =
            std::max(24.0, style::textHeight(row.title->text(), row.title->font(), textWidth));
        row.title->setFrame({kMargin, y, textWidth, title});
        const double hint = hintHeight(row, textWidth);
        row.hint->setFrame({kMargin, y + title + 2, textWidth, hint});
        // The switch sets the least height of a row and sits centred in it. A title of 24 and a
        // hint of 15 make 24 + 2 + 15 = 41, so the switch starts 5 points below y.
        const double rowHeight = std::max(title + 2 + hint, kSwitchHeight);
        row.control->setFrame(
            {w - kMargin - kSwitchWidth, y + (rowHeight - kSwitchHeight) / 2, kSwitchWidth, kSwitchHeight});
        y += rowHeight + 24;
    }
    // 120 points, or as wide as a longer language's title needs.
    const double editWidth =
        std::max(120.0, platform::UiContext::current()
                                .textMetrics()
                                .measure(l.btnEditStack->title(), l.btnEditStack->font(), 0, 1)
                                .width +
                            24);
    // The room between the margins has the last word over the 120: a band of 140 gives a button of
    // 100.
    l.btnEditStack->setFrame({kMargin, y, std::min(editWidth, std::max(0.0, w - 2 * kMargin)), 32});
    l.btnEditStack->setCornerRadius(8);
    y += 32 + 24;

    const double fullWidth = std::max(0.0, w - 2 * kMargin);
    const double languageTitle =
        std::max(24.0, style::textHeight(l.lblLanguageTitle->text(), l.lblLanguageTitle->font(), fullWidth));
    l.lblLanguageTitle->setFrame({kMargin, y, fullWidth, languageTitle});
    y += languageTitle + 2;
    const double languageHint =
        style::textHeight(l.lblLanguageHint->text(), l.lblLanguageHint->font(), fullWidth);
    l.lblLanguageHint->setFrame({kMargin, y, fullWidth, languageHint});
    y += languageHint + 8;
    l.btnLanguage->setFrame({kMargin, y, fullWidth, 36});
    l.btnLanguage->setCornerRadius(8);
    y += 36 + 24;
    // The width equals the scroll view's own, which leaves nothing to scroll sideways.
    l.scrollShowOptions->setContentSize({w, y});
}

}  // namespace velkor
