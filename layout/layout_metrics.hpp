#pragma once
// The measures the three layouts share, so that the sub-menu pages keep clear of the views the
// main screen moves over them.
//
// Contract: pure functions of the screen's size; the same numbers for every layout.
// - menuEntryHeight: the height of a menu entry and of the menu button: 7 % of the screen's
//   height, at most 50 points (50 on a 390 x 844 phone, about 40 on a 320 x 568 one).
// - subMenuContentBand: the part of a sub-menu page (which covers the whole screen) free of the
//   header the main screen raises into the top band (an entry whose centre is 1.5 entry heights
//   down, so its bottom at 2 entry heights) and of the menu button kept in the bottom band (its
//   centre 1.6 entry heights up as laid out, lower and smaller once the menu is open), with 12
//   points to spare on both sides.
#include <algorithm>

#include "platform/geometry.hpp"

namespace velkor::layout_metrics {

inline double menuEntryHeight(double screenHeight) {
    return std::min(50.0, screenHeight * 0.07);
}

inline platform::Rect subMenuContentBand(platform::Size pageSize) {
    const double entry = menuEntryHeight(pageSize.height);
    const double top = 2 * entry + 12;
    const double bottom = 2.1 * entry + 12;
    return {0, top, pageSize.width, std::max(0.0, pageSize.height - top - bottom)};
}

}  // namespace velkor::layout_metrics
