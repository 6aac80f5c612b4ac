#pragma once
// The layouts of the pre-show check and of the trainer: two panels the size of the Settings page
// that slide in over it, each with a fixed header (summary or score) and a scrolling body; the
// app's own X, below them where it always is, closes them. Both draw the tilt grid: the thirteen
// cells with their borders, seen as the performer holds the phone (x to the right, y up), the
// cells' titles above whatever is plotted on them. The trainer draws the suit dial beside it: the
// four bands of turn about the start direction (at the top), as the sensitivity sets them.
//
// Contract: build() makes the views and connects the outlets, every outlet named by its field
// (accessibilityIdentifier); rows, cells and bars carry their index or id in the name
// ("viewCheckDot_compass", "viewTrainerCell7", "viewTrainerValueBar12"). Both panels start out
// of sight to the right of the page and hidden. layout() sets every frame (and the grid cells'
// titles, which follow their width) from the page's size by the rules build() lays out by
// (build() ends with it), the panel in the band or out of sight to its right as asked: a panel
// laid out again for a new window has the frames a panel built at that size has, and keeps its
// texts, colours, states, bars' heights and scroll position (clamped to its new content). The
// plotted points, the tilt dot and the dial's bands (layoutDial, for a sensitivity) are the
// controller's to place again. Nothing here reads a sensor, a setting or the store, and nothing
// here wires an action.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/button.hpp"
#include "platform/geometry.hpp"
#include "platform/label.hpp"
#include "platform/scroll_view.hpp"
#include "platform/shape_layer.hpp"
#include "platform/view.hpp"
#include "trick/card_selection.hpp"

namespace velkor {

/// The part of the tilt plane the grid shows: -kGridReach to +kGridReach g on both axes.
inline constexpr double kGridReach = 0.4;

/// Where a tilt (x, y in g) lies in a grid view of `side` points (clamped to its edges).
platform::Point gridPoint(double x, double y, double side);

struct TiltGridOutlets {
    platform::View* grid = nullptr;
    std::array<platform::View*, 13> cells{};
    /// Each cell's fill, inside it.
    std::array<platform::View*, 13> fills{};
    /// The cells' titles, on a layer of their own over the grid (over what is plotted on it),
    /// each over its cell.
    platform::View* titleLayer = nullptr;
    std::array<platform::Label*, 13> titles{};
};

/// Where layout() puts a panel: in the page's band, or out of sight to its right.
enum class PanelPlace { Out, In };

struct CheckRowOutlets {
    std::string id;
    platform::View* dot = nullptr;
    platform::Label* title = nullptr;
    platform::Label* detail = nullptr;
    platform::Label* fix = nullptr;
};

class CheckLayout {
  public:
    /// The panel over a page of `pageSize`, covering `band` (the Settings page's frame), with one
    /// row per id/title pair.
    static CheckLayout build(platform::Size pageSize, const platform::Rect& band,
                             const std::vector<std::pair<std::string, std::string>>& rowTitles);
    /// Lays the panel out over `band` (the Settings page's frame), at `place`.
    static void layout(const platform::Rect& band, CheckLayout& views, PanelPlace place);
    /// Lays the rows out again for the texts they now hold (their heights follow their texts).
    void relayoutRows();

    std::shared_ptr<platform::View> root;
    platform::View* viewCheck = nullptr;
    platform::Label* lblCheckSummary = nullptr;
    platform::ScrollView* scrollCheck = nullptr;
    TiltGridOutlets grid;
    platform::View* viewCheckTiltDot = nullptr;
    platform::Label* lblCheckTilt = nullptr;
    platform::Button* btnAllowMotion = nullptr;
    platform::Button* btnTrain = nullptr;
    platform::View* viewCheckTriggerBox = nullptr;
    platform::Label* lblCheckTriggerBox = nullptr;
    std::vector<CheckRowOutlets> rows;
    double rowsTop = 0;
    double width = 0;
};

class TrainerLayout {
  public:
    static TrainerLayout build(platform::Size pageSize, const platform::Rect& band);
    /// Lays the panel out over `band` (the Settings page's frame), at `place`.
    static void layout(const platform::Rect& band, TrainerLayout& views, PanelPlace place);
    /// The dial's bands and their titles for a suit sensitivity (degrees), the asked suit's band
    /// stronger than the others.
    static void layoutDial(TrainerLayout& views, double sensitivity, int askedSuit, cards::SuitBands bands);
    /// Marks the card asked (cell * 4 + suit): its cell's fill and title, its suit's button.
    static void markAsked(TrainerLayout& views, int card);
    /// Where a turn (degrees, the start direction 0 at the top, right clockwise) lies on the
    /// dial, `radius` points from its centre.
    platform::Point dialPoint(double turn, double radius) const;
    double dialRadius() const;

    std::shared_ptr<platform::View> root;
    platform::View* viewTrainer = nullptr;
    platform::Label* lblTrainerScore = nullptr;
    platform::ScrollView* scrollTrainer = nullptr;
    platform::Label* lblTrainerAsk = nullptr;
    platform::Button* btnTrainerGo = nullptr;
    platform::Button* btnTrainerNew = nullptr;
    std::array<platform::Button*, 4> btnTrainerSuit{};
    TiltGridOutlets grid;
    /// Where the plotted readings go (over the cells, under their titles; touches pass through).
    platform::View* viewTrainerPlot = nullptr;
    /// The suit dial: its four bands (hearts, diamonds, spades, clubs) and the start direction
    /// as shapes, the bands' titles, and the plotted turns (touches pass through).
    platform::View* viewTrainerDial = nullptr;
    std::array<platform::ShapeLayer*, 4> dialBands{};
    platform::ShapeLayer* dialStart = nullptr;
    std::array<platform::Label*, 4> dialTitles{};
    platform::View* viewTrainerDialPlot = nullptr;
    platform::Label* lblTrainerDialCaption = nullptr;
    platform::Label* lblTrainerResult = nullptr;
    platform::Label* lblTrainerMargin = nullptr;
    std::array<platform::View*, 13> viewTrainerValueBar{};
    std::array<platform::View*, 4> viewTrainerSuitBar{};
    double barHeight = 0;
    platform::Label* lblTrainerConfused = nullptr;
    platform::Button* btnTrainerReset = nullptr;
    /// The caption over the bars, and each bar's track, caption and figure above it (13 values,
    /// then 4 suits): the per cent right, or "—" for one never tried.
    platform::Label* lblAccuracyCaption = nullptr;
    std::array<platform::View*, 17> barTracks{};
    std::array<platform::Label*, 17> barCaptions{};
    std::array<platform::Label*, 17> barFigures{};
};

}  // namespace velkor
