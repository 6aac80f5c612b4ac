/*
 * Mirrors the app's view tree and its animations onto the browser page, as JSON passed to the vk_
 * functions. Changed views wait in a dirty set and animation records in a queue; flush() sends the
 * views' state first and the animations after it, so that an animation finds its element made. The
 * page knows a view by an integer id, with 0 for no element, and a hidden view gets one when it
 * shows or when prepareHidden() makes it ahead. The writing methods share one JsonWriter, so its
 * text must reach the page before the next write begins.
 */
#include "platform/web/dom_presenter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/mail_compose_view_controller.hpp"
#include "platform/shape_layer.hpp"
#include "platform/view_kind_visit.hpp"
#include "platform/web/js_bridge.hpp"
#include "platform/web/mailto_link.hpp"
#include "platform/web/wire_protocol.hpp"

namespace platform::web {
namespace {

void writeColor(JsonWriter& w, const Color& c) {
    w.beginArray().number(c.red).number(c.green).number(c.blue).number(c.alpha).endArray();
}
void writePoint(JsonWriter& w, Point p) {
    w.beginArray().number(p.x).number(p.y).endArray();
}
void writeRect(JsonWriter& w, const Rect& r) {
    w.beginArray()
        .number(r.origin.x)
        .number(r.origin.y)
        .number(r.size.width)
        .number(r.size.height)
        .endArray();
}
// The translation comes last: a, b, c, d, tx, ty is also the order of the arguments of CSS
// matrix().
void writeTransform(JsonWriter& w, const AffineTransform& t) {
    w.beginArray().number(t.a).number(t.b).number(t.c).number(t.d).number(t.tx).number(t.ty).endArray();
}
// The name key is written even without an image, as null, while the size key is then left out. The
// keys are parameters because a button sends two images, its own and its background's, into the
// same object.
void writeImage(JsonWriter& w, const char* nameKey, const char* sizeKey, const std::optional<Image>& image) {
    w.key(nameKey);
    if (image)
        w.string(image->name);
    else
        w.null();
    if (image) {
        w.key(sizeKey);
        w.beginArray().number(image->size.width).number(image->size.height).endArray();
    }
}
void writeFont(JsonWriter& w, const Font& f) {
    w.key(wire::view::font).beginArray().string(f.name).number(f.size).endArray();
}

// Serves both a view's sublayers and its mask. Locations are null when the layer has none, so the
// page can tell that from a list of numbers.
void writeGradient(JsonWriter& w, const GradientLayer& g) {
    w.beginObject().key(wire::layer::gradient).integer(1).key(wire::layer::frame);
    writeRect(w, g.frame());
    w.key(wire::layer::colors).beginArray();
    for (const Color& c : g.colors()) writeColor(w, c);
    w.endArray().key(wire::layer::locations);
    if (g.locations()) {
        w.beginArray();
        for (double l : *g.locations()) w.number(l);
        w.endArray();
    } else {
        w.null();
    }
    w.key(wire::layer::startPoint);
    writePoint(w, g.startPoint());
    w.key(wire::layer::endPoint);
    writePoint(w, g.endPoint());
    w.endObject();
}

void writeShape(JsonWriter& w, const ShapeLayer& s) {
    w.beginObject().key(wire::layer::shape).integer(1).key(wire::layer::frame);
    writeRect(w, s.frame());
    // The points are flattened into one array of numbers, not written as pairs: (1, 2) and (3, 4)
    // become [1, 2, 3, 4].
    w.key(wire::layer::path).beginArray();
    for (const Point& p : s.path()) w.number(p.x).number(p.y);
    w.endArray()
        .key(wire::layer::lineWidth)
        .number(s.lineWidth())
        .key(wire::layer::lineCap)
        .integer(static_cast<int>(s.lineCap()))
        .key(wire::layer::strokeColor);
    writeColor(w, s.strokeColor());
    w.key(wire::layer::fillColor);
    writeColor(w, s.fillColor());
    w.endObject();
}

void writeValue(JsonWriter& w, const AnimatedValue& v) {
    if (const auto* d = std::get_if<double>(&v))
        w.number(*d);
    else if (const auto* p = std::get_if<Point>(&v))
        writePoint(w, *p);
    else if (const auto* r = std::get_if<Rect>(&v))
        writeRect(w, *r);
    else if (const auto* t = std::get_if<AffineTransform>(&v))
        writeTransform(w, *t);
    else if (const auto* c = std::get_if<Color>(&v))
        writeColor(w, *c);
    else {
        // What remains is a list of numbers, such as a gradient's locations. std::get throws for
        // another alternative, so a type added to AnimatedValue needs its own branch above this
        // one.
        w.beginArray();
        for (double x : std::get<std::vector<double>>(v)) w.number(x);
        w.endArray();
    }
}

const char* propertyKey(AnimatedProperty p) {
    // With no default here, a compiler that checks switches over enums can report a property that
    // has no case. A value matching no case falls through to the alpha key below.
    switch (p) {
        case AnimatedProperty::Bounds:
            return wire::property::bounds;
        case AnimatedProperty::Center:
            return wire::property::center;
        case AnimatedProperty::Transform:
            return wire::property::transform;
        case AnimatedProperty::Alpha:
            return wire::property::alpha;
        case AnimatedProperty::BackgroundColor:
            return wire::property::background;
        case AnimatedProperty::TintColor:
            return wire::property::tint;
        case AnimatedProperty::BlurEffect:
            return wire::property::blur;
        case AnimatedProperty::GradientLocations:
            return wire::property::locations;
        case AnimatedProperty::PageIndicatorTint:
            return wire::property::pageTint;
        case AnimatedProperty::CurrentPageIndicatorTint:
            return wire::property::currentPageTint;
    }
    return wire::property::alpha;
}

const char* transitionKind(AnimationOptions options) {
    switch (options.transition()) {
        case AnimationOption::TransitionFlipFromLeft:
            return wire::transition::flipFromLeft;
        case AnimationOption::TransitionFlipFromRight:
            return wire::transition::flipFromRight;
        case AnimationOption::TransitionFlipFromTop:
            return wire::transition::flipFromTop;
        case AnimationOption::TransitionFlipFromBottom:
            return wire::transition::flipFromBottom;
        // The curls have no form of their own on the wire and are sent as a cross-dissolve.
        case AnimationOption::TransitionCrossDissolve:
        case AnimationOption::TransitionCurlUp:
        case AnimationOption::TransitionCurlDown:
            return wire::transition::crossDissolve;
        default:
            return "";
    }
}

// The numbers come from RoleCode and not from the enum's own values, so reordering
// AccessibilityRole leaves what the page reads unchanged. 0 means no role, and
// writeAccessibility() then omits the key.
int roleCode(AccessibilityRole role) {
    switch (role) {
        case AccessibilityRole::None:
            return 0;
        case AccessibilityRole::Button:
            return static_cast<int>(RoleCode::kButton);
        case AccessibilityRole::Switch:
            return static_cast<int>(RoleCode::kSwitch);
        case AccessibilityRole::Slider:
            return static_cast<int>(RoleCode::kSlider);
        case AccessibilityRole::Heading:
            return static_cast<int>(RoleCode::kHeading);
        case AccessibilityRole::Image:
            return static_cast<int>(RoleCode::kImage);
    }
    return 0;
}

// Only what differs from nothing: most views have no role and no label of their own, and every
// view's whole state crosses at each change. The page reads a title or a text as the name of a
// button or a label itself; a label set here names the element instead.
void writeAccessibility(JsonWriter& w, const View& v) {
    if (const int role = roleCode(v.accessibilityRole()); role != 0) w.key(wire::view::role).integer(role);
    if (!v.explicitAccessibilityLabel().empty())
        w.key(wire::view::accessibleLabel).string(v.explicitAccessibilityLabel());
    if (!v.accessibilityValue().empty()) w.key(wire::view::accessibleValue).string(v.accessibilityValue());
    if (v.accessibilityHiding() == AccessibilityHiding::Hidden) w.key(wire::view::leftOut).integer(1);
    if (v.accessibilityModality() == AccessibilityModality::Modal) w.key(wire::view::modal).integer(1);
}

/// What each kind of view adds to the state every view sends: one call a kind, so that a new kind
/// does not compile until it says what it sends (nothing, for some).
struct KindWriter {
    // The presenter's own writer, with the object that writeView() opened still open. A call may
    // add keys and must close whatever it opens, but must not end that object.
    JsonWriter& w;

