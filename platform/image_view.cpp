/*
 * Only the constructor sizes the view to its image; setImage swaps the image and reports the
 * change.
 */
#include "platform/image_view.hpp"

namespace platform {

ImageView::ImageView(std::optional<Image> image) : ImageView() {
    if (image) setFrame({0, 0, image->size.width, image->size.height});
    image_ = std::move(image);
}

void ImageView::setImage(std::optional<Image> image) {
    image_ = std::move(image);
    changed();
}

}  // namespace platform
