/*
 * Builds and lays out two sliding panels, one of check rows beside a live tilt grid, one for
 * practice with a grid, a dial and accuracy bars. Each build() creates the view tree once, in
 * back-to-front order, and ends with layout(), which gives the views their frames and can be run
 * again for a new band. The outlets are raw pointers into the tree under `root`, so they are good
 * only while that tree lives. Later calls (relayoutRows, markAsked, layoutDial) change rows, marks
 * or dial shapes and read sizes the last layout() left behind, so they must follow it.
 */
#include "layout/preshow_layout.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "layout/layout_style.hpp"
#include "platform/color.hpp"
#include "strings/card_words.hpp"
#include "strings/string_table.hpp"
#include "trick/reading_geometry.hpp"

namespace velkor {
namespace {

using layout_style::bold;
using layout_style::kOrange;
using layout_style::kSoftText;
using layout_style::kText;
using layout_style::medium;
using layout_style::textHeight;
using platform::Color;
using platform::Rect;

constexpr double kMargin = 20;
// The title takes points 10 to 36 of these 44, and the scrolling body starts right under them, so
// a taller title needs a larger value here.
constexpr double kHeader = 44;
constexpr Color kPanel = Color::rgb255(12, 12, 14);
constexpr Color kCellFill = {1, 1, 1, 0.06};
constexpr Color kCellBorder = {1, 1, 1, 0.35};
constexpr Color kButtonFill = {1, 1, 1, 0.12};

using layout_style::addTo;

platform::Label* addLabel(platform::View& parent, const std::string& text, const platform::Font& font,
                          const Color& color, const std::string& identifier = {},
                          platform::TextAlignment alignment = platform::TextAlignment::Left) {
    return addTo(parent, layout_style::wrappingLabel(text, font, color, alignment), identifier);
}

// The corner radius is not set here because it follows the height: each button made here also has
// to go through placeButton. `fill` is only the first colour; markAsked repaints the suit buttons
// later.
platform::Button* addButton(platform::View& parent, const std::string& title, const std::string& identifier,
                            const Color& fill = kButtonFill) {
    auto button = std::make_shared<platform::Button>();
    button->setTitle(title);
    button->setFont(bold(15));
    button->setTitleColor(kText);
    button->setBackgroundColor(fill);
    button->setClipsToBounds(true);
    // A finger finds it in 44 × 44 points at least, however small it is drawn (the suits' 30-point
    // high buttons, the 36-point rows): the rows around it are farther apart than it grows.
    button->setMinimumTouchSize({44, 44});
    return addTo(parent, std::move(button), identifier);
}

/// A button's frame, its ends rounded.
void placeButton(platform::Button& button, const Rect& frame) {
    // Half the height makes the ends full half circles: a 36-point button gets a radius of 18. A
    // frame set without this call would leave the old radius.
    button.setFrame(frame);
    button.setCornerRadius(frame.height() / 2);
}

/// The panel: opaque, out of sight until shown.
platform::View* addPanel(platform::View& root, const char* identifier) {
    auto panel = std::make_shared<platform::View>();
    // While it shows it is all assistive technology is told of: it covers the Settings page.
    panel->setAccessibilityModality(platform::AccessibilityModality::Modal);
    panel->setBackgroundColor(kPanel);
    panel->setClipsToBounds(true);
    panel->setHidden(true);
    return addTo(root, std::move(panel), identifier);
}

/// The panel in the band, or just beyond its right edge.
void placePanel(platform::View& panel, const Rect& band, PanelPlace place) {
    // Out puts the left edge exactly on the band's right edge: a band at x 0 and 390 wide gives x
    // 390. Only the frame changes here; whether the panel is hidden is a separate state that
    // layout() leaves alone.
    const double x = place == PanelPlace::In ? band.origin.x : band.origin.x + band.width();
    panel.setFrame({x, band.origin.y, band.width(), band.height()});
}

// Makes the back half of a grid: the bordered ground, the cells and their fills, with no frames
// yet. Whatever is to be plotted is added to `out.grid` next, and addGridTitles comes last;
// layoutGrid needs both halves, since it also sets the title layer's frame.
TiltGridOutlets addGrid(platform::View& parent, const std::string& cellPrefix) {
    TiltGridOutlets out;
    auto grid = std::make_shared<platform::View>();
    grid->setBackgroundColor(kCellBorder);  // the 1-point gaps between the cells are the borders
    out.grid = addTo(parent, std::move(grid), cellPrefix + "Grid");
    for (int i = 0; i < 13; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto cell = std::make_shared<platform::View>();
        // Opaque on purpose: the grid's own background is the border colour, and a see-through
        // cell would let it shine across the whole cell instead of only in the gaps. The
        // translucent fill is a view of its own on top, so marking a cell never touches this
        // ground.
        cell->setBackgroundColor(Color::rgb255(12, 12, 14));
        out.cells[k] = addTo(*out.grid, std::move(cell), cellPrefix + "Cell" + std::to_string(i));
        auto fill = std::make_shared<platform::View>();
        fill->setBackgroundColor(kCellFill);
        fill->setUserInteractionEnabled(false);
        out.fills[k] = addTo(*out.cells[k], std::move(fill));
    }
    return out;
}

/// The cells' titles, over everything added to the grid so far (the plotted readings).
void addGridTitles(TiltGridOutlets& out) {
    // The layer covers the whole grid, so the titles are placed in grid coordinates, not in those
    // of their cells.
    auto layer = std::make_shared<platform::View>();
    layer->setUserInteractionEnabled(false);
    out.titleLayer = addTo(*out.grid, std::move(layer));
    for (std::size_t k = 0; k < out.titles.size(); ++k)
        out.titles[k] =
            addLabel(*out.titleLayer, "", medium(12), kSoftText, {}, platform::TextAlignment::Center);
}

// Turns each cell's bounds in g into a frame in points. One `side`, the frame's width, scales both
// axes, so the frame has to be square. It runs again on each layout because the titles depend on
// the cells' widths.
void layoutGrid(const TiltGridOutlets& out, const Rect& frame) {
    out.grid->setFrame(frame);
    const double side = frame.width();
    out.titleLayer->setFrame({0, 0, side, frame.height()});
    for (int i = 0; i < 13; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const cards::CellBounds& b = cards::cellBounds()[k];
        // Tilt y grows upwards and view y downwards, so the top left corner pairs the smallest x
        // with the largest y. Bounds beyond the grid's reach are clamped by gridPoint, which ends
        // the outer cells at the grid's edge.
        const platform::Point topLeft = gridPoint(b.minX, b.maxY, side);
        const platform::Point bottomRight = gridPoint(b.maxX, b.minY, side);
        // Half a point comes off every side, so neighbours stand 1 point apart: a cell from 40 to
        // 80 is drawn from 40.5 to 79.5 and the next one starts at 80.5. The size stops at 0 where
        // clamping leaves a cell no room.
        const Rect r{topLeft.x + 0.5, topLeft.y + 0.5, std::max(0.0, bottomRight.x - topLeft.x - 1),
                     std::max(0.0, bottomRight.y - topLeft.y - 1)};
        out.cells[k]->setFrame(r);
        out.fills[k]->setFrame({0, 0, r.width(), r.height()});
        // A narrow cell (the small grid's middle column) takes the value's initial.
        std::string title = words::value(i);
        // Characters, not bytes: "Ás" is three bytes and two characters.
        const auto characters = std::count_if(title.begin(), title.end(), [](char c) {
            // In UTF-8 the bytes after a character's first all have the form 10xxxxxx, which this
            // mask turns into 0x80. Leaving them out counts one byte per character.
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        // Titles of one or two characters stay whole even in a narrow cell; only longer ones are
        // cut.
        if (r.width() < 44 && characters > 2) title = words::initial(title);
        out.titles[k]->setText(title);
        // An 18-point line centred in the cell: 9 points above its middle and 9 below.
        out.titles[k]->setFrame({r.origin.x, r.origin.y + r.height() / 2 - 9, r.width(), 18});
    }
}

platform::Label* addHeaderTitle(platform::View& panel, const char* identifier) {
    return addLabel(panel, "", bold(19), kText, identifier);
}

/// The panel's header (its title) and its scrolling body, `w` wide over `band`.
void layoutHeader(platform::Label& title, platform::ScrollView& scroll, double w, const Rect& band) {
    title.setFrame({kMargin, 10, std::max(0.0, w - 2 * kMargin), 26});
    scroll.setFrame({0, kHeader, w, std::max(0.0, band.height() - kHeader)});
}

std::shared_ptr<platform::ScrollView> makeScroll() {
    auto scroll = std::make_shared<platform::ScrollView>();
    scroll->setShowsHorizontalScrollIndicator(false);
    return scroll;
}

/// The scroll view's content as tall as `contentHeight` (at least the view), its offset kept
/// where the new content still reaches it.
void setContent(platform::ScrollView& scroll, double width, double contentHeight) {
    // The scroll view's frame must be set already, as its height is the least the content may
    // have. The size comes before the offset check, which would otherwise measure against the old
    // content.
    scroll.setContentSize({width, std::max(scroll.bounds().size.height, contentHeight)});
    scroll.keepOffsetWithinContent();
}

}  // namespace

// Maps -0.4 to +0.4 g onto 0 to `side` and turns y over. With a side of 150, a tilt of (0.2, 0.2)
// lies at x = 0.6 / 0.8 * 150 = 112.5 and y = 150 - 112.5 = 37.5; (0, 0) is the middle, and a tilt
// of 1 g stops at the edge.
platform::Point gridPoint(double x, double y, double side) {
    const auto along = [side](double v) {
        return (std::clamp(v, -kGridReach, kGridReach) + kGridReach) / (2 * kGridReach) * side;
    };
    return {along(x), side - along(y)};
}

CheckLayout CheckLayout::build(platform::Size pageSize, const Rect& band,
                               const std::vector<std::pair<std::string, std::string>>& rowTitles) {
    CheckLayout l;
    l.root = std::make_shared<platform::View>(Rect{0, 0, pageSize.width, pageSize.height});
    l.root->setAccessibilityIdentifier("preshowPanels");
    l.root->setUserInteractionEnabled(true);
    l.viewCheck = addPanel(*l.root, "viewCheck");
    l.lblCheckSummary = addHeaderTitle(*l.viewCheck, "lblCheckSummary");
    l.scrollCheck = addTo(*l.viewCheck, makeScroll(), "scrollCheck");

    l.btnAllowMotion = addButton(*l.scrollCheck, std::string(text(TextKey::AllowMotion)), "btnAllowMotion");
    l.btnTrain = addButton(*l.scrollCheck, std::string(text(TextKey::Train)), "btnTrain", kOrange);
    l.grid = addGrid(*l.scrollCheck, "viewCheck");
    // Its size and radius are fixed here because layout() only moves its centre. It is added
    // between the cells and their titles, so it covers the first and stays under the second.
    auto dot = std::make_shared<platform::View>(Rect{0, 0, 12, 12});
    dot->setBackgroundColor(kOrange);
    dot->setCornerRadius(6);
    dot->setUserInteractionEnabled(false);
    l.viewCheckTiltDot = addTo(*l.grid.grid, std::move(dot), "viewCheckTiltDot");
    addGridTitles(l.grid);
    l.lblCheckTilt =
        addLabel(*l.scrollCheck, std::string(text(TextKey::TiltNoneYet)), bold(15), kText, "lblCheckTilt");
    auto box = std::make_shared<platform::View>();
    box->setBackgroundColor(kButtonFill);
    box->setCornerRadius(10);
    l.viewCheckTriggerBox = addTo(*l.scrollCheck, std::move(box), "viewCheckTriggerBox");
    l.lblCheckTriggerBox =
        addLabel(*l.viewCheckTriggerBox, std::string(text(TextKey::TriggerBox)), medium(12), kSoftText,
                 "lblCheckTriggerBox", platform::TextAlignment::Center);

    // The detail and fix texts start empty and the dot has no colour yet. Once texts are written
    // to a row, relayoutRows has to run, as the height of each row moves all those below it.
    for (const auto& [id, title] : rowTitles) {
        CheckRowOutlets row;
        row.id = id;
        auto d = std::make_shared<platform::View>();
        d->setCornerRadius(6);
        d->setUserInteractionEnabled(false);
        row.dot = addTo(*l.scrollCheck, std::move(d), "viewCheckDot_" + id);
        row.title = addLabel(*l.scrollCheck, title, medium(15), kText, "lblCheckTitle_" + id);
        row.detail = addLabel(*l.scrollCheck, "", medium(12), kSoftText, "lblCheckDetail_" + id);
        row.fix = addLabel(*l.scrollCheck, "", medium(12), kOrange, "lblCheckFix_" + id);
        l.rows.push_back(row);
    }
    // Comes after the rows are stored, since layout() also places them through relayoutRows.
    layout(band, l, PanelPlace::Out);
    return l;
}

void CheckLayout::layout(const Rect& band, CheckLayout& views, PanelPlace place) {
    CheckLayout& l = views;
    const double w = band.width();
    // Kept, like rowsTop below, so that relayoutRows can run on its own later without being given
    // the band.
    l.width = w;
    placePanel(*l.viewCheck, band, place);
    layoutHeader(*l.lblCheckSummary, *l.scrollCheck, w, band);

    double y = 6;
    // Two equal buttons with 10 points between them: a band 390 wide gives (390 - 40 - 10) / 2 =
    // 170 each, the second from 200 to 370.
    const double buttonWidth = (w - 2 * kMargin - 10) / 2;
    placeButton(*l.btnAllowMotion, {kMargin, y, buttonWidth, 36});
    placeButton(*l.btnTrain, {kMargin + buttonWidth + 10, y, buttonWidth, 36});
    y += 36 + 14;

    // At most 150 points, and never more than half the width inside the margins, so the texts keep
    // room beside it: 390 wide gives 150, 320 wide gives 140.
    const double side = std::min(150.0, (w - 2 * kMargin) * 0.5);
    layoutGrid(l.grid, {kMargin, y, side, side});
    // Back to the middle, the place of a level reading, because a position from the old side would
    // be wrong on the new one.
    l.viewCheckTiltDot->setCenter(gridPoint(0, 0, side));
    const double right = kMargin + side + 12;
    const double rightWidth = std::max(0.0, w - right - kMargin);
    l.lblCheckTilt->setFrame({right, y, rightWidth, 44});
    // The box starts 50 points under the grid's top and is 50 shorter, so both end on the same
    // line. Its label is placed in the box's own coordinates, 8 points in from each edge.
    l.viewCheckTriggerBox->setFrame({right, y + 50, rightWidth, side - 50});
    l.lblCheckTriggerBox->setFrame({8, 8, std::max(0.0, rightWidth - 16), side - 66});
    y += side + 16;
    l.rowsTop = y;
    l.relayoutRows();
    // The rows' content may have shrunk under the offset the panel was scrolled to.
    l.scrollCheck->keepOffsetWithinContent();
}

// Stacks the rows from rowsTop, each as tall as its texts: 20 for the title, the detail, the fix
// and 12 of space. A detail measured at 15 points with no fix makes a row of 47. It sets the
// content size but leaves the scroll offset alone; layout() checks that afterwards.
void CheckLayout::relayoutRows() {
    double y = rowsTop;
    const double textWidth = std::max(0.0, width - 2 * kMargin - 20);
    for (CheckRowOutlets& row : rows) {
        // Four points down centres the 12-point dot on the 20-point title line.
        row.dot->setFrame({kMargin, y + 4, 12, 12});
        row.title->setFrame({kMargin + 20, y, textWidth, 20});
        y += 20;
        // The font here must be the one build() gave the label, or the measured height won't fit
        // the drawn text. The same holds for the fix below, which takes no height at all when
        // empty.
        const double dh = textHeight(row.detail->text(), medium(12), textWidth);
        row.detail->setFrame({kMargin + 20, y, textWidth, dh});
        y += dh;
        const double fh = row.fix->text().empty() ? 0 : textHeight(row.fix->text(), medium(12), textWidth);
        row.fix->setFrame({kMargin + 20, y, textWidth, fh});
        y += fh + 12;
    }
    scrollCheck->setContentSize({width, std::max(scrollCheck->bounds().size.height, y + 8)});
}

// The order of adding is the order of stacking: the plot goes between the grid and its titles, and
// the plotted turns between the dial's shapes and the dial's titles.
TrainerLayout TrainerLayout::build(platform::Size pageSize, const Rect& band) {
    TrainerLayout l;
    l.root = std::make_shared<platform::View>(Rect{0, 0, pageSize.width, pageSize.height});
    l.viewTrainer = addPanel(*l.root, "viewTrainer");
    l.lblTrainerScore = addHeaderTitle(*l.viewTrainer, "lblTrainerScore");
    l.scrollTrainer = addTo(*l.viewTrainer, makeScroll(), "scrollTrainer");
    platform::ScrollView& s = *l.scrollTrainer;

    l.lblTrainerAsk = addLabel(s, "", bold(17), kOrange, "lblTrainerAsk");
    l.btnTrainerGo = addButton(s, std::string(text(TextKey::TrainerGo)), "btnTrainerGo", kOrange);
    l.btnTrainerNew = addButton(s, std::string(text(TextKey::TrainerNew)), "btnTrainerNew");
    // The order is that of the suit index used throughout: the button at i carries words::suit(i),
    // and markAsked lights it for card % 4 == i.
    static const char* const kSuitIds[4] = {"btnTrainerSuitHearts", "btnTrainerSuitDiamonds",
                                            "btnTrainerSuitSpades", "btnTrainerSuitClubs"};
    for (int i = 0; i < 4; ++i) {
        platform::Button* b = addButton(s, words::suit(i), kSuitIds[i]);
        // Replaces the bold 15 from addButton, since four of these share one row.
        b->setFont(medium(12));
        l.btnTrainerSuit[static_cast<std::size_t>(i)] = b;
    }
    l.grid = addGrid(s, "viewTrainer");
    auto plot = std::make_shared<platform::View>();
    plot->setUserInteractionEnabled(false);
    l.viewTrainerPlot = addTo(*l.grid.grid, std::move(plot), "viewTrainerPlot");
    addGridTitles(l.grid);

    auto dial = std::make_shared<platform::View>();
    dial->setUserInteractionEnabled(false);
    l.viewTrainerDial = addTo(s, std::move(dial), "viewTrainerDial");
    for (std::size_t i = 0; i < 4; ++i) {
        // This `band` is a shape and hides the Rect parameter only inside the loop; the layout()
        // call at the end gets the Rect again. The view shares ownership of the shape, and
        // dialBands just points to it.
        auto band = std::make_shared<platform::ShapeLayer>();
        band->setLineWidth(1);
        band->setStrokeColor(kCellBorder);
        l.dialBands[i] = band.get();
        l.viewTrainerDial->addSublayer(band);
    }
    auto start = std::make_shared<platform::ShapeLayer>();
    start->setLineWidth(2);
    start->setLineCap(platform::LineCap::Round);
    start->setStrokeColor(kText);
    l.dialStart = start.get();
    l.viewTrainerDial->addSublayer(start);
    auto turns = std::make_shared<platform::View>();
    turns->setUserInteractionEnabled(false);
    l.viewTrainerDialPlot = addTo(*l.viewTrainerDial, std::move(turns), "viewTrainerDialPlot");
    for (std::size_t i = 0; i < 4; ++i) {
        l.dialTitles[i] = addLabel(*l.viewTrainerDial, words::suitMark(static_cast<int>(i)), bold(12), kText,
                                   {}, platform::TextAlignment::Center);
    }
    l.lblTrainerDialCaption = addLabel(s, std::string(text(TextKey::TrainerDialCaption)), medium(11),
                                       kSoftText, "lblTrainerDialCaption", platform::TextAlignment::Center);
    l.lblTrainerResult = addLabel(s, "", bold(15), kText, "lblTrainerResult");
    l.lblTrainerMargin = addLabel(s, "", medium(12), kSoftText, "lblTrainerMargin");

    l.lblAccuracyCaption =
        addLabel(s, std::string(text(TextKey::TrainerAccuracyCaption)), medium(12), kSoftText);
    // Set before the bars are made, because their empty frames and layout() both read it.
    l.barHeight = 48;
    std::size_t next = 0;
    // Makes one track with its bar, caption and figure, and files them under `next`. The 13 values
    // must therefore be added before the 4 suits, which land at 13 to 16, where layout() looks for
    // them. The bar has to stay its track's first subview: layout() finds it there.
    const auto addBar = [&](const std::string& id, const std::string& figureId, const std::string& caption) {
        auto track = std::make_shared<platform::View>();
        track->setBackgroundColor(kCellFill);
        platform::View* t = addTo(s, std::move(track));
        auto bar = std::make_shared<platform::View>();
        bar->setBackgroundColor(kOrange);
        platform::View* b = addTo(*t, std::move(bar), id);
        l.barTracks[next] = t;
        l.barCaptions[next] =
            addLabel(s, caption, medium(12), kSoftText, {}, platform::TextAlignment::Center);
        l.barFigures[next] =
            addLabel(s, "\u2014", medium(10), kText, figureId, platform::TextAlignment::Center);
        ++next;
        return b;
    };
    for (int i = 0; i < 13; ++i) {
        // The captions are initials to suit the narrow bars, but the value at index 9 keeps its
        // whole word.
        l.viewTrainerValueBar[static_cast<std::size_t>(i)] =
            addBar("viewTrainerValueBar" + std::to_string(i), "lblTrainerValueFigure" + std::to_string(i),
                   i == 9 ? words::value(i) : words::initial(words::value(i)));
    }
    for (int i = 0; i < 4; ++i) {
        l.viewTrainerSuitBar[static_cast<std::size_t>(i)] =
            addBar("viewTrainerSuitBar" + std::to_string(i), "lblTrainerSuitFigure" + std::to_string(i),
                   words::suitMark(i));
    }
    // Empty bars until the controller counts the tries.
    for (platform::View* bar : l.viewTrainerValueBar) bar->setFrame({0, l.barHeight, 0, 0});
    // A top at barHeight with no height puts the empty bar on its track's floor. layout() keeps
    // both numbers and replaces only x and width, so these frames must be set before it runs.
    for (platform::View* bar : l.viewTrainerSuitBar) bar->setFrame({0, l.barHeight, 0, 0});
    l.lblTrainerConfused = addLabel(s, "", medium(12), kText, "lblTrainerConfused");
    l.btnTrainerReset = addButton(s, std::string(text(TextKey::TrainerReset)), "btnTrainerReset");
    layout(band, l, PanelPlace::Out);
    return l;
}

// Works down the panel with `y` as the running top, so a changed height moves everything after it.
// The numbers below are for a band 390 wide, where `full` is 350.
void TrainerLayout::layout(const Rect& band, TrainerLayout& views, PanelPlace place) {
    TrainerLayout& l = views;
    const double w = band.width();
    placePanel(*l.viewTrainer, band, place);
    layoutHeader(*l.lblTrainerScore, *l.scrollTrainer, w, band);
    platform::ScrollView& s = *l.scrollTrainer;

    const double full = w - 2 * kMargin;
    double y = 4;
    l.lblTrainerAsk->setFrame({kMargin, y, full, 48});
    y += 52;
    // Thirds with 10-point gaps: (350 - 20) / 3 = 110, so the first button spans two thirds and
    // the gap between them, 230, and the second runs from 260 to 370.
    const double third = (full - 20) / 3;
    placeButton(*l.btnTrainerGo, {kMargin, y, third * 2 + 10, 36});
    placeButton(*l.btnTrainerNew, {kMargin + third * 2 + 20, y, third, 36});
    y += 36 + 10;
    // Three gaps of 6 make the 18: (350 - 18) / 4 = 83 for each button, and the last ends at 370,
    // on the right margin.
    const double quarter = (full - 18) / 4;
    for (int i = 0; i < 4; ++i) {
        placeButton(*l.btnTrainerSuit[static_cast<std::size_t>(i)],
                    {kMargin + i * (quarter + 6), y, quarter, 30});
    }
    y += 30 + 12;

    // The grid at the left, the dial beside it: the tilt and the turn of one entry side by side.
    constexpr double kGap = 12;
    // The dial is sized first and the grid takes what is left, up to 220: 338 * 0.38 is about 128
    // for the dial and about 210 for the grid.
    const double dialSide = std::clamp((full - kGap) * 0.38, 90.0, 150.0);
    const double side = std::min(220.0, full - kGap - dialSide);
    layoutGrid(l.grid, {kMargin, y, side, side});
    l.viewTrainerPlot->setFrame({0, 0, side, side});
    // The last term is half of the spare width, which is 0 until the grid meets its limit of 220.
    // With `full` at 660 the sides are 220 and 150, 278 points are spare, and the dial moves 139
    // to the right.
    const double dialX = kMargin + side + kGap + (full - side - kGap - dialSide) / 2;
    // Centres the dial together with 16 points of caption, 2 of gap and 14 of text, on the grid's
    // height.
    const double dialY = y + std::max(0.0, (side - dialSide - 16) / 2);
    l.viewTrainerDial->setFrame({dialX, dialY, dialSide, dialSide});
    l.viewTrainerDialPlot->setFrame({0, 0, dialSide, dialSide});
    for (platform::ShapeLayer* layer : l.dialBands) layer->setFrame({0, 0, dialSide, dialSide});
    l.dialStart->setFrame({0, 0, dialSide, dialSide});
    // Two lines where a language's caption needs them: there is room down to the grid's foot.
    const double captionHeight = std::max(
        14.0, textHeight(l.lblTrainerDialCaption->text(), l.lblTrainerDialCaption->font(), dialSide + 20));
    l.lblTrainerDialCaption->setFrame({dialX - 10, dialY + dialSide + 2, dialSide + 20, captionHeight});
    // Only the grid's height counts here, so a longer caption does not push the result down.
    y += side + 10;
    l.lblTrainerResult->setFrame({kMargin, y, full, 44});
    y += 46;
    l.lblTrainerMargin->setFrame({kMargin, y, full, 50});
    y += 56;

    l.lblAccuracyCaption->setFrame({kMargin, y, full, 18});
    y += 22;
    // The values in one row, the suits in a second one under them, each bar's figure above it.
    constexpr double kBarGap = 3;
    constexpr double kFigure = 13;
    // Thirteen bars and twelve gaps fill the width: (350 - 36) / 13 is about 24.
    const double barWidth = (full - 12 * kBarGap) / 13;
    const auto placeBar = [&](std::size_t i, double x, double top, double width) {
        // The figure is wider than its bar by 6 points on each side, and the caption by 4, so that
        // short texts fit over narrow bars.
        l.barFigures[i]->setFrame({x - 6, top, width + 12, kFigure});
        l.barTracks[i]->setFrame({x, top + kFigure + 1, width, l.barHeight});
        // A bar keeps the height the tries gave it.
        platform::View& bar = *l.barTracks[i]->subviews().front();
        const Rect was = bar.frame();
        bar.setFrame({0, was.origin.y, width, was.height()});
        l.barCaptions[i]->setFrame({x - 4, top + kFigure + 1 + l.barHeight + 2, width + 8, 14});
    };
    for (std::size_t i = 0; i < 13; ++i)
        placeBar(i, kMargin + static_cast<double>(i) * (barWidth + kBarGap), y, barWidth);
    y += kFigure + 1 + l.barHeight + 2 + 14 + 10;
    // A suit's bar is as wide as two value bars and their gap, about 51. Four of them with
    // 12-point gaps take about 241 of the 350, and the row is centred, starting near 74.
    const double suitWidth = 2 * barWidth + kBarGap;
    const double suitsLeft = kMargin + (full - 4 * suitWidth - 3 * 4 * kBarGap) / 2;
    for (std::size_t i = 0; i < 4; ++i)
        placeBar(13 + i, suitsLeft + static_cast<double>(i) * (suitWidth + 4 * kBarGap), y, suitWidth);
    y += kFigure + 1 + l.barHeight + 2 + 14 + 12;
    l.lblTrainerConfused->setFrame({kMargin, y, full, 64});
    y += 70;
    placeButton(*l.btnTrainerReset, {kMargin, y, full, 36});
    y += 36 + 16;
    // Last, when `y` holds the full height including 16 points of space at the foot.
    setContent(s, w, y);
}

// Card 30 gives cell 7 and suit 2. Every cell and suit button is painted again, marked or plain,
// so the previous card's marks go without being remembered. Pass 0 to 51: -1 is no way to clear
// the marks, as -1 / 4 is 0 and marks the first cell.
void TrainerLayout::markAsked(TrainerLayout& views, int card) {
    TrainerLayout& l = views;
    const int cell = card / 4, suit = card % 4;
    for (int i = 0; i < 13; ++i) {
        const auto k = static_cast<std::size_t>(i);
        l.grid.fills[k]->setBackgroundColor(i == cell ? Color{kOrange.red, kOrange.green, kOrange.blue, 0.35}
                                                      : kCellFill);
        l.grid.titles[k]->setTextColor(i == cell ? kText : kSoftText);
        l.grid.titles[k]->setFont(i == cell ? bold(12) : medium(12));
    }
    for (int i = 0; i < 4; ++i)
        l.btnTrainerSuit[static_cast<std::size_t>(i)]->setBackgroundColor(i == suit ? kOrange : kButtonFill);
}

// Two points stay free at the rim for the asked band's thicker outline and for the start line,
// which runs 1 point past the radius. The value follows the dial's present size, so layout() must
// have run.
double TrainerLayout::dialRadius() const {
    return viewTrainerDial->bounds().size.width / 2 - 2;
}

// Sine gives x and minus cosine gives y, which puts 0 at the top and turns clockwise. On a dial
// 120 wide with a radius of 50, a turn of 90 lies at (110, 60). Turns past a half circle stop at
// the bottom, where -180 and 180 meet.
platform::Point TrainerLayout::dialPoint(double turn, double radius) const {
    const double c = viewTrainerDial->bounds().size.width / 2;
    const double a = std::clamp(turn, -180.0, 180.0) * std::numbers::pi / 180.0;
    return {c + radius * std::sin(a), c - radius * std::cos(a)};
}

// Draws each band again from the dial's present size, so it has to be called after a layout() that
// changed that size as well as for a new sensitivity or suit. An askedSuit outside 0 to 3 makes no
// band stand out.
void TrainerLayout::layoutDial(TrainerLayout& views, double sensitivity, int askedSuit,
                               cards::SuitBands bands) {
    TrainerLayout& l = views;
    const double r = l.dialRadius();
    const double c = l.viewTrainerDial->bounds().size.width / 2;
    static constexpr Color kBandColour[4] = {Color::rgb255(255, 59, 48), Color::rgb255(255, 159, 10),
                                             Color::rgb255(100, 150, 255), Color::rgb255(52, 199, 89)};
    const double s = std::clamp(sensitivity, 1.0, 179.0);
    // The bands' bounds as the performance reads them, kept on the dial's half turns.
    std::array<double, 3> b = cards::suitBounds(s, bands);
    for (double& bound : b) bound = std::clamp(bound, -180.0, 180.0);
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Three bounds part the circle into four bands: the first starts at -180, the last ends at
        // 180, and each of the others runs from one bound to the next. Two bounds clamped to the
        // same value leave an empty wedge between them.
        const double from = i == 0 ? -180.0 : b[static_cast<std::size_t>(i - 1)];
        const double to = i == 3 ? 180.0 : b[static_cast<std::size_t>(i)];
        // A wedge from the centre: its arc in steps of at most 6 degrees.
        std::vector<platform::Point> path{{c, c}};
        // A band of 100 degrees gets 17 steps of about 5.9. At least one step is needed because an
        // empty band would otherwise divide by zero in the loop below.
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / 6)));
        for (int j = 0; j <= steps; ++j) path.push_back(l.dialPoint(from + (to - from) * j / steps, r));
        path.push_back({c, c});
        l.dialBands[k]->setPath(std::move(path));
        Color fill = kBandColour[k];
        fill.alpha = i == askedSuit ? 0.55 : 0.2;
        l.dialBands[k]->setFillColor(fill);
        l.dialBands[k]->setStrokeColor(i == askedSuit ? kText : kCellBorder);
        l.dialBands[k]->setLineWidth(i == askedSuit ? 2 : 1);
        // The title sits on the band's middle direction, 62 per cent of the way out, where the
        // wedge is wider than near the centre; its 20 by 16 frame is centred on that point.
        const platform::Point mid = l.dialPoint((from + to) / 2, r * 0.62);
        l.dialTitles[k]->setFrame({mid.x - 10, mid.y - 8, 20, 16});
        l.dialTitles[k]->setTextColor(i == askedSuit ? kText : kSoftText);
    }
    // The start direction: from the centre to the top of the dial.
    l.dialStart->setPath({{c, c}, {c, c - r - 1}});
}

}  // namespace velkor
