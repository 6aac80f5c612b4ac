#include "platform/web/dom_presenter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/button.hpp"
#include "platform/image_view.hpp"
#include "platform/label.hpp"
#include "platform/mail_compose_view_controller.hpp"
#include "platform/page_control.hpp"
#include "platform/scroll_view.hpp"
#include "platform/shape_layer.hpp"
#include "platform/slider.hpp"
#include "platform/switch_control.hpp"
#include "platform/visual_effect_view.hpp"
#include "platform/web/js_bridge.hpp"
#include "platform/web/mailto_link.hpp"

namespace platform::web {
namespace {

void writeColor(JsonWriter& w, const Color& c) {
    w.beginArray().number(c.red).number(c.green).number(c.blue).number(c.alpha).endArray();
}
void writePoint(JsonWriter& w, Point p) { w.beginArray().number(p.x).number(p.y).endArray(); }
void writeRect(JsonWriter& w, const Rect& r) {
    w.beginArray().number(r.origin.x).number(r.origin.y).number(r.size.width).number(r.size.height).endArray();
}
void writeTransform(JsonWriter& w, const AffineTransform& t) {
    w.beginArray().number(t.a).number(t.b).number(t.c).number(t.d).number(t.tx).number(t.ty).endArray();
}
void writeImage(JsonWriter& w, const char* nameKey, const char* sizeKey, const std::optional<Image>& image) {
    w.key(nameKey);
    if (image) w.string(image->name); else w.null();
    if (image) {
        w.key(sizeKey);
        w.beginArray().number(image->size.width).number(image->size.height).endArray();
    }
}
void writeFont(JsonWriter& w, const Font& f) { w.key("f").beginArray().string(f.name).number(f.size).endArray(); }

void writeGradient(JsonWriter& w, const GradientLayer& g) {
    w.beginObject().key("g").integer(1).key("fr");
    writeRect(w, g.frame());
    w.key("co").beginArray();
    for (const Color& c : g.colors()) writeColor(w, c);
    w.endArray().key("lo");
    if (g.locations()) {
        w.beginArray();
        for (double l : *g.locations()) w.number(l);
        w.endArray();
    } else {
        w.null();
    }
    w.key("sp");
    writePoint(w, g.startPoint());
    w.key("ep");
    writePoint(w, g.endPoint());
    w.endObject();
}

void writeShape(JsonWriter& w, const ShapeLayer& s) {
    w.beginObject().key("sh").integer(1).key("fr");
    writeRect(w, s.frame());
    w.key("pa").beginArray();
    for (const Point& p : s.path()) w.number(p.x).number(p.y);
    w.endArray().key("lw").number(s.lineWidth()).key("lc").integer(static_cast<int>(s.lineCap())).key("sc");
    writeColor(w, s.strokeColor());
    w.key("fc");
    writeColor(w, s.fillColor());
    w.endObject();
}

void writeValue(JsonWriter& w, const AnimatedValue& v) {
    if (const auto* d = std::get_if<double>(&v)) w.number(*d);
    else if (const auto* p = std::get_if<Point>(&v)) writePoint(w, *p);
    else if (const auto* r = std::get_if<Rect>(&v)) writeRect(w, *r);
    else if (const auto* t = std::get_if<AffineTransform>(&v)) writeTransform(w, *t);
    else if (const auto* c = std::get_if<Color>(&v)) writeColor(w, *c);
    else {
        w.beginArray();
        for (double x : std::get<std::vector<double>>(v)) w.number(x);
        w.endArray();
    }
}

const char* propertyKey(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::Bounds: return "bounds";
        case AnimatedProperty::Center: return "center";
        case AnimatedProperty::Transform: return "transform";
        case AnimatedProperty::Alpha: return "alpha";
        case AnimatedProperty::BackgroundColor: return "bg";
        case AnimatedProperty::TintColor: return "tint";
        case AnimatedProperty::BlurEffect: return "fx";
        case AnimatedProperty::GradientLocations: return "loc";
        case AnimatedProperty::PageIndicatorTint: return "pt";
        case AnimatedProperty::CurrentPageIndicatorTint: return "pc";
    }
    return "alpha";
}

const char* transitionKind(AnimationOptions options) {
    switch (options.transition()) {
        case AnimationOption::TransitionFlipFromLeft: return "l";
        case AnimationOption::TransitionFlipFromRight: return "r";
        case AnimationOption::TransitionFlipFromTop: return "t";
        case AnimationOption::TransitionFlipFromBottom: return "b";
        case AnimationOption::TransitionCrossDissolve:
        case AnimationOption::TransitionCurlUp:
        case AnimationOption::TransitionCurlDown: return "x";
        default: return "";
    }
}

}  // namespace

