#include "platform/two_finger_hold.hpp"

#include <cmath>

namespace platform {

std::optional<double> TwoFingerHold::update(double now, const std::vector<Point>& fingers) {
    const std::size_t count = fingers.size();
    const std::size_t before = lastCount_;
    lastCount_ = count;
    if (count == 0) {
        phase_ = Phase::Idle;
        return std::nullopt;
    }
    switch (phase_) {
        case Phase::Idle:
            // Only a second finger joining a first begins a hold; two landing in one report count
            // as that too.
            if (count == 2 && before < 2) {
                phase_ = Phase::Holding;
                start_ = fingers;
                began_ = now;
                return now + kSeconds;
            }
            if (count > 2) phase_ = Phase::Spent;
            return std::nullopt;
        case Phase::Holding:
            if (count != 2) {
                phase_ = Phase::Spent;
                return std::nullopt;
            }
            for (std::size_t i = 0; i < 2; ++i) {
                if (std::hypot(fingers[i].x - start_[i].x, fingers[i].y - start_[i].y) > kSlop) {
                    phase_ = Phase::Spent;
                    break;
                }
            }
            return std::nullopt;
        case Phase::Spent:
            return std::nullopt;
    }
    return std::nullopt;
}

bool TwoFingerHold::complete(double now) {
    // A deadline reached through a timer may land a rounding error early.
    if (phase_ != Phase::Holding || now + 1e-9 < began_ + kSeconds) return false;
    phase_ = Phase::Spent;
    return true;
}

}  // namespace platform
