/*
 * Makes the view trees of two panels, a check list and a trainer, out of shared helpers that
 * create a view, name it, add it to its parent and hand back a plain pointer. Each build() walks
 * down its panel with a running y, so a change of one height moves what follows. The header stays
 * put while the rest sits in a scroll view. Both panels draw the same 13-cell grid, and
 * gridPoint() is the one mapping from grid coordinates to points in it. The check list's rows get
 * their final places in relayoutRows(), which build() runs last. No actions are connected here.
 */
#include "layout/preshow_layout.hpp"

#include <algorithm>

#include "layout/layout_style.hpp"
#include "platform/color.hpp"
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
// Height kept above each scroll view; the title (10 to 36) and the close button (6 to 40) must fit
// in it.
constexpr double kHeader = 44;
constexpr Color kPanel = Color::rgb255(12, 12, 14);
constexpr Color kCellFill = {1, 1, 1, 0.06};
constexpr Color kCellBorder = {1, 1, 1, 0.35};
constexpr Color kButtonFill = {1, 1, 1, 0.12};

// The returned pointer does not own the view: it stays good only as long as the parent keeps its
// subview. An empty identifier leaves the view unnamed.
template <typename T>
T* addTo(platform::View& parent, std::shared_ptr<T> view, const std::string& identifier = {}) {
    if (!identifier.empty()) view->setAccessibilityIdentifier(identifier);
    parent.addSubview(view);
    return view.get();
}

// Labels wrap without a line limit and let touches through to the view beneath, so text laid over
// a cell or the trigger box does not block it.
platform::Label* addLabel(platform::View& parent, const Rect& frame, const std::string& text,
                          const platform::Font& font, const Color& color, const std::string& identifier = {},
                          platform::TextAlignment alignment = platform::TextAlignment::Left) {
    auto label = std::make_shared<platform::Label>(frame);
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setNumberOfLines(0);
    label->setUserInteractionEnabled(false);
    return addTo(parent, std::move(label), identifier);
}

platform::Button* addButton(platform::View& parent, const Rect& frame, const std::string& title,
                            const std::string& identifier, const Color& fill = kButtonFill) {
    auto button = std::make_shared<platform::Button>();
    button->setFrame(frame);
    button->setTitle(title);
    button->setFont(bold(15));
    button->setTitleColor(kText);
    button->setBackgroundColor(fill);
    // Half the height rounds the ends fully; the square 34 by 34 close button becomes a disc.
    button->setCornerRadius(frame.height() / 2);
    button->setClipsToBounds(true);
    return addTo(parent, std::move(button), identifier);
}

/// The panel: opaque, the page's band, out of sight to the right until shown.
platform::View* addPanel(platform::View& root, const Rect& band, const char* identifier) {
    auto panel = std::make_shared<platform::View>(
        Rect{band.origin.x + band.width(), band.origin.y, band.width(), band.height()});
    panel->setBackgroundColor(kPanel);
    panel->setClipsToBounds(true);
    panel->setHidden(true);
    return addTo(root, std::move(panel), identifier);
}

// Lays the 13 cells over a background of the border colour and returns the grid with its cells by
// value index. Whatever a caller adds to the grid afterwards lies above the cells.
TiltGridOutlets addGrid(platform::View& parent, const Rect& frame, const std::string& cellPrefix) {
    TiltGridOutlets out;
    auto grid = std::make_shared<platform::View>(frame);
    grid->setBackgroundColor(kCellBorder);  // the 1-point gaps between the cells are the borders
    out.grid = addTo(parent, std::move(grid), cellPrefix + "Grid");
    const double side = frame.width();
    for (int i = 0; i < 13; ++i) {
        const cards::CellBounds& b = cards::cellBounds()[static_cast<std::size_t>(i)];
        // Grid y grows upwards and view y downwards, so the top left corner comes from minX with
        // maxY.
        const platform::Point topLeft = gridPoint(b.minX, b.maxY, side);
        const platform::Point bottomRight = gridPoint(b.maxX, b.minY, side);
        // Each cell gives up half a point per side, which leaves one point between neighbours. A
        // cell from 50 to 100 is drawn from 50.5 to 99.5. The floor at 0 keeps a cell squeezed
        // flat by gridPoint()'s clamp from getting a negative size.
        const Rect r{topLeft.x + 0.5, topLeft.y + 0.5, std::max(0.0, bottomRight.x - topLeft.x - 1),
                     std::max(0.0, bottomRight.y - topLeft.y - 1)};
        auto cell = std::make_shared<platform::View>(r);
        // Opaque, so the border colour behind shows only in the gaps; the translucent tint is a
        // separate view on top.
        cell->setBackgroundColor(Color::rgb255(12, 12, 14));
        platform::View* cellView = addTo(*out.grid, std::move(cell), cellPrefix + "Cell" + std::to_string(i));
        out.cells[static_cast<std::size_t>(i)] = cellView;
        auto fill = std::make_shared<platform::View>(Rect{0, 0, r.width(), r.height()});
        fill->setBackgroundColor(kCellFill);
        fill->setUserInteractionEnabled(false);
        cellView->addSubview(fill);
        // A narrow cell (the small grid's middle column) takes the value's initial.
        std::string title(cards::valueTitle(i));
        // Titles of one or two characters stay whole even in a narrow cell.
        if (r.width() < 44 && title.size() > 2) title.resize(1);
        addLabel(*cellView, {0, r.height() / 2 - 9, r.width(), 18}, title, medium(12), kSoftText, {},
                 platform::TextAlignment::Center);
    }
    return out;
}

