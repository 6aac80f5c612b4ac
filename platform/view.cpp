/*
 * Holds the view tree's state and carries out geometry, look, accessibility, hit testing, event
 * passing and animation blocks on it. The look and geometry setters store the new value and report
 * through changed() to the current UiContext, which hands the view to its presenter; those that
 * can animate first give AnimationContext the old and new values. An animation block is a frame
 * pushed around a closure that calls such setters, with the completion queued on the run loop.
 * Touches come down the tree through hitTest, converted into each view's coordinates, and go back
 * up through the superview pointers when unhandled. Those upward pointers own nothing, so each
 * change to the hierarchy and the destructor must keep them in step with the lists.
 */
#include "platform/view.hpp"

#include <algorithm>

#include "platform/gesture_recognizer.hpp"
#include "platform/tap_gesture_recognizer.hpp"
#include "platform/ui_context.hpp"
#include "platform/window.hpp"

namespace platform {

// Converted anew on each call from the window point, so the answer follows the view's geometry at
// the time of asking, not at the time the touch arrived.
Point Touch::locationIn(const View& view) const {
    return view.convertFromWindow(windowLocation);
}
Point Touch::previousLocationIn(const View& view) const {
    return view.convertFromWindow(previousWindowLocation);
}

// Subviews and recognizers are shared and may outlive this view, so their plain pointers back to
// it are cleared here. The first responder is a plain pointer too, and is let go only when it is
// this view.
View::~View() {
    UiContext::current().viewDestroyed(*this);
    if (UiContext::current().firstResponder() == this) UiContext::current().setFirstResponder(nullptr);
    for (const auto& sub : subviews_) sub->superview_ = nullptr;
    for (auto& r : recognizers_) r->view_ = nullptr;
}

void View::changed() const {
    UiContext::current().viewChanged(*this);
}

// The bounds are laid out around (0, 0) so that the transform turns and scales about the centre,
// and are then moved to center_. A 100 by 40 view centred at (50, 20) and turned 90° gives a 40 by
// 100 frame at (30, -30). The bounds origin plays no part.
Rect View::frame() const {
    const Rect local{-bounds_.size.width / 2, -bounds_.size.height / 2, bounds_.size.width,
                     bounds_.size.height};
    const AffineTransform t = concat(transform_, AffineTransform::makeTranslation(center_.x, center_.y));
    if (transform_.isIdentity()) {
        return {center_.x - bounds_.size.width / 2, center_.y - bounds_.size.height / 2, bounds_.size.width,
                bounds_.size.height};
    }
    return applyToRect(t, local);
}

// Reading frame() back gives the same rectangle only under an identity transform. Setting {10, 20,
// 100, 50} makes the centre (60, 45); with a scale of 2 in force, frame() then answers {-40, -5,
// 200, 100}.
void View::setFrame(const Rect& frame) {
    // As if the transform were the identity: the centre and the bounds size come from the frame.
    setCenter({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    // The bounds origin is kept, so content shifted by it stays shifted when the view is resized.
    setBounds({bounds_.origin, frame.size});
}

void View::setBounds(const Rect& bounds) {
    // Recorded before the assignment, while bounds_ still holds the old value; the other animated
    // setters keep the same order.
    AnimationContext::recordViewChange(*this, AnimatedProperty::Bounds, bounds_, bounds);
    bounds_ = bounds;
    changed();
}

void View::setCenter(Point center) {
    AnimationContext::recordViewChange(*this, AnimatedProperty::Center, center_, center);
    center_ = center;
    changed();
}

void View::setTransform(const AffineTransform& t) {
    AnimationContext::recordViewChange(*this, AnimatedProperty::Transform, transform_, t);
    transform_ = t;
    changed();
}

void View::setAlpha(double alpha) {
    // Clamped before recording, so that the record and the stored value agree: 1.5 is recorded and
    // kept as 1.
    alpha = std::clamp(alpha, 0.0, 1.0);
    AnimationContext::recordViewChange(*this, AnimatedProperty::Alpha, alpha_, alpha);
    alpha_ = alpha;
    changed();
}

// Makes no animation record, unlike setAlpha: inside an animation block it is still just a plain
// change.
void View::setHidden(bool hidden) {
    hidden_ = hidden;
    changed();
}

void View::setBackgroundColor(std::optional<Color> color) {
    // The record needs two actual colours, so a missing background counts as clear there, while
    // background_ itself stays empty.
    AnimationContext::recordViewChange(*this, AnimatedProperty::BackgroundColor,
                                       background_.value_or(Color::clear()), color.value_or(Color::clear()));
    background_ = color;
    changed();
}

// Looked up on each call rather than cached, so a view without its own tint follows its superviews
// as soon as one is retinted or the view moves elsewhere.
Color View::tintColor() const {
    for (const View* v = this; v != nullptr; v = v->superview_) {
        if (v->tint_) return *v->tint_;
    }
    return Color::rgb255(0, 122, 255);
}

void View::setTintColor(std::optional<Color> color) {
    AnimationContext::recordViewChange(*this, AnimatedProperty::TintColor, tintColor(),
                                       color.value_or(Color::rgb255(0, 122, 255)));
    tint_ = color;
    changed();
}

void View::setClipsToBounds(bool clips) {
    clips_ = clips;
    changed();
}
void View::setCornerRadius(double r) {
    cornerRadius_ = r;
    changed();
}
void View::setMaskedCorners(unsigned corners) {
    // Bits outside the four corners are dropped: 19 (16 + 2 + 1) is kept as 3.
    maskedCorners_ = corners & kAllCorners;
    changed();
}
void View::setContentMode(ContentMode mode) {
    contentMode_ = mode;
    changed();
}

void View::setMask(std::shared_ptr<GradientLayer> mask) {
    // The host is set before the move, which leaves `mask` empty. A null mask takes the present
    // one away.
    if (mask) mask->host_ = this;
    mask_ = std::move(mask);
    changed();
}

void View::insertSublayer(std::shared_ptr<Layer> layer, std::size_t index) {
    if (!layer) return;
    layer->host_ = this;
    // An index past the end means on top: 9 in a list of three becomes 3.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
    changed();
}

void View::addSublayer(std::shared_ptr<Layer> layer) {
    insertSublayer(std::move(layer), sublayers_.size());
}

void View::setAccessibilityIdentifier(std::string id) {
    identifier_ = std::move(id);
    changed();
}

AccessibilityRole View::accessibilityRole() const {
    return role_.value_or(defaultAccessibilityRole());
}
void View::setAccessibilityRole(AccessibilityRole role) {
    role_ = role;
    changed();
}
std::string View::accessibilityLabel() const {
    // An empty label counts as none set, so setting an empty one brings the default back.
    return label_.empty() ? defaultAccessibilityLabel() : label_;
}
void View::setAccessibilityLabel(std::string label) {
    // An unchanged label returns early and sends no view change; accessibility values do the same.
    if (label == label_) return;
    label_ = std::move(label);
    changed();
}
void View::setAccessibilityValue(std::string value) {
    if (value == value_) return;
    value_ = std::move(value);
    changed();
}
void View::setAccessibilityHiding(AccessibilityHiding hiding) {
    hiding_ = hiding;
    changed();
}
void View::setAccessibilityModality(AccessibilityModality modality) {
    modality_ = modality;
    changed();
}

namespace {
// Looks at the view's own state only; callers deal with the superviews by walking the tree. The
// limit is lower than in hitTest: a view at alpha 0.005 counts as seen here but takes no touches.
bool seen(const View& v) {
    return !v.isHidden() && v.alpha() > 0;
}
/// The front-most modal view that can be seen in `root`'s tree (a later subview and its subviews
/// lie over an earlier one, and a view's subviews over the view), or null: the one that counts
/// when two show at once, as a panel opened over another.
const View* frontmostModal(const View& root) {
    // Walks from back to front and lets each later find replace the earlier one. With a modal A
    // followed by a plain B that holds a modal C, the answer is C. `root` itself is not a
    // candidate.
    const View* found = nullptr;
    for (const auto& sub : root.subviews()) {
        const View& s = *sub;
        // Skips the whole subtree, since nothing inside an unseen view can be seen.
        if (!seen(s)) continue;
        if (s.accessibilityModality() == AccessibilityModality::Modal) found = &s;
        if (const View* inner = frontmostModal(s)) found = inner;
    }
    return found;
}
}  // namespace

// One walk up both checks every superview and finds the root, from which the modal search then
// starts. That search covers the tree on each call, so the cost grows with the number of views.
bool View::isAccessibilityExposed() const {
    const View* top = this;
    for (const View* v = this; v != nullptr; v = v->superview()) {
        if (!seen(*v) || v->accessibilityHiding() == AccessibilityHiding::Hidden) return false;
        top = v;
    }
    const View* modal = frontmostModal(*top);
    // The modal's own superviews stay exposed along with its contents, since hiding a container
    // would hide the modal inside it. The modal itself passes because a view is its own
    // descendant.
    return modal == nullptr || isDescendantOf(*modal) || modal->isDescendantOf(*this);
}

bool View::accessibilityActivate() {
    bool ran = false;
    // Copy: an action may change the recognizers.
    const auto recognizers = recognizers_;
    for (const auto& r : recognizers) {
        // activate() stands before `|| ran` so that every tap recognizer gets its turn; the other
        // way round, the first success would short-circuit the rest.
        if (TapGestureRecognizer* tap = r->asTap()) ran = tap->activate() || ran;
    }
    return ran;
}

void View::setUserInteractionEnabled(bool enabled) {
    interaction_ = enabled;
    changed();
}

void View::addSubview(const std::shared_ptr<View>& view) {
    if (!view || view.get() == this) return;
    // Removing it from its old place must not end it; and `view` may be an element of that old
    // list (someone's subviews()[i]), which the removal overwrites, so only the copy is used.
    const std::shared_ptr<View> keep = view;  // NOLINT(performance-unnecessary-copy-initialization)
    // This also covers a view that is already here: it is taken out and appended again, so adding
    // A to [A, B, C] gives [B, C, A].
    if (keep->superview_ != nullptr) {
        auto& siblings = keep->superview_->subviews_;
        std::erase(siblings, keep);
        keep->superview_->changed();
    }
    keep->superview_ = this;
    subviews_.push_back(keep);
    changed();
}

void View::insertSubview(const std::shared_ptr<View>& view, Placement placement, const View& sibling) {
    // `view` may be an element of a list addSubview changes (as there): only the copy is used.
    const std::shared_ptr<View> keep = view;  // NOLINT(performance-unnecessary-copy-initialization)
    addSubview(keep);
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == &sibling; });
    if (it == subviews_.end()) return;
    // addSubview has just put the view last, so this takes off that entry and no other. Placing D
    // above A in [A, B, C] goes through [A, B, C, D] and back to [A, B, C], and ends as [A, D, B,
    // C]; below A it ends as [D, A, B, C].
    subviews_.pop_back();
    it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == &sibling; });
    subviews_.insert(placement == Placement::Above ? it + 1 : it, keep);
}

