#pragma once
// The app-wide notification centre.
//
// Contract: post() delivers synchronously, on the calling thread, to every registration of the
// name (case-sensitive string equality) whose sender filter is none or equals the sender, in
// registration order, each registration separately; all handlers have run before post()
// returns. Registrations made during a post are not delivered that post. A registration whose
// owner has gone is skipped and forgotten; the centre never keeps an observer alive.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lifetime.hpp"

namespace platform {

struct Notification {
    std::string name;
    const void* object = nullptr;
};

class NotificationCenter {
  public:
    using Handler = std::function<void(const Notification&)>;

    void addObserver(LifetimeRef owner, std::string name, const void* senderFilter, Handler handler);
    void post(std::string_view name, const void* sender);
    /// Live registrations for `name` (for invariants and tests).
    std::size_t observerCount(std::string_view name) const;

  private:
    struct Registration {
        LifetimeRef owner;
        std::string name;
        const void* sender;
        Handler handler;
    };
    std::vector<Registration> registrations_;
    int posting_ = 0;
};

}  // namespace platform
