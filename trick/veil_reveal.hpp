#pragma once
// Today's reveal: the card fades in at the centre of the stage while a veil ("revelation")
// grows over the screen; with the real-card effect, a black backdrop with the card's real face
// is wiped in diagonally and the performer can drag the real card off the screen.
//
// Guaranteed (beyond CardReveal's contract):
// - At most one veil is in the view tree: arm() removes the old one.
// - What an earlier performance left that can no longer be seen leaves the tree when the next
//   replaces it: a card faded out (alpha 0) when the next card is made, a backdrop whose real
//   card is gone when the next backdrop is. The tree does not grow from one performance to the
//   next.
// - The real card takes touches only while it is on the screen: dragged past an edge (or
//   released) it turns transparent and stops taking touches.
// - Every delayed block, completion and gesture is bound to this object's lifetime.
// Not guaranteed: that artwork exists for a name (a missing image shows nothing).
#include <memory>
#include <vector>

#include "platform/gesture_recognizer.hpp"
#include "platform/image_view.hpp"
#include "platform/lifetime.hpp"
#include "platform/run_loop.hpp"
#include "trick/card_reveal.hpp"

namespace velkor {

class VeilReveal final : public CardReveal, public RealCard {
  public:
    explicit VeilReveal(platform::RunLoop& runLoop) : runLoop_(runLoop) {}

    /// Makes a new veil; it grows 10 times over a cover and 15 times over a finger.
    void arm(TriggerKind trigger) override;
    void reveal(platform::View& stage, const RevealRequest& request, RevealHooks hooks) override;
    void showRealCard(platform::View& stage, const std::string& card, RealCardWipe wipe) override;
    RealCard* realCard() override { return this; }
    void hide() override;
    void fadeOut() override;
    void resetTransforms() override;
    void clear() override;
    /// The revealed card's final scale on a stage that wide: 0.7, or less where 70 per cent of the
    /// card (508 points wide) would not fit the width with an 8-point margin on each side. The real
    /// card takes the revealed card's frame, so it fits too.
    static double revealedCardScale(double stageWidth);
    /// Where the revealed card ends on a stage that size: the card at revealedCardScale, centred.
    /// The other reveal styles show their card there too.
    static platform::Rect revealedCardFrame(platform::Size stage);
    platform::View* shownCard() const override { return imgTheImage_.get(); }

    /// The four stops, in the order given, held as floats.
    static std::vector<double> gradientLocations(float a, float b, float c, float d);
    /// The real card follows a pan by whole points.
    void finalGestureDetected(platform::GestureRecognizer& recognizer);

    // Model getters.
    /// How far the veil grows at the reveal (set at arming; 0 before the first).
    double scaleImgRevelation() const { return scaleImgRevelation_; }
    const std::shared_ptr<platform::ImageView>& imgTheImage() const { return imgTheImage_; }
    const std::shared_ptr<platform::ImageView>& imgRevelation() const { return imgRevelation_; }
    const std::shared_ptr<platform::ImageView>& imgTheRealImage() const { return imgTheRealImage_; }
    /// The newest real-card backdrop, while the view tree keeps it.
    std::shared_ptr<platform::View> viewRealCardBackdrop() const { return backdrop_.lock(); }
    platform::Point pointHistory() const { return pointHistory_; }

  private:
    void startAnimationWithView(platform::View& view);
    static void fadeOutWithImage(platform::View& view);
    static void fadeInWithImage(platform::View& view);

    platform::RunLoop& runLoop_;
    double scaleImgRevelation_ = 0;
    platform::View* stage_ = nullptr;  // where the real card is dragged; set by showRealCard
    std::shared_ptr<platform::ImageView> imgTheImage_;
    std::shared_ptr<platform::ImageView> imgRevelation_;
    std::shared_ptr<platform::ImageView> imgTheRealImage_;
    std::weak_ptr<platform::View> backdrop_;
    platform::Point pointHistory_;

    // Last member: registries stop calling back before anything above is destroyed.
    platform::Lifetime lifetime_;
};

}  // namespace velkor
