#pragma once
// Layers drawn by a view beneath its subviews (gradient, shape). A layer belongs to the view
// that holds it; `host()` is that view, set when it is inserted.
#include <string>

#include "platform/geometry.hpp"

namespace platform {

class View;

enum class LayerKind { Plain, Gradient, Shape };

class Layer {
  public:
    explicit Layer(LayerKind kind = LayerKind::Plain) : kind_(kind) {}
    virtual ~Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    LayerKind kind() const { return kind_; }
    const Rect& frame() const { return frame_; }
    void setFrame(const Rect& frame);
    const View* host() const { return host_; }

  private:
    friend class View;
    LayerKind kind_;
    Rect frame_;
    const View* host_ = nullptr;

  protected:
    void changed() const;
};

}  // namespace platform