    void operator()(const View&, view_kind::Plain) const {}
    void operator()(const Window&, view_kind::Window) const {}
    void operator()(const ImageView& iv, view_kind::ImageView) const {
        writeImage(w, wire::view::image, wire::view::imageSize, iv.image());
    }
    void operator()(const Label& l, view_kind::Label) const {
        w.key(wire::view::text).string(l.text());
        writeFont(w, l.font());
        w.key(wire::view::textColor);
        writeColor(w, l.textColor());
        // The alignment crosses as the enumerator's number, so renumbering that enum changes what
        // the page receives.
        w.key(wire::view::alignment)
            .integer(static_cast<int>(l.textAlignment()))
            .key(wire::view::lines)
            .integer(l.numberOfLines());
        w.key(wire::view::enabled).integer(l.isEnabled() ? 1 : 0);
    }
    void operator()(const Button& b, view_kind::Button) const {
        w.key(wire::view::text).string(b.title());
        writeFont(w, b.font());
        w.key(wire::view::textColor);
        writeColor(w, b.titleColor());
        writeImage(w, wire::view::image, wire::view::imageSize, b.image());
        writeImage(w, wire::view::backgroundImage, wire::view::backgroundImageSize, b.backgroundImage());
        w.key(wire::view::enabled)
            .integer(b.isEnabled() ? 1 : 0)
            .key(wire::view::selected)
            .integer(b.isSelected() ? 1 : 0);
        w.key(wire::view::highlighted).integer(b.isHighlighted() ? 1 : 0);
    }
    void operator()(const Switch& s, view_kind::Switch) const {
        w.key(wire::view::on)
            .integer(s.isOn() ? 1 : 0)
            .key(wire::view::enabled)
            .integer(s.isEnabled() ? 1 : 0);
    }
    void operator()(const Slider& s, view_kind::Slider) const {
        w.key(wire::view::value)
            .number(s.value())
            .key(wire::view::minimum)
            .number(s.minimumValue())
            .key(wire::view::maximum)
            .number(s.maximumValue());
        w.key(wire::view::enabled).integer(s.isEnabled() ? 1 : 0);
    }
    void operator()(const PageControl& p, view_kind::PageControl) const {
        w.key(wire::view::pages)
            .integer(p.numberOfPages())
            .key(wire::view::currentPage)
            .integer(p.currentPage())
            .key(wire::view::pageTint);
        writeColor(w, p.pageIndicatorTintColor());
        w.key(wire::view::currentPageTint);
        writeColor(w, p.currentPageIndicatorTintColor());
    }
    void operator()(const ScrollView& s, view_kind::ScrollView) const {
        w.key(wire::view::contentSize)
            .beginArray()
            .number(s.contentSize().width)
            .number(s.contentSize().height)
            .endArray();
    }
    void operator()(const VisualEffectView& e, view_kind::VisualEffectView) const {
        // BlurEffect's own values, -1 and 2, do not cross. 1 and 0 match the strengths that
        // VisualEffectView::setEffect() records for its animation, which keeps state and animated
        // values on one scale.
        w.key(wire::view::effect).integer(e.effect() == BlurEffect::Dark ? 1 : 0);
    }
};

}  // namespace

// originMs is the page's time, in milliseconds, at which the model's clock reads 0. The model
// counts in seconds, so times sent to the page are originMs_ + seconds * 1000.
DomPresenter::DomPresenter(RunLoop& runLoop, double originMs) : runLoop_(runLoop), originMs_(originMs) {}

// Only a mail form is presented here, by opening a mailto link; for another controller, or null,
// the call does nothing.
void DomPresenter::present(ViewControllerBase&, const std::shared_ptr<ViewControllerBase>& vc) {
    MailComposeViewController* asForm = vc ? vc->asMailCompose() : nullptr;
    if (asForm == nullptr) return;
    // Shares ownership with vc while pointing at its mail form. The closure queued below holds
    // this pointer, so the form is still alive on the next pass even if its presenter has let go
    // of it by then.
    const std::shared_ptr<MailComposeViewController> form(vc, asForm);
    vk_open_mail(mailtoLink(form->toRecipients(), form->subject(), form->messageBody()).c_str());
    // Finished on the next pass, outside the presentation call.
    runLoop_.dispatchAsync([form] { form->finish(MailComposeResult::Sent); });
}

// Gives the CSS timing function for a curve. The eased curves become a cubic-bezier() of their
// control points; a spring, which can overshoot, is sampled into a linear() list of points. The
// spring argument matters only for Curve::Spring.
std::string DomPresenter::easing(Curve curve, const SpringCurve& spring) {
    switch (curve) {
        case Curve::EaseInOut:
        case Curve::EaseIn:
        case Curve::EaseOut: {
            const BezierControlPoints c = bezierControlPoints(curve);
            std::string text = "cubic-bezier(";
            for (const double v : {c.x1, c.y1, c.x2, c.y2}) {
                appendNumber(text, v);
                text += ',';
            }
            // Each number was followed by a comma, so the last comma is turned into the closing
            // bracket.
            text.back() = ')';
            return text;
        }
        case Curve::Linear:
            return "linear";
        case Curve::Spring:
            break;
    }
    // The spring as a polyline through its own values, with a point wherever the straight line
    // from the last one would stray more than kError of the distance from it (most points go
    // where it bends); the last point lands exactly on the model.
    constexpr int kGrid = 480;
    // Measured on progress, where the whole move is 1: on a move of 200 points the line may stray
    // by 0.1 point.
    constexpr double kError = 0.0005;
    std::vector<double> p(kGrid + 1);
    for (int i = 0; i <= kGrid; ++i)
        p[static_cast<std::size_t>(i)] = i == kGrid ? 1 : spring.progress(spring.duration * i / kGrid);
    std::string out = "linear(0";
    char buf[40];
    int last = 0;
    // Greedy: from the last kept point, the segment is stretched one grid step at a time until it
    // no longer fits. next starts one step ahead, so the loop advances even where the curve bends
    // too sharply for a longer segment.
    while (last < kGrid) {
        int next = last + 1;
        for (int j = last + 2; j <= kGrid; ++j) {
            bool straight = true;
            // Tests the grid points the segment would skip. With last = 0, j = 4 and p[4] = 0.08,
            // the line passes 0.02 at k = 1, so p[1] must lie between 0.0195 and 0.0205.
            for (int k = last + 1; k < j && straight; ++k) {
                const double along = p[static_cast<std::size_t>(last)] +
                                     (p[static_cast<std::size_t>(j)] - p[static_cast<std::size_t>(last)]) *
                                         (k - last) / (j - last);
                straight = std::abs(along - p[static_cast<std::size_t>(k)]) <= kError;
            }
            if (!straight) break;
            next = j;
        }
        last = next;
        // The end point is left to the return below, which appends it as a plain 1; writing it
        // here too would put it in twice.
        if (last == kGrid) break;
        // A value and its place in time: grid point 120 of 480 is written at 25.000%.
        std::snprintf(buf, sizeof buf, ",%.4f %.3f%%", p[static_cast<std::size_t>(last)],
                      100.0 * last / kGrid);
        out += buf;
    }
    return out + ",1)";
}

View* DomPresenter::viewOf(View& root, int id) const {
    // idOf() answers 0 for a view without an element, so without this check a search for 0 would
    // return the first such view.
    if (id == 0) return nullptr;
    if (idOf(&root) == id) return &root;
    for (const auto& sub : root.subviews()) {
        if (View* found = viewOf(*sub, id)) return found;
    }
    return nullptr;
}

int DomPresenter::idOf(const View* view) const {
    auto it = ids_.find(view);
    return it == ids_.end() ? 0 : it->second;
}

// nextId_ moves on only when the view was new, so repeated calls give the same id. It has to start
// above 0, since idOf() uses 0 for no element.
int DomPresenter::ensureId(const View& view) {
    auto [it, inserted] = ids_.try_emplace(&view, nextId_);
    if (inserted) ++nextId_;
    return it->second;
}

// The set keeps a view from being queued twice, and the vector remembers the order in which views
// first changed.
void DomPresenter::viewChanged(const View& view) {
    if (dirty_.insert(&view).second) dirtyOrder_.push_back(&view);
}

// Forgets the view by its address alone. dirtyOrder_ may still hold that address; flush() skips it
// because it is no longer in dirty_. The queues and live_ must be purged, or a later flush would
// look up a dead view, or match a new one at the same address.
void DomPresenter::viewDestroyed(const View& view) {
    dirty_.erase(&view);
    std::erase_if(pending_, [&](const Pending& p) { return p.view == &view; });
    std::erase_if(deferred_, [&](const Pending& p) { return p.view == &view; });
    std::erase_if(live_, [&](const Live& l) { return l.view == &view; });
    auto it = ids_.find(&view);
    if (it == ids_.end()) return;
    const int id = it->second;
    ids_.erase(it);
    vk_destroy(id);
}

void DomPresenter::supersede(const View* view, const Layer* layer, AnimatedProperty property,
                             bool cancelOnPage) {
    // Transitions are exempt: they concern the whole view, and the property stored with them is
    // only a filler, which a change of alpha must not match.
    const auto same = [&](const Pending& q) {
        return !q.transition && q.view == view && q.layer == layer && q.property == property;
    };
    std::erase_if(pending_, same);
    std::erase_if(deferred_, same);
    if (!cancelOnPage) return;
    // Page time, to compare with endMs: with originMs_ = 5000 and a model time of 2.5 s this is
    // 7500, so an animation ending at 7600 is still running.
    const double nowMs = originMs_ + UiContext::current().now() * 1000;
    const auto it = std::find_if(live_.begin(), live_.end(), [&](const Live& l) {
        return l.view == view && l.layer == layer && l.property == property;
    });
    if (it == live_.end()) return;
    const bool running = it->endMs > nowMs;
    live_.erase(it);
    if (!running) return;  // over: the page shows the model's value already
    Pending cancel{view, false, true, {}, layer, property, 0};
    // The cancel carries an end time of 0, so flush() drops it, rather than deferring it, if the
    // view has no element.
    cancel.motion.layer = LayerSlot::of(*view, layer);
    pending_.push_back(std::move(cancel));
}

// Turns a layer pointer into a place the page can find: the view itself for null, its mask, or a
// position among its sublayers. A layer that is in none of these gives Gone.
DomPresenter::LayerSlot DomPresenter::LayerSlot::of(const View& view, const Layer* layer) {
    if (layer == nullptr) return {Kind::Own, 0};
    if (view.mask().get() == layer) return {Kind::Mask, 0};
    const auto& layers = view.sublayers();
    const auto at = std::find_if(layers.begin(), layers.end(), [&](auto& l) { return l.get() == layer; });
    if (at == layers.end()) return {Kind::Gone, 0};
    return {Kind::Sublayer, static_cast<int>(at - layers.begin())};
}

void DomPresenter::writeLayerSlot(LayerSlot slot) {
    switch (slot.kind) {
        case LayerSlot::Kind::Own:
            break;
        case LayerSlot::Kind::Mask:
            w_.key(wire::animation::layer).string(wire::animation::maskLayer);
            break;
        case LayerSlot::Kind::Sublayer:
            w_.key(wire::animation::layer).integer(slot.index);
            break;
        case LayerSlot::Kind::Gone:
            w_.key(wire::animation::layer).integer(-1);  // the page finds no layer at -1
            break;
    }
}

void DomPresenter::propertySet(const PropertySetRecord& r) {
    if (r.view == nullptr) return;
    supersede(r.view, r.layer, r.property, true);
}

void DomPresenter::animation(const AnimationRecord& r) {
    if (r.view == nullptr) return;
    if (!animatesOnScreen(r)) {
        // A change inside a transition's block shows at once; the transition moves the look.
        supersede(r.view, r.layer, r.property, true);
        return;
    }
    // Kept as it is and written out at the flush: the model's turn goes on at once. The page
    // cancels the earlier animations of the property when it makes this one.
    Pending p{r.view, false, false, {}, r.layer, r.property, originMs_ + (r.begin + r.duration) * 1000};
    // The slot is worked out now, from the view's layers as they stand. From here on the layer
    // pointer is only compared, not followed, so the layer may go away before the flush.
    p.motion = Motion{r.from,  r.to,     r.begin,   r.duration,
                      r.curve, r.spring, r.options, LayerSlot::of(*r.view, r.layer)};
    // Must run before the push below, or it would remove the animation just recorded. It asks for
    // no cancel, so an earlier entry in live_ stays until flush() replaces it.
    supersede(r.view, r.layer, r.property, false);
    pending_.push_back(std::move(p));
}

// Sampling a spring is costly, so the last eight texts are kept, the oldest dropped first.
// Parameters must match exactly. The reference points into springs_ and holds only until a later
// call adds or drops an entry.
const std::string& DomPresenter::springEasing(const SpringCurve& spring) {
    const auto same = [&](const SampledSpring& s) {
        return s.spring.duration == spring.duration && s.spring.dampingRatio == spring.dampingRatio &&
               s.spring.initialVelocity == spring.initialVelocity;
    };
    auto it = std::find_if(springs_.begin(), springs_.end(), same);
    if (it != springs_.end()) return it->easing;
    if (springs_.size() >= 8) springs_.erase(springs_.begin());
    springs_.push_back({spring, easing(Curve::Spring, spring)});
    return springs_.back().easing;
}

// Leaves the JSON in w_ for the caller to pass on at once. A cancel needs only the property and
// the layer; an animation also has its two values, its timing in page milliseconds and its easing.
void DomPresenter::writeAnimation(const Pending& p) {
    const Motion& m = p.motion;
    w_.clear();
    if (p.cancel) {
        w_.beginObject()
            .key(wire::animation::property)
            .string(propertyKey(p.property))
            .key(wire::animation::cancel)
            .integer(1);
        writeLayerSlot(m.layer);
        w_.endObject();
        return;
    }
    w_.beginObject()
        .key(wire::animation::property)
        .string(propertyKey(p.property))
        .key(wire::animation::from);
    writeValue(w_, m.from);
    w_.key(wire::animation::to);
    writeValue(w_, m.to);
    w_.key(wire::animation::start)
        .number(originMs_ + m.begin * 1000)
        .key(wire::animation::duration)
        .number(m.duration * 1000);
    w_.key(wire::animation::easing);
    if (m.curve == Curve::Spring)
        w_.string(springEasing(m.spring));
    else
        w_.string(easing(m.curve, m.spring));
    w_.key(wire::animation::options).number(static_cast<double>(m.options.bits()));
    writeLayerSlot(m.layer);
    w_.endObject();
}

void DomPresenter::transition(const TransitionRecord& r) {
    if (r.view == nullptr) return;
    // Without a kind to show, or with a duration that is not above 0 (NaN included), nothing is
    // sent and the block's changes appear with the ordinary state.
    const char* kind = transitionKind(r.options);
    if (*kind == '\0' || !(r.duration > 0)) return;
    // The page must show the old look before the block changes it.
    flush();
    // Read after the flush, which may have just given the view its element. A view still without
    // one has no look to snapshot.
    const int id = idOf(r.view);
    if (id == 0) return;
    vk_snap(id);
    // The flush above used this same writer, so it is cleared only now. The finished text is
    // copied into the queue and goes out at the next flush, after the state that holds the new
    // look.
    w_.clear();
    w_.beginObject()
        .key(wire::transition::start)
        .number(originMs_ + r.begin * 1000)
        .key(wire::transition::duration)
        .number(r.duration * 1000);
    w_.key(wire::transition::kind).string(kind).endObject();
    pending_.push_back({r.view, true, false, w_.text(), nullptr, AnimatedProperty::Alpha, 0});
}

// Whether a view without an element should get one now. It must be visible, and its superview must
// have an element to hold it; without a superview, only a window qualifies. An alpha of NaN counts
// as invisible.
bool DomPresenter::presentable(const View& view) const {
    if (view.isHidden() || !(view.alpha() > 0)) return false;
    const View* parent = view.superview();
    return parent != nullptr ? idOf(parent) != 0 : view.kind() == ViewKind::Window;
}

void DomPresenter::flush() {
    // Making a view marks its superview as changed, which refills dirtyOrder_, hence the outer
    // loop. It ends because a view gets its first id only once.
    while (!dirtyOrder_.empty()) {
        const auto order = std::move(dirtyOrder_);
        dirtyOrder_.clear();
        for (const View* v : order) {
            // The view may have been sent already as part of its superview's sync(), or destroyed
            // since it was queued.
            if (!dirty_.count(v)) continue;
            if (idOf(v) != 0) {
                sync(*v);
            } else if (presentable(*v)) {
                sync(*v);
                // Its superview's list of subviews now takes it in.
                if (const View* parent = v->superview()) viewChanged(*parent);
            } else {
                dirty_.erase(v);  // made when it can be seen, from its state then
            }
        }
    }
    dirty_.clear();
    auto pending = std::move(pending_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
    // records arrive.
    pending_.clear();
    if (!deferred_.empty()) {
        // Older than this turn's: the page makes animations in the order the model did.
        pending.insert(pending.begin(), std::make_move_iterator(deferred_.begin()),
                       std::make_move_iterator(deferred_.end()));
        deferred_.clear();
    }
    const double nowMs = originMs_ + UiContext::current().now() * 1000;
    for (Pending& p : pending) {
        const int id = idOf(p.view);
        if (id == 0) {
            // An animation of a view without an element waits while its end lies ahead, in case
            // the element is made in time: ending at 7600, it is kept at 7500 and dropped at 7700.
            // A transition is dropped at once, having no old look on the page.
            if (!p.transition && p.endMs > nowMs) deferred_.push_back(std::move(p));
            continue;
        }
        if (p.transition) {
            vk_transition(id, p.json.c_str());
        } else {
            writeAnimation(p);
            vk_animate(id, w_.text().c_str());
            if (!p.cancel) {
                // The new animation takes the place of the earlier one of the same property, so
                // live_ holds at most one entry for a view, layer and property.
                std::erase_if(live_, [&](const Live& l) {
                    return l.view == p.view && l.layer == p.layer && l.property == p.property;
                });
                live_.push_back({p.view, p.layer, p.property, p.endMs});
            }
        }
    }
    // What has ended on the page needs no cancel.
    std::erase_if(live_, [&](const Live& l) { return l.endMs <= nowMs; });
}

// Makes up to count elements for views that have none, so that showing them later costs less. True
// asks for another call: the root is not on the page yet, the limit was reached, or a view made
// now has subviews still without an element. The limit covers the elements made, not the walk
// through the tree.
bool DomPresenter::prepareHidden(const View& root, int count) {
    flush();
    if (idOf(&root) == 0) return true;  // the tree is not on the page yet
    // Depth first in the order of the subviews: a view without an element whose superview has
    // one is made on its own (its subviews after it, slice by slice).
    std::vector<const View*> made, parents;
    std::vector<const View*> stack{&root};
    bool more = false;
    while (!stack.empty()) {
        const View* v = stack.back();
        stack.pop_back();
        const auto& subs = v->subviews();
        for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
            const View& s = **it;
            if (idOf(&s) != 0) {
                stack.push_back(&s);
                continue;
            }
            // The walk goes on past the limit, but creates nothing more; it only notes that work
            // is left.
            if (static_cast<int>(made.size()) >= count) {
                more = true;
                continue;
            }
            made.push_back(&s);
            if (parents.empty() || parents.back() != v) parents.push_back(v);
            ensureId(s);
        }
    }
    // Each made with no subviews yet, then each superview's list takes them in.
    for (const View* v : made) {
        // Its own subviews have no ids at this point, or are listed if they do. Sent before the
        // superviews, so that the lists written below name elements the page already knows.
        writeView(*v, Ahead::Yes);
        vk_sync(idOf(v), w_.text().c_str());
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (const View* p : parents) {
        writeView(*p);
        vk_sync(idOf(p), w_.text().c_str());
    }
    // Their animations kept until now go out with the next flush; anything else made now too.
    if (!made.empty() && !deferred_.empty()) flush();
    if (!more) {
        // What was made this time has subviews of its own, perhaps.
        for (const View* v : made) {
            for (const auto& sub : v->subviews()) {
                if (idOf(sub.get()) == 0) return true;
            }
        }
    }
    return more;
}

// Sends one view's state, and first that of the subviews that need it. Erasing the view from
// dirty_ at the start keeps flush() from sending it a second time later in its list.
void DomPresenter::sync(const View& view) {
    dirty_.erase(&view);
    const int id = ensureId(view);
    // Subviews that get their element now (or that changed) go first, so the list below finds
    // them.
    for (const auto& sub : view.subviews()) {
        const View& s = *sub;
        // A subview with an element is sent only if it changed; one without is made only if it is
        // visible. A hidden one stays without an id and is left out of the list of children.
        if (idOf(&s) != 0 ? dirty_.count(&s) != 0 : (!s.isHidden() && s.alpha() > 0)) sync(s);
    }
    // Must follow the loop above: the nested calls write into the same w_ and would overwrite this
    // view's text.
    writeView(view);
    vk_sync(id, w_.text().c_str());
}

// Writes the view's complete state into w_, replacing what was there; the caller passes it on.
// Nothing is compared with what was sent before.
void DomPresenter::writeView(const View& v, Ahead ahead) {
    JsonWriter& w = w_;
    w.clear();
    w.beginObject().key(wire::view::kind).integer(wire::viewKindCode(v.kind()));
    if (ahead == Ahead::Yes) w.key(wire::view::ahead).integer(1);
    w.key(wire::view::identifier).string(v.accessibilityIdentifier());
    w.key(wire::view::center);
    writePoint(w, v.center());
    w.key(wire::view::bounds);
    writeRect(w, v.bounds());
    w.key(wire::view::transform);
    writeTransform(w, v.transform());
    w.key(wire::view::alpha).number(v.alpha()).key(wire::view::hidden).integer(v.isHidden() ? 1 : 0);
    w.key(wire::view::clips)
        .integer(v.clipsToBounds() ? 1 : 0)
        .key(wire::view::cornerRadius)
        .number(v.cornerRadius());
    w.key(wire::view::maskedCorners)
        .integer(v.maskedCorners())
        .key(wire::view::contentMode)
        .integer(static_cast<int>(v.contentMode()));
    w.key(wire::view::background);
    if (v.backgroundColor())
        writeColor(w, *v.backgroundColor());
    else
        w.null();
    w.key(wire::view::tint);
    writeColor(w, v.tintColor());
    w.key(wire::view::children).beginArray();
    for (const auto& sub : v.subviews()) {
        // Subviews without an element are left out, so making one later requires sending this view
        // again, as flush() and prepareHidden() do.
        if (const int id = idOf(sub.get()); id != 0) w.integer(id);
    }
    w.endArray();
    if (!v.sublayers().empty()) {
        w.key(wire::view::layers).beginArray();
        // LayerSlot::of() counts positions in this same list. A kind of layer that wrote nothing
        // here would shift the ones after it, so a new kind needs its own branch.
        for (const auto& layer : v.sublayers()) {
            if (layer->kind() == LayerKind::Gradient)
                writeGradient(w, static_cast<const GradientLayer&>(*layer));
            else if (layer->kind() == LayerKind::Shape)
                writeShape(w, static_cast<const ShapeLayer&>(*layer));
        }
        w.endArray();
    }
    if (v.mask()) {
        w.key(wire::view::mask);
        writeGradient(w, *v.mask());
    }
    writeAccessibility(w, v);
    // Adds the keys of the view's own class, and has to come before the object is closed.
    visitViewKind(v, KindWriter{w});
    w.endObject();
}

}  // namespace platform::web
