/*
 * Makes a button and a position label for each card of a new deck and places them as a grid whose
 * columns follow the band's width. build() creates them with no faces and no positions, then calls
 * layout() as not shown; showFaces() adds the pictures later. layout() works downwards, each top
 * derived from the heights above it, so it has to run again when the hint's text changes. cells
 * keeps the deck's order, and a cell's index decides its column and row.
 */
#include "layout/stack_layout.hpp"

#include <algorithm>
#include <cmath>

#include "layout/layout_style.hpp"
#include "layout/panel_views.hpp"
#include "platform/artwork.hpp"
#include "strings/string_table.hpp"
#include "trick/memorised_deck.hpp"

namespace velkor {
namespace {

namespace style = layout_style;

constexpr double kMargin = 20;
constexpr double kHeader = 44;
constexpr double kCell = 56;
constexpr double kFaceAspect = 700.0 / 508.0;
constexpr double kNumber = 16;
using panel_views::addLabel;
using panel_views::addPillButton;
using panel_views::addTo;

}  // namespace

StackLayout StackLayout::build(platform::Size pageSize, const platform::Rect& band) {
    StackLayout l;
    l.root = std::make_shared<platform::View>(platform::Rect{{0, 0}, pageSize});
    l.root->setAccessibilityIdentifier("viewStackRoot");
    l.root->setUserInteractionEnabled(false);
    l.viewStack = panel_views::addPanel(*l.root, "viewStack");

    l.lblStackTitle = addLabel(*l.viewStack, std::string(text(TextKey::YourStack)), style::bold(17),
                               style::kOrange, "lblStackTitle");
    l.lblStackHint = addLabel(*l.viewStack, "", style::medium(12), style::kSoftText, "lblStackHint");
    l.btnStackStartOver = addPillButton(*l.viewStack, std::string(text(TextKey::StartOver)), style::bold(13),
                                        "btnStackStartOver");
    l.btnStackUndo =
        addPillButton(*l.viewStack, std::string(text(TextKey::Undo)), style::bold(13), "btnStackUndo");
    l.scrollStack = addTo(*l.viewStack, std::make_shared<platform::ScrollView>(), "scrollStack");

    for (const std::string& card : MemorisedDeck::newDeckOrder()) {
        Cell cell{card};
        cell.position = addLabel(*l.scrollStack, "", style::bold(12), style::kText, "lblStack_" + card);
        cell.position->setTextAlignment(platform::TextAlignment::Center);
        // Its face is put on when the page first opens (showFaces): the launch loads none of the
        // 52 pictures for a page most shows never open.
        cell.button = addTo(*l.scrollStack, std::make_shared<platform::Button>(), "btnStack_" + card);
        l.cells.push_back(cell);
    }
    layout(band, l, false);
    return l;
}

void StackLayout::showFaces(const StackLayout& l) {
    for (const Cell& cell : l.cells) {
        // A button that has its picture is skipped, so a repeated call loads nothing again for it.
        if (!cell.button->image()) cell.button->setImage(platform::imageNamed(cell.card));
    }
}

void StackLayout::layout(const platform::Rect& band, const StackLayout& l, bool shown) {
    const double w = band.width();
    l.viewStack->setFrame({shown ? band.origin.x : band.origin.x + w, band.origin.y, w, band.height()});
    l.lblStackTitle->setFrame({kMargin, 0, std::max(0.0, w - 2 * kMargin - 44), kHeader});
    const double textWidth = std::max(0.0, w - 2 * kMargin);
    // The hint is empty when build() calls this, and at least 32 points are kept for it even so. A
    // longer text pushes the buttons and the grid down.
    const double hint =
        std::max(32.0, style::textHeight(l.lblStackHint->text(), style::medium(12), textWidth));
    l.lblStackHint->setFrame({kMargin, kHeader, textWidth, hint});
    const double buttons = kHeader + hint + 8;
    l.btnStackStartOver->setFrame({kMargin, buttons, 120, 32});
    l.btnStackStartOver->setCornerRadius(8);
    l.btnStackUndo->setFrame({kMargin + 132, buttons, 80, 32});
    l.btnStackUndo->setCornerRadius(8);
    const double top = buttons + 44;
    l.scrollStack->setFrame({0, top, w, std::max(0.0, band.height() - top)});

    // A band of 390 leaves 350 between the margins: 350 / 56 = 6.25, so 6 columns of about 58.3
    // points. A band of 800 would fit 13 and gets 8. The lower bound of 1 keeps the next line from
    // dividing by zero.
    const int columns = std::clamp(static_cast<int>(std::floor(textWidth / kCell)), 1, 8);
    const double cellWidth = textWidth / columns;
    const double faceWidth = cellWidth - 6, faceHeight = faceWidth * kFaceAspect;
    double y = 0;
    for (std::size_t i = 0; i < l.cells.size(); ++i) {
        const auto col = static_cast<int>(i % static_cast<std::size_t>(columns));
        // A new row begins at each return to column 0, except for the first card, whose row is
        // already at 0.
        if (col == 0 && i > 0) y += kNumber + faceHeight + 10;
        const double x = kMargin + col * cellWidth + 3;
        l.cells[i].position->setFrame({x, y, faceWidth, kNumber});
        l.cells[i].button->setFrame({x, y + kNumber, faceWidth, faceHeight});
    }
    // y is still the top of the last row here, so that row's own height is added, with 16 points
    // below it.
    l.scrollStack->setContentSize({w, y + kNumber + faceHeight + 16});
}

}  // namespace velkor
