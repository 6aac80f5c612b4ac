/*
 * Gives seconds since construction, with last_ as the floor that keeps time from falling.
 */
#include "platform/web/web_clock.hpp"

#include <emscripten.h>

#include <algorithm>

namespace platform::web {

WebClock::WebClock() : origin_(emscripten_get_now()) {}

double WebClock::live() const {
    last_ = std::max(last_, (emscripten_get_now() - origin_) / 1000.0);
    return last_;
}

double WebClock::now() const {
    return pinned_ ? pinnedAt_ : live();
}

void WebClock::pin(double t) {
    // A pin never moves back: pinned at 5, pin(3) leaves it at 5.
    pinnedAt_ = std::max(t, pinned_ ? pinnedAt_ : last_);
    last_ = std::max(last_, pinnedAt_);
    pinned_ = true;
}

}  // namespace platform::web
