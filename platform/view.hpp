#pragma once
// The view model. Model first: every getter returns the model value and a setter changes it at
// once, inside or outside an animation block; what the screen shows on the way (presentation)
// is the backend's.
//
// Geometry: `frame` is derived from `center`, `bounds.size` and `transform` (the bounding box of
// the bounds transformed about the centre). Setting `frame` sets `center` and the bounds size as
// if the transform were the identity. A transform never moves `center`.
//
// Ownership: a superview owns its subviews (shared ownership, so that a field may keep a view
// alive too, as a strong property does); views keep no owning reference upwards.
//
// Input: hitTest skips hidden views, alpha below 0.01, userInteractionEnabled off, points
// outside the bounds, and views in flight: a view one of whose properties was animated by a block
// without the allow-user-interaction option takes no touches (nor do its subviews) from the
// moment the block runs until the last such animation ends (begin + duration, its delay
// included); a block with the option leaves the view touchable. Unhandled touches and shakes
// travel up the superview chain.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/accessibility.hpp"
#include "platform/animation.hpp"
#include "platform/color.hpp"
#include "platform/geometry.hpp"
#include "platform/gradient_layer.hpp"
#include "platform/layer.hpp"
#include "platform/lifetime.hpp"

namespace platform {

class GestureRecognizer;
class Window;
class Control;
class View;

// The toolkit's kinds of view, listed once: X(Kind, Class), the kind and the class whose kind()
// answers it (a plain view is a View). ViewKind is made from it, and so is the dispatch to the
// functions each backend writes per kind (platform/view_kind_visit.hpp): a new kind is one entry
// here, and a backend lacking a function for it does not compile (nor does the web's wire
// protocol without a code for it).
// clang-format off
#define VELKOR_VIEW_KINDS(X)                                                                      \
    X(Plain, View) X(ImageView, ImageView) X(Label, Label) X(Button, Button) X(Switch, Switch)     \
    X(Slider, Slider) X(ScrollView, ScrollView) X(PageControl, PageControl)                       \
    X(VisualEffectView, VisualEffectView) X(Window, Window)
// clang-format on

#define VELKOR_VIEW_KIND_ENUMERATOR(kind, Class) kind,
enum class ViewKind { VELKOR_VIEW_KINDS(VELKOR_VIEW_KIND_ENUMERATOR) };
#undef VELKOR_VIEW_KIND_ENUMERATOR

enum class ContentMode {
    ScaleToFill = 0,
    ScaleAspectFit = 1,
    ScaleAspectFill = 2,
    Redraw = 3,
    Center = 4,
    Top = 5,
    Bottom = 6,
    Left = 7,
    Right = 8,
};

/// Corner bits for maskedCorners.
enum CornerMask : unsigned {
    kMinXMinYCorner = 1,
    kMaxXMinYCorner = 2,
    kMinXMaxYCorner = 4,
    kMaxXMaxYCorner = 8,
    kAllCorners = 15,
};

/// One finger, at window coordinates.
struct Touch {
    Point windowLocation;
    Point previousWindowLocation;
    Point locationIn(const View& view) const;
    Point previousLocationIn(const View& view) const;
};
using Touches = std::vector<Touch>;

/// Whether a completion sees its animation run to the end.
enum class Finished { No, Yes };
using Completion = std::function<void(Finished)>;

/// Where insertSubview puts a view relative to its sibling.
enum class Placement { Above, Below };

class View : public std::enable_shared_from_this<View> {
  public:
    View() = default;
    explicit View(const Rect& frame) { setFrame(frame); }
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    virtual ViewKind kind() const { return ViewKind::Plain; }
    /// The role a view of this kind has when none is set.
    virtual AccessibilityRole defaultAccessibilityRole() const { return AccessibilityRole::None; }
    /// The label a view of this kind has when none is set (what it shows).
    virtual std::string defaultAccessibilityLabel() const { return {}; }
    /// This view as a control (buttons, switches, sliders, page controls), else nullptr. The
    /// toolkit asks this rather than the type system: the web build carries no run-time types.
    virtual Control* asControl() { return nullptr; }

    // Geometry
    Rect frame() const;
    void setFrame(const Rect& frame);
    const Rect& bounds() const { return bounds_; }
    void setBounds(const Rect& bounds);
    Point center() const { return center_; }
    void setCenter(Point center);
    const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& t);