DomPresenter::DomPresenter(RunLoop& runLoop, double originMs) : runLoop_(runLoop), originMs_(originMs) {}

void DomPresenter::present(ViewControllerBase&, const std::shared_ptr<ViewControllerBase>& vc) {
    auto form = std::dynamic_pointer_cast<MailComposeViewController>(vc);
    if (!form) return;
    vk_open_mail(mailtoLink(form->toRecipients(), form->subject(), form->messageBody()).c_str());
    // Finished on the next pass, outside the presentation call.
    runLoop_.dispatchAsync([form] { form->finish(MailComposeResult::Sent); });
}

std::string DomPresenter::easing(Curve curve, const SpringCurve& spring) {
    switch (curve) {
        case Curve::EaseInOut: return "cubic-bezier(0.42,0,0.58,1)";
        case Curve::EaseIn: return "cubic-bezier(0.42,0,1,1)";
        case Curve::EaseOut: return "cubic-bezier(0,0,0.58,1)";
        case Curve::Linear: return "linear";
        case Curve::Spring: break;
    }
    // The spring as a polyline through its own values, with a point wherever the straight line
    // from the last one would stray more than kError of the distance from it (most points go
    // where it bends); the last point lands exactly on the model.
    constexpr int kGrid = 480;
    constexpr double kError = 0.0005;
    std::vector<double> p(kGrid + 1);
    for (int i = 0; i <= kGrid; ++i) p[static_cast<std::size_t>(i)] = i == kGrid ? 1 : spring.progress(spring.duration * i / kGrid);
    std::string out = "linear(0";
    char buf[40];
    int last = 0;
    while (last < kGrid) {
        int next = last + 1;
        for (int j = last + 2; j <= kGrid; ++j) {
            bool straight = true;
            for (int k = last + 1; k < j && straight; ++k) {
                const double along = p[static_cast<std::size_t>(last)] +
                                     (p[static_cast<std::size_t>(j)] - p[static_cast<std::size_t>(last)]) * (k - last) / (j - last);
                straight = std::abs(along - p[static_cast<std::size_t>(k)]) <= kError;
            }
            if (!straight) break;
            next = j;
        }
        last = next;
        if (last == kGrid) break;
        std::snprintf(buf, sizeof buf, ",%.4f %.3f%%", p[static_cast<std::size_t>(last)], 100.0 * last / kGrid);
        out += buf;
    }
    return out + ",1)";
}

int DomPresenter::idOf(const View* view) const {
    auto it = ids_.find(view);
    return it == ids_.end() ? 0 : it->second;
}

int DomPresenter::ensureId(const View& view) {
    auto [it, inserted] = ids_.try_emplace(&view, nextId_);
    if (inserted) ++nextId_;
    return it->second;
}

void DomPresenter::viewChanged(const View& view) {
    if (dirty_.insert(&view).second) dirtyOrder_.push_back(&view);
}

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

