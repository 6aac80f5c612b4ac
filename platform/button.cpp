/*
 * Each setter stores its value and then calls changed() without comparing it to the old one, so
 * setting an equal value reports a change too.
 */
#include "platform/button.hpp"

namespace platform {

void Button::setTitle(std::string title) {
    title_ = std::move(title);
    changed();
}
void Button::setImage(std::optional<Image> image) {
    image_ = std::move(image);
    changed();
}
void Button::setBackgroundImage(std::optional<Image> image) {
    background_ = std::move(image);
    changed();
}
void Button::setFont(Font font) {
    font_ = std::move(font);
    changed();
}
void Button::setTitleColor(const Color& c) {
    titleColor_ = c;
    changed();
}

}  // namespace platform
