#include "tools/velkor_sim/scenario_runner.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/button.hpp"
#include "platform/image_view.hpp"
#include "platform/label.hpp"
#include "platform/page_control.hpp"
#include "platform/slider.hpp"
#include "platform/switch_control.hpp"
#include "prefs/settings_keys.hpp"
#include "screens/about_view_controller.hpp"
#include "shell/velkor_app.hpp"
#include "shell/view_controller.hpp"
#include "trick/draw.hpp"

namespace velkor::sim_tool {
namespace {

std::string g(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

/// A number as the scripts write it ("0.5", "-3", "nan", "inf"); false for anything else.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return end != nullptr && *end == '\0';
}

bool parseInt(const std::string& s, int& out) {
    double d = 0;
    if (!parseNumber(s, d) || !std::isfinite(d) || d != std::floor(d) || std::abs(d) > 1e9) return false;
    out = static_cast<int>(d);
    return true;
}

/// Front-most first: the newest view of a name lies on top.
platform::View* findFrontmost(platform::View& root, const std::string& name) {
    const auto& subs = root.subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        if (platform::View* found = findFrontmost(**it, name)) return found;
    }
    return root.accessibilityIdentifier() == name ? &root : nullptr;
}

platform::Point centreInWindow(const platform::View& v) {
    const platform::Rect& b = v.bounds();
    return v.convertToWindow({b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2});
}

}  // namespace

std::string describeView(const platform::View& v, const platform::sim::ReferencePresentation* presentation,
                         double time, double madeBy) {
    using platform::AnimatedProperty;
    // The geometry and alpha as the screen shows them, or the model's.
    const auto shown = [&](AnimatedProperty p) { return presentation->valueAt(v, p, time, madeBy); };
    const platform::Rect f = presentation ? presentation->frameAt(v, time, madeBy) : v.frame();
    const platform::Point c = presentation ? std::get<platform::Point>(shown(AnimatedProperty::Center)) : v.center();
    const double alpha = presentation ? std::get<double>(shown(AnimatedProperty::Alpha)) : v.alpha();
    const platform::AffineTransform t =
        presentation ? std::get<platform::AffineTransform>(shown(AnimatedProperty::Transform)) : v.transform();
    std::string s = "frame=(" + g(f.origin.x) + "," + g(f.origin.y) + "," + g(f.size.width) + "," + g(f.size.height) +
                    ") center=(" + g(c.x) + "," + g(c.y) + ") alpha=" + g(alpha) +
                    " hidden=" + (v.isHidden() ? "1" : "0") + " touch=" + (v.isUserInteractionEnabled() ? "1" : "0") +
                    " transform=[" + g(t.a) + "," + g(t.b) + "," + g(t.c) + "," + g(t.d) + "," + g(t.tx) + "," +
                    g(t.ty) + "]";
    using platform::ViewKind;
    switch (v.kind()) {
        case ViewKind::Label:
            s += " text=" + platform::sim::quoteC(static_cast<const platform::Label&>(v).text());
            break;
        case ViewKind::ImageView: {
            const auto& img = static_cast<const platform::ImageView&>(v).image();
            s += " image=" + (img ? img->name : std::string("none"));
            break;
        }
        case ViewKind::Button: {
            const auto& b = static_cast<const platform::Button&>(v);
            s += " title=" + platform::sim::quoteC(b.title());
            s += " image=" + (b.image() ? b.image()->name : (b.backgroundImage() ? b.backgroundImage()->name : "none"));
            s += std::string(" enabled=") + (b.isEnabled() ? "1" : "0") + " selected=" + (b.isSelected() ? "1" : "0");
            break;
        }
        case ViewKind::Switch: {
            const auto& sw = static_cast<const platform::Switch&>(v);
            s += std::string(" on=") + (sw.isOn() ? "1" : "0") + " enabled=" + (sw.isEnabled() ? "1" : "0");
            break;
        }
        case ViewKind::Slider: {
            const auto& sl = static_cast<const platform::Slider&>(v);
            s += " value=" + g(sl.value()) + " enabled=" + (sl.isEnabled() ? "1" : "0");
            break;
        }
        case ViewKind::PageControl:
            s += " page=" + std::to_string(static_cast<const platform::PageControl&>(v).currentPage());
            break;
        default:
            break;
    }
    return s;
}

