#pragma once
// The view tree mirrored into the page: one element per view, kept in step with the model.
//
// Contract:
// - A view gets a number, and the page an element for it, when it first can be seen: it is a
//   window or its superview has an element, and it is neither hidden nor fully transparent
//   (numbers are never reused). Until then the page holds nothing for it, nor for its subviews:
//   views built but not shown cost no DOM. Once made, an element stays (hidden or transparent
//   as the model says) until the view is destroyed.
// - prepareHidden() makes elements ahead, a few at a time, for views that cannot be seen yet but
//   whose superview has an element (a screen built at launch, hidden and transparent until it is
//   opened), then their subviews. Each is made as it is in the model (transparent, moved out);
//   one made hidden is kept laid out but invisible until it is first shown (then hidden is
//   hidden), so the page lays out its text and fetches its pictures while nothing needs the
//   main thread, and opening the screen only changes what is there.
// - Changes are collected as they happen and sent by flush(), which the backend calls at the end
//   of every turn: each changed view's whole state (geometry, look, kind-specific content,
//   layers, mask, the ordered list of its subviews that have elements, any subview that gets
//   its element now first), then the animations recorded in that turn, with their model from
//   and to values, begin (on the page's time base), duration and easing (the spring sampled
//   into a linear() easing).
// - An animation whose view has no element yet is kept until the view gets one (it is then
//   sent, and the page shows it from where it has got to) or until its end has passed.
// - The presentation rule (platform/animation.hpp): every set of a property of a view (or of its
//   layer) supersedes every earlier animation of it. An earlier one not yet sent is dropped; one
//   the page may still be running or waiting with is cancelled there, by the newer animation
//   itself or, for a set that is no animation (outside a block, to the value already held, or
//   inside a transition's block), by a cancel sent in its place. The page then shows the model's
//   value, or the newer animation.
// - A transition's own animation is of the view's look: the page snapshots the old look (as it
//   is drawn, mid-animation included) and dissolves or flips it away over the new one.
// - A transition first brings the page up to date and snapshots the view as it looks, so that
//   the page can dissolve or flip from the old look to the new one.
// - Each view's role, the label and value set on it, and whether it is left out or modal go
//   with its state; the page maps them to its own roles and attributes and leaves out of the
//   accessibility tree (and out of the keyboard's reach) whatever is hidden or transparent, left
//   out, or outside a modal view that shows (platform/accessibility.hpp).
// - A mail form presented is handed to the page as a mailto: link and finished (as sent) on the
//   next pass of the queue: the form is then the mail app's, and the page cannot learn how the
//   user leaves it. Other presentations draw nothing of their own.
// Main thread only.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/animation.hpp"
#include "platform/presenter.hpp"
#include "platform/run_loop.hpp"
#include "platform/ui_context.hpp"
#include "platform/view.hpp"
#include "platform/web/json_writer.hpp"

namespace platform::web {

class DomPresenter final : public Presenter {
  public:
    /// `originMs` is the page time (performance.now() milliseconds) of the clock's zero.
    DomPresenter(RunLoop& runLoop, double originMs);
    DomPresenter(const DomPresenter&) = delete;
    DomPresenter& operator=(const DomPresenter&) = delete;

    /// The clock's zero moved (WebBackend::restartClock, before anything is presented).
    void setOriginMilliseconds(double originMs) { originMs_ = originMs; }
    void flush();
    /// Makes elements for at most `count` views of `root`'s tree that cannot be seen yet (see
    /// the contract), brings the page up to date first; whether any such views remain.
    bool prepareHidden(const View& root, int count);
    /// The page's number for `view`, or 0 when the page has not seen it.
    int idOf(const View* view) const;
    /// The view of `root`'s tree that has the page's number `id`, or nullptr.
    View* viewOf(View& root, int id) const;

    /// The easing text for a curve (exposed for the tests of the spring sampling).
    static std::string easing(Curve curve, const SpringCurve& spring);

  private:
    /// Which layer of its view an animation moves: the view's own property, its mask, the
    /// sublayer at `index`, or a layer no longer among them (sent to the page as index -1).
    struct LayerSlot {
        enum class Kind { Own, Mask, Sublayer, Gone };
        Kind kind = Kind::Own;
        int index = 0;
        /// The slot of `layer` (null for the view's own property) in `view` as it stands.
        static LayerSlot of(const View& view, const Layer* layer);
    };
    /// Writes the slot's "layer" field; the view's own property sends none.
    void writeLayerSlot(LayerSlot slot);
    /// An animation as recorded, written out when the page is brought up to date.
    struct Motion {
        AnimatedValue from, to;
        double begin = 0, duration = 0;
        Curve curve = Curve::EaseInOut;
        SpringCurve spring;
        AnimationOptions options;
        LayerSlot layer;
    };
    struct Pending {
        const View* view;
        bool transition;
        bool cancel = false;           // animations: a cancel of the property on the page
        std::string json;              // transitions
        const Layer* layer = nullptr;  // animations: what moves, to find one that hides another
        AnimatedProperty property = AnimatedProperty::Alpha;
        double endMs = 0;  // animations: the end, on the page's time base
        Motion motion{};
    };
    void viewChanged(const View& view) override;
    void viewDestroyed(const View& view) override;
    void animation(const AnimationRecord& record) override;
    void propertySet(const PropertySetRecord& record) override;
    /// Drops what is not yet sent of that property and, where the page may be animating it,
    /// queues a cancel.
    void supersede(const View* view, const Layer* layer, AnimatedProperty property, bool cancelOnPage);
    void transition(const TransitionRecord& record) override;
    void present(ViewControllerBase& presenter,
                 const std::shared_ptr<ViewControllerBase>& presented) override;
    void sync(const View& view);
    enum class Ahead { No, Yes };
    /// `Ahead::Yes`: made ahead, before it can be seen (the page keeps a hidden one laid out).
    void writeView(const View& view, Ahead ahead = Ahead::No);
    int ensureId(const View& view);
    void writeAnimation(const Pending& pending);
    const std::string& springEasing(const SpringCurve& spring);
    /// Whether `view` is to have an element now (see the contract).
    bool presentable(const View& view) const;

    RunLoop& runLoop_;
    double originMs_;
    std::unordered_map<const View*, int> ids_;
    std::unordered_set<const View*> dirty_;
    std::vector<const View*> dirtyOrder_;
    std::vector<Pending> pending_;
    std::vector<Pending> deferred_;  // animations of views without an element yet
    struct Live {
        const View* view;
        const Layer* layer;
        AnimatedProperty property;
        double endMs;
    };
    std::vector<Live> live_;  // animations sent that may still run on the page, newest last
    struct SampledSpring {
        SpringCurve spring;
        std::string easing;
    };
    std::vector<SampledSpring> springs_;  // the app uses a few springs, over and over
    int nextId_ = 1;
    JsonWriter w_;
};

}  // namespace platform::web