void View::removeFromSuperview() {
    if (superview_ == nullptr) return;
    View* parent = superview_;
    // The superview's list may hold the last owning reference. Without this copy the erase could
    // destroy the view while the lines below still use it.
    const std::shared_ptr<View> keep = shared_from_this();
    std::erase_if(parent->subviews_, [&](auto& v) { return v.get() == this; });
    superview_ = nullptr;
    parent->changed();
    changed();
}

// A view counts as its own descendant; isAccessibilityExposed relies on that.
bool View::isDescendantOf(const View& other) const {
    for (const View* v = this; v != nullptr; v = v->superview_) {
        if (v == &other) return true;
    }
    return false;
}

// Tests itself first and then its subviews from back to front, so of two siblings with the same
// identifier the rear one is found. findFrontmost goes the opposite way on both counts.
View* View::findByIdentifier(std::string_view id) {
    if (identifier_ == id) return this;
    for (auto& sub : subviews_) {
        if (View* found = sub->findByIdentifier(id)) return found;
    }
    return nullptr;
}

// Subviews are asked last to first and the view itself after them, mirroring the drawing order.
// Hidden and transparent views are found as well.
View* View::findFrontmost(std::string_view id) {
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        if (View* found = (*it)->findFrontmost(id)) return found;
    }
    return identifier_ == id ? this : nullptr;
}