ScenarioRunner::ScenarioRunner(platform::sim::SimOptions options, std::ostream& out, std::ostream& err)
    : out_(out), err_(err), backend_(std::make_unique<platform::sim::SimBackend>(std::move(options))) {
    backend_->setEventSink([this](const platform::sim::SimEvent& e) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "[%.3f] ", e.time);
        out_ << stamp << e.kind << ' ' << e.payload << '\n';
    });
}

ScenarioRunner::~ScenarioRunner() {
    app_.reset();  // the app's views go before the backend's context
}

void ScenarioRunner::launch() {
    if (launched_) return;
    launched_ = true;
    app_ = std::make_unique<VelkorApp>(backend_->env(), BuildSettings::standard(), backend_->options().window);
    app_->launch();
    backend_->settle();
}

bool ScenarioRunner::drawnAt(const std::string& text, double& out, int n) {
    // A frame drawn for an earlier instant than now: at most a second ago, as a browser lags.
    double t = 0;
    if (!parseNumber(text, t) || !std::isfinite(t)) return fail(n, "'" + text + "' is not a number");
    if (t > backend_->now() || t < backend_->now() - 1) return fail(n, "the instant must be within the last second");
    out = t;
    return true;
}

bool ScenarioRunner::fail(int lineNumber, const std::string& message) {
    err_ << "velkor-sim: line " << lineNumber << ": " << message << '\n';
    return false;
}

void ScenarioRunner::emitPrint(const std::string& text) { backend_->emit("print", text); }

platform::View* ScenarioRunner::find(const std::string& name) const {
    // "PARENT/NAME" looks for NAME inside the view named PARENT: two screens may use one name
    // (the menu's btnQuorvane and the About page's).
    const auto slash = name.find('/');
    if (slash != std::string::npos) {
        platform::View* parent = find(name.substr(0, slash));
        return parent ? findFrontmost(*parent, name.substr(slash + 1)) : nullptr;
    }
    for (platform::Window* w : platform::UiContext::current().windows()) {
        if (platform::View* v = findFrontmost(*w, name)) return v;
    }
    return nullptr;
}

int ScenarioRunner::run(std::istream& script) {
    launch();
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!execute(line, number)) return 2;
    }
    return 0;
}

bool ScenarioRunner::print(const std::vector<std::string>& a, int n) {
    if (a.size() < 2) return fail(n, "print needs an argument");
    const std::string& what = a[1];
    if (what == "card" && a.size() == 2) {
        const auto& card = app_->draw().myCard();
        emitPrint("card " + (card ? *card : std::string("none")));
    } else if (what == "menu" && a.size() == 2) {
        emitPrint("menu " + std::to_string(app_->mainScreen().btnSwitch()));
    } else if (what == "brightness" && a.size() == 2) {
        emitPrint("brightness " + g(backend_->env().screen.brightness()));
    } else if (what == "setting") {
        if (a.size() != 3) return fail(n, "print setting needs one key");
        bool known = false;
        for (auto k : keys::kAll) known = known || k == a[2];
        if (!known) return fail(n, "unknown setting '" + a[2] + "'");
        const auto value = backend_->env().store.get(a[2]);
        std::string text = "none";
        if (value) {
            if (const bool* b = std::get_if<bool>(&*value)) text = *b ? "YES" : "NO";
            else if (const float* f = std::get_if<float>(&*value)) text = g(*f);
            else text = g(static_cast<double>(std::get<std::int64_t>(*value)));
        }
        emitPrint("setting " + a[2] + " " + text);
    } else if (what == "--presentation") {
        if (a.size() != 3 && a.size() != 4) return fail(n, "print --presentation takes a name and an instant");
        platform::View* v = find(a[2]);
        if (v == nullptr) return fail(n, "unknown name '" + a[2] + "'");
        double drawn = backend_->now();
        if (a.size() == 4 && !drawnAt(a[3], drawn, n)) return false;
        emitPrint("--presentation " + a[2] + (a.size() == 4 ? " " + a[3] : std::string()) + " " +
                  describeView(*v, &backend_->presentation(), drawn, backend_->now()));
    } else {
        if (a.size() != 2) return fail(n, "print takes one name");
        platform::View* v = find(what);
        if (v == nullptr) return fail(n, "unknown name '" + what + "'");
        emitPrint(what + " " + describeView(*v));
    }
    return true;
}

