#include "layout/show_options_layout.hpp"

#include <algorithm>
#include <string>

#include "layout/layout_style.hpp"
#include "layout/panel_views.hpp"
#include "layout/tutorial_layout.hpp"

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
    const ShowOptionRow& option = showOptionRow(row.option);
    double h = style::textHeight(std::string(option.hint), style::medium(12), width);
    if (option.needs == OptionNeeds::Vibration)
        h = std::max(h, style::textHeight(kNoVibrationReason, style::medium(12), width));
    return h;
}

}  // namespace

ShowOptionsLayout ShowOptionsLayout::build(platform::Size pageSize, const platform::Rect& band) {
    ShowOptionsLayout l;
    l.root = std::make_shared<platform::View>(platform::Rect{{0, 0}, pageSize});
    l.root->setAccessibilityIdentifier("viewShowOptionsRoot");
    l.root->setUserInteractionEnabled(false);

    l.viewShowOptions = panel_views::addPanel(*l.root, "viewShowOptions");

    l.lblShowOptionsTitle =
        addLabel(*l.viewShowOptions, "SHOW OPTIONS", style::bold(17), style::kOrange, "lblShowOptionsTitle");
    l.scrollShowOptions =
        addTo(*l.viewShowOptions, std::make_shared<platform::ScrollView>(), "scrollShowOptions");

    for (const ShowOptionRow& option : kShowOptions) {
        const std::string name(option.name);
        Row row{option.option};
        row.title = addLabel(*l.scrollShowOptions, option.title, style::medium(17), style::kText,
                             "lblOptionTitle_" + name);
        row.hint = addLabel(*l.scrollShowOptions, option.hint, style::medium(12), style::kSoftText,
                            "lblOptionHint_" + name);
        auto sw = std::make_shared<platform::Switch>();
        sw->setTintColor(style::kOrange);
        row.control = addTo(*l.scrollShowOptions, std::move(sw), "swOption_" + name);
        l.rows.push_back(row);
    }
    l.btnEditStack = addPillButton(*l.scrollShowOptions, "EDIT STACK", style::bold(13), "btnEditStack");
    layout(band, l, false);
    return l;
}

void ShowOptionsLayout::layout(const platform::Rect& band, const ShowOptionsLayout& views, bool shown) {
    const ShowOptionsLayout& l = views;
    const double w = band.width();
    const double x = shown ? band.origin.x : band.origin.x + w;
    l.viewShowOptions->setFrame({x, band.origin.y, w, band.height()});
    l.lblShowOptionsTitle->setFrame({kMargin, 0, std::max(0.0, w - 2 * kMargin - 44), kHeader});
    l.scrollShowOptions->setFrame({0, kHeader, w, std::max(0.0, band.height() - kHeader)});

    const double textWidth = std::max(0.0, w - 2 * kMargin - kSwitchWidth - 12);
    double y = 8;
    for (const Row& row : l.rows) {
        row.title->setFrame({kMargin, y, textWidth, 24});
        const double hint = hintHeight(row, textWidth);
        row.hint->setFrame({kMargin, y + 26, textWidth, hint});
        const double rowHeight = std::max(26 + hint, kSwitchHeight);
        row.control->setFrame(
            {w - kMargin - kSwitchWidth, y + (rowHeight - kSwitchHeight) / 2, kSwitchWidth, kSwitchHeight});
        y += rowHeight + 24;
    }
    l.btnEditStack->setFrame({kMargin, y, 120, 32});
    l.btnEditStack->setCornerRadius(8);
    y += 32 + 24;
    l.scrollShowOptions->setContentSize({w, y});
}

}  // namespace velkor
