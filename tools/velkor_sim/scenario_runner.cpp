#include "tools/velkor_sim/scenario_runner.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "platform/application_delegate.hpp"
#include "platform/mail_compose_view_controller.hpp"
#include "platform/relaunch_record.hpp"
#include "platform/view_kind_visit.hpp"
#include "prefs/settings_keys.hpp"
#include "screens/about_view_controller.hpp"
#include "shell/velkor_app.hpp"
#include "shell/view_controller.hpp"
#include "trainer/preshow_view_controller.hpp"
#include "trick/draw.hpp"

namespace velkor::sim_tool {

std::optional<platform::Size> parseWindowSize(const std::string& text) {
    double w = 0, h = 0;
    char rest = 0;  // anything after the height makes the value malformed
    if (std::sscanf(text.c_str(), "%lfx%lf%c", &w, &h, &rest) != 2 || !(w >= 100 && w <= 4000) ||
        !(h >= 100 && h <= 4000))
        return std::nullopt;
    return platform::Size{w, h};
}
namespace {

// Six significant digits without trailing zeros: 0.5 gives "0.5" and 1234567 gives "1.23457e+06".
// The form has a bounded length, so the fixed buffer is enough, unlike for "%.3f" below.
std::string g(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

/// "[T] " with T in seconds to the thousandth, however large.
std::string timeStamp(double t) {
    // The first call only measures: given no buffer, snprintf returns the length it would need.
    const int n = std::snprintf(nullptr, 0, "[%.3f] ", t);
    // One more than the length, for the terminating NUL that snprintf writes and pop_back then
    // removes. For 1.5 the text "[1.500] " has 8 characters and the buffer 9.
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0) + 1, '\0');
    std::snprintf(out.data(), out.size(), "[%.3f] ", t);
    out.pop_back();
    return out;
}

// Splits at runs of white space. There is no quoting, so a word cannot be empty or contain a
// space, and a view's name with a space in it cannot be written in a script.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

/// The longest single wait: far beyond any performance, and short enough that the clock, summed
/// over any script, stays where a timer's interval still moves it.
constexpr double kMaxWait = 86400.0;

/// A number as the scripts write it ("0.5", "-3", "nan", "inf"); false for anything else.
bool parseNumber(const std::string& s, double& out) {
    // Without this an empty string would pass: strtod consumes nothing and leaves `end` on the
    // NUL, just as after a complete number.
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    // The whole word must have been consumed, so "3px" fails. Since "nan" and "inf" do pass, a
    // command that needs a finite value has to check for it.
    return end != nullptr && *end == '\0';
}

/// A whole number in the range of int ("3", "2147483647", "1e3").
bool parseInt(const std::string& s, int& out) {
    double d = 0;
    // Going through double is what lets "1e3" mean 1000. The finite test comes before floor
    // because infinity equals its own floor.
    if (!parseNumber(s, d) || !std::isfinite(d) || d != std::floor(d)) return false;
    // Checked before the cast, since converting a double outside int's range is undefined. Every
    // 32-bit int is exact in a double, so 2147483647 passes and 2147483648 does not.
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(d);
    return true;
}

// The centre is worked out in the view's own coordinates and then converted. The bounds' origin is
// added because it need not be zero.
platform::Point centreInWindow(const platform::View& v) {
    const platform::Rect& b = v.bounds();
    return v.convertToWindow({b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2});
}

const char* flag(bool b) {
    return b ? "1" : "0";
}

/// What `print NAME` adds for each kind of view, after what every view has: one call a kind, so
/// that a new kind does not compile until it says what it prints (nothing, for some).
struct KindDescriber {
    std::string& s;

    /// enabled= and selected=, for every control (labels have enabled= of their own).
    static std::string control(const platform::Control& c) {
        return std::string(" enabled=") + flag(c.isEnabled()) + " selected=" + flag(c.isSelected());
    }

