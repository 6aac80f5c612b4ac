#pragma once
// The one way the app leaves for an address. Contract: open() hands the address to the
// application only when it is exactly one of the build's configured addresses; anything else is
// refused with one log line and never opened, so no text from outside can steer a link.
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/system_log.hpp"
#include "prefs/build_settings.hpp"

namespace velkor {

class ExternalLinks {
  public:
    ExternalLinks(platform::Application& app, platform::SystemLog& log, const BuildSettings& settings);

    /// Whether `url` is one of the configured addresses.
    bool isConfigured(const std::string& url) const;
    /// Opens `url` if it is configured; returns whether it was opened.
    bool open(const std::string& url) const;
    const BuildSettings& settings() const { return settings_; }

  private:
    platform::Application& app_;
    platform::SystemLog& log_;
    const BuildSettings& settings_;
    std::vector<std::string> allowed_;
};

}  // namespace velkor
