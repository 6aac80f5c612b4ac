#pragma once
// The layout of the SHOW OPTIONS page: a panel that slides in over the Settings page, inside the
// band a sub-menu's content keeps clear of the raised header and the menu button. Its header
// holds the title (the app's X below closes the page: it has none of its own); below it, in a scroll view,
// one row per show option (kShowOptions): the title, the hint and a switch.
//
// Contract: build() makes the views, one row per entry of kShowOptions in its order, and connects
// the outlets; every outlet carries an identifier (viewShowOptions, lblShowOptionsTitle,
// scrollShowOptions, and per row swOption_NAME, lblOptionTitle_NAME,
// lblOptionHint_NAME). layout() sets every frame from the page's band; a row's height is measured
// from the longer of its hint and the reason that may stand in for it. The root takes no touches
// and the panel is hidden until the controller shows it. No behaviour, no store.
#include <memory>
#include <vector>

#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/scroll_view.hpp"
#include "platform/switch_control.hpp"
#include "platform/view.hpp"
#include "prefs/show_options.hpp"

namespace velkor {

class ShowOptionsLayout {
  public:
    struct Row {
        ShowOption option;
        platform::Label* title = nullptr;
        platform::Label* hint = nullptr;
        platform::Switch* control = nullptr;
    };

    /// `band`: the part of the page the panel fills while shown (layout_metrics::subMenuContentBand).
    static ShowOptionsLayout build(platform::Size pageSize, const platform::Rect& band);
    /// The panel in the band (`shown`) or just beyond its right edge.
    static void layout(const platform::Rect& band, const ShowOptionsLayout& views, bool shown);

    std::shared_ptr<platform::View> root;
    platform::View* viewShowOptions = nullptr;
    platform::Label* lblShowOptionsTitle = nullptr;
    platform::ScrollView* scrollShowOptions = nullptr;
    std::vector<Row> rows;
    /// Below the rows: opens the memorised deck's stack (btnEditStack).
    platform::Button* btnEditStack = nullptr;
    /// Below it, the language: its caption and hint, and the button that names the choice and
    /// moves it on to the next at a tap (btnLanguage).
    platform::Label* lblLanguageTitle = nullptr;
    platform::Label* lblLanguageHint = nullptr;
    platform::Button* btnLanguage = nullptr;
};

}  // namespace velkor