    // Look
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    const std::optional<Color>& backgroundColor() const { return background_; }
    void setBackgroundColor(std::optional<Color> color);
    /// The tint: the view's own, else the superview's, else the toolkit's blue (0, 122, 255).
    Color tintColor() const;
    void setTintColor(std::optional<Color> color);
    bool clipsToBounds() const { return clips_; }
    void setClipsToBounds(bool clips);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double r);
    unsigned maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(unsigned corners);
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);
    /// The layer mask: clear parts hide the view, opaque parts show it.
    const std::shared_ptr<GradientLayer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<GradientLayer> mask);
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    void insertSublayer(std::shared_ptr<Layer> layer, std::size_t index);
    void addSublayer(std::shared_ptr<Layer> layer);

    // Identity
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& accessibilityIdentifier() const { return identifier_; }
    void setAccessibilityIdentifier(std::string id);

    // Accessibility (platform/accessibility.hpp)
    /// The role set, else the kind's.
    AccessibilityRole accessibilityRole() const;
    void setAccessibilityRole(AccessibilityRole role);
    /// The label set, else what the view shows (a button's title, a label's text).
    std::string accessibilityLabel() const;
    /// Only the label set on the view (empty when none).
    const std::string& explicitAccessibilityLabel() const { return label_; }
    void setAccessibilityLabel(std::string label);
    /// What the control holds, in words ("15 secs"); empty when its state says enough.
    const std::string& accessibilityValue() const { return value_; }
    void setAccessibilityValue(std::string value);
    AccessibilityHiding accessibilityHiding() const { return hiding_; }
    void setAccessibilityHiding(AccessibilityHiding hiding);
    AccessibilityModality accessibilityModality() const { return modality_; }
    void setAccessibilityModality(AccessibilityModality modality);
    /// Whether assistive technology is told of this view: neither it nor a superview is hidden,
    /// fully transparent or left out, and no modal view that can be seen lies outside it.
    bool isAccessibilityExposed() const;
    /// What a tap does: a control's tap, else the view's tap recognizers. Whether anything ran.
    virtual bool accessibilityActivate();
    /// One step of an adjustable view. Whether anything ran.
    virtual bool accessibilityAdjust(AccessibilityAdjustment /*adjustment*/) { return false; }

    // Interaction
    /// The smallest area a finger finds the view in: its bounds grown evenly about their centre
    /// to at least this size (pointInside), never shrunk; nothing it draws changes. Zero: the
    /// bounds alone.
    Size minimumTouchSize() const { return minTouch_; }
    void setMinimumTouchSize(Size size);
    bool isUserInteractionEnabled() const { return interaction_; }
    void setUserInteractionEnabled(bool enabled);
    /// Whether an animation without allow-user-interaction holds the view at `now`.
    bool isInFlight(double now) const { return now < inFlightUntil_; }
    /// Called by the animation model for each record made without allow-user-interaction.
    void noteInFlightUntil(double end) const {
        if (end > inFlightUntil_) inFlightUntil_ = end;
    }

    // Hierarchy
    View* superview() const { return superview_; }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    /// Adds `view` on top; a view already here is brought to the front; a view elsewhere moves.
    void addSubview(const std::shared_ptr<View>& view);
    /// Adds `view` just above or below `sibling` (as addSubview, then placed); on top when
    /// `sibling` is not a subview.
    void insertSubview(const std::shared_ptr<View>& view, Placement placement, const View& sibling);
    void removeFromSuperview();
    bool isDescendantOf(const View& other) const;
    /// Depth-first search of this view and its descendants.
    View* findByIdentifier(std::string_view id);
    /// The front-most view of that identifier here or below (a later subview and its subviews
    /// lie over an earlier one, and a view's subviews over the view): the one a person sees.
    View* findFrontmost(std::string_view id);
    Window* window() const;

    // Coordinates
    Point convertFromSuperview(Point p) const;
    Point convertToSuperview(Point p) const;
    Point convertToWindow(Point p) const;
    Point convertFromWindow(Point p) const;
    /// `p` in `from`'s coordinates (window coordinates when `from` is null) into this view's.
    Point convert(Point p, const View* from) const;

    // Hit testing and events
    virtual View* hitTest(Point local);
    virtual bool pointInside(Point local) const;
    virtual void touchesBegan(const Touches& touches);
    virtual void touchesMoved(const Touches& touches);
    virtual void touchesEnded(const Touches& touches);
    virtual void touchesCancelled(const Touches& touches);
    virtual void motionEnded();
    /// Two fingers held still on this view for the window's hold time (see TwoFingerHold).
    /// Unhandled, it travels up the superview chain like a touch.
    virtual void twoFingerHoldEnded();
    virtual bool canBecomeFirstResponder() const { return false; }
    bool becomeFirstResponder();
    bool isFirstResponder() const;

    // Gestures
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const GestureRecognizer& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }

    // Animation blocks. The block runs at once; completion runs once on the main queue at
    // begin + duration, unless `owner` (as for RunLoop::dispatchAfter) has gone by then: a
    // completion that calls back into an object is bound to that object's lifetime here.
    static void animate(double duration, double delay, AnimationOptions options,
                        const std::function<void()>& animations, Completion completion = {},
                        LifetimeRef owner = {});
    static void animateSpring(double duration, double delay, double dampingRatio, double initialVelocity,
                              AnimationOptions options, const std::function<void()>& animations,
                              Completion completion = {}, LifetimeRef owner = {});
    static void transition(View& view, double duration, AnimationOptions options,
                           const std::function<void()>& animations, Completion completion = {},
                           LifetimeRef owner = {});

  protected:
    /// Tells the backend that something it draws changed.
    void changed() const;

  private:
    static void runBlock(const AnimationFrame& frame, const std::function<void()>& animations,
                         Completion completion, LifetimeRef owner);
    View* superview_ = nullptr;
    std::vector<std::shared_ptr<View>> subviews_;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    std::shared_ptr<GradientLayer> mask_;
    Rect bounds_;
    Point center_;
    AffineTransform transform_;
    double alpha_ = 1;
    bool hidden_ = false;
    bool interaction_ = true;
    Size minTouch_;
    mutable double inFlightUntil_ = -1;
    bool clips_ = false;
    std::optional<Color> background_;
    std::optional<Color> tint_;
    double cornerRadius_ = 0;
    unsigned maskedCorners_ = kAllCorners;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    int tag_ = 0;
    std::string identifier_;
    std::optional<AccessibilityRole> role_;
    std::string label_;
    std::string value_;
    AccessibilityHiding hiding_ = AccessibilityHiding::Exposed;
    AccessibilityModality modality_ = AccessibilityModality::Modeless;
};

}  // namespace platform
