#pragma once
// Text measurement for Label::sizeToFit. The sim backend's metrics are deterministic (see
// platform/sim/sim_text_metrics.hpp); the web backend measures in the browser.
#include <string>
#include <string_view>

#include "platform/geometry.hpp"

namespace platform {

struct Font {
    std::string name = "Futura-Medium";
    double size = 17;
    bool operator==(const Font&) const = default;
};

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    /// The size of `text` set in `font`, wrapped within `maxWidth` (no limit when <= 0) and cut to
    /// `numberOfLines` lines (no limit when 0).
    virtual Size measure(std::string_view text, const Font& font, double maxWidth,
                         int numberOfLines) const = 0;
};

}  // namespace platform