platform::Label* addHeaderTitle(platform::View& panel, double width, const char* identifier) {
    // On a 390-point panel the title runs from 20 to 326 and the close button starts at 336, so
    // the two never touch. Change this 44 together with addClose().
    return addLabel(panel, {kMargin, 10, std::max(0.0, width - 2 * kMargin - 44), 26}, "", bold(19), kText,
                    identifier);
}

platform::Button* addClose(platform::View& panel, double width, const char* identifier) {
    auto b = addButton(panel, {width - kMargin - 34, 6, 34, 34}, "X", identifier);
    return b;
}

}  // namespace

// Maps a grid position to a point in a square of `side` points, with y flipped. Values beyond
// kGridReach are clamped, so a far tilt rests on the edge instead of leaving the grid. With side
// 150, (0, 0) gives (75, 75), and half the reach on both axes gives (112.5, 37.5).
platform::Point gridPoint(double x, double y, double side) {
    const auto along = [side](double v) {
        return (std::clamp(v, -kGridReach, kGridReach) + kGridReach) / (2 * kGridReach) * side;
    };
    return {along(x), side - along(y)};
}

// Builds the check panel inside a page-sized root; `band` sets the panel's size and its height on
// the page. One row is made per id and title pair, in the given order, and the id ends the
// identifiers of the row's views.
CheckLayout CheckLayout::build(platform::Size pageSize, const Rect& band,
                               const std::vector<std::pair<std::string, std::string>>& rowTitles) {
    CheckLayout l;
    l.root = std::make_shared<platform::View>(Rect{0, 0, pageSize.width, pageSize.height});
    l.root->setAccessibilityIdentifier("preshowPanels");
    l.root->setUserInteractionEnabled(true);
    const double w = band.width();
    // Kept in the layout, like rowsTop below, because relayoutRows() works from both after build()
    // has returned.
    l.width = w;
    l.viewCheck = addPanel(*l.root, band, "viewCheck");
    l.lblCheckSummary = addHeaderTitle(*l.viewCheck, w, "lblCheckSummary");
    l.btnCloseCheck = addClose(*l.viewCheck, w, "btnCloseCheck");

    auto scroll = std::make_shared<platform::ScrollView>();
    scroll->setFrame({0, kHeader, w, std::max(0.0, band.height() - kHeader)});
    scroll->setShowsHorizontalScrollIndicator(false);
    l.scrollCheck = addTo(*l.viewCheck, std::move(scroll), "scrollCheck");

    double y = 6;
    const double buttonWidth = (w - 2 * kMargin - 10) / 2;
    l.btnAllowMotion =
        addButton(*l.scrollCheck, {kMargin, y, buttonWidth, 36}, "ALLOW MOTION", "btnAllowMotion");
    l.btnTrain = addButton(*l.scrollCheck, {kMargin + buttonWidth + 10, y, buttonWidth, 36}, "TRAIN",
                           "btnTrain", kOrange);
    y += 36 + 14;

    // At most 150 points, and never over half the usable width, to leave room for the tilt text
    // and trigger box beside it: 150 on a 390-point panel, 140 on a 320-point one.
    const double side = std::min(150.0, (w - 2 * kMargin) * 0.5);
    l.grid = addGrid(*l.scrollCheck, {kMargin, y, side, side}, "viewCheck");
    auto dot = std::make_shared<platform::View>(Rect{0, 0, 12, 12});
    dot->setBackgroundColor(kOrange);
    dot->setCornerRadius(6);
    dot->setUserInteractionEnabled(false);
    // Starts at the middle of the grid. Later positions need gridPoint() with this same side to
    // agree with the cells.
    dot->setCenter(gridPoint(0, 0, side));
    l.viewCheckTiltDot = addTo(*l.grid.grid, std::move(dot), "viewCheckTiltDot");
    const double right = kMargin + side + 12;
    const double rightWidth = std::max(0.0, w - right - kMargin);
    l.lblCheckTilt = addLabel(*l.scrollCheck, {right, y, rightWidth, 44}, "Tilt: none yet", bold(15), kText,
                              "lblCheckTilt");
    // Starts 50 below the grid's top and is 50 shorter, so its bottom edge lines up with the
    // grid's.
    auto box = std::make_shared<platform::View>(Rect{right, y + 50, rightWidth, side - 50});
    box->setBackgroundColor(kButtonFill);
    box->setCornerRadius(10);
    l.viewCheckTriggerBox = addTo(*l.scrollCheck, std::move(box), "viewCheckTriggerBox");
    l.lblCheckTriggerBox = addLabel(*l.viewCheckTriggerBox, {8, 8, std::max(0.0, rightWidth - 16), side - 66},
                                    "Trigger: slide a finger here, or cover the sensor", medium(12),
                                    kSoftText, "lblCheckTriggerBox", platform::TextAlignment::Center);
    y += side + 16;
    l.rowsTop = y;

    for (const auto& [id, title] : rowTitles) {
        CheckRowOutlets row;
        row.id = id;
        // The zero y values and heights of a row's views are provisional; relayoutRows() sets the
        // real frames. The dot gets no colour here.
        auto d = std::make_shared<platform::View>(Rect{kMargin, 0, 12, 12});
        d->setCornerRadius(6);
        d->setUserInteractionEnabled(false);
        row.dot = addTo(*l.scrollCheck, std::move(d), "viewCheckDot_" + id);
        row.title = addLabel(*l.scrollCheck, {kMargin + 20, 0, w - 2 * kMargin - 20, 20}, title, medium(15),
                             kText, "lblCheckTitle_" + id);
        row.detail = addLabel(*l.scrollCheck, {kMargin + 20, 0, w - 2 * kMargin - 20, 16}, "", medium(12),
                              kSoftText, "lblCheckDetail_" + id);
        row.fix = addLabel(*l.scrollCheck, {kMargin + 20, 0, w - 2 * kMargin - 20, 16}, "", medium(12),
                           kOrange, "lblCheckFix_" + id);
        l.rows.push_back(row);
    }
    l.relayoutRows();
    return l;
}

