#pragma once
// A launched app on the headless backend, with the small helpers the shell tests share: views by
// name, taps at a view's centre through the window, the notifications posted, and the animation
// records of one view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation.hpp"
#include "platform/button.hpp"
#include "platform/lifetime.hpp"
#include "platform/scroll_view.hpp"
#include "platform/sim/sim_backend.hpp"
#include "prefs/build_settings.hpp"
#include "prefs/notification_names.hpp"
#include "shell/velkor_app.hpp"
#include "shell/view_controller.hpp"

namespace velkor::testing {

/// Every app notification posted, with its virtual time and sender, in the order of posting.
class NotificationLog {
  public:
    struct Post {
        std::string name;
        double time;
        const void* sender;
    };

    NotificationLog(platform::NotificationCenter& centre, const platform::RunLoop& loop) {
        for (const char* name : {notifications::kLock, notifications::kScroll, notifications::kInstructions,
                                 notifications::kSettings, notifications::kAbout, notifications::kQuorvane,
                                 notifications::kHideElements}) {
            centre.addObserver(lifetime_, name, nullptr, [this, &loop](const platform::Notification& n) {
                posts.push_back({n.name, loop.now(), n.object});
            });
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& p : posts) out.push_back(p.name);
        return out;
    }
    void clear() { posts.clear(); }

    std::vector<Post> posts;

  private:
    platform::Lifetime lifetime_;
};

inline platform::sim::SimOptions atBrightness(double brightness) {
    platform::sim::SimOptions o;
    o.brightness = brightness;
    return o;
}
inline platform::sim::SimOptions withAuth(platform::sim::AuthAvailability auth) {
    platform::sim::SimOptions o;
    o.auth = auth;
    return o;
}

/// The whole app on its own headless backend, launched.
class LaunchedApp {
  public:
    explicit LaunchedApp(platform::sim::SimOptions options = {})
        : sim(std::move(options)),
          app(sim.env(), BuildSettings::standard(), sim.options().window),
          posted(sim.env().notifications, sim.env().runLoop) {
        app.launch();
        sim.settle();
    }

    ViewController& main() { return app.mainScreen(); }
    const MainScreenOutlets& outlets() { return app.mainScreen().outlets(); }
    platform::View& root() { return *app.mainScreen().view(); }

    platform::View& named(const std::string& name) {
        // The front-most, as velkor-sim picks it (the About page has a button of its own named
        // btnQuorvane, beneath the menu's entry).
        platform::View* v = app.window().findFrontmost(name);
        if (v == nullptr) ADD_FAILURE() << "no view named " << name;
        return v ? *v : app.window();
    }
    platform::Button& button(const std::string& name) { return dynamic_cast<platform::Button&>(named(name)); }

    /// The view's centre in window coordinates, where a finger aims.
    platform::Point centreOf(const platform::View& v) { return v.convertToWindow(v.bounds().center()); }

    /// A finger down and up at the named view's centre, then what is due now.
    void tap(const std::string& name) {
        sim.tap(centreOf(named(name)));
        sim.settle();
    }

    /// Opens the menu and lets its springs end.
    void openMenu() {
        tap("btnMenu");
        sim.advance(1.0);
    }

    /// Settings, then SHOW OPTIONS over it, its page scrolled to the end of its rows (where EDIT
    /// STACK and the language are).
    void openShowOptionsAtTheEnd() {
        openMenu();
        tap("btnSettings");
        sim.advance(2.0);
        tap("btnShowOptions");
        sim.advance(1.0);
        auto& options = dynamic_cast<platform::ScrollView&>(named("scrollShowOptions"));
        options.setContentOffset(
            {0, std::max(0.0, options.contentSize().height - options.bounds().size.height)});
    }

    /// The records of one view's property, in the order they were made.
    std::vector<platform::AnimationRecord> records(const platform::View& v,
                                                   platform::AnimatedProperty p) const {
        std::vector<platform::AnimationRecord> out;
        for (const auto& r : sim.animations()) {
            if (r.view == &v && r.property == p) out.push_back(r);
        }
        return out;
    }

    platform::sim::SimBackend sim;
    VelkorApp app;  // after the backend: the app's views need its context until they go
    NotificationLog posted;
};

}  // namespace velkor::testing
