/*
 * Hands each measurement to the page, copying the text first because a string_view need not end in
 * a zero.
 */
#include "platform/web/web_text_metrics.hpp"

#include <string>

#include "platform/web/js_bridge.hpp"

namespace platform::web {

Size WebTextMetrics::measure(std::string_view text, const Font& font, double maxWidth, int numberOfLines) const {
    const std::string t(text);
    double out[2] = {0, 0};
    vk_measure(t.c_str(), font.name.c_str(), font.size, maxWidth, numberOfLines, out);
    return {out[0], out[1]};
}

}  // namespace platform::web
