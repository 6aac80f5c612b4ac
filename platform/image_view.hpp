#pragma once
// An image view: shows artwork by name; no image shows nothing. Takes no touches by default.
#include <optional>

#include "platform/artwork.hpp"
#include "platform/view.hpp"

namespace platform {

class ImageView : public View {
  public:
    ImageView() { setUserInteractionEnabled(false); }
    /// Sized to the image, at the origin, as the phone's initWithImage: does.
    explicit ImageView(std::optional<Image> image);
    ViewKind kind() const override { return ViewKind::ImageView; }

    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);

  private:
    std::optional<Image> image_;
};

}  // namespace platform
