/*
 * Runs the page where a performer enters a memorised stack by tapping its cards in order. Taps
 * collect in entered_, and refresh() redraws the cells, the hint and the undo button from that
 * list or, outside an entry, from the stored stack; handlers therefore change the state first and
 * call refresh() after it. The settings are written in one place, tapped(), once the list is full.
 * open_ guards open(), close() and the two hiding notifications, so that each acts only on a real
 * change of state.
 */
#include "screens/stack_view_controller.hpp"

#include <algorithm>

#include "layout/layout_metrics.hpp"
#include "platform/animation.hpp"
#include "prefs/notification_names.hpp"
#include "screens/panel_slide.hpp"
#include "strings/string_table.hpp"
#include "trick/memorised_deck.hpp"

namespace velkor {
namespace {

// An entered card stays readable but steps back, so the cards still to tap stand out.
constexpr double kTappedAlpha = 0.35;

}  // namespace

StackViewController::StackViewController(platform::Environment& env, SettingsStore& settings,
                                         platform::Size pageSize)
    : env_(env), settings_(settings), pageSize_(pageSize) {}

// The page is built for pageSize_ as it stands when the view loads, which may be later than the
// constructor's size.
std::shared_ptr<platform::View> StackViewController::loadView() {
    layout_ = StackLayout::build(pageSize_, layout_metrics::subMenuContentBand(pageSize_));
    return layout_.root;
}

void StackViewController::viewDidLoad() {
    platform::ViewControllerBase::viewDidLoad();
    layout_.btnStackStartOver->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                                         [this](platform::Control&) {
                                             entering_ = true;
                                             entered_.clear();
                                             refresh();
                                         });
    layout_.btnStackUndo->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                                    [this](platform::Control&) {
                                        // pop_back on an empty vector is undefined, hence the
                                        // test; a tap outside an entry only redraws.
                                        if (entering_ && !entered_.empty()) entered_.pop_back();
                                        refresh();
                                    });
    for (const StackLayout::Cell& cell : layout_.cells) {
        // The card is captured by value, so the handler does not refer to the loop variable.
        cell.button->addTarget(lifetime_, platform::ControlEvent::TouchUpInside,
                               [this, card = cell.card](platform::Control&) { tapped(card); });
    }
    env_.notifications.addObserver(lifetime_, notifications::kEditStack, nullptr,
                                   [this](const platform::Notification&) { open(); });
    // Puts the page away without a slide. Cards already tapped may stay in entered_, but open()
    // clears the list before the page is shown again.
    const auto hideNow = [this](const platform::Notification&) {
        if (!open_) return;
        open_ = false;
        entering_ = false;
        layout_.root->setUserInteractionEnabled(false);
        layout_.viewStack->setHidden(true);
    };
    env_.notifications.addObserver(lifetime_, notifications::kHideElements, nullptr, hideNow);
    env_.notifications.addObserver(lifetime_, notifications::kLock, nullptr, hideNow);
}

void StackViewController::viewWillTransitionToSize(platform::Size size) {
    pageSize_ = size;
    // Before the view exists only the size is kept, for loadView() to use.
    if (!isViewLoaded()) return;
    layout_.root->setFrame({{0, 0}, size});
    StackLayout::layout(layout_metrics::subMenuContentBand(size), layout_, open_);
}

void StackViewController::open() {
    // A second request while the page is open stops here, so it cannot throw away an entry under
    // way.
    if (open_ || !isViewLoaded()) return;
    open_ = true;
    entering_ = false;
    entered_.clear();
    StackLayout::showFaces(layout_);
    refresh();
    layout_.root->setUserInteractionEnabled(true);
    slide(true);
}

void StackViewController::close() {
    if (!open_) return;
    open_ = false;
    // An entry left unfinished changes nothing.
    entering_ = false;
    entered_.clear();
    layout_.root->setUserInteractionEnabled(false);
    slide(false);
}

void StackViewController::tapped(const std::string& card) {
    // Taps outside an entry and repeated cards are dropped, so 52 entries are 52 different cards
    // and a card's index is its place less one.
    if (!entering_ || std::find(entered_.begin(), entered_.end(), card) != entered_.end()) return;
    entered_.push_back(card);
    if (entered_.size() == 52) {
        MemorisedDeck::Stack stack;
        // The copy writes one element for each entered card, so Stack has to have room for all 52.
        std::copy(entered_.begin(), entered_.end(), stack.begin());
        MemorisedDeck::save(settings_, stack);
        entering_ = false;
        entered_.clear();
    }
    refresh();
}

void StackViewController::refresh() {
    // Loaded on each refresh, so right after the 52nd tap the numbers shown come from the stack
    // just saved.
    const auto [stored, loaded] = MemorisedDeck::load(settings_);
    for (const StackLayout::Cell& cell : layout_.cells) {
        std::string number;
        double alpha = 1;
        if (entering_) {
            const auto at = std::find(entered_.begin(), entered_.end(), cell.card);
            if (at != entered_.end()) {
                // Places count from 1: the card tapped first is at offset 0 and shows 1. Cards not
                // yet tapped keep an empty number and full alpha.
                number = std::to_string(at - entered_.begin() + 1);
                alpha = kTappedAlpha;
            }
        } else {
            const auto at = std::find(stored.begin(), stored.end(), cell.card);
            // Relies on load() returning a stack that holds each cell's card; find() gives the end
            // for a missing one.
            number = std::to_string(at - stored.begin() + 1);
        }
        cell.position->setText(number);
        cell.button->setAlpha(alpha);
    }
    std::string hint;
    if (entering_) {
        hint =
            StringTable::current().format(TextKey::StackEntering, {{"n", std::to_string(entered_.size())}});
    } else {
        hint = loaded == MemorisedDeck::Loaded::Stored ? std::string(text(TextKey::StackStored))
                                                       : std::string(text(TextKey::StackNewDeck));
        // A sentence of its own after the first.
        if (loaded == MemorisedDeck::Loaded::Damaged) hint += text(TextKey::StackDamaged);
    }
    layout_.lblStackHint->setText(hint);
    layout_.btnStackUndo->setEnabled(entering_ && !entered_.empty());
}

void StackViewController::slide(bool in) {
    // Worked out anew for each slide, so one that follows a change of size uses the current band.
    const platform::Rect band = layout_metrics::subMenuContentBand(pageSize_);
    slidePanel(
        *layout_.viewStack, [&](bool shown) { StackLayout::layout(band, layout_, shown); }, in, lifetime_);
}

}  // namespace velkor
