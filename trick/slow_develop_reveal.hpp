#pragma once
// The card develops like an instant photo: from the reveal's delay on, a dim, murky print comes
// up at the card's place, and over several seconds the haze clears until the card is whole, from
// the zero-touch lock or from the tap alike.
//
// Guaranteed (beyond RootViewReveal's contract, the print being its root view): nothing on the stage is
// visible before the delay; the print (the murk, "viewDevelopHaze") comes up over kSurfaceSeconds and the
// card
// ("imgDevelopCard") comes up through it over kClearSeconds after that;
// `alongside` runs in the print's first block, `shown` and `revealed` once the haze has cleared.
// No real card.
#include <memory>

#include "platform/image_view.hpp"
#include "trick/root_view_reveal.hpp"

namespace velkor {

class SlowDevelopReveal final : public RootViewReveal {
  public:
    static constexpr double kSurfaceSeconds = 1.5;
    static constexpr double kClearSeconds = 6.5;

    // Model getters.
    const std::shared_ptr<platform::View>& viewDevelop() const { return root(); }
    const std::shared_ptr<platform::View>& viewDevelopHaze() const { return viewDevelopHaze_; }
    const std::shared_ptr<platform::ImageView>& imgDevelopCard() const { return imgDevelopCard_; }

  private:
    std::shared_ptr<platform::View> drawRoot(platform::Size stageSize, const RevealRequest& request) override;
    void show(platform::View& stage, const RevealRequest& request, RevealHooks hooks) override;
    void forget() override;

    std::shared_ptr<platform::View> viewDevelopHaze_;
    std::shared_ptr<platform::ImageView> imgDevelopCard_;
};

}  // namespace velkor
