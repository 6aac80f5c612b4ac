#pragma once
// The screen's brightness, 0.0 to 1.0. Contract: setting takes effect at once; values outside
// the range are clamped and a non-number is ignored (the brightness stays as it was). Every set
// goes to the backend's sink (the sim prints it; the web dims an overlay).
#include <functional>

namespace platform {

class Screen {
  public:
    using Sink = std::function<void(double)>;
    explicit Screen(double brightness = 0.5) : brightness_(brightness) {}

    double brightness() const { return brightness_; }
    void setBrightness(double value);
    void setSink(Sink sink) { sink_ = std::move(sink); }

  private:
    double brightness_;
    Sink sink_;
};

}  // namespace platform
