/*
 * Stores layer properties and reports each change to UiContext on behalf of the host view.
 * Gradient locations take a longer path: the setter first records either a plain set or an
 * animation with UiContext, and only then stores the new value.
 */
#include "platform/layer.hpp"

#include "platform/animation.hpp"
#include "platform/gradient_layer.hpp"
#include "platform/shape_layer.hpp"
#include "platform/ui_context.hpp"
#include "platform/view.hpp"

namespace platform {

void Layer::setFrame(const Rect& frame) {
    frame_ = frame;
    changed();
}

// A layer that no view holds yet keeps its values without reporting them.
void Layer::changed() const {
    if (host_ != nullptr) UiContext::current().viewChanged(*host_);
}

void GradientLayer::setColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    changed();
}

void GradientLayer::setLocations(std::vector<double> locations) {
    const double duration = LayerTransaction::animationDuration();
    // Locations that were never set count as an empty list, so a first non-empty set with a
    // positive duration is recorded as an animation from empty.
    const std::vector<double> from = locations_.value_or(std::vector<double>{});
    // Written as a negation so that a NaN duration also counts as no animation.
    if (!(duration > 0) || from == locations) {
        // A set that is not an animation still supersedes one on screen.
        UiContext::current().recordSet(
            PropertySetRecord{host(), this, AnimatedProperty::GradientLocations, locations});
    } else {
        AnimationRecord record;
        record.animationId = AnimationContext::nextId();
        record.view = host();
        record.layer = this;
        record.targetName = host() ? host()->accessibilityIdentifier() + ".mask" : "layer";
        record.property = AnimatedProperty::GradientLocations;
        record.from = from;
        record.to = locations;
        record.begin = UiContext::current().now();
        record.duration = duration;
        record.curve = Curve::EaseInOut;
        record.kind = AnimationKind::LayerTransaction;
        UiContext::current().recordAnimation(record);
    }
    // Moved from only now, because both branches above still copy the new value into their record,
    // and the old one was needed for the comparison.
    locations_ = std::move(locations);
    changed();
}

void GradientLayer::setStartPoint(Point p) {
    start_ = p;
    changed();
}
void GradientLayer::setEndPoint(Point p) {
    end_ = p;
    changed();
}

void ShapeLayer::setPath(std::vector<Point> path) {
    path_ = std::move(path);
    changed();
}
void ShapeLayer::setLineWidth(double w) {
    lineWidth_ = w;
    changed();
}
void ShapeLayer::setLineCap(LineCap cap) {
    lineCap_ = cap;
    changed();
}
void ShapeLayer::setStrokeColor(const Color& c) {
    stroke_ = c;
    changed();
}
void ShapeLayer::setFillColor(const Color& c) {
    fill_ = c;
    changed();
}

}  // namespace platform
