/*
 * Turns an authentication request into a numbered question to the page and routes the answer back
 * to the waiting callback. A context passes requests to start(), which files the callback in
 * pending_ under a new token; reply() takes it out by that token. Contexts refer to the
 * authenticator without owning it, so it must outlive them.
 */
#include "platform/web/web_authenticator.hpp"

#include "platform/web/js_bridge.hpp"

namespace platform::web {

class WebAuthenticator::Context : public AuthContext, public std::enable_shared_from_this<Context> {
  public:
    explicit Context(WebAuthenticator& owner) : owner_(owner) {}

    bool canEvaluatePolicy(AuthPolicy, std::optional<AuthError>* error) override {
        if (owner_.available_) return true;
        if (error) *error = AuthError{-6, "No user-verifying platform authenticator is available"};
        return false;
    }
    BiometryType biometryType() const override { return BiometryType::None; }
    void evaluatePolicy(AuthPolicy, const std::string& reason, Reply reply) override {
        if (!owner_.available_) {
            // Nothing can be asked: the reply still comes once, later, as a failure.
            owner_.start("", std::move(reply), shared_from_this());
            return;
        }
        owner_.start(reason, std::move(reply), shared_from_this());
    }

  private:
    WebAuthenticator& owner_;
};

std::shared_ptr<AuthContext> WebAuthenticator::makeContext() {
    return std::make_shared<Context>(*this);
}

int WebAuthenticator::start(const std::string& reason, AuthContext::Reply reply,
                            std::shared_ptr<AuthContext> keep) {
    const int token = nextToken_++;
    // Stored before the page is called, so that even an immediate answer finds its entry. The
    // entry also keeps the context alive until then.
    pending_[token] = Pending{std::move(reply), std::move(keep)};
    // An empty reason tells the page to answer "failed" without a prompt.
    vk_auth_start(token, reason.c_str());
    return token;
}

void WebAuthenticator::reply(int token, bool success) {
    auto it = pending_.find(token);
    if (it == pending_.end()) return;
    Pending p = std::move(it->second);
    // Erased before the callback runs, so a second answer to this token finds nothing and the
    // callback may start a new request.
    pending_.erase(it);
    if (!p.reply) return;
    if (success) {
        p.reply(true, std::nullopt);
    } else {
        p.reply(false, AuthError{-1, "Authentication failed"});
    }
}

}  // namespace platform::web
