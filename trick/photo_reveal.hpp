#pragma once
// The card shown as an ordinary photo: a plain full-screen photo viewer (black, the day's label
// at the top) with a picture of the card lying on a wooden table, as if the performer had opened
// a picture. Nothing of the viewer is on the stage before reveal(); it comes up quickly after the
// request's delay, the way a viewer opens.
//
// Guaranteed (beyond CardReveal's contract): at most one viewer in the view tree (arm() and
// clear() remove it); its animations are bound to the hooks' owner; no real card.
// Not guaranteed: that artwork exists for a name (a missing image shows nothing).
#include <memory>

#include "platform/image_view.hpp"
#include "platform/label.hpp"
#include "trick/card_reveal.hpp"

namespace velkor {

class PhotoReveal final : public CardReveal {
  public:
    void arm(TriggerKind trigger) override;
    void reveal(platform::View& stage, const RevealRequest& request, RevealHooks hooks) override;
    void hide() override;
    void fadeOut() override;
    void clear() override;
    platform::View* shownCard() const override { return viewPhotoViewer_.get(); }

    // Model getters.
    const std::shared_ptr<platform::View>& viewPhotoViewer() const { return viewPhotoViewer_; }
    const std::shared_ptr<platform::ImageView>& imgPhotoCard() const { return imgPhotoCard_; }

  private:
    std::shared_ptr<platform::View> viewPhotoViewer_;
    std::shared_ptr<platform::ImageView> imgPhotoCard_;
};

}  // namespace velkor
