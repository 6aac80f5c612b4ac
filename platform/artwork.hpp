#pragma once
// Artwork looked up by name. The catalogue (assets/catalogue.tsv) is compiled in.
//
// Contract: imageNamed() gives the image's name and size in points for a name in
// the catalogue, std::nullopt otherwise; a view given no image shows nothing.
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"

namespace platform {

struct ArtworkEntry {
    const char* name;
    double width;
    double height;
};

/// The compiled-in catalogue, ended by an entry with a null name.
extern const ArtworkEntry kArtworkCatalogue[];

/// An image: artwork known by name, with its size in points.
struct Image {
    std::string name;
    Size size;
    bool operator==(const Image&) const = default;
};

/// The image named `name`, or none when no artwork has that name.
std::optional<Image> imageNamed(std::string_view name);

/// Whether the catalogue holds `name`.
bool hasArtwork(std::string_view name);

}  // namespace platform
