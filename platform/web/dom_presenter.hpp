#pragma once
// The view tree mirrored into the page: one element per view, kept in step with the model.
//
// Contract:
// - Every view gets a number the first time the presenter sees it (numbers are never reused);
//   the page keeps one element per number and drops it when the view is destroyed.
// - Changes are collected as they happen and sent by flush(), which the backend calls at the end
//   of every turn: each changed view's whole state (geometry, look, kind-specific content,
//   layers, mask, the ordered list of its subviews, any subview the page has not seen yet
//   first), then the animations recorded in that turn, with their model from and to values,
//   begin (on the page's time base), duration and easing (the spring sampled into a linear()
//   easing).
// - A transition first brings the page up to date and snapshots the view as it looks, so that
//   the page can dissolve or flip from the old look to the new one.
// Main thread only.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/animation.hpp"
#include "platform/ui_context.hpp"
#include "platform/view.hpp"
#include "platform/web/json_writer.hpp"

namespace platform::web {

class DomPresenter {
public:
    /// `originMs` is the page time (performance.now() milliseconds) of the clock's zero.
    DomPresenter(UiContext& ui, double originMs);
    DomPresenter(const DomPresenter&) = delete;
    DomPresenter& operator=(const DomPresenter&) = delete;

    void flush();
    /// The page's number for `view`, or 0 when the page has not seen it.
    int idOf(const View* view) const;

    /// The easing text for a curve (exposed for the tests of the spring sampling).
    static std::string easing(Curve curve, const SpringCurve& spring);

private:
    struct Pending {
        const View* view;
        bool transition;
        std::string json;
    };
    void changed(const View& view);
    void destroyed(const View& view);
    void animation(const AnimationRecord& record);
    void transitionStarted(const TransitionRecord& record);
    void sync(const View& view);
    void writeView(const View& view);
    int ensureId(const View& view);

    double originMs_;
    std::unordered_map<const View*, int> ids_;
    std::unordered_set<const View*> dirty_;
    std::vector<const View*> dirtyOrder_;
    std::vector<Pending> pending_;
    int nextId_ = 1;
    JsonWriter w_;
};

}  // namespace platform::web
