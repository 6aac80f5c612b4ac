/*
 * Answers artwork lookups by name from a hash table built out of the compiled-in catalogue on the
 * first lookup.
 */
#include "platform/artwork.hpp"

#include <string>
#include <unordered_map>

namespace platform {

namespace {
const std::unordered_map<std::string_view, Size>& catalogue() {
    // The keys are views of the catalogue's own strings, not copies; if a name occurs twice, the
    // later entry's size wins.
    static const auto table = [] {
        std::unordered_map<std::string_view, Size> t;
        for (const ArtworkEntry* e = kArtworkCatalogue; e->name != nullptr; ++e)
            t[e->name] = {e->width, e->height};
        return t;
    }();
    return table;
}
}  // namespace

std::optional<Image> imageNamed(std::string_view name) {
    auto it = catalogue().find(name);
    if (it == catalogue().end()) return std::nullopt;
    return Image{std::string(name), it->second};
}

bool hasArtwork(std::string_view name) {
    return catalogue().count(name) != 0;
}

}  // namespace platform