    void operator()(const platform::View&, platform::view_kind::Plain) const {}
    void operator()(const platform::Window&, platform::view_kind::Window) const {}
    void operator()(const platform::VisualEffectView&, platform::view_kind::VisualEffectView) const {}
    void operator()(const platform::Label& l, platform::view_kind::Label) const {
        s += " text=" + platform::sim::quoteC(l.text()) + " enabled=" + flag(l.isEnabled());
    }
    void operator()(const platform::ImageView& iv, platform::view_kind::ImageView) const {
        const auto& img = iv.image();
        s += " image=" + (img ? img->name : std::string("none"));
    }
    void operator()(const platform::Button& b, platform::view_kind::Button) const {
        s += " title=" + platform::sim::quoteC(b.title());
        s += " image=" +
             (b.image() ? b.image()->name : (b.backgroundImage() ? b.backgroundImage()->name : "none"));
        s += control(b);
    }
    void operator()(const platform::Switch& sw, platform::view_kind::Switch) const {
        s += std::string(" on=") + flag(sw.isOn()) + control(sw);
    }
    void operator()(const platform::Slider& sl, platform::view_kind::Slider) const {
        s += " value=" + g(sl.value()) + control(sl);
    }
    void operator()(const platform::PageControl& pc, platform::view_kind::PageControl) const {
        s += " page=" + std::to_string(pc.currentPage()) + control(pc);
    }
    void operator()(const platform::ScrollView& sv, platform::view_kind::ScrollView) const {
        const platform::Point o = sv.contentOffset();
        s += " offset=(" + g(o.x) + "," + g(o.y) + ")";
    }
};

}  // namespace

std::string describeView(const platform::View& v, const platform::sim::ReferencePresentation* presentation,
                         double time, double madeBy) {
    using platform::AnimatedProperty;
    // The geometry and alpha as the screen shows them, or the model's.
    const auto shown = [&](AnimatedProperty p) { return presentation->valueAt(v, p, time, madeBy); };
    const platform::Rect f = presentation ? presentation->frameAt(v, time, madeBy) : v.frame();
    const platform::Point c =
        presentation ? std::get<platform::Point>(shown(AnimatedProperty::Center)) : v.center();
    const double alpha = presentation ? std::get<double>(shown(AnimatedProperty::Alpha)) : v.alpha();
    const platform::AffineTransform t =
        presentation ? std::get<platform::AffineTransform>(shown(AnimatedProperty::Transform))
                     : v.transform();
    std::string s = "frame=(" + g(f.origin.x) + "," + g(f.origin.y) + "," + g(f.size.width) + "," +
                    g(f.size.height) + ") center=(" + g(c.x) + "," + g(c.y) + ") alpha=" + g(alpha) +
                    " hidden=" + (v.isHidden() ? "1" : "0") +
                    " touch=" + (v.isUserInteractionEnabled() ? "1" : "0") + " transform=[" + g(t.a) + "," +
                    g(t.b) + "," + g(t.c) + "," + g(t.d) + "," + g(t.tx) + "," + g(t.ty) + "]";
    platform::visitViewKind(v, KindDescriber{s});
    return s;
}

ScenarioRunner::ScenarioRunner(platform::sim::SimOptions options, std::ostream& out, std::ostream& err)
    : out_(out), err_(err), backend_(std::make_unique<platform::sim::SimBackend>(std::move(options))) {
    backend_->setEventSink([this](const platform::sim::SimEvent& e) {
        out_ << timeStamp(e.time) << e.kind << ' ' << e.payload << '\n';
    });
    // The events are printed as they come and nothing reads them again: a long script keeps
    // none, so each performance costs what the first did.
    backend_->setRetention(platform::sim::Retention::StreamOnly);
}

ScenarioRunner::~ScenarioRunner() {
    app_.reset();  // the app's views go before the backend's context
}

void ScenarioRunner::launch() {
    if (launched_) return;
    launched_ = true;
    app_ =
        std::make_unique<VelkorApp>(backend_->env(), BuildSettings::standard(), backend_->options().window);
    app_->setTrainerSeed(backend_->options().seed);
    app_->launch();
    // A relaunch after a performance: the record the last launch kept, read as a browser reads
    // it, at a wall clock that has moved on by the given time.
    if (const auto after = backend_->options().relaunchAfter;
        after && platform::relaunchesIntoPerformance(platform::relaunchRecord(0), *after))
        app_->delegate().performQuickAction();
    backend_->settle();
}

// Returns false so that a caller can report and give up in one statement.
bool ScenarioRunner::fail(int lineNumber, const std::string& message) {
    err_ << "velkor-sim: line " << lineNumber << ": " << message << '\n';
    return false;
}

// Sent as an event of kind "print" rather than written straight to the output, so an answer takes
// its place among the app's own events.
void ScenarioRunner::emitPrint(const std::string& text) {
    backend_->emit("print", text);
}

