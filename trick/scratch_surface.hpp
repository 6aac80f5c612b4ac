#pragma once
// The dark, transparent surface a scratch reveal lays over the stage: every point a finger passes
// over while it is down is handed to the rub handler, in the surface's coordinates. It draws
// nothing; other touches (two fingers held, a tap) go on up to the stage.
#include <functional>

#include "platform/geometry.hpp"
#include "platform/view.hpp"

namespace velkor {

class ScratchSurface final : public platform::View {
  public:
    using Rub = std::function<void(platform::Point from, platform::Point to)>;
    ScratchSurface(const platform::Rect& frame, Rub rub) : View(frame), rub_(std::move(rub)) {}

    /// A finger down rubs where it lands; a moved one along its way since its last place.
    void touchesBegan(const platform::Touches& touches) override;
    void touchesMoved(const platform::Touches& touches) override;

  private:
    Rub rub_;
};

}  // namespace velkor
