#pragma once
// Text measured by the browser, with the same font, size and line height the page draws labels
// with (so that sizeToFit fits what is shown).
#include "platform/text_metrics.hpp"

namespace platform::web {

class WebTextMetrics : public TextMetrics {
public:
    Size measure(std::string_view text, const Font& font, double maxWidth, int numberOfLines) const override;
};

}  // namespace platform::web
