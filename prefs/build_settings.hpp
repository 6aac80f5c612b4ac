#pragma once
// The addresses that lead outside the app, supplied with the build, in one place. The values
// are placeholders under the reserved `example` domain until the maker's real addresses are
// filled in at build time (see the README). Nothing else is ever opened: ExternalLinks refuses
// any address that is not one of these.
#include <array>
#include <string>

namespace velkor {

struct BuildSettings {
    /// This app's page in the platform's store (the rating entry; entry 1 of the Lumorax list).
    std::string storePageLink = "https://apps.example/app/velkor";
    /// The maker's web site; the collection pages are paths on it.
    std::string makerSite = "https://tamrix.example";
    std::string quorvaneCollectionPath = "/quorvane";
    std::string lumoraxCollectionPath = "/lmx";
    std::string facebookPage = "https://social.example/tamrix";
    std::string twitterPage = "https://micro.example/tamrix";
    /// The feedback mail's one recipient.
    std::string feedbackAddress = "feedback@tamrix.example";
    /// Store pages of the Quorvane collection, in catalogue order (tag k opens entry k).
    std::array<std::string, 8> quorvaneStoreLinks{
        "https://apps.example/app/quorva-1", "https://apps.example/app/quorva-2",
        "https://apps.example/app/quorva-3", "https://apps.example/app/quorva-4",
        "https://apps.example/app/quorva-5", "https://apps.example/app/quorva-6",
        "https://apps.example/app/quorva-7", "https://apps.example/app/quorva-8"};
    /// Store pages of the Lumorax collection; entry 1 is this app's own page.
    std::array<std::string, 8> lumoraxStoreLinks{
        "https://apps.example/app/velkor",    "https://apps.example/app/lumorax-2",
        "https://apps.example/app/lumorax-3", "https://apps.example/app/lumorax-4",
        "https://apps.example/app/lumorax-5", "https://apps.example/app/lumorax-6",
        "https://apps.example/app/lumorax-7", "https://apps.example/app/lumorax-8"};

    std::string quorvaneCollectionPage() const { return makerSite + quorvaneCollectionPath; }
    std::string lumoraxCollectionPage() const { return makerSite + lumoraxCollectionPath; }

    /// The settings of this build (placeholders unless the build overrides them).
    static const BuildSettings& standard();
};

}  // namespace velkor
