#pragma once
// Device-owner authentication.
//
// Contract: makeContext() gives a fresh context. canEvaluatePolicy answers at once (false, with
// an error, when the policy cannot be evaluated on this device); biometryType is meaningful after
// it. evaluatePolicy shows the prompt with the reason and returns at once; the reply comes once,
// later, possibly off the main queue (the app must hand its work to the main queue). The backend
// keeps the context alive until it has replied.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class AuthPolicy { DeviceOwnerAuthentication = 2 };
enum class BiometryType { None = 0, TouchID = 1, FaceID = 2 };

struct AuthError {
    int code = 0;
    std::string message;
};

class AuthContext {
  public:
    using Reply = std::function<void(bool success, const std::optional<AuthError>& error)>;
    virtual ~AuthContext() = default;
    virtual bool canEvaluatePolicy(AuthPolicy policy, std::optional<AuthError>* error) = 0;
    virtual BiometryType biometryType() const = 0;
    virtual void evaluatePolicy(AuthPolicy policy, const std::string& reason, Reply reply) = 0;
};

class Authenticator {
  public:
    virtual ~Authenticator() = default;
    virtual std::shared_ptr<AuthContext> makeContext() = 0;
};

}  // namespace platform