Window* View::window() const {
    const View* v = this;
    while (v->superview_ != nullptr) v = v->superview_;
    // kind() vouches for the downcast, as the toolkit does without run-time types. A tree whose
    // root is not a window answers null.
    if (v->kind() == ViewKind::Window) return const_cast<Window*>(static_cast<const Window*>(v));
    return nullptr;
}

// Undoes the placing in reverse: subtract the centre, invert the transform, then go from
// centre-relative to bounds coordinates. With centre (60, 45), bounds {0, 0, 100, 50} and no
// transform, (10, 20) becomes (-50, -25) and then (0, 0); a bounds origin of (0, 30) would make it
// (0, 30).
Point View::convertFromSuperview(Point p) const {
    const AffineTransform inv = invert(transform_);
    const Point rel = inv.apply({p.x - center_.x, p.y - center_.y});
    return {rel.x + bounds_.origin.x + bounds_.size.width / 2,
            rel.y + bounds_.origin.y + bounds_.size.height / 2};
}

// The inverse of convertFromSuperview, step for step: in the same example (0, 0) goes back to (10,
// 20). A change to one needs the matching change to the other.
Point View::convertToSuperview(Point p) const {
    const Point rel{p.x - bounds_.origin.x - bounds_.size.width / 2,
                    p.y - bounds_.origin.y - bounds_.size.height / 2};
    const Point moved = transform_.apply(rel);
    return {moved.x + center_.x, moved.y + center_.y};
}

