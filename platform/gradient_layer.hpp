#pragma once
// A linear gradient. As a view's mask, clear parts hide the view and opaque parts show it.
// Contract: start and end points are in the layer's unit square (0,0 top left); without
// locations the colours are spread evenly. Setting locations inside a LayerTransaction with a
// positive animation duration records an animation of them.
#include <optional>
#include <vector>

#include "platform/color.hpp"
#include "platform/layer.hpp"

namespace platform {

class GradientLayer : public Layer {
  public:
    GradientLayer() : Layer(LayerKind::Gradient) {}

    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> colors);
    const std::optional<std::vector<double>>& locations() const { return locations_; }
    void setLocations(std::vector<double> locations);
    Point startPoint() const { return start_; }
    Point endPoint() const { return end_; }
    void setStartPoint(Point p);
    void setEndPoint(Point p);

  private:
    std::vector<Color> colors_;
    std::optional<std::vector<double>> locations_;
    Point start_{0.5, 0};
    Point end_{0.5, 1};
};

}  // namespace platform
