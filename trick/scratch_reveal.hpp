#pragma once
// The card rubbed into view: the screen stays dark at the reveal, and where the spectator's
// finger moves over the card's place, that part of the card appears and stays; once a set share
// of the card has been rubbed the rest comes in and the card is whole.
//
// The card is cut into a grid of tiles ("viewScratchTileR_C", row and column from 0 at the top
// left), each a window onto the whole face; a tile shows once the finger's brush has touched it. Nothing lit
// before the first rub: unrubbed tiles are not drawn at all (transparent), so no edge of the card can glow
// through.
//
// Guaranteed (beyond CardReveal's contract):
// - Rubs count only from the request's delay on (the moment the card would otherwise show).
// - The rubbed tiles stay; at kWholeShare of the tiles the rest fade in over 0.6 s and the
//   `revealed` hook runs; `alongside` and `shown` run at the reveal, so the practice image goes
//   at once.
// - The card is the root view (RootViewReveal); the surface that takes the rubs lies over it, and
//   arm() and clear() take both off the stage; hide() and fadeOut() turn the card transparent and
//   stop the rubbing. No real card.
#include <memory>
#include <vector>

#include "platform/lifetime.hpp"
#include "platform/run_loop.hpp"
#include "platform/view.hpp"
#include "trick/root_view_reveal.hpp"
#include "trick/scratch_surface.hpp"

namespace velkor {

class ScratchReveal final : public RootViewReveal {
  public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 11;
    /// The share of the tiles rubbed at which the card comes in whole.
    static constexpr double kWholeShare = 0.55;

    explicit ScratchReveal(platform::RunLoop& runLoop) : runLoop_(runLoop) {}

    void fadeOut() override;

    /// The rub of a finger from one point of the stage to another (the surface's handler).
    void rub(platform::Point from, platform::Point to);

    // Model getters.
    /// The share of the tiles rubbed, 0 to 1 (1 once the card is whole).
    double rubbedShare() const;
    bool isWhole() const { return whole_; }
    /// The tiles' container, at the card's place.
    const std::shared_ptr<platform::View>& viewScratchCard() const { return root(); }
    const std::shared_ptr<ScratchSurface>& viewScratchSurface() const { return surface_; }

  private:
    std::shared_ptr<platform::View> drawRoot(platform::Size stageSize, const RevealRequest& request) override;
    void show(platform::View& stage, const RevealRequest& request, RevealHooks hooks) override;
    void forget() override;
    /// Rubs the brush's circle at a point of the card; true once that made the card whole.
    bool rubAt(platform::Point p);
    void becomeWhole();

    platform::RunLoop& runLoop_;
    std::shared_ptr<ScratchSurface> surface_;
    std::vector<std::shared_ptr<platform::View>> tiles_;
    std::vector<bool> rubbed_;
    int rubbedCount_ = 0;
    bool rubbing_ = false;
    bool whole_ = false;
    RevealHooks hooks_;
    /// Counts reveals: a delayed start of rubbing belongs to the reveal it was made for.
    unsigned reveal_ = 0;
    platform::Lifetime lifetime_;
};

}  // namespace velkor
