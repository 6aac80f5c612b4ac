#pragma once
// A button: a title and images for the normal state, tint, touch-up-inside actions.
#include <optional>
#include <string>

#include "platform/artwork.hpp"
#include "platform/control.hpp"
#include "platform/text_metrics.hpp"

namespace platform {

enum class ButtonType { Custom = 0, System = 1 };

class Button : public Control {
  public:
    explicit Button(ButtonType type = ButtonType::Custom) : type_(type) {}
    ViewKind kind() const override { return ViewKind::Button; }
    ButtonType buttonType() const { return type_; }
    AccessibilityRole defaultAccessibilityRole() const override { return AccessibilityRole::Button; }
    std::string defaultAccessibilityLabel() const override { return title_; }

    /// Title, image and background image for the normal state (the only state the app sets).
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);
    const std::optional<Image>& backgroundImage() const { return background_; }
    void setBackgroundImage(std::optional<Image> image);
    const Font& font() const { return font_; }
    void setFont(Font font);
    const Color& titleColor() const { return titleColor_; }
    void setTitleColor(const Color& c);

  private:
    ButtonType type_;
    std::string title_;
    std::optional<Image> image_;
    std::optional<Image> background_;
    Font font_;
    Color titleColor_ = Color::white();
};

}  // namespace platform
