/*
 * Runs the app without a screen on a virtual clock and turns what it does into time-stamped text
 * events. Scripted input reaches the first window or the shared services, and time passes only
 * when the run loop is run up to a later instant, setting the clock through a callback. Effects,
 * the recorder and the prompt and permission sinks all end in emit(), which stores the event,
 * hands it to the sink, or both. The recorder also feeds the reference presentation, stamped from
 * the same clock.
 */
#include "platform/sim/sim_backend.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/c_escape.hpp"
#include "platform/sim/file_key_value_store.hpp"
#include "platform/sim/memory_key_value_store.hpp"

namespace platform::sim {
namespace {

class SimMailService : public MailService {
  public:
    explicit SimMailService(bool account) : account_(account) {}
    bool canSendMail() const override { return account_; }

  private:
    bool account_;
};

std::string fmt3(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

}  // namespace

std::string quoteC(const std::string& s) {
    std::string out(1, '"');
    out += cEscaped(s, Quotes::Escaped);
    out += '"';
    return out;
}

// Recipients are joined by commas and left unescaped; with none the field is empty and the text
// starts "to= subject=".
std::string describeMail(const MailComposeViewController& form) {
    std::string to;
    for (const auto& r : form.toRecipients()) to += (to.empty() ? "" : ",") + r;
    return "to=" + to + " subject=" + quoteC(form.subject()) + " body=" + quoteC(form.messageBody());
}

// Members are built in declaration order, so events_ and the clock exist before the services that
// may report through effects_. Without an explicit choice, every model but "iPad" gets a proximity
// sensor.
SimBackend::SimBackend(SimOptions options)
    : options_(std::move(options)),
      runLoop_(clock_),
      ui_(runLoop_, forwarding_),
      services_(effects_, options_.brightness),
      device_(services_.notifications, options_.deviceModel, options_.systemVersion,
              options_.proximitySensor.value_or(options_.deviceModel != "iPad")),
      auth_(options_.auth) {
    device_.setPreferredLanguage(options_.language);
    // A native app on the phone: no permission to ask, the screen kept on by the idle timer,
    // installed, offline and kept by nature; a tablet has no taptic engine. Scripts change these.
    ReadinessFacts facts;
    facts.vibration = options_.deviceModel == "iPad" ? Probe::No : Probe::Yes;
    services_.readiness.setFacts(facts);
    if (options_.silentMotion) services_.sensors.setSilence(SensorSilence::NoReading);
    // Each motion request is recorded, but only NotAsked turns into Granted: an answer the script
    // has already set stays as it is.
    services_.readiness.setRequestSink([this](ReadinessRequest request) {
        if (request != ReadinessRequest::MotionAccess) return;
        emit("permission", "motion");
        ReadinessFacts f = services_.readiness.facts();
        if (f.motion != MotionAccess::NotAsked) return;
        f.motion = MotionAccess::Granted;
        services_.readiness.setFacts(f);
    });
    UiContext::install(&ui_);
    ui_.setPresenter(&recorder_);
    mailService_ = std::make_unique<SimMailService>(options_.mailAccount);
    if (options_.storePath.empty()) {
        store_ = std::make_unique<MemoryKeyValueStore>();
    } else {
        // No sink can be set yet, so log lines made while the file is opened wait in events_ until
        // setEventSink() replays them.
        store_ = std::make_unique<FileKeyValueStore>(options_.storePath, services_.log);
    }
    runLoop_.setLog(&services_.log);
    services_.bundle.shortVersion = options_.version;
    services_.bundle.currentYear = options_.year;
    services_.bundle.hardwareModel = options_.hardware;
    // Takes the mail service and the store by dereference, so both must be made first.
    env_ = std::make_unique<Environment>(
        services_.environment(runLoop_, device_, auth_, *mailService_, *store_));
    auth_.setPromptSink([this](const std::string& reason) { emit("auth", quoteC(reason)); });
}

// The presenter is detached before the members go: recorder_ is declared after ui_ and so is
// destroyed ahead of it.
SimBackend::~SimBackend() {
    // Views may outlive the backend in a test's locals; they find the stand-alone context.
    ui_.setPresenter(nullptr);
    UiContext::install(nullptr);
}

void SimBackend::Effects::logLine(std::string_view line) {
    backend_.emit("log", std::string(line));
}
void SimBackend::Effects::brightnessSet(double brightness) {
    backend_.emit("brightness", fmt3(brightness));
}
void SimBackend::Effects::soundPlayed(int id) {
    backend_.emit("sound", std::to_string(id));
}
void SimBackend::Effects::urlOpened(const std::string& url) {
    backend_.emit("open", url);
}

void SimBackend::Recorder::animation(const AnimationRecord& r) {
    SimBackend& b = backend_;
    // Recorder derives from platform::Presenter, so a bare Presenter would name that base class
    // here; sim:: selects the enum.
    if (b.presenter_ == sim::Presenter::Off) return;
    if (b.retention_ == Retention::KeepAll) b.animations_.push_back(r);
    b.presentation_.animation(r, b.now());
    if (b.options_.recordAnimations) {
        char buf[160];
        // The record's begin is an absolute time, so the delay is taken from now: made at 2 with
        // begin 2.5, it prints delay=0.5.
        std::snprintf(buf, sizeof buf, " duration=%g delay=%g curve=%s", r.duration, r.begin - b.now(),
                      curveName(r.curve));
        b.emit("anim", (r.targetName.empty() ? std::string("-") : r.targetName) + " " +
                           propertyName(r.property) + " " + formatAnimatedValue(r.from) + " -> " +
                           formatAnimatedValue(r.to) + buf + " options=" + optionsName(r.options));
    }
}

// Unlike an animation, a transition is not passed to the reference presentation.
void SimBackend::Recorder::transition(const TransitionRecord& r) {
    SimBackend& b = backend_;
    if (b.presenter_ == sim::Presenter::Off) return;
    if (b.retention_ == Retention::KeepAll) b.transitions_.push_back(r);
    if (b.options_.recordAnimations) {
        char buf[96];
        std::snprintf(buf, sizeof buf, " duration=%g", r.duration);
        b.emit("anim", (r.targetName.empty() ? std::string("-") : r.targetName) + " transition " +
                           transitionName(r.options.transition()) + buf +
                           " options=" + optionsName(r.options));
    }
}

void SimBackend::Recorder::propertySet(const PropertySetRecord& r) {
    if (backend_.presenter_ == sim::Presenter::Off) return;
    backend_.presentation_.set(r, backend_.now());
}

// Runs even when presenting is off, since history noted earlier would otherwise be found by a new
// view at the same address.
void SimBackend::Recorder::viewDestroyed(const View& v) {
    backend_.presentation_.forget(v);
}

void SimBackend::Recorder::present(ViewControllerBase& /*presenter*/,
                                   const std::shared_ptr<ViewControllerBase>& presented) {
    if (auto form = std::dynamic_pointer_cast<MailComposeViewController>(presented)) {
        backend_.mail_ = form;
        backend_.emit("mail", describeMail(*form));
    }
}

// Compared by identity, so dismissing another controller leaves the mail form in place.
void SimBackend::Recorder::dismiss(ViewControllerBase& presented) {
    if (backend_.mail_.get() == &presented) backend_.mail_.reset();
}

void SimBackend::setPresenter(Presenter presenter) {
    presenter_ = presenter;
}

// The UI context keeps using forwarding_, so only its target changes. Null restores the built-in
// metrics; a caller's object is held by plain pointer and must outlive its use.
void SimBackend::setTextMetrics(const TextMetrics* metrics) {
    forwarding_.target = metrics ? metrics : &metrics_;
}

// Kept events are dropped only if a sink is already set, so set the sink first. The animation and
// transition lists are not cleared.
void SimBackend::setRetention(Retention retention) {
    retention_ = retention;
    if (retention_ == Retention::StreamOnly && sink_) events_.clear();
}

// Without a sink, events are stored even under StreamOnly. When stored, the sink gets a reference
// into events_, valid only until the list next grows or is cleared, so it must copy what it keeps.
void SimBackend::emit(std::string kind, std::string payload) {
    if (retention_ == Retention::StreamOnly && sink_) {
        sink_(SimEvent{now(), std::move(kind), std::move(payload)});
        return;
    }
    events_.push_back({now(), std::move(kind), std::move(payload)});
    if (sink_) sink_(events_.back());
}

std::vector<std::string> SimBackend::payloads(const std::string& kind) const {
    std::vector<std::string> out;
    for (const auto& e : events_) {
        if (e.kind == kind) out.push_back(e.payload);
    }
    return out;
}

void SimBackend::settle() {
    runLoop_.runDue(now(), [this](double t) { clock_.set(t); });
}

void SimBackend::advance(double seconds) {
    // Written as a negation so that NaN, like zero and negative values, only settles.
    if (!(seconds > 0)) {
        settle();
        return;
    }
    runLoop_.runDue(now() + seconds, [this](double t) { clock_.set(t); });
}

Window* SimBackend::window() const {
    return ui_.windows().empty() ? nullptr : ui_.windows().front();
}

void SimBackend::touchDown(Point p) {
    if (Window* w = window()) w->touchDown(p);
}
void SimBackend::touchMove(Point p) {
    if (Window* w = window()) w->touchMove(p);
}
void SimBackend::touchUp(Point p) {
    if (Window* w = window()) w->touchUp(p);
}
void SimBackend::touchCancel() {
    if (Window* w = window()) w->touchCancel();
}
void SimBackend::tap(Point p) {
    touchDown(p);
    touchUp(p);
}
// No virtual time passes between the moves. From x 0 to 100 in 4 steps they land at 25, 50, 75 and
// 100.
void SimBackend::move(Point from, Point to, int steps) {
    if (steps < 1) steps = 1;
    touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        touchMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    touchUp(to);
}
void SimBackend::drag(Point from, Point to, double seconds) {
    if (!(seconds > 0)) seconds = 0;
    // The small subtraction keeps a rounding error just above a whole number from adding a step:
    // 0.25 s gives 15 steps, 0.02 s gives 2, and 0 s still gives 1.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds * 60 - 1e-9)));
    const double start = now();
    touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        // Worked out from the start each time, so rounding errors do not add up over a long drag.
        const double at = start + seconds * f;
        // Work due by this frame runs before the finger moves, so it still sees the previous
        // position.
        runLoop_.runDue(at, [this](double t) { clock_.set(t); });
        touchMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    touchUp(to);
}
void SimBackend::shake() {
    if (Window* w = window()) w->shake();
}
void SimBackend::twoFingerHold(Point at, double seconds) {
    Window* w = window();
    if (w == nullptr) return;
    const Point first{at.x - 20, at.y};
    const Point second{at.x + 20, at.y};
    w->touchDown(first);
    // The first finger is reported alone before the pair, and again after the hold, so the count
    // goes 1, 2, 1, 0.
    w->fingers({first});
    w->fingers({first, second});
    advance(seconds);
    w->fingers({first});
    w->touchUp(first);
    w->fingers({});
}
void SimBackend::back() {
    services_.application.goBack();
}
void SimBackend::cover() {
    device_.sensorChanged(true);
}
void SimBackend::uncover() {
    device_.sensorChanged(false);
}
void SimBackend::heading(double degrees, std::optional<double> accuracy) {
    services_.sensors.deliverHeading({degrees, accuracy});
}
void SimBackend::acceleration(double x, double y, double z) {
    services_.sensors.deliverAcceleration({x, y, z});
}

void SimBackend::finishMail(MailComposeResult result) {
    // The local shared pointer keeps the form alive through finish(), even if a dismissal resets
    // mail_ meanwhile.
    if (auto form = mail_) form->finish(result);
}

}  // namespace platform::sim
