/*
 * Setters store a value and report the change; measuring the text is left to sizeToFit, which uses
 * the text, font and line count set by then.
 */
#include "platform/label.hpp"

#include "platform/ui_context.hpp"

namespace platform {

void Label::setText(std::string text) {
    text_ = std::move(text);
    changed();
}
void Label::setFont(Font font) {
    font_ = std::move(font);
    changed();
}
void Label::setTextColor(const Color& c) {
    textColor_ = c;
    changed();
}
void Label::setTextAlignment(TextAlignment a) {
    alignment_ = a;
    changed();
}
void Label::setNumberOfLines(int n) {
    // Negative counts are stored as 0.
    lines_ = n < 0 ? 0 : n;
    changed();
}

void Label::setEnabled(bool enabled) {
    enabled_ = enabled;
    changed();
}

void Label::sizeToFit() {
    // A single line is measured with limit 0 instead of the current width; other counts pass the
    // width to wrap within.
    const double limit = lines_ == 1 ? 0 : bounds().size.width;
    const Size s = UiContext::current().textMetrics().measure(text_, font_, limit, lines_);
    // Keep the top left corner (of the untransformed frame), as the phone does.
    const Point topLeft{center().x - bounds().size.width / 2, center().y - bounds().size.height / 2};
    setFrame({topLeft.x, topLeft.y, s.width, s.height});
}

}  // namespace platform
