/*
 * Disarms the trigger before calling out, so the callback can listen() again.
 */
#include "trick/finger_movement_trigger.hpp"

namespace velkor {

void FingerMovementTrigger::fingerMoved() {
    if (!listening_ || !listener_.owner.alive()) return;
    listening_ = false;
    if (listener_.fired) listener_.fired(kind());
}

}  // namespace velkor
