#include "layout/show_options_layout.hpp"

#include <algorithm>
#include <string>

#include "layout/layout_style.hpp"
#include "layout/tutorial_layout.hpp"

namespace velkor {
namespace {

namespace style = layout_style;

constexpr double kMargin = 20;
constexpr double kHeader = 44;
constexpr double kSwitchWidth = 51;
constexpr double kSwitchHeight = 31;
constexpr platform::Color kPanel = platform::Color::rgb255(12, 12, 14);

template <typename T>
T* addTo(platform::View& parent, std::shared_ptr<T> view, const std::string& identifier) {
    view->setAccessibilityIdentifier(identifier);
    parent.addSubview(view);
    return view.get();
}

platform::Label* addLabel(platform::View& parent, std::string_view text, const platform::Font& font,
                          const platform::Color& color, const std::string& identifier) {
    auto label = std::make_shared<platform::Label>();
    label->setText(std::string(text));
    label->setFont(font);
    label->setTextColor(color);
    label->setNumberOfLines(0);
    label->setUserInteractionEnabled(false);
    return addTo(parent, std::move(label), identifier);
}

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

    auto panel = std::make_shared<platform::View>();
    panel->setBackgroundColor(kPanel);
    panel->setClipsToBounds(true);
    panel->setHidden(true);
    l.viewShowOptions = addTo(*l.root, std::move(panel), "viewShowOptions");

    l.lblShowOptionsTitle =
        addLabel(*l.viewShowOptions, "SHOW OPTIONS", style::bold(17), style::kOrange, "lblShowOptionsTitle");
    auto close = std::make_shared<platform::Button>();
    close->setTitle("X");
    close->setFont(style::bold(15));
    close->setTitleColor(style::kText);
    close->setBackgroundColor(platform::Color{1, 1, 1, 0.12});
    close->setClipsToBounds(true);
    l.btnCloseShowOptions = addTo(*l.viewShowOptions, std::move(close), "btnCloseShowOptions");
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
    auto edit = std::make_shared<platform::Button>();
    edit->setTitle("EDIT STACK");
    edit->setFont(style::bold(13));
    edit->setTitleColor(style::kText);
    edit->setBackgroundColor(platform::Color{1, 1, 1, 0.12});
    edit->setClipsToBounds(true);
    l.btnEditStack = addTo(*l.scrollShowOptions, std::move(edit), "btnEditStack");
    layout(band, l, false);
    return l;
}

void ShowOptionsLayout::layout(const platform::Rect& band, const ShowOptionsLayout& views, bool shown) {
    const ShowOptionsLayout& l = views;
    const double w = band.width();
    const double x = shown ? band.origin.x : band.origin.x + w;
    l.viewShowOptions->setFrame({x, band.origin.y, w, band.height()});
    l.lblShowOptionsTitle->setFrame({kMargin, 0, std::max(0.0, w - 2 * kMargin - 44), kHeader});
    l.btnCloseShowOptions->setFrame({w - kMargin - 36, 4, 36, 36});
    l.btnCloseShowOptions->setCornerRadius(18);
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