// Stacks the rows anew from rowsTop, measuring the current texts. It has to run again whenever a
// detail or fix text changes, or the rows below keep their old places.
void CheckLayout::relayoutRows() {
    double y = rowsTop;
    const double textWidth = std::max(0.0, width - 2 * kMargin - 20);
    for (CheckRowOutlets& row : rows) {
        // 4 points down centres the 12-point dot on the 20-point title line.
        row.dot->setFrame({kMargin, y + 4, 12, 12});
        row.title->setFrame({kMargin + 20, y, textWidth, 20});
        y += 20;
        // The font and width measured here must match those the label draws with, or its text is
        // cut off or leaves a gap.
        const double dh = textHeight(row.detail->text(), medium(12), textWidth);
        row.detail->setFrame({kMargin + 20, y, textWidth, dh});
        y += dh;
        // An empty fix takes no height. With a 16-point detail the next row starts 48 further down
        // (20 + 16 + 12); a 16-point fix makes that 64.
        const double fh = row.fix->text().empty() ? 0 : textHeight(row.fix->text(), medium(12), textWidth);
        row.fix->setFrame({kMargin + 20, y, textWidth, fh});
        y += fh + 12;
    }
    // Never less than the visible height, even with few or no rows.
    scrollCheck->setContentSize({width, std::max(scrollCheck->bounds().size.height, y + 8)});
}

