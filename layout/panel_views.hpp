#pragma once
// The views the panels over the Settings page share (SHOW OPTIONS, YOUR STACK): the panel itself,
// its wrapped labels and its pill buttons, each added to a parent under an identifier. Views
// only, no behaviour: the layouts set the frames.
#include <memory>
#include <string>
#include <string_view>

#include "layout/layout_style.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/view.hpp"

namespace velkor::panel_views {

inline constexpr platform::Color kPanel = platform::Color::rgb255(12, 12, 14);

using layout_style::addTo;

/// The panel, hidden until its controller slides it in.
inline platform::View* addPanel(platform::View& parent, const std::string& identifier) {
    auto panel = std::make_shared<platform::View>();
    panel->setBackgroundColor(kPanel);
    panel->setClipsToBounds(true);
    panel->setHidden(true);
    // While it shows it is all assistive technology is told of: it covers the page under it.
    panel->setAccessibilityModality(platform::AccessibilityModality::Modal);
    return addTo(parent, std::move(panel), identifier);
}

/// A label that wraps and takes no touches.
inline platform::Label* addLabel(platform::View& parent, std::string_view text, const platform::Font& font,
                                 const platform::Color& color, const std::string& identifier) {
    return addTo(parent, layout_style::wrappingLabel(text, font, color), identifier);
}

/// A button with a white title on a faint pill (its corner radius set with its frame).
inline platform::Button* addPillButton(platform::View& parent, const std::string& title,
                                       const platform::Font& font, const std::string& identifier) {
    auto button = std::make_shared<platform::Button>();
    button->setTitle(title);
    button->setFont(font);
    button->setTitleColor(layout_style::kText);
    button->setBackgroundColor(platform::Color{1, 1, 1, 0.12});
    button->setClipsToBounds(true);
    return addTo(parent, std::move(button), identifier);
}

}  // namespace velkor::panel_views
