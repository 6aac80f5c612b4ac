#pragma once
// The layout of the about view: the About page (version line, rights and thanks texts, the link
// buttons) and the catalogue page (eight application buttons, the collection title, the page
// control), all direct subviews of one root view that fills the page. Both pages keep clear of
// the band at the top where the main screen raises the sub-menu's header and of the band at the
// bottom that holds the menu button.
//
// Contract: build() makes the views and connects the outlets; every outlet carries its field name
// as accessibilityIdentifier. Every view of both pages starts transparent (alpha 0.0): the
// controller shows a page by setting its views' alphas. The link buttons carry tags 0 (the
// Lumorax collection, btnQuorvane), 1 (btnEmail), 2 (btnFacebook), 3 (btnTwitter) and 4
// (btnWebsite); the catalogue buttons btnS1..btnS8 carry tags 1 to 8, show the icons
// "quorvane_1".."quorvane_8" and are laid out on the centre cell of the grid (btnS7 and btnS8
// half a column to its right, so that the last row of two stands centred), from which the
// controller's grid translations place them. The title and the page control are laid out
// 180 points from where the catalogue shows them (the controller moves them by that much).
// layout() sets every frame, the link titles' font and the capsules' corners from the page's
// size, by the rules build() lays out by (build() ends with it): a page laid out again for a new
// window has the frames a page built at that size has, and keeps its texts, images, alphas,
// transforms and page. Nothing here wires an action or reads a setting. Outlets are non-owning; `root` owns
// the tree.
#include <array>
#include <memory>

#include "platform/button.hpp"
#include "platform/geometry.hpp"
#include "platform/label.hpp"
#include "platform/page_control.hpp"
#include "platform/view.hpp"

namespace velkor {

class AboutLayout {
  public:
    static AboutLayout build(platform::Size pageSize);
    /// Lays both pages out for a page of `bounds` (the root view's bounds).
    static void layout(const platform::Rect& bounds, const AboutLayout& views);

    std::shared_ptr<platform::View> root;

    platform::Button* btnQuorvane = nullptr;
    platform::Button* btnTwitter = nullptr;
    platform::Button* btnWebsite = nullptr;
    platform::Button* btnEmail = nullptr;
    platform::Button* btnFacebook = nullptr;
    platform::Label* lblRights = nullptr;
    platform::Label* lblThanks = nullptr;
    platform::Label* lblVersion = nullptr;
    /// The catalogue's apps, one button each, tagged 1 to kCatalogueApps.
    static constexpr int kCatalogueApps = 8;
    /// Whether `tag` is a catalogue button's tag.
    static constexpr bool isCatalogueTag(int tag) { return tag >= 1 && tag <= kCatalogueApps; }
    /// btnS1 … btnS8.
    std::array<platform::Button*, kCatalogueApps> btnS{};
    platform::PageControl* pgLMC = nullptr;
    platform::Label* lblAppCollection = nullptr;
};

}  // namespace velkor