TrainerLayout TrainerLayout::build(platform::Size pageSize, const Rect& band) {
    TrainerLayout l;
    l.root = std::make_shared<platform::View>(Rect{0, 0, pageSize.width, pageSize.height});
    const double w = band.width();
    l.viewTrainer = addPanel(*l.root, band, "viewTrainer");
    l.lblTrainerScore = addHeaderTitle(*l.viewTrainer, w, "lblTrainerScore");
    l.btnCloseTrainer = addClose(*l.viewTrainer, w, "btnCloseTrainer");

    auto scroll = std::make_shared<platform::ScrollView>();
    scroll->setFrame({0, kHeader, w, std::max(0.0, band.height() - kHeader)});
    scroll->setShowsHorizontalScrollIndicator(false);
    l.scrollTrainer = addTo(*l.viewTrainer, std::move(scroll), "scrollTrainer");
    platform::ScrollView& s = *l.scrollTrainer;

    const double full = w - 2 * kMargin;
    double y = 4;
    l.lblTrainerAsk = addLabel(s, {kMargin, y, full, 48}, "", bold(17), kOrange, "lblTrainerAsk");
    y += 52;
    // Two gaps of 10 are taken off before dividing. GO covers two thirds and the gap between them:
    // at 390 wide it runs from 20 to 250, and NEW from 260 to 370.
    const double third = (full - 20) / 3;
    l.btnTrainerGo = addButton(s, {kMargin, y, third * 2 + 10, 36}, "GO", "btnTrainerGo", kOrange);
    l.btnTrainerNew = addButton(s, {kMargin + third * 2 + 20, y, third, 36}, "NEW", "btnTrainerNew");
    y += 36 + 10;
    // Indexed like cards::suitTitle(), as is kSuitMarks below; the three must keep one suit order.
    static const char* const kSuitIds[4] = {"btnTrainerSuitHearts", "btnTrainerSuitDiamonds",
                                            "btnTrainerSuitSpades", "btnTrainerSuitClubs"};
    const double quarter = (full - 18) / 4;
    for (int i = 0; i < 4; ++i) {
        platform::Button* b = addButton(s, {kMargin + i * (quarter + 6), y, quarter, 30},
                                        std::string(cards::suitTitle(i)), kSuitIds[i]);
        b->setFont(medium(12));
        l.btnTrainerSuit[static_cast<std::size_t>(i)] = b;
    }
    y += 30 + 12;

    const double side = std::min(220.0, full);
    l.grid = addGrid(s, {(w - side) / 2, y, side, side}, "viewTrainer");
    // Covers the grid exactly, so gridPoint() with the same side gives positions in it directly;
    // touches pass through to the cells.
    auto plot = std::make_shared<platform::View>(Rect{0, 0, side, side});
    plot->setUserInteractionEnabled(false);
    l.viewTrainerPlot = addTo(*l.grid.grid, std::move(plot), "viewTrainerPlot");
    y += side + 10;
    l.lblTrainerResult = addLabel(s, {kMargin, y, full, 44}, "", bold(15), kText, "lblTrainerResult");
    y += 46;
    l.lblTrainerMargin = addLabel(s, {kMargin, y, full, 34}, "", medium(12), kSoftText, "lblTrainerMargin");
    y += 40;

    addLabel(s, {kMargin, y, full, 18}, "Accuracy by value and by suit", medium(12), kSoftText);
    y += 22;
    l.barHeight = 60;
    const double barGap = 3;
    // At 390 wide this is (350 - 32 - 48 - 14) / 17, about 15 points, and the last bar ends at
    // 362, inside the margin at 370.
    const double barWidth = (full - 4 * 8 - 16 * barGap - 14) / 17;  // 13 values, a gap, 4 suits
    double x = kMargin;
    // Adds one track with its bar and caption at the current x, then moves x on. It reads y by
    // reference, so y must stay unchanged until the last bar is added.
    const auto addBar = [&](const std::string& id, const std::string& caption) {
        auto track = std::make_shared<platform::View>(Rect{x, y, barWidth, l.barHeight});
        track->setBackgroundColor(kCellFill);
        platform::View* t = addTo(s, std::move(track));
        // Starts empty at the foot of its track. To grow upwards a bar needs its y lowered by as
        // much as its height rises: a half-full one has y 30 and height 30.
        auto bar = std::make_shared<platform::View>(Rect{0, l.barHeight, barWidth, 0});
        bar->setBackgroundColor(kOrange);
        platform::View* b = addTo(*t, std::move(bar), id);
        // Wider than the bar by 4 points on each side, so that "10" has room.
        addLabel(s, {x - 4, y + l.barHeight + 2, barWidth + 8, 14}, caption, medium(12), kSoftText, {},
                 platform::TextAlignment::Center);
        x += barWidth + barGap;
        return b;
    };
    for (int i = 0; i < 13; ++i) {
        l.viewTrainerValueBar[static_cast<std::size_t>(i)] =
            addBar("viewTrainerValueBar" + std::to_string(i),
                   i == 9 ? "10" : std::string(cards::valueTitle(i)).substr(0, 1));
    }
    x += 14;
    static const char* const kSuitMarks[4] = {"H", "D", "S", "C"};
    for (int i = 0; i < 4; ++i) {
        l.viewTrainerSuitBar[static_cast<std::size_t>(i)] =
            addBar("viewTrainerSuitBar" + std::to_string(i), kSuitMarks[i]);
        x += 8;
    }
    y += l.barHeight + 22;
    l.lblTrainerConfused = addLabel(s, {kMargin, y, full, 50}, "", medium(12), kText, "lblTrainerConfused");
    y += 56;
    l.btnTrainerReset = addButton(s, {kMargin, y, full, 36}, "RESET HISTORY", "btnTrainerReset");
    y += 36 + 16;
    s.setContentSize({w, std::max(s.bounds().size.height, y)});
    return l;
}

}  // namespace velkor
