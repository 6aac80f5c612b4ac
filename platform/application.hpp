#pragma once
// The application object: the idle timer and opening links. Contract: openURL hands the address
// to the backend (the sim prints it; the web opens it without giving the page a handle on the
// opener); the app decides which addresses it opens.
#include <functional>
#include <string>

namespace platform {

class Application {
public:
    using UrlSink = std::function<void(const std::string&)>;
    using IdleSink = std::function<void(bool)>;

    bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
    void setIdleTimerDisabled(bool disabled);
    void openURL(const std::string& url) const;

    void setUrlSink(UrlSink sink) { urlSink_ = std::move(sink); }
    void setIdleSink(IdleSink sink) { idleSink_ = std::move(sink); }

private:
    bool idleTimerDisabled_ = false;
    UrlSink urlSink_;
    IdleSink idleSink_;
};

}  // namespace platform
