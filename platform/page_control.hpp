#pragma once
// A page indicator: a row of dots, the current one in its own tint.
#include "platform/color.hpp"
#include "platform/control.hpp"

namespace platform {

class PageControl : public Control {
  public:
    ViewKind kind() const override { return ViewKind::PageControl; }
    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int n);
    int currentPage() const { return current_; }
    /// Clamped to the pages there are.
    void setCurrentPage(int page);
    const Color& pageIndicatorTintColor() const { return tint_; }
    void setPageIndicatorTintColor(const Color& c);
    const Color& currentPageIndicatorTintColor() const { return currentTint_; }
    void setCurrentPageIndicatorTintColor(const Color& c);

  private:
    int pages_ = 0;
    int current_ = 0;
    Color tint_ = Color{1, 1, 1, 0.3};
    Color currentTint_ = Color::white();
};

}  // namespace platform
