/*
 * Lets a script stand in for the user at an authentication prompt. A context passes its request to
 * the authenticator that made it, which holds at most one waiting reply. Prompt and answer may
 * come in either order: a prompt without an answer waits in pending_, and answers without a prompt
 * wait in queued_, taken oldest first. Both orders end in answer(), which hands the result to the
 * waiting reply.
 */
#include "platform/sim/sim_authenticator.hpp"

namespace platform::sim {

class SimAuthenticator::Context : public AuthContext, public std::enable_shared_from_this<Context> {
  public:
    explicit Context(SimAuthenticator& owner) : owner_(owner) {}
    bool canEvaluatePolicy(AuthPolicy, std::optional<AuthError>* error) override {
        // Set before the availability test, so a failed check counts as well; until then
        // biometryType() gives None.
        evaluated_ = true;
        if (owner_.availability_ == AuthAvailability::None) {
            if (error) *error = AuthError{-6, "No authentication method is set up"};
            return false;
        }
        return true;
    }
    BiometryType biometryType() const override {
        if (!evaluated_) return BiometryType::None;
        switch (owner_.availability_) {
            case AuthAvailability::TouchID:
                return BiometryType::TouchID;
            case AuthAvailability::FaceID:
                return BiometryType::FaceID;
            default:
                return BiometryType::None;
        }
    }
    void evaluatePolicy(AuthPolicy, const std::string& reason, Reply reply) override {
        // Passing itself along keeps the context alive until its prompt is answered; this needs a
        // context owned by a shared_ptr, as makeContext() provides.
        owner_.prompt(reason, std::move(reply), shared_from_this());
    }

  private:
    SimAuthenticator& owner_;
    bool evaluated_ = false;
};

std::shared_ptr<AuthContext> SimAuthenticator::makeContext() {
    return std::make_shared<Context>(*this);
}

void SimAuthenticator::prompt(const std::string& reason, AuthContext::Reply reply,
                              std::shared_ptr<AuthContext> keep) {
    if (availability_ == AuthAvailability::None) {
        if (reply) reply(false, AuthError{-6, "No authentication method is set up"});
        return;
    }
    if (pending_) {  // a second prompt while one is up: the first is cancelled by the system
        auto old = std::move(pending_);
        if (old->reply) old->reply(false, AuthError{-4, "Cancelled by the system"});
    }
    if (promptSink_) promptSink_(reason);
    // Stored before the queue is read, because answer() without a pending prompt would only queue
    // the answer again. With Ok, Cancel queued, this prompt takes Ok and the next one Cancel.
    pending_ = std::make_unique<Pending>(Pending{std::move(reply), std::move(keep)});
    if (!queued_.empty()) {
        const AuthAnswer a = queued_.front();
        queued_.pop_front();
        answer(a);
    }
}

void SimAuthenticator::answer(AuthAnswer a) {
    if (!pending_) {
        queued_.push_back(a);
        return;
    }
    // Moved out first, so a reply that starts another evaluation finds no prompt pending and
    // cancels nothing.
    auto p = std::move(pending_);
    if (!p->reply) return;
    if (a == AuthAnswer::Ok) {
        p->reply(true, std::nullopt);
    } else {
        p->reply(false, AuthError{-2, "Cancelled by the user"});
    }
}

}  // namespace platform::sim
