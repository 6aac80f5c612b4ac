#pragma once
// The browser's clock: seconds since launch from performance.now(). While the backend runs a
// turn of the main queue the clock is pinned, so that all work of one turn sees one instant.
// Contract: now() never decreases.
#include "platform/clock.hpp"

namespace platform::web {

class WebClock : public Clock {
  public:
    WebClock();
    double now() const override;
    /// The browser's time now, in seconds since launch (not pinned).
    double live() const;
    /// performance.now() at launch, in milliseconds: the page's animations use this time base.
    double originMilliseconds() const { return origin_; }
    void pin(double t);
    void unpin() { pinned_ = false; }

  private:
    double origin_;
    mutable double last_ = 0;
    double pinnedAt_ = 0;
    bool pinned_ = false;
};

}  // namespace platform::web
