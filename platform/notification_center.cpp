/*
 * Calls handlers synchronously, in the order they registered, while their owners live.
 * Registrations of dead owners are skipped during a post and removed once no post is running.
 */
#include "platform/notification_center.hpp"

#include <algorithm>

namespace platform {

void NotificationCenter::addObserver(LifetimeRef owner, std::string name, const void* senderFilter,
                                     Handler handler) {
    registrations_.push_back({std::move(owner), std::move(name), senderFilter, std::move(handler)});
}

void NotificationCenter::post(std::string_view name, const void* sender) {
    const Notification note{std::string(name), sender};
    // Fixed before the loop, so observers added by a handler are not called for this notification.
    const std::size_t count = registrations_.size();
    // Handlers may post again. Erasing in a nested post would shift the entries the outer loop
    // still indexes, so only the outermost one cleans up.
    ++posting_;
    for (std::size_t i = 0; i < count; ++i) {
        // Copy: a handler may register more observers and so move the vector.
        const Registration reg = registrations_[i];
        if (!reg.owner.alive() || reg.name != name) continue;
        if (reg.sender != nullptr && reg.sender != sender) continue;
        if (reg.handler) reg.handler(note);
    }
    if (--posting_ == 0) {
        std::erase_if(registrations_, [](const Registration& r) { return !r.owner.alive(); });
    }
}

std::size_t NotificationCenter::observerCount(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(registrations_.begin(), registrations_.end(),
                      [&](const Registration& r) { return r.owner.alive() && r.name == name; }));
}

}  // namespace platform
