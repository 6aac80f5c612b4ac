#include "layout/about_layout.hpp"

#include <algorithm>
#include <string>

#include "platform/artwork.hpp"
#include "platform/color.hpp"
#include "platform/text_metrics.hpp"
#include "platform/ui_context.hpp"

namespace velkor {

namespace {

using platform::Color;
using platform::Font;
using platform::Rect;

constexpr Color kOrange = Color::rgb255(255, 102, 0);
constexpr Color kText = Color::white();
constexpr Color kSoftText = {1, 1, 1, 0.6};
constexpr Color kTile = Color::rgb255(18, 18, 18, 0.6);
constexpr double kMargin = 20;

// The catalogue grid: its centre cell, and the icons' size.
constexpr double kIconSize = 76;
constexpr double kRowSpacing = 90;
constexpr double kTitleHeight = 62;
constexpr double kPageControlHeight = 26;
// How far the controller moves the title (up) and the page control (down) into place.
constexpr double kCatalogueShift = 180;

Font medium(double size) {
    return {"Futura-Medium", size};
}
Font bold(double size) {
    return {"Futura-Bold", size};
}

double textHeight(const std::string& text, const Font& font, double width) {
    return platform::UiContext::current().textMetrics().measure(text, font, width, 0).height;
}

template <typename T>
T* addHidden(platform::View& parent, std::shared_ptr<T> view, const char* identifier) {
    view->setAccessibilityIdentifier(identifier);
    view->setAlpha(0.0);
    parent.addSubview(view);
    return view.get();
}

platform::Label* addLabel(platform::View& parent, const Rect& frame, const std::string& text,
                          const Font& font, const Color& color, const char* identifier) {
    auto label = std::make_shared<platform::Label>(frame);
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setNumberOfLines(0);
    return addHidden(parent, std::move(label), identifier);
}

platform::Button* addLinkButton(platform::View& parent, const Rect& frame, const char* title, int tag,
                                const char* identifier) {
    auto button = std::make_shared<platform::Button>();
    button->setFrame(frame);
    button->setTitle(title);
    button->setFont(bold(17));
    button->setTitleColor(kOrange);
    button->setBackgroundColor(kTile);
    button->setCornerRadius(10);
    button->setTag(tag);
    return addHidden(parent, std::move(button), identifier);
}

const char* const kRightsText =
    "Velkor \xC2\xA9 Tamrix. All rights reserved. The method of this trick, its artwork and its texts may "
    "not be "
    "copied, sold or shown without the maker's permission.";
const char* const kThanksText =
    "Thank you for performing with Velkor! Thanks to the magicians who tested every tilt and turn, and to "
    "every "
    "performer who keeps the secret. Tell us how your audiences react: we read every message.";

/// The part of the page the two pages use. The page covers the whole screen, where the main
/// screen raises the sub-menu's header into the top band (its centre 1.5 entry heights down) and
/// keeps the menu button in the bottom band (its centre 1.6 entry heights up), an entry being
/// min(50, 6 % of the height) high; the pages keep clear of both.
Rect contentBand(platform::Size pageSize) {
    const double entry = std::min(50.0, pageSize.height * 0.06);
    const double top = 2 * entry + 12;
    const double bottom = 2.1 * entry + 12;
    return {0, top, pageSize.width, std::max(0.0, pageSize.height - top - bottom)};
}

void buildAboutPage(AboutLayout& layout, platform::View& root, const Rect& band) {
    const double width = band.width();
    const double textWidth = std::max(0.0, width - 2 * kMargin);
    const double thanksHeight = textHeight(kThanksText, medium(14), textWidth);
    const double rightsHeight = textHeight(kRightsText, medium(12), textWidth);

    // Five link buttons 46 high with 12 between them, closer together on a short screen.
    const double fixed = 12 + 24 + 20 + 6 + thanksHeight + 14 + rightsHeight;
    const double room = (band.height() - fixed) / 5;
    const double buttonHeight = std::clamp(room - 12, 34.0, 46.0);
    const double buttonGap = std::clamp(room - buttonHeight, 6.0, 12.0);

    double y = band.minY() + 12;
    layout.lblVersion = addLabel(root, {kMargin, y, textWidth, 24}, "", bold(16), kOrange, "lblVersion");
    y += 24 + 20;

    const double buttonWidth = std::min(260.0, textWidth);
    const double buttonX = (width - buttonWidth) / 2;
    const auto nextButton = [&](const char* title, int tag, const char* identifier) {
        platform::Button* button =
            addLinkButton(root, {buttonX, y, buttonWidth, buttonHeight}, title, tag, identifier);
        y += buttonHeight + buttonGap;
        return button;
    };
    layout.btnWebsite = nextButton("Website", 4, "btnWebsite");
    layout.btnFacebook = nextButton("Facebook", 2, "btnFacebook");
    layout.btnTwitter = nextButton("Twitter", 3, "btnTwitter");
    layout.btnEmail = nextButton("Send Feedback", 1, "btnEmail");
    layout.btnQuorvane = nextButton("Lumorax Collection", 0, "btnQuorvane");
    y += 6;

    layout.lblThanks =
        addLabel(root, {kMargin, y, textWidth, thanksHeight}, kThanksText, medium(14), kText, "lblThanks");
    y += thanksHeight + 14;
    layout.lblRights = addLabel(root, {kMargin, y, textWidth, rightsHeight}, kRightsText, medium(12),
                                kSoftText, "lblRights");
}

void buildCataloguePage(AboutLayout& layout, platform::View& root, const Rect& band) {
    const double width = band.width();
    const double cx = band.midX();
    const double cy = band.midY();
    static const char* const kNames[8] = {"btnS1", "btnS2", "btnS3", "btnS4",
                                          "btnS5", "btnS6", "btnS7", "btnS8"};
    for (int k = 1; k <= 8; ++k) {
        auto button = std::make_shared<platform::Button>();
        button->setFrame({cx - kIconSize / 2, cy - kIconSize / 2, kIconSize, kIconSize});
        button->setImage(platform::imageNamed("quorvane_" + std::to_string(k)));
        button->setCornerRadius(16);
        button->setClipsToBounds(true);
        button->setTag(k);
        layout.btnS[static_cast<std::size_t>(k - 1)] = addHidden(root, std::move(button), kNames[k - 1]);
    }

    // Shown above the top row and below the bottom row, once moved by the controller.
    const double titleCenter = cy - kRowSpacing - kIconSize / 2 - 20 - kTitleHeight / 2 + kCatalogueShift;
    layout.lblAppCollection = addLabel(
        root, {kMargin, titleCenter - kTitleHeight / 2, std::max(0.0, width - 2 * kMargin), kTitleHeight},
        kQuorvaneCollectionTitle, bold(22), kOrange, "lblAppCollection");

    const double dotsCenter = cy + kRowSpacing + kIconSize / 2 + 22 - kCatalogueShift;
    auto pages = std::make_shared<platform::PageControl>();
    pages->setFrame({cx - 60, dotsCenter - kPageControlHeight / 2, 120, kPageControlHeight});
    pages->setNumberOfPages(2);
    pages->setCurrentPage(0);
    pages->setPageIndicatorTintColor({1, 1, 1, 0.35});
    pages->setCurrentPageIndicatorTintColor(kOrange);
    pages->setUserInteractionEnabled(false);
    layout.pgLMC = addHidden(root, std::move(pages), "pgLMC");
}

}  // namespace

AboutLayout AboutLayout::build(platform::Size pageSize) {
    AboutLayout layout;
    layout.root = std::make_shared<platform::View>(Rect{0, 0, pageSize.width, pageSize.height});
    layout.root->setAccessibilityIdentifier("aboutPages");
    const Rect band = contentBand(pageSize);
    buildAboutPage(layout, *layout.root, band);
    buildCataloguePage(layout, *layout.root, band);
    return layout;
}

}  // namespace velkor