Point View::convertToWindow(Point p) const {
    const View* v = this;
    // Stops at the window without applying the window's own centre or transform, so window
    // coordinates are those inside the window. In a tree without a window the root's placement is
    // applied too, which matches convertFromWindow.
    while (v != nullptr && v->kind() != ViewKind::Window) {
        p = v->convertToSuperview(p);
        v = v->superview_;
    }
    return p;
}

Point View::convertFromWindow(Point p) const {
    if (kind() == ViewKind::Window) return p;
    // Recurses to the top first, so the conversions are applied from the outermost view inwards.
    const Point inSuper = superview_ ? superview_->convertFromWindow(p) : p;
    return convertFromSuperview(inSuper);
}

Point View::convert(Point p, const View* from) const {
    const Point inWindow = from ? from->convertToWindow(p) : p;
    return convertFromWindow(inWindow);
}

bool View::pointInside(Point local) const {
    // Each axis grows by half of what it lacks, on both sides. Bounds of 20 by 30 with a minimum
    // of 44 by 44 grow by 12 and 7, giving an area of 44 by 44 from (-12, -7); an axis already
    // long enough grows by 0.
    const double growX = std::max(0.0, (minTouch_.width - bounds_.size.width) / 2);
    const double growY = std::max(0.0, (minTouch_.height - bounds_.size.height) / 2);
    if (growX == 0 && growY == 0) return bounds_.contains(local);
    const Rect area{bounds_.origin.x - growX, bounds_.origin.y - growY, bounds_.size.width + 2 * growX,
                    bounds_.size.height + 2 * growY};
    return area.contains(local);
}

// Sends no view change, because only pointInside reads the size and nothing drawn depends on it.
void View::setMinimumTouchSize(Size size) {
    minTouch_ = {std::max(0.0, size.width), std::max(0.0, size.height)};
}

View* View::hitTest(Point local) {
    if (hidden_ || alpha_ < 0.01 || !interaction_) return nullptr;
    if (isInFlight(UiContext::current().now())) return nullptr;
    // A miss here rules out the subviews too. A subview that sticks out, or whose touch area has
    // been grown, is therefore reachable only within its superview's own touch area.
    if (!pointInside(local)) return nullptr;
    // Last to first, because later subviews lie on top; the view itself answers only when no
    // subview takes the point.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        View& sub = **it;
        if (View* hit = sub.hitTest(sub.convertFromSuperview(local))) return hit;
    }
    return this;
}

// An override that does not call this version ends the journey up. The touches pass on unchanged,
// as they are in window coordinates and each view converts them for itself.
void View::touchesBegan(const Touches& t) {
    if (superview_) superview_->touchesBegan(t);
}
void View::touchesMoved(const Touches& t) {
    if (superview_) superview_->touchesMoved(t);
}
void View::touchesEnded(const Touches& t) {
    if (superview_) superview_->touchesEnded(t);
}
void View::touchesCancelled(const Touches& t) {
    if (superview_) superview_->touchesCancelled(t);
}
void View::motionEnded() {
    if (superview_) superview_->motionEnded();
}
void View::twoFingerHoldEnded() {
    if (superview_) superview_->twoFingerHoldEnded();
}

