#pragma once
// Device-owner authentication through WebAuthn: a platform authenticator with user verification
// required. The first evaluation makes a credential for this site (kept by the browser's
// authenticator; its id kept in localStorage), later ones ask for an assertion with it.
//
// Contract: canEvaluatePolicy is true only once the page has found a user-verifying platform
// authenticator (the browser answers that asynchronously at start-up; until then, and without
// one, the policy cannot be evaluated). The browser does not say which biometry it uses:
// biometryType() is None. evaluatePolicy returns at once; the reply comes once, later, from the
// browser's promise: success only when the browser reports the user verified; a cancelled,
// failed or timed-out prompt is a failure. The backend keeps the context until it has replied.
#include <map>
#include <memory>

#include "platform/authenticator.hpp"

namespace platform::web {

class WebAuthenticator : public Authenticator {
  public:
    std::shared_ptr<AuthContext> makeContext() override;

    /// From the page: whether a user-verifying platform authenticator is there.
    void setAvailable(bool available) { available_ = available; }
    bool isAvailable() const { return available_; }
    /// From the page: the answer to evaluation `token`. Unknown tokens are ignored.
    void reply(int token, bool success);

  private:
    class Context;
    struct Pending {
        AuthContext::Reply reply;
        std::shared_ptr<AuthContext> keep;
    };
    int start(const std::string& reason, AuthContext::Reply reply, std::shared_ptr<AuthContext> keep);
    bool available_ = false;
    int nextToken_ = 1;
    std::map<int, Pending> pending_;
};

}  // namespace platform::web
