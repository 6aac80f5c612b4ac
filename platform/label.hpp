#pragma once
// A label. Takes no touches by default. sizeToFit keeps the top-left corner and sets the size
// the backend's text metrics give, wrapping within the current width when numberOfLines is not 1.
#include <string>

#include "platform/color.hpp"
#include "platform/text_metrics.hpp"
#include "platform/view.hpp"

namespace platform {

enum class TextAlignment { Left, Center, Right };

class Label : public View {
  public:
    Label() { setUserInteractionEnabled(false); }
    explicit Label(const Rect& frame) : Label() { setFrame(frame); }
    ViewKind kind() const override { return ViewKind::Label; }
    std::string defaultAccessibilityLabel() const override { return text_; }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }
    void setFont(Font font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& c);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment a);
    int numberOfLines() const { return lines_; }
    void setNumberOfLines(int n);
    /// A disabled label draws its text dimmed, as the phone's does; it changes nothing else.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void sizeToFit();

  private:
    std::string text_;
    Font font_;
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Left;
    int lines_ = 1;
    bool enabled_ = true;
};

}  // namespace platform
