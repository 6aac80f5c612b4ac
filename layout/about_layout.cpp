#include "layout/about_layout.hpp"

#include <algorithm>
#include <string>

#include "layout/layout_metrics.hpp"
#include "layout/layout_style.hpp"
#include "platform/artwork.hpp"
#include "platform/color.hpp"
#include "platform/text_metrics.hpp"
#include "platform/ui_context.hpp"
#include "strings/string_table.hpp"

namespace velkor {

namespace {

using platform::Color;
using platform::Font;
using platform::Rect;

constexpr Color kTile = Color::rgb255(18, 18, 18, 0.6);
constexpr double kMargin = 20;

// The catalogue grid: its centre cell, and the icons' size.
constexpr double kIconSize = 76;
constexpr double kRowSpacing = 90;
constexpr double kColumnSpacing = 100;
constexpr double kTitleHeight = 62;
constexpr double kTitleGap = 16;
constexpr double kPageControlHeight = 26;
constexpr double kDotsGap = 12;
// How far the controller moves the title (up) and the page control (down) into place.
constexpr double kCatalogueShift = 180;

using layout_style::bold;
using layout_style::kOrange;
using layout_style::kSoftText;
using layout_style::kText;
using layout_style::medium;
using layout_style::textHeight;

template <typename T>
T* addHidden(platform::View& parent, std::shared_ptr<T> view, const char* identifier) {
    view->setAccessibilityIdentifier(identifier);
    view->setAlpha(0.0);
    parent.addSubview(view);
    return view.get();
}

platform::Label* addLabel(platform::View& parent, const std::string& text, const Font& font,
                          const Color& color, const char* identifier) {
    return addHidden(parent, layout_style::wrappingLabel(text, font, color, platform::TextAlignment::Center),
                     identifier);
}

/// A link button: a dark glass capsule (as the menu button) with a white title.
platform::Button* addLinkButton(platform::View& parent, TextKey title, int tag, const char* identifier) {
    auto button = std::make_shared<platform::Button>();
    button->setTitle(std::string(text(title)));
    button->setTitleColor(kText);
    button->setBackgroundColor(kTile);
    button->setClipsToBounds(true);
    button->setTag(tag);
    return addHidden(parent, std::move(button), identifier);
}

/// The part of the page clear of the sub-menu header above and of the menu button below.
Rect contentBand(platform::Size pageSize) {
    return layout_metrics::subMenuContentBand(pageSize);
}

constexpr TextKey kLinkTitles[5] = {TextKey::LinkWebsite, TextKey::LinkFacebook, TextKey::LinkTwitter,
                                    TextKey::LinkFeedback, TextKey::LinkLumorax};

void buildAboutPage(AboutLayout& layout, platform::View& root) {
    layout.lblVersion = addLabel(root, "", bold(16), kOrange, "lblVersion");
    layout.btnWebsite = addLinkButton(root, kLinkTitles[0], 4, "btnWebsite");
    layout.btnFacebook = addLinkButton(root, kLinkTitles[1], 2, "btnFacebook");
    layout.btnTwitter = addLinkButton(root, kLinkTitles[2], 3, "btnTwitter");
    layout.btnEmail = addLinkButton(root, kLinkTitles[3], 1, "btnEmail");
    layout.btnQuorvane = addLinkButton(root, kLinkTitles[4], 0, "btnQuorvane");
    layout.lblThanks = addLabel(root, std::string(text(TextKey::Thanks)), medium(14), kText, "lblThanks");
    layout.lblRights = addLabel(root, std::string(text(TextKey::Rights)), medium(12), kSoftText, "lblRights");
}

void layoutAboutPage(const AboutLayout& layout, const Rect& band) {
    const double width = band.width();
    const double textWidth = std::max(0.0, width - 2 * kMargin);
    const double thanksHeight = textHeight(layout.lblThanks->text(), medium(14), textWidth);
    const double rightsHeight = textHeight(layout.lblRights->text(), medium(12), textWidth);
    constexpr double kVersionHeight = 24;
    constexpr double kAfterVersion = 18;
    constexpr double kAfterButtons = 20;
    constexpr double kAfterThanks = 12;

    // The link buttons: one column of five capsules while the page has room for them at 40
    // points or more (with 10 between); on a short screen the first four in two columns and the
    // collection under them, full width.
    const double texts =
        kVersionHeight + kAfterVersion + kAfterButtons + thanksHeight + kAfterThanks + rightsHeight;
    const double room = band.height() - texts;
    const bool oneColumn = room >= 5 * 40 + 4 * 10;
    const double rows = oneColumn ? 5 : 3;
    const double gap = oneColumn ? 12 : 8;
    const double buttonHeight = std::clamp((room - (rows - 1) * gap) / rows, 34.0, oneColumn ? 48.0 : 44.0);
    const double columnWidth = std::min(oneColumn ? 260.0 : 300.0, textWidth);
    const double cellWidth = oneColumn ? columnWidth : (columnWidth - gap) / 2;

    // The titles' size: 16 points, smaller only where a title would not fit its capsule.
    double fontSize = 16;
    while (fontSize > 12) {
        bool fits = true;
        for (int i = 0; i < 5; ++i) {
            // The capsule's rounded ends and a little air stay clear of the title.
            const double titleRoom = (i == 4 ? columnWidth : cellWidth) - buttonHeight / 2 - 8;
            fits = fits && platform::UiContext::current()
                                   .textMetrics()
                                   .measure(std::string(text(kLinkTitles[i])), medium(fontSize), 0, 1)
                                   .width <= titleRoom;
        }
        if (fits) break;
        fontSize -= 1;
    }
    const Font titleFont = medium(fontSize);

    // The whole page stands in the middle of the band.
    const double buttons = rows * buttonHeight + (rows - 1) * gap;
    double y = band.minY() + std::max(0.0, (band.height() - texts - buttons) / 2);

    layout.lblVersion->setFrame({kMargin, y, textWidth, kVersionHeight});
    y += kVersionHeight + kAfterVersion;

    const double left = (width - columnWidth) / 2;
    const auto cell = [&](int index) -> Rect {
        if (oneColumn) return {left, y + index * (buttonHeight + gap), columnWidth, buttonHeight};
        if (index == 4) return {left, y + 2 * (buttonHeight + gap), columnWidth, buttonHeight};
        const int column = index % 2;
        const int row = index / 2;  // two buttons a row: the whole-number row is meant
        return {left + column * (cellWidth + gap), y + row * (buttonHeight + gap), cellWidth, buttonHeight};
    };
    platform::Button* const links[5] = {layout.btnWebsite, layout.btnFacebook, layout.btnTwitter,
                                        layout.btnEmail, layout.btnQuorvane};
    for (int i = 0; i < 5; ++i) {
        const Rect frame = cell(i);
        links[i]->setFrame(frame);
        links[i]->setFont(titleFont);
        links[i]->setCornerRadius(frame.height() / 2);
    }
    y += buttons + kAfterButtons;

    layout.lblThanks->setFrame({kMargin, y, textWidth, thanksHeight});
    y += thanksHeight + kAfterThanks;
    layout.lblRights->setFrame({kMargin, y, textWidth, rightsHeight});
}

void buildCataloguePage(AboutLayout& layout, platform::View& root) {
    static const char* const kNames[8] = {"btnS1", "btnS2", "btnS3", "btnS4",
                                          "btnS5", "btnS6", "btnS7", "btnS8"};
    for (int k = 1; k <= 8; ++k) {
        auto button = std::make_shared<platform::Button>();
        button->setImage(platform::imageNamed("quorvane_" + std::to_string(k)));
        button->setCornerRadius(16);
        button->setClipsToBounds(true);
        button->setTag(k);
        layout.btnS[static_cast<std::size_t>(k - 1)] = addHidden(root, std::move(button), kNames[k - 1]);
    }
    layout.lblAppCollection =
        addLabel(root, std::string(text(TextKey::QuorvaneCollection)), bold(22), kOrange, "lblAppCollection");
    layout.lblAppCollection->setAccessibilityRole(platform::AccessibilityRole::Heading);

    auto pages = std::make_shared<platform::PageControl>();
    pages->setNumberOfPages(2);
    pages->setCurrentPage(0);
    pages->setPageIndicatorTintColor({1, 1, 1, 0.35});
    pages->setCurrentPageIndicatorTintColor(kOrange);
    pages->setUserInteractionEnabled(false);
    layout.pgLMC = addHidden(root, std::move(pages), "pgLMC");
}

void layoutCataloguePage(const AboutLayout& layout, const Rect& band) {
    const double width = band.width();
    const double cx = band.midX();
    // The grid's centre cell, placed so that the title, the grid and the dots together stand in
    // the middle of the band (the title above the grid is taller than the dots below it).
    const double above = kRowSpacing + kIconSize / 2 + kTitleGap + kTitleHeight;
    const double below = kRowSpacing + kIconSize / 2 + kDotsGap + kPageControlHeight;
    const double cy = band.midY() + (above - below) / 2;
    for (int k = 1; k <= 8; ++k) {
        // The last row holds two: laid out half a column to the right of the centre cell, so
        // that the grid translations put the pair under the middle of the rows above.
        const double x = k >= 7 ? cx + kColumnSpacing / 2 : cx;
        layout.btnS[static_cast<std::size_t>(k - 1)]->setFrame(
            {x - kIconSize / 2, cy - kIconSize / 2, kIconSize, kIconSize});
    }

    // Shown above the top row and below the bottom row, once moved by the controller.
    const double titleCenter =
        cy - kRowSpacing - kIconSize / 2 - kTitleGap - kTitleHeight / 2 + kCatalogueShift;
    layout.lblAppCollection->setFrame(
        {kMargin, titleCenter - kTitleHeight / 2, std::max(0.0, width - 2 * kMargin), kTitleHeight});

    const double dotsCenter =
        cy + kRowSpacing + kIconSize / 2 + kDotsGap + kPageControlHeight / 2 - kCatalogueShift;
    layout.pgLMC->setFrame({cx - 60, dotsCenter - kPageControlHeight / 2, 120, kPageControlHeight});
}

}  // namespace

AboutLayout AboutLayout::build(platform::Size pageSize) {
    AboutLayout layout;
    layout.root = std::make_shared<platform::View>(Rect{0, 0, pageSize.width, pageSize.height});
    layout.root->setAccessibilityIdentifier("aboutPages");
    buildAboutPage(layout, *layout.root);
    buildCataloguePage(layout, *layout.root);
    AboutLayout::layout(layout.root->bounds(), layout);
    return layout;
}

void AboutLayout::layout(const Rect& bounds, const AboutLayout& views) {
    const Rect band = contentBand(bounds.size);
    layoutAboutPage(views, band);
    layoutCataloguePage(views, band);
}

}  // namespace velkor
