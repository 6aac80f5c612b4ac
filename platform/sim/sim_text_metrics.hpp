#pragma once
// Deterministic text metrics for the headless backend, so that layouts and tests give the same
// numbers on every machine:
// - a line is 1.375 × the font size high (a 16-point font gives 22-point lines);
// - every character (UTF-8 code point) advances 0.5 × the font size;
// - text wraps greedily at spaces within the width (a word longer than the width breaks
//   anywhere); "\n" and "\r" break lines; width is that of the longest line.
#include "platform/text_metrics.hpp"

namespace platform::sim {

class SimTextMetrics : public TextMetrics {
  public:
    Size measure(std::string_view text, const Font& font, double maxWidth, int numberOfLines) const override;
};

}  // namespace platform::sim
