/*
 * Holds the points, width, cap and colours of one drawn line; the path and colour getters return
 * references into the layer, so a caller that needs the old value after a change must copy it.
 */
#pragma once
// A stroked path: an open polyline of points in the layer's coordinates.
#include <vector>

#include "platform/color.hpp"
#include "platform/layer.hpp"

namespace platform {

enum class LineCap { Butt, Round, Square };

class ShapeLayer : public Layer {
  public:
    ShapeLayer() : Layer(LayerKind::Shape) {}

    const std::vector<Point>& path() const { return path_; }
    void setPath(std::vector<Point> path);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double w);
    LineCap lineCap() const { return lineCap_; }
    void setLineCap(LineCap cap);
    const Color& strokeColor() const { return stroke_; }
    void setStrokeColor(const Color& c);
    const Color& fillColor() const { return fill_; }
    void setFillColor(const Color& c);

  private:
    std::vector<Point> path_;
    double lineWidth_ = 1;
    LineCap lineCap_ = LineCap::Butt;
    // Both colours start clear, so a new layer shows no line until a visible stroke colour is set.
    Color stroke_ = Color::clear();
    Color fill_ = Color::clear();
};

}  // namespace platform