void DomPresenter::supersede(const View* view, const Layer* layer, AnimatedProperty property, bool cancelOnPage) {
    const auto same = [&](const Pending& q) {
        return !q.transition && q.view == view && q.layer == layer && q.property == property;
    };
    std::erase_if(pending_, same);
    std::erase_if(deferred_, same);
    if (!cancelOnPage) return;
    const double nowMs = originMs_ + UiContext::current().now() * 1000;
    const auto it = std::find_if(live_.begin(), live_.end(), [&](const Live& l) {
        return l.view == view && l.layer == layer && l.property == property;
    });
    if (it == live_.end()) return;
    const bool running = it->endMs > nowMs;
    live_.erase(it);
    if (!running) return;  // over: the page shows the model's value already
    Pending cancel{view, false, true, {}, layer, property, 0};
    cancel.motion.layer = -2;
    if (layer != nullptr) {
        if (view->mask().get() == layer) {
            cancel.motion.layer = -1;
        } else {
            const auto& layers = view->sublayers();
            const auto at = std::find_if(layers.begin(), layers.end(), [&](auto& l) { return l.get() == layer; });
            cancel.motion.layer = at == layers.end() ? -3 : static_cast<int>(at - layers.begin());
        }
    }
    pending_.push_back(std::move(cancel));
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
    p.motion = Motion{r.from, r.to, r.begin, r.duration, r.curve, r.spring, r.options, -2};
    if (r.layer != nullptr) {
        if (r.view->mask().get() == r.layer) {
            p.motion.layer = -1;
        } else {
            const auto& layers = r.view->sublayers();
            const auto at = std::find_if(layers.begin(), layers.end(), [&](auto& l) { return l.get() == r.layer; });
            p.motion.layer = at == layers.end() ? -3 : static_cast<int>(at - layers.begin());
        }
    }
    supersede(r.view, r.layer, r.property, false);
    pending_.push_back(std::move(p));
}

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

void DomPresenter::writeAnimation(const Pending& p) {
    const Motion& m = p.motion;
    w_.clear();
    if (p.cancel) {
        w_.beginObject().key("p").string(propertyKey(p.property)).key("x").integer(1);
        if (m.layer == -1) w_.key("ly").string("m");
        else if (m.layer != -2) w_.key("ly").integer(m.layer == -3 ? -1 : m.layer);
        w_.endObject();
        return;
    }
    w_.beginObject().key("p").string(propertyKey(p.property)).key("f");
    writeValue(w_, m.from);
    w_.key("t");
    writeValue(w_, m.to);
    w_.key("s").number(originMs_ + m.begin * 1000).key("d").number(m.duration * 1000);
    w_.key("e");
    if (m.curve == Curve::Spring) w_.string(springEasing(m.spring));
    else w_.string(easing(m.curve, m.spring));
    w_.key("o").number(static_cast<double>(m.options.bits()));
    if (m.layer == -1) w_.key("ly").string("m");
    else if (m.layer != -2) w_.key("ly").integer(m.layer == -3 ? -1 : m.layer);
    w_.endObject();
}

void DomPresenter::transition(const TransitionRecord& r) {
    if (r.view == nullptr) return;
    const char* kind = transitionKind(r.options);
    if (*kind == '\0' || !(r.duration > 0)) return;
    // The page must show the old look before the block changes it.
    flush();
    const int id = idOf(r.view);
    if (id == 0) return;
    vk_snap(id);
    w_.clear();
    w_.beginObject().key("s").number(originMs_ + r.begin * 1000).key("d").number(r.duration * 1000);
    w_.key("k").string(kind).endObject();
    pending_.push_back({r.view, true, false, w_.text(), nullptr, AnimatedProperty::Alpha, 0});
}

bool DomPresenter::presentable(const View& view) const {
    if (view.isHidden() || !(view.alpha() > 0)) return false;
    const View* parent = view.superview();
    return parent != nullptr ? idOf(parent) != 0 : view.kind() == ViewKind::Window;
}

