#pragma once
// The system's mail form. The app fills the fields once; the backend presents them (the sim
// prints them, the web turns them into a percent-encoded mailto: link) and reports how the user
// left the form through the delegate.
#include <functional>
#include <string>
#include <vector>

#include "platform/lifetime.hpp"
#include "platform/view_controller_base.hpp"

namespace platform {

enum class MailComposeResult { Cancelled = 0, Saved = 1, Sent = 2, Failed = 3 };

class MailComposeViewController : public ViewControllerBase {
  public:
    MailComposeViewController* asMailCompose() override { return this; }
    using Delegate = std::function<void(MailComposeViewController&, MailComposeResult)>;

    void setToRecipients(std::vector<std::string> to) { to_ = std::move(to); }
    const std::vector<std::string>& toRecipients() const { return to_; }
    void setSubject(std::string s) { subject_ = std::move(s); }
    const std::string& subject() const { return subject_; }
    void setMessageBody(std::string body, bool isHTML) {
        body_ = std::move(body);
        html_ = isHTML;
    }
    const std::string& messageBody() const { return body_; }
    bool isHTML() const { return html_; }
    void setMailComposeDelegate(LifetimeRef owner, Delegate d) {
        owner_ = std::move(owner);
        delegate_ = std::move(d);
    }
    /// Backend: the user left the form.
    void finish(MailComposeResult result) {
        if (delegate_ && owner_.alive()) delegate_(*this, result);
    }

  private:
    std::vector<std::string> to_;
    std::string subject_;
    std::string body_;
    bool html_ = false;
    LifetimeRef owner_;
    Delegate delegate_;
};

/// Whether the device can send mail (a mail account is set up).
class MailService {
  public:
    virtual ~MailService() = default;
    virtual bool canSendMail() const = 0;
};

}  // namespace platform
