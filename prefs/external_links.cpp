#include "prefs/external_links.hpp"

#include <algorithm>

namespace velkor {

const BuildSettings& BuildSettings::standard() {
    static const BuildSettings settings;
    return settings;
}

ExternalLinks::ExternalLinks(platform::Application& app, platform::SystemLog& log,
                             const BuildSettings& settings)
    : app_(app), log_(log), settings_(settings) {
    allowed_ = {settings.storePageLink,           settings.makerSite,    settings.quorvaneCollectionPage(),
                settings.lumoraxCollectionPage(), settings.facebookPage, settings.twitterPage};
    allowed_.insert(allowed_.end(), settings.quorvaneStoreLinks.begin(), settings.quorvaneStoreLinks.end());
    allowed_.insert(allowed_.end(), settings.lumoraxStoreLinks.begin(), settings.lumoraxStoreLinks.end());
}

bool ExternalLinks::isConfigured(const std::string& url) const {
    return !url.empty() && std::find(allowed_.begin(), allowed_.end(), url) != allowed_.end();
}

bool ExternalLinks::open(const std::string& url) const {
    if (!isConfigured(url)) {
        log_.write("Refused to open an address that is not configured");
        return false;
    }
    app_.openURL(url);
    return true;
}

}  // namespace velkor
