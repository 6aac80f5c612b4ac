#include "platform/sim/sim_backend.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string describeMail(const MailComposeViewController& form) {
    std::string to;
    for (const auto& r : form.toRecipients()) to += (to.empty() ? "" : ",") + r;
    return "to=" + to + " subject=" + quoteC(form.subject()) + " body=" + quoteC(form.messageBody());
}

SimBackend::SimBackend(SimOptions options)
    : options_(std::move(options)),
      runLoop_(clock_),
      ui_(runLoop_, forwarding_),
      screen_(options_.brightness),
      device_(notifications_, options_.deviceModel, options_.systemVersion,
              options_.proximitySensor.value_or(options_.deviceModel != "iPad")),
      auth_(options_.auth) {
    UiContext::install(&ui_);
    mailService_ = std::make_unique<SimMailService>(options_.mailAccount);
    if (options_.storePath.empty()) {
        store_ = std::make_unique<MemoryKeyValueStore>();
    } else {
        store_ = std::make_unique<FileKeyValueStore>(options_.storePath, log_);
    }
    bundle_.shortVersion = options_.version;
    bundle_.currentYear = options_.year;
    bundle_.hardwareModel = options_.hardware;
    env_ = std::make_unique<Environment>(Environment{runLoop_, notifications_, log_, screen_, application_, device_,
                                                     sensors_, sound_, auth_, *mailService_, *store_, bundle_});

    log_.setSink([this](std::string_view line) { emit("log", std::string(line)); });
    runLoop_.setLog(&log_);
    screen_.setSink([this](double b) { emit("brightness", fmt3(b)); });
    sound_.setSink([this](int id) { emit("sound", std::to_string(id)); });
    application_.setUrlSink([this](const std::string& url) { emit("open", url); });
    auth_.setPromptSink([this](const std::string& reason) { emit("auth", quoteC(reason)); });
    setPresenter(Presenter::Recording);
    ui_.setDestroySink([this](const View& v) { presentation_.forget(v); });
    ui_.setPresentSink([this](ViewControllerBase&, const std::shared_ptr<ViewControllerBase>& vc) {
        if (auto form = std::dynamic_pointer_cast<MailComposeViewController>(vc)) {
            mail_ = form;
            emit("mail", describeMail(*form));
        }
    });
    ui_.setDismissSink([this](ViewControllerBase& vc) {
        if (mail_.get() == &vc) mail_.reset();
    });
}

SimBackend::~SimBackend() {
    // Views may outlive the backend in a test's locals; they find the stand-alone context.
    UiContext::install(nullptr);
}

void SimBackend::setPresenter(Presenter presenter) {
    presenter_ = presenter;
    if (presenter == Presenter::Off) {
        ui_.setAnimationSink({});
        ui_.setTransitionSink({});
        ui_.setChangeSink({});
        ui_.setSetSink({});
        return;
    }
    ui_.setSetSink([this](const PropertySetRecord& r) { presentation_.set(r, now()); });
    ui_.setAnimationSink([this](const AnimationRecord& r) {
        animations_.push_back(r);
        presentation_.animation(r, now());
        if (options_.recordAnimations) {
            char buf[160];
            std::snprintf(buf, sizeof buf, " duration=%g delay=%g curve=%s", r.duration, r.begin - now(),
                          curveName(r.curve));
            emit("anim", (r.targetName.empty() ? std::string("-") : r.targetName) + " " + propertyName(r.property) +
                             " " + formatAnimatedValue(r.from) + " -> " + formatAnimatedValue(r.to) + buf);
        }
    });
    ui_.setTransitionSink([this](const TransitionRecord& r) { transitions_.push_back(r); });
}

void SimBackend::setTextMetrics(const TextMetrics* metrics) { forwarding_.target = metrics ? metrics : &metrics_; }

void SimBackend::emit(std::string kind, std::string payload) {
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
    if (!(seconds > 0)) {
        settle();
        return;
    }
    runLoop_.runDue(now() + seconds, [this](double t) { clock_.set(t); });
}

Window* SimBackend::window() const { return ui_.windows().empty() ? nullptr : ui_.windows().front(); }

void SimBackend::touchDown(Point p) {
    if (Window* w = window()) w->touchDown(p);
}
void SimBackend::touchMove(Point p) {
    if (Window* w = window()) w->touchMove(p);
}
void SimBackend::touchUp(Point p) {
    if (Window* w = window()) w->touchUp(p);
}
void SimBackend::tap(Point p) {
    touchDown(p);
    touchUp(p);
}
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
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds * 60 - 1e-9)));
    const double start = now();
    touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        const double at = start + seconds * f;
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
    w->fingers({first});
    w->fingers({first, second});
    advance(seconds);
    w->fingers({first});
    w->touchUp(first);
    w->fingers({});
}
void SimBackend::back() { application_.goBack(); }
void SimBackend::cover() { device_.sensorChanged(true); }
void SimBackend::uncover() { device_.sensorChanged(false); }
void SimBackend::heading(double degrees) { sensors_.deliverHeading({degrees}); }
void SimBackend::acceleration(double x, double y, double z) { sensors_.deliverAcceleration({x, y, z}); }

void SimBackend::finishMail(MailComposeResult result) {
    if (auto form = mail_) form->finish(result);
}

}  // namespace platform::sim
