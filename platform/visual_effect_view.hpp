#pragma once
// A blur view: no effect, or a dark blur of what lies behind it. The effect animates.
#include "platform/view.hpp"

namespace platform {

enum class BlurEffect { None = -1, Dark = 2 };

class VisualEffectView : public View {
  public:
    ViewKind kind() const override { return ViewKind::VisualEffectView; }
    BlurEffect effect() const { return effect_; }
    void setEffect(BlurEffect effect);

  private:
    BlurEffect effect_ = BlurEffect::None;
};

}  // namespace platform
