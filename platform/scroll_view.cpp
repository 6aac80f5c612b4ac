#include "platform/scroll_view.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void ScrollView::setContentOffset(Point offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
    setBounds({offset, bounds().size});
    if (observer_ && observerOwner_.alive()) observer_(*this);
}

void ScrollView::setContentSize(Size s) {
    contentSize_ = s;
    changed();
}

void ScrollView::setScrollObserver(LifetimeRef owner, ScrollObserver observer) {
    observerOwner_ = std::move(owner);
    observer_ = std::move(observer);
}

Point ScrollView::clamp(Point offset) const {
    const double maxX = std::max(0.0, contentSize_.width - bounds().size.width);
    const double maxY = std::max(0.0, contentSize_.height - bounds().size.height);
    return {std::clamp(offset.x, 0.0, maxX), std::clamp(offset.y, 0.0, maxY)};
}

void ScrollView::touchesBegan(const Touches&) {}

void ScrollView::touchesMoved(const Touches& touches) {
    if (!scrollEnabled_ || touches.empty()) return;
    const Point now = touches.front().windowLocation, before = touches.front().previousWindowLocation;
    const Point o = contentOffset();
    setContentOffset(clamp({o.x - (now.x - before.x), o.y - (now.y - before.y)}));
}

void ScrollView::touchesEnded(const Touches& touches) {
    touchesMoved(touches);
    if (!paging_ || !scrollEnabled_) return;
    const double w = bounds().size.width, h = bounds().size.height;
    const Point o = contentOffset();
    const Point snapped{w > 0 ? std::round(o.x / w) * w : o.x, h > 0 ? std::round(o.y / h) * h : o.y};
    if (snapped != o) setContentOffset(clamp(snapped));
}

}  // namespace platform
