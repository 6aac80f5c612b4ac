#pragma once
// The screen's brightness, 0.0 to 1.0. Contract: setting takes effect at once; values outside
// the range are clamped and a non-number is ignored (the brightness stays as it was). Every set
// goes to the backend's sink (the sim prints it; the web dims an overlay).
//
// Past the window: how far the screen reaches beyond the app's window on each side (the safe
// areas a notch or a home indicator's band keep out of the window). The app lays nothing out
// there, but its backgrounds may reach into it, and the backend shows them there while the app
// asks for its gradient around the window (Application::setSafeAreaFill). Zero where the window
// is the whole screen (the sim, a desktop window); a value that is negative or not a number
// counts as zero. The backend sets it before the window is made and before each resize.
#include <functional>

#include "platform/geometry.hpp"

namespace platform {

class Screen {
  public:
    using Sink = std::function<void(double)>;
    explicit Screen(double brightness = 0.5) : brightness_(brightness) {}

    double brightness() const { return brightness_; }
    void setBrightness(double value);
    void setSink(Sink sink) { sink_ = std::move(sink); }

    const EdgeInsets& pastWindow() const { return pastWindow_; }
    void setPastWindow(EdgeInsets insets);

  private:
    double brightness_;
    Sink sink_;
    EdgeInsets pastWindow_;
};

}  // namespace platform
