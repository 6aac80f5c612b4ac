#pragma once
// Text measured in C++ from the typeface's own metrics (FontMetricsTable), so that laying out a
// screen never asks the page. The page draws in the same face, with kerning on and ligatures off,
// so a line drawn is as wide as measured here, in an engine that draws the face's own advances.
// An engine that draws other advances (WebKitGTK rounds each to a whole pixel) is found by the
// page after the first frame, which then hands in its own measure (useEngineAdvances).
//
// Contract:
// - A font's weight comes from its name as the page reads it, the first that matches: a name with
//   Black, Heavy or ExtraBold 800, Bold 700 (SemiBold too), Medium or Demi 500, Light or Thin
//   300, else 400 (any case); it picks the face the browser would: the nearest at or above a weight up to
//   500, at or below one of 600 and more, else the nearest the other way. Italic names measure as upright
//   (the browser slants the same glyphs).
// - A line's width is the sum of its characters' advances and the kerning of each adjacent pair,
//   at size / units-per-em. A character the face lacks advances half the size.
// - With engine advances, a character of the face advances as the engine says (asked once for a
//   face, a size and a character, then kept); the kerning stays the table's. A non-finite or
//   negative answer counts as the table's advance.
// - Lines: "\r\n", "\r" and "\n" break them; within `maxWidth` (> 0) text wraps greedily at
//   spaces, a space at a break taking no width, and a word wider than the width breaks after its
//   last character that fits (at least one a line). `numberOfLines` > 0 keeps that many.
// - measure() gives the widest line rounded up and the lines' height (1.2 × the size each,
//   rounded up), both 0 for an empty text; layout() the same unrounded, with the line count.
// - Invalid UTF-8 measures as one missing character per bad byte.
#include <array>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text_metrics.hpp"
#include "platform/web/font_metrics_table.hpp"

namespace platform::web {

/// The page's own measure of one character, for an engine that draws other advances than the
/// table's.
class EngineAdvances {
  public:
    virtual ~EngineAdvances() = default;
    /// The advance of `c` drawn in the face of `weight` at `size` (CSS pixels).
    virtual double advance(int weight, double size, char32_t c) = 0;
};

class TableTextMetrics : public TextMetrics {
  public:
    explicit TableTextMetrics(std::span<const FontMetricsTable::Face> faces);

    struct Lines {
        double width = 0;  // the widest line, unrounded
        int count = 0;
    };
    Lines layout(std::string_view text, const Font& font, double maxWidth, int numberOfLines) const;
    Size measure(std::string_view text, const Font& font, double maxWidth, int numberOfLines) const override;

    /// The CSS weight of a font name, as the page reads it.
    static int weightOf(std::string_view fontName);
    /// The face drawn for `weight`, or null when there is none.
    const FontMetricsTable::Face* faceFor(int weight) const;

    /// From now on the advances come from `source` (not owned; it outlives this), or from the
    /// table again with nullptr. The advances kept from an earlier source are forgotten.
    void useEngineAdvances(EngineAdvances* source);
    bool usesEngineAdvances() const { return engine_ != nullptr; }

    /// Each ASCII character's place in a face's table (-1 where the face lacks it), so that the
    /// common characters need no search; one row a face, in the faces' order.
    using AsciiIndex = std::array<short, 128>;

  private:
    std::span<const FontMetricsTable::Face> faces_;
    std::vector<AsciiIndex> ascii_;
    EngineAdvances* engine_ = nullptr;
    // The engine's advances by face and size (in 1/1024 px), in font units, one a character of the
    // face's table (negative until asked).
    mutable std::map<std::pair<const FontMetricsTable::Face*, long long>, std::vector<double>> engineUnits_;
};

}  // namespace platform::web
