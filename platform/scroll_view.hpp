#pragma once
// A scroll view: its bounds origin is the content offset. A finger drag scrolls it (within the
// content, and snapping to whole pages on release when paging is on); setContentOffset tells the
// scroll observer, as a scroll by the finger does.
#include <functional>

#include "platform/lifetime.hpp"
#include "platform/view.hpp"

namespace platform {

class ScrollView : public View {
public:
    using ScrollObserver = std::function<void(ScrollView&)>;
    ViewKind kind() const override { return ViewKind::ScrollView; }

    Point contentOffset() const { return bounds().origin; }
    void setContentOffset(Point offset);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size s);
    bool isPagingEnabled() const { return paging_; }
    void setPagingEnabled(bool on) { paging_ = on; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool on) { scrollEnabled_ = on; }
    bool showsHorizontalScrollIndicator() const { return hIndicator_; }
    bool showsVerticalScrollIndicator() const { return vIndicator_; }
    void setShowsHorizontalScrollIndicator(bool on) { hIndicator_ = on; }
    void setShowsVerticalScrollIndicator(bool on) { vIndicator_ = on; }
    /// The delegate's scrollViewDidScroll:, called through `owner`'s lifetime.
    void setScrollObserver(LifetimeRef owner, ScrollObserver observer);

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

private:
    Point clamp(Point offset) const;
    Size contentSize_;
    bool paging_ = false;
    bool scrollEnabled_ = true;
    bool hIndicator_ = true;
    bool vIndicator_ = true;
    LifetimeRef observerOwner_;
    ScrollObserver observer_;
};

}  // namespace platform
