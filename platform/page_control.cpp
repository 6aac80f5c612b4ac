/*
 * Keeps the current page within the page count and records tint changes for animation before
 * storing them.
 */
#include "platform/page_control.hpp"

#include <algorithm>

namespace platform {

void PageControl::setNumberOfPages(int n) {
    pages_ = std::max(0, n);
    // From 5 pages to 3, current page 4 becomes 2.
    setCurrentPage(current_);
}

void PageControl::setCurrentPage(int page) {
    // With no pages the upper bound is 0, not -1.
    current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
    changed();
}

void PageControl::setPageIndicatorTintColor(const Color& c) {
    AnimationContext::recordViewChange(*this, AnimatedProperty::PageIndicatorTint, tint_, c);
    tint_ = c;
    changed();
}

void PageControl::setCurrentPageIndicatorTintColor(const Color& c) {
    AnimationContext::recordViewChange(*this, AnimatedProperty::CurrentPageIndicatorTint, currentTint_, c);
    currentTint_ = c;
    changed();
}

}  // namespace platform