// Looks a name up afresh on each call, so a command sees the views as they are now. Null means not
// found; callers report it.
platform::View* ScenarioRunner::find(const std::string& name) const {
    // An empty name (or an empty part of one, "/", "a/") names no view, not an unnamed one.
    if (name.empty()) return nullptr;
    // "PARENT/NAME" looks for NAME inside the view named PARENT: two screens may use one name
    // (the menu's btnQuorvane and the About page's).
    const auto slash = name.find('/');
    // Only the first slash divides. The part before it has no slash left, so the recursion goes
    // one level deep, and "a/b/c" looks for a view named "b/c" inside "a".
    if (slash != std::string::npos) {
        platform::View* parent = find(name.substr(0, slash));
        return parent ? parent->findFrontmost(name.substr(slash + 1)) : nullptr;
    }
    // Windows are searched in the context's order and the first one with a match wins, even if a
    // later window has a view of the same name.
    for (platform::Window* w : platform::UiContext::current().windows()) {
        if (platform::View* v = w->findFrontmost(name)) return v;
    }
    return nullptr;
}

// Launches before reading, so even an empty script starts the app. Returns 0 at the end of the
// script and 2 at the first line that cannot be read or carried out; the lines after it are not
// run.
int ScenarioRunner::run(std::istream& script) {
    launch();
    std::string line;
    int number = 0;
    for (;;) {
        // Read by hand, up to the bound: an endless line (/dev/zero) never fills the memory.
        line.clear();
        bool ended = false, tooLong = false;
        for (char c = 0; script.get(c);) {
            if (c == '\n') {
                ended = true;
                break;
            }
            // Tested before the character is added, so a line of exactly kMaxLineLength characters
            // passes when a newline follows, and one more character makes it too long.
            if (line.size() == kMaxLineLength) {
                tooLong = true;
                break;
            }
            line.push_back(c);
        }
        if (script.bad()) {
            // A read error (a directory given as the script, a failing disk): not an end.
            err_ << "velkor-sim: the script could not be read after line " << number << '\n';
            return 2;
        }
        // A last line without a newline still runs, because it is not empty. After "wait 1\n" the
        // next read gives an empty line with no newline, and that is the end; a blank line inside
        // the script has `ended` set and goes on.
        if (!ended && !tooLong && line.empty()) break;  // the end of the script
        // Counts blank and comment lines too, so the numbers in messages match the script as an
        // editor shows it.
        ++number;
        if (tooLong) {
            fail(number, "longer than " + std::to_string(kMaxLineLength) + " characters");
            return 2;
        }
        if (!execute(line, number)) return 2;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The commands

bool Step::fail(const std::string& message) const {
    // Adds the script's line number, which the commands themselves do not handle.
    return runner.fail(line, message);
}
platform::sim::SimBackend& Step::backend() const {
    return runner.backend();
}
VelkorApp& Step::app() const {
    return runner.app();
}
void Step::print(const std::string& text) const {
    runner.emitPrint(text);
}

// args[0] is the command's own name, so a command with one argument has two words. Call this
// before reading args by index, since number() and view() do not check the index.
bool Step::takes(std::size_t count) const {
    if (args.size() == count + 1) return true;
    return fail("'" + args[0] + "' takes " + std::to_string(count) + " argument(s)");
}

// Accepts nan and inf as well, so a command that cannot use them tests the value after this.
bool Step::number(std::size_t i, double& out) const {
    if (parseNumber(args[i], out)) return true;
    return fail("'" + args[i] + "' is not a number");
}

// The failure is already reported when this returns null, so the caller only returns false. A
// second message would show the same error twice.
platform::View* Step::view(std::size_t i) const {
    platform::View* v = runner.find(args[i]);
    if (v == nullptr) fail("unknown name '" + args[i] + "'");
    return v;
}

namespace {

// The checks are chained so that the word count is known to be right before the argument is read.
bool wait(Step& s) {
    double t = 0;
    if (!s.takes(1) || !s.number(1, t)) return false;
    // The finite test is what stops nan, for which both `t < 0` and `t > kMaxWait` are false.
    if (!std::isfinite(t) || t < 0) return s.fail("wait needs a finite, non-negative time");
    if (t > kMaxWait) return s.fail("wait takes at most 86400 seconds (one day) at a time");
    s.backend().advance(t);
    return true;
}

// Turns the name into a point in the window and taps there. Only the point is passed on, so the
// backend is not told which view was meant.
bool tap(Step& s) {
    if (!s.takes(1)) return false;
    platform::View* v = s.view(1);
    if (v == nullptr) return false;
    s.backend().tap(centreInWindow(*v));
    return true;
}

// Like tap, but at a point given in the window's coordinates, for places that no view's name
// reaches.
bool touch(Step& s) {
    double x = 0, y = 0;
    if (!s.takes(2) || !s.number(1, x) || !s.number(2, y)) return false;
    s.backend().tap({x, y});
    return true;
}

bool move(Step& s) {
    const auto& a = s.args;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    if (a.size() != 5 && a.size() != 6) return s.fail("move takes X1 Y1 X2 Y2 [N]");
    if (!s.number(1, x) || !s.number(2, y) || !s.number(3, x2) || !s.number(4, y2)) return false;
    int steps = 10;
    // The first test keeps args[5] from being read when it is absent; `steps` then stays 10.
    // parseInt refuses "2.5", which s.number would take.
    if (a.size() == 6 && (!parseInt(a[5], steps) || steps < 1 || steps > 10000))
        return s.fail("move's step count must be a whole number from 1 to 10000");
    s.backend().move({x, y}, {x2, y2}, steps);
    return true;
}

// The direction is the first argument and the view the second. The view is looked up first, so
// with both wrong it is the unknown name that is reported.
bool swipe(Step& s) {
    if (!s.takes(2)) return false;
    platform::View* v = s.view(2);
    if (v == nullptr) return false;
    struct Direction {
        std::string_view name;
        double dx, dy;
    };
    static constexpr Direction kDirections[] = {
        {"left", -1, 0}, {"right", 1, 0}, {"up", 0, -1}, {"down", 0, 1}};
    const Direction* d = nullptr;
    for (const Direction& candidate : kDirections) {
        if (candidate.name == s.args[1]) d = &candidate;
    }
    if (d == nullptr) return s.fail("swipe direction must be left, right, up or down");
    // From the view's centre toward its edge, staying a point inside it (at most 100 points):
    // the finger lands on the view itself, and a view too small for a swipe's 40 points gets
    // what fits.
    const platform::Point c = centreInWindow(*v);
    const platform::Rect f = v->frame();
    // Half the side that lies along the swipe: the width for left and right, the height for up and
    // down.
    const double half = d->dx != 0 ? f.size.width / 2 : f.size.height / 2;
    // A side of 30 gives 15 - 1 = 14 points; a side of 300 gives 149, cut to 100. A side of 2 or
    // less gives 0, so the finger goes down and does not travel, rather than moving backwards.
    const double reach = std::clamp(half - 1, 0.0, 100.0);
    s.backend().move(c, {c.x + d->dx * reach, c.y + d->dy * reach}, 5);
    return true;
}

bool drag(Step& s) {
    double x = 0, y = 0, x2 = 0, y2 = 0, t = 0;
    if (!s.takes(5) || !s.number(1, x) || !s.number(2, y) || !s.number(3, x2) || !s.number(4, y2) ||
        !s.number(5, t))
        return false;
    // Needed because s.number lets nan and inf through.
    for (double v : {x, y, x2, y2}) {
        if (!std::isfinite(v)) return s.fail("drag needs finite points");
    }
    if (!std::isfinite(t) || t < 0 || t > 60) return s.fail("drag needs a time from 0 to 60 seconds");
    s.backend().drag({x, y}, {x2, y2}, t);
    return true;
}

// The word is matched before the form is looked for, so a misspelt result is reported as such even
// when no form is up.
bool mail(Step& s) {
    if (!s.takes(1)) return false;
    struct Result {
        std::string_view name;
        platform::MailComposeResult result;
    };
    static constexpr Result kResults[] = {{"sent", platform::MailComposeResult::Sent},
                                          {"cancelled", platform::MailComposeResult::Cancelled},
                                          {"failed", platform::MailComposeResult::Failed}};
    for (const Result& r : kResults) {
        if (r.name != s.args[1]) continue;
        // Finishing needs a form on the screen, so a script that sends the result too early stops
        // here instead of going on as if it had been delivered.
        if (s.backend().presentedMail() == nullptr) return s.fail("no mail form is presented");
        s.backend().finishMail(r.result);
        return true;
    }
    return s.fail("mail takes sent, cancelled or failed");
}

bool switchControl(Step& s) {
    if (!s.takes(2)) return false;
    // A dynamic_cast of null is null, so an unknown name and a view of another class both end in
    // the one message below. That is why this uses runner.find, which reports nothing, and not
    // s.view.
    auto* sw = dynamic_cast<platform::Switch*>(s.runner.find(s.args[1]));
    if (sw == nullptr) return s.fail("no switch named '" + s.args[1] + "'");
    if (s.args[2] != "on" && s.args[2] != "off") return s.fail("switch takes on or off");
    // Reached only when the name and the word have both been accepted, so a failed command leaves
    // the switch as it was.
    sw->userSet(s.args[2] == "on");
    return true;
}

// The number is parsed before the slider is looked up, and passed on as written: no range is
// applied here.
bool slide(Step& s) {
    double v = 0;
    if (!s.takes(2) || !s.number(2, v)) return false;
    auto* sl = dynamic_cast<platform::Slider*>(s.runner.find(s.args[1]));
    if (sl == nullptr) return s.fail("no slider named '" + s.args[1] + "'");
    sl->userSlide(v);
    return true;
}

bool accel(Step& s) {
    const auto& a = s.args;
    double x = 0, y = 0, z = 0;
    if (a.size() != 3 && a.size() != 4) return s.fail("accel takes X Y [Z]");
    if (!s.number(1, x) || !s.number(2, y) || (a.size() == 4 && !s.number(3, z))) return false;
    // When Z is left out the backend gets -1.0, not the 0 that `z` starts with.
    s.backend().acceleration(x, y, a.size() == 4 ? z : -1.0);
    return true;
}

bool heading(Step& s) {
    double degrees = 0, accuracy = 0;
    if (s.args.size() != 2 && s.args.size() != 3) return s.fail("heading takes DEG [ACCURACY]");
    if (!s.number(1, degrees) || (s.args.size() == 3 && !s.number(2, accuracy))) return false;
    // An accuracy left out is passed as nullopt, not as 0, so the backend can tell "not given"
    // from a given 0.
    s.backend().heading(degrees, s.args.size() == 3 ? std::optional<double>(accuracy) : std::nullopt);
    return true;
}

/// `probe WHAT VALUE`: what the machine says of its readiness (the pre-show check reads it).
bool probe(Step& s) {
    if (!s.takes(2)) return false;
    using platform::Probe;
    platform::ReadinessFacts facts = s.backend().env().readiness.facts();
    const std::string& what = s.args[1];
    const std::string& v = s.args[2];
    if (what == "motion") {
        using platform::MotionAccess;
        struct Named {
            std::string_view name;
            MotionAccess value;
        };
        static constexpr Named kStates[] = {
            {"not-needed", MotionAccess::NotNeeded}, {"not-asked", MotionAccess::NotAsked},
            {"asking", MotionAccess::Asking},        {"granted", MotionAccess::Granted},
            {"denied", MotionAccess::Denied},        {"unavailable", MotionAccess::Unavailable}};
        const Named* found = nullptr;
        for (const Named& n : kStates) found = n.name == v ? &n : found;
        if (found == nullptr)
            return s.fail("probe motion takes not-needed, not-asked, asking, granted, denied or unavailable");
        facts.motion = found->value;
    } else if (what == "host") {
        // The machine is the device's system name, as the feedback mail reports it.
        if (v == "ios")
            s.backend().env().device.setSystemName("iOS");
        else if (v == "android")
            s.backend().env().device.setSystemName("Android");
        else if (v == "other")
            s.backend().env().device.setSystemName("Desktop");
        else
            return s.fail("probe host takes ios, android or other");
    } else {
        struct Field {
            std::string_view name;
            Probe platform::ReadinessFacts::*member;
        };
        static constexpr Field kFields[] = {
            {"wakelock", &platform::ReadinessFacts::wakeLock},
            {"installed", &platform::ReadinessFacts::standalone},
            {"offline", &platform::ReadinessFacts::offlineReady},
            {"persist", &platform::ReadinessFacts::persistentStorage},
            {"durable", &platform::ReadinessFacts::storageDurable},
            {"vibration", &platform::ReadinessFacts::vibration},
        };
        const Field* field = nullptr;
        for (const Field& f : kFields) field = f.name == what ? &f : field;
        if (field == nullptr) return s.fail("unknown probe '" + what + "'");
        if (v == "yes")
            facts.*(field->member) = Probe::Yes;
        else if (v == "no")
            facts.*(field->member) = Probe::No;
        else if (v == "unknown")
            facts.*(field->member) = Probe::Unknown;
        else if (v == "asking")
            facts.*(field->member) = Probe::Asking;
        else
            return s.fail("probe " + what + " takes yes, no, unknown or asking");
    }
    s.backend().env().readiness.setFacts(facts);
    return true;
}

bool cover(Step& s) {
    if (!s.takes(0)) return false;
    s.backend().cover();
    return true;
}

bool uncover(Step& s) {
    if (!s.takes(0)) return false;
    s.backend().uncover();
    return true;
}

bool shake(Step& s) {
    if (!s.takes(0)) return false;
    s.backend().shake();
    return true;
}

bool hold(Step& s) {
    double x = 0, y = 0, t = 0;
    if (!s.takes(3) || !s.number(1, x) || !s.number(2, y) || !s.number(3, t)) return false;
    // The limit is an hour of virtual time, and the finite test again stops nan, which passes both
    // comparisons.
    if (!std::isfinite(t) || t < 0 || t > 3600) return s.fail("hold needs a time from 0 to 3600 seconds");
    s.backend().twoFingerHold({x, y}, t);
    return true;
}

bool back(Step& s) {
    if (!s.takes(0)) return false;
    s.backend().back();
    return true;
}

bool quickAction(Step& s) {
    if (!s.takes(0)) return false;
    // Calls the app's delegate directly; no view is touched.
    s.app().delegate().performQuickAction();
    return true;
}

bool app(Step& s) {
    if (!s.takes(1)) return false;
    struct Event {
        std::string_view name;
        // A plain function pointer is enough because the lambdas below capture nothing, and it
        // lets the table be constexpr.
        void (*run)(platform::ApplicationDelegate&);
    };
    static constexpr Event kEvents[] = {
        {"resign", [](platform::ApplicationDelegate& d) { d.willResignActive(); }},
        {"background", [](platform::ApplicationDelegate& d) { d.didEnterBackground(); }},
        {"foreground", [](platform::ApplicationDelegate& d) { d.willEnterForeground(); }},
        {"active", [](platform::ApplicationDelegate& d) { d.didBecomeActive(); }},
        {"terminate", [](platform::ApplicationDelegate& d) { d.willTerminate(); }},
        {"leave",
         [](platform::ApplicationDelegate& d) {
             // Leaving is two steps in the order in which iOS reports them: the app resigns active
             // while still in front, then enters the background.
             d.willResignActive();
             d.didEnterBackground();
         }},
        {"return",
         [](platform::ApplicationDelegate& d) {
             // The mirror of "leave": the foreground comes first, then active. The single events
             // above let a script stop between the two.
             d.willEnterForeground();
             d.didBecomeActive();
         }},
    };
    for (const Event& e : kEvents) {
        if (e.name == s.args[1]) {
            e.run(s.app().delegate());
            return true;
        }
    }
    return s.fail("unknown lifecycle event '" + s.args[1] + "'");
}

// Takes one word, "ok" or "cancel", and passes it on as the answer to the authentication request.
bool auth(Step& s) {
    if (!s.takes(1)) return false;
    if (s.args[1] == "ok")
        s.backend().answerAuthentication(platform::sim::AuthAnswer::Ok);
    else if (s.args[1] == "cancel")
        s.backend().answerAuthentication(platform::sim::AuthAnswer::Cancel);
    else
        return s.fail("auth takes ok or cancel");
    return true;
}

bool popup(Step& s) {
    int k = 0;
    if (!s.takes(1) || !parseInt(s.args[1], k)) return s.fail("popup takes an item number");
    // Calls the About page's handler with the number as the tag, so no item has to be found or
    // tapped on the screen.
    s.app().about().alertPopUpWithTag(k);
    return true;
}

/// `set KEY VALUE`, the value read as the key's kind: YES or NO, a number, a whole number.
bool set(Step& s) {
    if (!s.takes(2)) return false;
    const auto& a = s.args;
    // Only keys in the settings table can be set, so a misspelt key stops the script instead of
    // creating a value that nothing reads.
    const keys::Setting* key = keys::find(a[1]);
    if (key == nullptr) return s.fail("unknown setting '" + a[1] + "'");
    auto& settings = s.app().settings();
    double x = 0;
    // The key's declared kind decides how the word is read, so "1" is a number for a float key but
    // an error for a YES or NO key.
    switch (key->kind) {
        case keys::Kind::Bool:
            if (a[2] != "YES" && a[2] != "NO") return s.fail(a[1] + " takes YES or NO");
            settings.setBool(a[2] == "YES", a[1]);
            return true;
        case keys::Kind::Float:
            if (!s.number(2, x)) return false;
            // A non-finite float is never stored: say so rather than leave the key as it was.
            if (!std::isfinite(static_cast<float>(x))) return s.fail(a[1] + " takes a finite number");
            // The check above is on the narrowed value: 1e39 is finite as a double but becomes
            // infinity as a float, so it is refused before this.
            settings.setFloat(static_cast<float>(x), a[1]);
            return true;
        case keys::Kind::Integer: {
            int whole = 0;
            // Parsed twice to tell two mistakes apart: "abc" is reported as not a number, while
            // "2.5" passes here and is refused by parseInt as not whole.
            if (!s.number(2, x)) return false;
            if (!parseInt(a[2], whole)) return s.fail(a[1] + " takes a whole number");
            settings.setInteger(whole, a[1]);
            return true;
        }
    }
    // Reached only if a key has a kind with no case above; the three cases all return.
    return false;
}

// `print WHAT ...`: the things print can name besides a view.

bool printCard(Step& s) {
    // The card is optional: before there is one, the answer is "none".
    const auto& card = s.app().draw().myCard();
    s.print("card " + (card ? *card : std::string("none")));
    return true;
}

bool printMenu(Step& s) {
    s.print(std::string("menu ") + menuStateName(s.app().mainScreen().btnSwitch()));
    return true;
}

bool printBrightness(Step& s) {
    s.print("brightness " + g(s.backend().env().screen.brightness()));
    return true;
}

bool printSetting(Step& s) {
    // The topic table gives this entry 0 words, so its count is checked here and the message can
    // say that a key is missing.
    if (s.args.size() != 3) return s.fail("print setting needs one key");
    if (keys::find(s.args[2]) == nullptr) return s.fail("unknown setting '" + s.args[2] + "'");
    // Read from the store itself, not through the app's settings object, so this shows what has
    // been stored. An empty result prints as "none".
    const auto value = s.backend().env().store.get(s.args[2]);
    std::string text = "none";
    if (value) {
        // The type held in the store picks the form, not the key's declared kind: true gives
        // "YES", a float of 0.5 gives "0.5", and what is left is read as a 64-bit whole number.
        if (const bool* b = std::get_if<bool>(&*value))
            text = *b ? "YES" : "NO";
        else if (const float* f = std::get_if<float>(&*value))
            text = g(*f);
        else
            text = std::to_string(std::get<std::int64_t>(*value));
    }
    s.print("setting " + s.args[2] + " " + text);
    return true;
}

/// The pre-show check's rows as the screen shows them now: the summary, then one line a row.
bool printCheck(Step& s) {
    // The rows are taken once, so the summary and the lines below it describe the same state.
    const auto rows = s.app().preShow().rows();
    s.print("check summary " + platform::sim::quoteC(PreShowCheck::summary(rows)));
    for (const CheckRow& row : rows) {
        const check::Judgement& j = row.judgement;
        std::string line = "check " + std::string(row.id) + " " + std::string(check::verdictName(j.verdict)) +
                           " " + platform::sim::quoteC(j.detail);
        // The fix is printed only when there is one, so a row without advice has no empty fix= at
        // its end.
        if (!j.fix.empty()) line += " fix=" + platform::sim::quoteC(j.fix);
        s.print(line);
    }
    return true;
}

bool printTrainer(Step& s) {
    // Each line of the report becomes an event of its own, since an event is written as one line.
    for (const std::string& line : s.app().preShow().trainerReport()) s.print("trainer " + line);
    return true;
}

/// The instant of an optional last argument `T` of `present` and `print --presentation`: what
/// a frame drawn for T shows once the model has come to now (a browser draws a frame for an
/// instant a little off its clock, behind or ahead); now when there is none. Within a second of
/// now.
bool drawnAt(Step& s, std::size_t words, double& out) {
    // `words` counts the words without the instant, the command's name included. With no instant,
    // `out` is already right and the next line returns.
    out = s.backend().now();
    if (s.args.size() == words) return true;
    if (s.args.size() != words + 1)
        return s.fail("'" + s.args[0] + "' takes at most one instant after the name");
    double t = 0;
    if (!s.number(words, t)) return false;
    // Negated so that nan is refused too. With now at 10, the instants 9 and 11 pass and 11.5 does
    // not.
    if (!(std::abs(t - out) <= 1)) return s.fail("the instant must be within a second of now");
    out = t;
    return true;
}

// Repeats the instant as the script wrote it, with a leading space, or gives nothing when there
// was none, so the output line shows what was asked.
std::string instantWord(const Step& s, std::size_t words) {
    return s.args.size() > words ? " " + s.args[words] : std::string();
}

/// `print --presentation NAME [T]`: `print NAME` as the screen shows it.
bool printPresentation(Step& s) {
    // Only the lower bound is checked here; drawnAt refuses words beyond the instant.
    if (s.args.size() < 3) return s.fail("print --presentation takes one name");
    platform::View* v = s.view(2);
    if (v == nullptr) return false;
    double drawn = 0;
    if (!drawnAt(s, 3, drawn)) return false;
    auto& be = s.backend();
    // `drawn` is the instant the frame is for and now() the instant the model has reached; they
    // differ only when the script gave an instant.
    s.print("--presentation " + s.args[2] + instantWord(s, 3) + " " +
            describeView(*v, &be.presentation(), drawn, be.now()));
    return true;
}

/// What `print` answers besides a view, by the word after it; anything else is a view's name.
constexpr PrintTopic kPrintTopics[] = {
    {"card", PrintArguments::None, printCard},
    {"menu", PrintArguments::None, printMenu},
    {"brightness", PrintArguments::None, printBrightness},
    {"setting", PrintArguments::SettingKey, printSetting},
    {"--presentation", PrintArguments::ViewName, printPresentation},
    {"check", PrintArguments::None, printCheck},
    {"trainer", PrintArguments::None, printTrainer},
};

bool print(Step& s) {
    const auto& a = s.args;
    if (a.size() < 2) return s.fail("print needs an argument");
    for (const PrintTopic& topic : kPrintTopics) {
        if (topic.name == a[1] && (topic.arguments != PrintArguments::None || a.size() == 2))
            return topic.run(s);
    }
    if (a.size() != 2) return s.fail("print takes one name");
    platform::View* v = s.runner.find(a[1]);
    if (v == nullptr) return s.fail("unknown name '" + a[1] + "'");
    s.print(a[1] + " " + describeView(*v));
    return true;
}

/// `present NAME PROPERTY [T]`: one property as the screen shows it now (or as a frame drawn for
/// T shows it).
bool present(Step& s) {
    if (s.args.size() < 3) return s.fail("'present' takes a name and a property");
    platform::View* v = s.view(1);
    if (v == nullptr) return false;
    double drawn = 0;
    if (!drawnAt(s, 3, drawn)) return false;
    const auto& be = s.backend();
    std::string value;
    // The frame is asked for through frameAt; any other word must name a property that valueAt can
    // answer for.
    if (s.args[2] == "frame") {
        value = platform::formatAnimatedValue(be.presentation().frameAt(*v, drawn, be.now()));
    } else {
        const auto property = platform::sim::ReferencePresentation::propertyNamed(s.args[2]);
        if (!property) return s.fail("unknown property '" + s.args[2] + "'");
        value = platform::formatAnimatedValue(be.presentation().valueAt(*v, *property, drawn, be.now()));
    }
    s.print("present " + s.args[1] + " " + s.args[2] + instantWord(s, 3) + " " + value);
    return true;
}

bool window(Step& s) {
    if (!s.takes(1)) return false;
    const std::optional<platform::Size> size = parseWindowSize(s.args[1]);
    if (!size) return s.fail(std::string("window takes ") + kWindowSizeForm);
    s.app().window().resize(*size);
    return true;
}

struct Command {
    std::string_view name;
    bool (*run)(Step&);
};

/// The language, one row a command. A command checks its own arguments and reports what it
/// cannot understand through Step::fail; after it, everything due at the current instant runs.
constexpr Command kCommands[] = {
    {"wait", wait},       {"tap", tap},
    {"touch", touch},     {"move", move},
    {"swipe", swipe},     {"drag", drag},
    {"mail", mail},       {"switch", switchControl},
    {"slide", slide},     {"accel", accel},
    {"heading", heading}, {"cover", cover},
    {"uncover", uncover}, {"shake", shake},
    {"hold", hold},       {"back", back},
    {"window", window},   {"quick-action", quickAction},
    {"app", app},         {"auth", auth},
    {"popup", popup},     {"set", set},
    {"present", present}, {"print", print},
    {"probe", probe},
};

}  // namespace

std::span<const PrintTopic> printTopics() {
    return kPrintTopics;
}

// Carries out one line and returns false once an error has been reported. Blank lines and pure
// comments succeed without launching or settling anything.
bool ScenarioRunner::execute(const std::string& raw, int n) {
    // A NUL would end the line for any C string reader; taken whole it could hide the rest.
    if (raw.find('\0') != std::string::npos) return fail(n, "a NUL character in the line");
    // The first '#' anywhere starts a comment, even inside a word, so no argument can contain one.
    // Without a '#', find gives npos and substr keeps the whole line.
    const std::string line = raw.substr(0, raw.find('#'));
    const auto args = split(line);
    if (args.empty()) return true;
    // Does nothing after run(), which has already launched; it is here for a caller that passes
    // lines in directly.
    launch();
    const Command* command = nullptr;
    for (const Command& c : kCommands) {
        if (c.name == args[0]) command = &c;
    }
    if (command == nullptr) return fail(n, "unknown command '" + args[0] + "'");
    // The Step carries the line number along, so that a message from deep inside a command still
    // names the line.
    Step step{*this, args, n};
    if (!command->run(step)) return false;
    // Skipped when the command fails. After a success, work due at the current instant runs now,
    // so its events come out before those of the next line.
    backend_->settle();
    return true;
}

}  // namespace velkor::sim_tool
