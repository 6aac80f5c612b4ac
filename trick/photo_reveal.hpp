#pragma once
// The card shown as an ordinary photo: a plain full-screen photo viewer (black, the day's label
// at the top) with a picture of the card lying on a wooden table, as if the performer had opened
// a picture. Nothing of the viewer is on the stage before reveal(); it comes up quickly after the
// request's delay, the way a viewer opens.
//
// Guaranteed (beyond RootViewReveal's contract, the viewer being its root view): hide() also stops
// the viewer's touches; its animations are bound to the hooks' owner; no real card.
// Not guaranteed: that artwork exists for a name (a missing image shows nothing).
#include <memory>

#include "platform/image_view.hpp"
#include "platform/label.hpp"
#include "trick/root_view_reveal.hpp"

namespace velkor {

class PhotoReveal final : public RootViewReveal {
  public:
    void hide() override;

    // Model getters.
    const std::shared_ptr<platform::View>& viewPhotoViewer() const { return root(); }
    const std::shared_ptr<platform::ImageView>& imgPhotoCard() const { return imgPhotoCard_; }

  private:
    std::shared_ptr<platform::View> drawRoot(platform::Size size, const RevealRequest& request) override;
    void show(platform::View& stage, const RevealRequest& request, RevealHooks hooks) override;
    void forget() override { imgPhotoCard_.reset(); }

    std::shared_ptr<platform::ImageView> imgPhotoCard_;
};

}  // namespace velkor