bool ScenarioRunner::execute(const std::string& raw, int n) {
    std::string line = raw.substr(0, raw.find('#'));
    const auto a = split(line);
    if (a.empty()) return true;
    launch();
    auto& be = *backend_;
    const std::string& cmd = a[0];
    double x = 0, y = 0, z = 0, x2 = 0, y2 = 0;
    auto need = [&](std::size_t count) {
        if (a.size() != count) {
            fail(n, "'" + cmd + "' takes " + std::to_string(count - 1) + " argument(s)");
            return false;
        }
        return true;
    };
    auto number = [&](std::size_t i, double& out) {
        if (!parseNumber(a[i], out)) {
            fail(n, "'" + a[i] + "' is not a number");
            return false;
        }
        return true;
    };
    if (cmd == "wait") {
        if (!need(2) || !number(1, x)) return false;
        if (!std::isfinite(x) || x < 0) return fail(n, "wait needs a finite, non-negative time");
        be.advance(x);
    } else if (cmd == "tap") {
        if (!need(2)) return false;
        platform::View* v = find(a[1]);
        if (v == nullptr) return fail(n, "unknown name '" + a[1] + "'");
        be.tap(centreInWindow(*v));
    } else if (cmd == "touch") {
        if (!need(3) || !number(1, x) || !number(2, y)) return false;
        be.tap({x, y});
    } else if (cmd == "move") {
        if (a.size() != 5 && a.size() != 6) return fail(n, "move takes X1 Y1 X2 Y2 [N]");
        if (!number(1, x) || !number(2, y) || !number(3, x2) || !number(4, y2)) return false;
        int steps = 10;
        if (a.size() == 6 && (!parseInt(a[5], steps) || steps < 1 || steps > 10000))
            return fail(n, "move's step count must be a whole number from 1 to 10000");
        be.move({x, y}, {x2, y2}, steps);
    } else if (cmd == "swipe") {
        if (!need(3)) return false;
        platform::View* v = find(a[2]);
        if (v == nullptr) return fail(n, "unknown name '" + a[2] + "'");
        double dx = 0, dy = 0;
        if (a[1] == "left") dx = -1;
        else if (a[1] == "right") dx = 1;
        else if (a[1] == "up") dy = -1;
        else if (a[1] == "down") dy = 1;
        else return fail(n, "swipe direction must be left, right, up or down");
        const platform::Point c = centreInWindow(*v);
        be.move({c.x - dx * 50, c.y - dy * 50}, {c.x + dx * 50, c.y + dy * 50}, 5);
    } else if (cmd == "switch") {
        if (!need(3)) return false;
        auto* sw = dynamic_cast<platform::Switch*>(find(a[1]));
        if (sw == nullptr) return fail(n, "no switch named '" + a[1] + "'");
        if (a[2] != "on" && a[2] != "off") return fail(n, "switch takes on or off");
        sw->userSet(a[2] == "on");
    } else if (cmd == "slide") {
        if (!need(3) || !number(2, x)) return false;
        auto* sl = dynamic_cast<platform::Slider*>(find(a[1]));
        if (sl == nullptr) return fail(n, "no slider named '" + a[1] + "'");
        sl->userSlide(x);
    } else if (cmd == "accel") {
        if (a.size() != 3 && a.size() != 4) return fail(n, "accel takes X Y [Z]");
        if (!number(1, x) || !number(2, y) || (a.size() == 4 && !number(3, z))) return false;
        be.acceleration(x, y, a.size() == 4 ? z : -1.0);
    } else if (cmd == "heading") {
        if (!need(2) || !number(1, x)) return false;
        be.heading(x);
    } else if (cmd == "cover" || cmd == "uncover" || cmd == "shake" || cmd == "quick-action") {
        if (!need(1)) return false;
        if (cmd == "cover") be.cover();
        else if (cmd == "uncover") be.uncover();
        else if (cmd == "shake") be.shake();
        else app_->delegate().performQuickAction();
    } else if (cmd == "app") {
        if (!need(2)) return false;
        auto& d = app_->delegate();
        const std::string& w = a[1];
        if (w == "resign") d.willResignActive();
        else if (w == "background") d.didEnterBackground();
        else if (w == "foreground") d.willEnterForeground();
        else if (w == "active") d.didBecomeActive();
        else if (w == "terminate") d.willTerminate();
        else if (w == "leave") {
            d.willResignActive();
            d.didEnterBackground();
        } else if (w == "return") {
            d.willEnterForeground();
            d.didBecomeActive();
        } else {
            return fail(n, "unknown lifecycle event '" + w + "'");
        }
    } else if (cmd == "auth") {
        if (!need(2)) return false;
        if (a[1] == "ok") be.answerAuthentication(platform::sim::AuthAnswer::Ok);
        else if (a[1] == "cancel") be.answerAuthentication(platform::sim::AuthAnswer::Cancel);
        else return fail(n, "auth takes ok or cancel");
    } else if (cmd == "popup") {
        int k = 0;
        if (!need(2) || !parseInt(a[1], k)) return fail(n, "popup takes an item number");
        app_->about().alertPopUpWithTag(k);
    } else if (cmd == "set") {
        if (!need(3)) return false;
        bool known = false;
        for (auto k : keys::kAll) known = known || k == a[1];
        if (!known) return fail(n, "unknown setting '" + a[1] + "'");
        auto& s = app_->settings();
        if (a[2] == "YES" || a[2] == "NO") {
            s.setBool(a[2] == "YES", a[1]);
        } else {
            if (!number(2, x)) return false;
            if (a[1] == keys::kLaunchCount) {
                int count = 0;
                if (!parseInt(a[2], count)) return fail(n, "launchCount takes a whole number");
                s.setInteger(count, a[1]);
            } else {
                s.setFloat(static_cast<float>(x), a[1]);
            }
        }
    } else if (cmd == "present") {
        if (a.size() != 3 && a.size() != 4) return fail(n, "'present' takes a name, a property and an instant");
        platform::View* v = find(a[1]);
        if (v == nullptr) return fail(n, "unknown name '" + a[1] + "'");
        double drawn = be.now();
        if (a.size() == 4 && !drawnAt(a[3], drawn, n)) return false;
        std::string value;
        if (a[2] == "frame") {
            value = platform::formatAnimatedValue(be.presentation().frameAt(*v, drawn, be.now()));
        } else {
            const auto property = platform::sim::ReferencePresentation::propertyNamed(a[2]);
            if (!property) return fail(n, "unknown property '" + a[2] + "'");
            value = platform::formatAnimatedValue(be.presentation().valueAt(*v, *property, drawn, be.now()));
        }
        emitPrint("present " + a[1] + " " + a[2] + (a.size() == 4 ? " " + a[3] : std::string()) + " " + value);
    } else if (cmd == "print") {
        if (!print(a, n)) return false;
    } else {
        return fail(n, "unknown command '" + cmd + "'");
    }
    be.settle();
    return true;
}

}  // namespace velkor::sim_tool
