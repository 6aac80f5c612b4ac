#pragma once
// The look the screen layouts share: the app's colours, its two fonts, text measured the way
// labels measure it, and the two helpers every layout builds with (a view added under its
// identifier, a wrapping label). Values and small functions; no layout lives here.
#include <memory>
#include <string>
#include <string_view>

#include "platform/color.hpp"
#include "platform/label.hpp"
#include "platform/text_metrics.hpp"
#include "platform/ui_context.hpp"

namespace velkor::layout_style {

/// The brand orange (the style sheet's gradient names it too, as #ff6600: a test keeps them equal).
inline constexpr platform::Color kOrange = platform::Color::rgb255(255, 102, 0);
inline constexpr platform::Color kText = platform::Color::white();
/// Secondary text: hints, captions.
inline constexpr platform::Color kSoftText = {1, 1, 1, 0.6};

inline platform::Font medium(double size) {
    return {"Futura-Medium", size};
}
inline platform::Font bold(double size) {
    return {"Futura-Bold", size};
}

/// The height of `text` in `font` wrapped within `width`, by the backend's text metrics.
inline double textHeight(const std::string& text, const platform::Font& font, double width) {
    return platform::UiContext::current().textMetrics().measure(text, font, width, 0).height;
}

/// `view` added to `parent`, under `identifier` when one is given; the parent owns it.
template <typename T>
T* addTo(platform::View& parent, std::shared_ptr<T> view, std::string_view identifier = {}) {
    if (!identifier.empty()) view->setAccessibilityIdentifier(std::string(identifier));
    parent.addSubview(view);
    return view.get();
}
/// The same with an identifier that may be null (none).
template <typename T>
T* addTo(platform::View& parent, std::shared_ptr<T> view, const char* identifier) {
    return addTo(parent, std::move(view),
                 identifier != nullptr ? std::string_view(identifier) : std::string_view());
}

/// A label wrapping to as many lines as its text needs (it takes no touches, as every label);
/// the layout gives it its frame.
inline std::shared_ptr<platform::Label> wrappingLabel(
    std::string_view text, const platform::Font& font, const platform::Color& color,
    platform::TextAlignment alignment = platform::TextAlignment::Left) {
    auto label = std::make_shared<platform::Label>();
    label->setText(std::string(text));
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setNumberOfLines(0);
    return label;
}

}  // namespace velkor::layout_style
