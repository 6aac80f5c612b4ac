/*
 * Flattens the build's addresses into one list at construction, then lets a link through to the
 * application only if it equals an entry character for character.
 */
#include "prefs/external_links.hpp"

#include <algorithm>

namespace velkor {

// Built on the first call and kept until program exit, so callers may hold the reference.
const BuildSettings& BuildSettings::standard() {
    static const BuildSettings settings;
    return settings;
}

namespace {

std::vector<std::string> configuredAddresses(const BuildSettings& settings) {
    // Collection pages enter already joined, site plus path, so the bare path "/lmx" does not
    // match.
    std::vector<std::string> all{
        settings.storePageLink,           settings.makerSite,    settings.quorvaneCollectionPage(),
        settings.lumoraxCollectionPage(), settings.facebookPage, settings.twitterPage};
    all.insert(all.end(), settings.quorvaneStoreLinks.begin(), settings.quorvaneStoreLinks.end());
    all.insert(all.end(), settings.lumoraxStoreLinks.begin(), settings.lumoraxStoreLinks.end());
    return all;
}

}  // namespace

// The list is a copy but settings_ is a reference: the settings must outlive this object, and
// later edits to them never reach allowed_.
ExternalLinks::ExternalLinks(platform::Application& app, platform::SystemLog& log,
                             const BuildSettings& settings)
    : app_(app), log_(log), settings_(settings), allowed_(configuredAddresses(settings)) {}

bool ExternalLinks::isConfigured(const std::string& url) const {
    // A setting left empty would put "" in the list; the first test still refuses it.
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