void DomPresenter::flush() {
    while (!dirtyOrder_.empty()) {
        const auto order = std::move(dirtyOrder_);
        dirtyOrder_.clear();
        for (const View* v : order) {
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
            if (!p.transition && p.endMs > nowMs) deferred_.push_back(std::move(p));
            continue;
        }
        if (p.transition) {
            vk_transition(id, p.json.c_str());
        } else {
            writeAnimation(p);
            vk_animate(id, w_.text().c_str());
            if (!p.cancel) {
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

void DomPresenter::sync(const View& view) {
    dirty_.erase(&view);
    const int id = ensureId(view);
    // Subviews that get their element now (or that changed) go first, so the list below finds
    // them.
    for (const auto& sub : view.subviews()) {
        const View& s = *sub;
        if (idOf(&s) != 0 ? dirty_.count(&s) != 0 : (!s.isHidden() && s.alpha() > 0)) sync(s);
    }
    writeView(view);
    vk_sync(id, w_.text().c_str());
}

void DomPresenter::writeView(const View& v, Ahead ahead) {
    JsonWriter& w = w_;
    w.clear();
    w.beginObject().key("k").integer(static_cast<int>(v.kind()));
    if (ahead == Ahead::Yes) w.key("pre").integer(1);
    w.key("i").string(v.accessibilityIdentifier());
    w.key("c");
    writePoint(w, v.center());
    w.key("b");
    writeRect(w, v.bounds());
    w.key("t");
    writeTransform(w, v.transform());
    w.key("a").number(v.alpha()).key("h").integer(v.isHidden() ? 1 : 0);
    w.key("cl").integer(v.clipsToBounds() ? 1 : 0).key("r").number(v.cornerRadius());
    w.key("m").integer(v.maskedCorners()).key("cm").integer(static_cast<int>(v.contentMode()));
    w.key("bg");
    if (v.backgroundColor()) writeColor(w, *v.backgroundColor()); else w.null();
    w.key("tn");
    writeColor(w, v.tintColor());
    w.key("ch").beginArray();
    for (const auto& sub : v.subviews()) {
        if (const int id = idOf(sub.get()); id != 0) w.integer(id);
    }
    w.endArray();
    if (!v.sublayers().empty()) {
        w.key("ly").beginArray();
        for (const auto& layer : v.sublayers()) {
            if (layer->kind() == LayerKind::Gradient) writeGradient(w, static_cast<const GradientLayer&>(*layer));
            else if (layer->kind() == LayerKind::Shape) writeShape(w, static_cast<const ShapeLayer&>(*layer));
        }
        w.endArray();
    }
    if (v.mask()) {
        w.key("mk");
        writeGradient(w, *v.mask());
    }
    switch (v.kind()) {
        case ViewKind::ImageView: {
            const auto& iv = static_cast<const ImageView&>(v);
            writeImage(w, "img", "is", iv.image());
            break;
        }
        case ViewKind::Label: {
            const auto& l = static_cast<const Label&>(v);
            w.key("tx").string(l.text());
            writeFont(w, l.font());
            w.key("fc");
            writeColor(w, l.textColor());
            w.key("al").integer(static_cast<int>(l.textAlignment())).key("nl").integer(l.numberOfLines());
            w.key("en").integer(l.isEnabled() ? 1 : 0);
            break;
        }
        case ViewKind::Button: {
            const auto& b = static_cast<const Button&>(v);
            w.key("tx").string(b.title());
            writeFont(w, b.font());
            w.key("fc");
            writeColor(w, b.titleColor());
            writeImage(w, "img", "is", b.image());
            writeImage(w, "bi", "bs", b.backgroundImage());
            w.key("en").integer(b.isEnabled() ? 1 : 0).key("se").integer(b.isSelected() ? 1 : 0);
            w.key("hl").integer(b.isHighlighted() ? 1 : 0);
            w.key("bt").integer(static_cast<int>(b.buttonType()));
            break;
        }
        case ViewKind::Switch: {
            const auto& s = static_cast<const Switch&>(v);
            w.key("on").integer(s.isOn() ? 1 : 0).key("en").integer(s.isEnabled() ? 1 : 0);
            break;
        }
        case ViewKind::Slider: {
            const auto& s = static_cast<const Slider&>(v);
            w.key("v").number(s.value()).key("mn").number(s.minimumValue()).key("mx").number(s.maximumValue());
            w.key("en").integer(s.isEnabled() ? 1 : 0);
            break;
        }
        case ViewKind::PageControl: {
            const auto& p = static_cast<const PageControl&>(v);
            w.key("np").integer(p.numberOfPages()).key("cp").integer(p.currentPage()).key("pt");
            writeColor(w, p.pageIndicatorTintColor());
            w.key("pc");
            writeColor(w, p.currentPageIndicatorTintColor());
            break;
        }
        case ViewKind::ScrollView: {
            const auto& s = static_cast<const ScrollView&>(v);
            w.key("cs").beginArray().number(s.contentSize().width).number(s.contentSize().height).endArray();
            break;
        }
        case ViewKind::VisualEffectView: {
            const auto& e = static_cast<const VisualEffectView&>(v);
            w.key("fx").integer(e.effect() == BlurEffect::Dark ? 1 : 0);
            break;
        }
        default: break;
    }
    w.endObject();
}

}  // namespace platform::web