// Replaces whichever view was first responder, without telling it.
bool View::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    UiContext::current().setFirstResponder(this);
    return true;
}

bool View::isFirstResponder() const {
    return UiContext::current().firstResponder() == this;
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!recognizer) return;
    // A recognizer points back at a single view, so it leaves its former one before joining this
    // one.
    if (recognizer->view_ != nullptr && recognizer->view_ != this)
        recognizer->view_->removeGestureRecognizer(*recognizer);
    // A second add is ignored and keeps the recognizer's place in the list, so
    // accessibilityActivate does not run it twice.
    if (std::find(recognizers_.begin(), recognizers_.end(), recognizer) != recognizers_.end()) return;
    recognizer->view_ = this;
    recognizers_.push_back(recognizer);
}

void View::removeGestureRecognizer(const GestureRecognizer& recognizer) {
    auto it = std::find_if(recognizers_.begin(), recognizers_.end(),
                           [&](auto& r) { return r.get() == &recognizer; });
    if (it == recognizers_.end()) return;
    (*it)->view_ = nullptr;
    // Done after the back pointer is cleared, since the erase may drop the last reference to the
    // recognizer.
    recognizers_.erase(it);
}

// The closure runs before this returns, and the setters it calls make their records while `frame`
// is pushed. The pop must follow directly, or later changes outside the block would meet the same
// frame.
void View::runBlock(const AnimationFrame& frame, const std::function<void()>& animations,
                    Completion completion, LifetimeRef owner) {
    AnimationContext::push(frame);
    if (animations) animations();
    AnimationContext::pop();
    if (completion) {
        // Works out the time left from the frame's end, so time spent in the block is not added: a
        // delay of 0.2 and a duration of 0.3 end 0.5 after the call began. The completion is
        // queued even when the block changed nothing.
        UiContext::current().runLoop().dispatchAfter(
            frame.begin + frame.duration - UiContext::current().now(),
            [completion = std::move(completion)] { completion(Finished::Yes); }, std::move(owner));
    }
}

void View::animate(double duration, double delay, AnimationOptions options,
                   const std::function<void()>& animations, Completion completion, LifetimeRef owner) {
    // Written as a negated comparison so that NaN becomes 0 along with negative values; the
    // durations are treated the same way.
    if (!(delay > 0)) delay = 0;
    if (!(duration > 0)) duration = 0;
    const AnimationFrame frame{AnimationContext::nextId(),
                               UiContext::current().now() + delay,
                               duration,
                               curveForOptions(options),
                               {},
                               options,
                               AnimationKind::Plain};
    runBlock(frame, animations, std::move(completion), std::move(owner));
}

void View::animateSpring(double duration, double delay, double dampingRatio, double initialVelocity,
                         AnimationOptions options, const std::function<void()>& animations,
                         Completion completion, LifetimeRef owner) {
    if (!(delay > 0)) delay = 0;
    if (!(duration > 0)) duration = 0;
    // The curve is the spring whatever curve `options` names. The corrected duration goes to both
    // the frame and the spring, so the two agree on the end.
    const AnimationFrame frame{AnimationContext::nextId(),
                               UiContext::current().now() + delay,
                               duration,
                               Curve::Spring,
                               SpringCurve{duration, dampingRatio, initialVelocity},
                               options,
                               AnimationKind::Spring};
    runBlock(frame, animations, std::move(completion), std::move(owner));
}

void View::transition(View& view, double duration, AnimationOptions options,
                      const std::function<void()>& animations, Completion completion, LifetimeRef owner) {
    if (!(duration > 0)) duration = 0;
    const AnimationFrame frame{AnimationContext::nextId(),
                               UiContext::current().now(),
                               duration,
                               curveForOptions(options),
                               {},
                               options,
                               AnimationKind::Transition};
    // Sent before the block runs, so the presenter hears of the transition ahead of the changes
    // made in it. The shared frame id ties the two together. There is no delay: the transition
    // begins now.
    UiContext::current().recordTransition(
        TransitionRecord{frame.id, &view, view.accessibilityIdentifier(), frame.begin, duration, options});
    runBlock(frame, animations, std::move(completion), std::move(owner));
}

}  // namespace platform
