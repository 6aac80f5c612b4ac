#pragma once
// The look the screen layouts share: the app's colours, its two fonts, and text measured the way
// labels measure it. Pure values and functions; no views are made here.
#include <string>

#include "platform/color.hpp"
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

}  // namespace velkor::layout_style
