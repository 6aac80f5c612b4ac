#pragma once
// The layout of the YOUR STACK page (the memorised deck's order): a panel that slides in over the
// Settings page like SHOW OPTIONS. Its header holds the title (the app's X below closes it, as it
// closes SHOW OPTIONS); below it a line that says
// what to do, START OVER and UNDO, and in a scroll view the 52 cards in a new deck's order, each a
// button with the card's face and, above it, its position in the stack.
//
// Contract: build() makes the views and connects the outlets; every outlet carries an identifier
// (viewStack, lblStackTitle, lblStackHint, btnStackStartOver, btnStackUndo,
// scrollStack, and per card btnStack_CARD and lblStack_CARD, CARD its name). layout() sets every
// frame from the band: as many columns as fit 56 points each, at most eight. The panel is hidden
// until the controller shows it, and the faces are on the buttons only after showFaces() (so that
// a launch loads none of their pictures). No behaviour, no store.
#include <memory>
#include <string>
#include <vector>

#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/scroll_view.hpp"
#include "platform/view.hpp"

namespace velkor {

class StackLayout {
  public:
    struct Cell {
        std::string card;
        platform::Button* button = nullptr;
        platform::Label* position = nullptr;
    };

    static StackLayout build(platform::Size pageSize, const platform::Rect& band);
    /// The panel in the band (`shown`) or just beyond its right edge.
    static void layout(const platform::Rect& band, const StackLayout& l, bool shown);
    /// Puts the cards' faces on their buttons (build() leaves them bare; nothing if already on).
    static void showFaces(const StackLayout& l);

    std::shared_ptr<platform::View> root;
    platform::View* viewStack = nullptr;
    platform::Label* lblStackTitle = nullptr;
    platform::Label* lblStackHint = nullptr;
    platform::Button* btnStackStartOver = nullptr;
    platform::Button* btnStackUndo = nullptr;
    platform::ScrollView* scrollStack = nullptr;
    /// The 52 cards in a new deck's order.
    std::vector<Cell> cells;
};

}  // namespace velkor
