#pragma once
// Scripted device-owner authentication. Availability (none: the policy cannot be evaluated;
// passcode; Touch ID; Face ID) is fixed at start. An evaluation shows a prompt (reported through
// the prompt sink) and waits for an answer: answer() replies to the pending prompt, or, when none
// is pending, is kept for the next one.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/authenticator.hpp"

namespace platform::sim {

enum class AuthAvailability { None, Passcode, TouchID, FaceID };
enum class AuthAnswer { Ok, Cancel };

class SimAuthenticator : public Authenticator {
  public:
    using PromptSink = std::function<void(const std::string& reason)>;
    explicit SimAuthenticator(AuthAvailability availability) : availability_(availability) {}

    std::shared_ptr<AuthContext> makeContext() override;
    void setPromptSink(PromptSink sink) { promptSink_ = std::move(sink); }
    void answer(AuthAnswer a);
    bool hasPendingPrompt() const { return pending_ != nullptr; }
    AuthAvailability availability() const { return availability_; }

  private:
    class Context;
    friend class Context;
    void prompt(const std::string& reason, AuthContext::Reply reply, std::shared_ptr<AuthContext> keep);
    struct Pending {
        AuthContext::Reply reply;
        std::shared_ptr<AuthContext> context;
    };
    AuthAvailability availability_;
    PromptSink promptSink_;
    std::unique_ptr<Pending> pending_;
    std::deque<AuthAnswer> queued_;
};

}  // namespace platform::sim
