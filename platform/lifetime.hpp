#pragma once
// Lifetimes let registries (run loop, notification centre, gesture and control targets) call
// back into an object without owning it: the object keeps a Lifetime member, registries keep
// a LifetimeRef and skip (and forget) callbacks whose owner has gone.
#include <memory>

namespace platform {

class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new object with its own lifetime
    // Assigning keeps this object's own lifetime (callbacks bound to it stay bound), so there is
    // nothing to guard against in a self-assignment.
    Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    std::weak_ptr<void> ref() const { return token_; }

  private:
    std::shared_ptr<void> token_;
};

/// What a registry keeps: alive() is false once the owner is destroyed. A default-constructed
/// ref (no owner) is always alive.
class LifetimeRef {
  public:
    LifetimeRef() = default;
    LifetimeRef(const Lifetime& owner) : ref_(owner.ref()), bound_(true) {}  // NOLINT: implicit by design
    bool alive() const { return !bound_ || !ref_.expired(); }

  private:
    std::weak_ptr<void> ref_;
    bool bound_ = false;
};

}  // namespace platform
