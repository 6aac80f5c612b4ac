#include "platform/web/web_backend.hpp"

#include <emscripten.h>
#include <emscripten/emmalloc.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/mail_compose_view_controller.hpp"
#include "platform/relaunch_record.hpp"
#include "platform/scroll_view.hpp"
#include "platform/web/check_bridge.hpp"
#include "platform/web/compass_heading.hpp"
#include "platform/web/js_bridge.hpp"
#include "platform/web/wire_protocol.hpp"

namespace platform::web {
namespace {

WebBackend*& current() {
    static WebBackend* backend = nullptr;
    return backend;
}

/// The browser's wall clock, in seconds since the epoch (for the relaunch record only: the app's
/// time is the run loop's).
double wallClockSeconds() {
    return vk_env_number(kWallClock);
}

/// Keeps what a relaunch finds: the moment now, while the app asks to relaunch into a performance.
void keepRelaunch(Relaunch relaunch) {
    vk_relaunch(relaunch == Relaunch::IntoQuickAction ? relaunchRecord(wallClockSeconds()).c_str() : "");
}

// The page reports the text's full length without its closing zero, even when the buffer is too
// short. A text of 600 bytes does not fit in 512, so the buffer grows to 601 and the text is read
// again.
std::string envString(int which) {
    std::vector<char> buf(512);
    int n = vk_env_string(which, buf.data(), static_cast<int>(buf.size()));
    if (n + 1 > static_cast<int>(buf.size())) {
        buf.resize(static_cast<std::size_t>(n) + 1);
        n = vk_env_string(which, buf.data(), static_cast<int>(buf.size()));
    }
    // A negative length counts as no text. The cut to one less than the buffer guards the second
    // read, whose length might exceed the room made for the first.
    if (n < 0) return "";
    return std::string(buf.data(),
                       static_cast<std::size_t>(std::min<int>(n, static_cast<int>(buf.size()) - 1)));
}

class WebMailService : public MailService {
  public:
    // A mailto: link always works: the browser hands it to whatever mail app there is.
    bool canSendMail() const override { return true; }
};

}  // namespace

WebBackend* WebBackend::instance() {
    return current();
}

WebBackend::WebBackend(std::string version)
    : runLoop_(clock_),
      ui_(runLoop_, metrics_),
      agent_(parseUserAgent(envString(kUserAgent), static_cast<int>(vk_env_number(kMaxTouchPoints)))),
      windowSize_{vk_env_number(kWindowWidth), vk_env_number(kWindowHeight)},
      convention_(agent_.platform) {
    current() = this;
    UiContext::install(&ui_);
    // The launch is one turn, at the clock's zero, as in the sim: everything it starts begins
    // then. The page marks that instant ("velkor-clock"), so that tests can read its times.
    clock_.pin(0);
    vk_clock_origin(clock_.originMilliseconds());
    // No proximity sensor can be read from a page: monitoring reads back off.
    device_ = std::make_unique<Device>(services_.notifications, agent_.model, agent_.systemVersion, false);
    device_->setSystemName(agent_.systemName);
    device_->setPreferredLanguage(envString(kLanguage));
    services_.sound.setCanVibrate(vk_env_number(kCanVibrate) != 0);
    // A phone's sensors send readings as soon as they run: one that has sent nothing is blocked,
    // refused or missing, never a phone lying flat.
    services_.sensors.setSilence(SensorSilence::NoReading);
    // The safe areas around the window on a notched phone, where the main screen's backgrounds
    // reach.
    services_.screen.setPastWindow({vk_env_number(kPastTop), vk_env_number(kPastLeft),
                                    vk_env_number(kPastBottom), vk_env_number(kPastRight)});
    mail_ = std::make_unique<WebMailService>();
    runLoop_.setLog(&services_.log);
    store_ = std::make_unique<WebKeyValueStore>(services_.log);
    services_.bundle.name = "Velkor";
    services_.bundle.shortVersion = std::move(version);
    services_.bundle.currentYear = static_cast<int>(vk_env_number(kYear));
    services_.bundle.hardwareModel = agent_.hardware;
    env_ = std::make_unique<Environment>(services_.environment(runLoop_, *device_, auth_, *mail_, *store_));
    presenter_ = std::make_unique<DomPresenter>(runLoop_, clock_.originMilliseconds());
    ui_.setPresenter(presenter_.get());
    // Until the page has answered: the browser's facts unknown, the permission by the platform.
    ReadinessFacts facts;
    facts.motion = agent_.platform == PlatformHint::IOS ? MotionAccess::NotAsked : MotionAccess::NotNeeded;
    facts.wakeLock = facts.standalone = Probe::Unknown;
    // Nothing asked yet: the first probe answers.
    facts.offlineReady = facts.persistentStorage = Probe::Asking;
    services_.readiness.setFacts(facts);
    services_.readiness.setRequestSink([](ReadinessRequest request) {
        if (request == ReadinessRequest::MotionAccess)
            vk_check_request_motion();
        else
            vk_check_probe();
    });
}

// The presenter is a member declared after ui_ and so is destroyed before it; detaching it first
// keeps ui_ from holding a dead pointer.
WebBackend::~WebBackend() {
    ui_.setPresenter(nullptr);
    UiContext::install(nullptr);
    // A backend made later may have taken the slot; only the owner clears it.
    if (current() == this) current() = nullptr;
}

double WebBackend::PageAdvances::advance(int weight, double size, char32_t c) {
    return vk_text_advance(weight, size, static_cast<int>(c));
}

void WebBackend::useEngineAdvances() {
    if (metrics_.usesEngineAdvances()) return;
    metrics_.useEngineAdvances(&pageAdvances_);
    if (Window* w = window()) w->screenChanged();
    turn();
}

void WebBackend::Effects::logLine(std::string_view line) {
    vk_log(std::string(line).c_str());
}
void WebBackend::Effects::brightnessSet(double brightness) {
    vk_brightness(brightness);
}
void WebBackend::Effects::soundPlayed(int id) {
    vk_vibrate(id);
}
void WebBackend::Effects::urlOpened(const std::string& url) {
    vk_open_url(url.c_str());
}
void WebBackend::Effects::idleTimerChanged(bool disabled) {
    vk_wake_lock(disabled ? 1 : 0);
}
void WebBackend::Effects::relaunchChanged(Relaunch relaunch) {
    keepRelaunch(relaunch);
}

void WebBackend::Effects::safeAreaFillChanged(SafeAreaFill fill) {
    vk_safe_fill(fill == SafeAreaFill::Gradient ? 1 : 0);
}

Window* WebBackend::window() const {
    return ui_.windows().empty() ? nullptr : ui_.windows().front();
}

void WebBackend::launched() {
    // The Start shortcut, or a relaunch soon after a performance that was live (never one left
    // on the dark screen long ago).
    const bool intoPerformance = envString(kLaunchAction) == "start" ||
                                 relaunchesIntoPerformance(envString(kRelaunchRecord), wallClockSeconds());
    if (intoPerformance && delegate_ != nullptr) delegate_->performQuickAction();
    turn();
    vk_ready();
}

void WebBackend::fetchLanguageFile(std::string_view tag, LanguageFileArrived arrived) {
    languageFileArrived_ = std::move(arrived);
    vk_language_file(std::string(tag).c_str());
}

void WebBackend::languageFileArrived(int length) {
    // What the page holds: the file's text, or the reason it could not be had.
    std::string held(static_cast<std::size_t>(std::max(length, 0)), '\0');
    if (length < 0) held.resize(256);
    const int written = vk_language_file_text(held.data(), static_cast<int>(held.size()) + 1);
    held.resize(static_cast<std::size_t>(std::clamp(written, 0, static_cast<int>(held.size()))));
    LanguageFileArrived arrived = std::move(languageFileArrived_);
    languageFileArrived_ = nullptr;
    if (!arrived) return;
    if (length >= 0)
        arrived(std::move(held), {});
    else
        arrived(std::nullopt, held.empty() ? std::string("no answer") : std::move(held));
}

void WebBackend::restartClock() {
    clock_ = WebClock();
    clock_.pin(0);
    presenter_->setOriginMilliseconds(clock_.originMilliseconds());
    vk_clock_origin(clock_.originMilliseconds());
}

// Without a window there is nothing to prepare, and false tells the page to stop asking. No turn
// runs here, since no input was handled.
bool WebBackend::prepareHidden(int count) {
    Window* w = window();
    return w != nullptr && presenter_->prepareHidden(*w, count);
}

// The order matters: run what is due, flush the result, then compare the services' wishes with
// what the page was last told, and only then set the timeout, because the steps before it may
// queue more work.
void WebBackend::turn() {
    if (inTurn_) return;  // a page call made from inside a turn is part of it
    inTurn_ = true;
    const double now = clock_.live();
    clock_.pin(now);
    // Times passed to the callback move the pinned clock, but pin() only goes forward, so one
    // earlier than `now` changes nothing.
    runLoop_.runDue(now, [this](double t) { clock_.pin(t); });
    presenter_->flush();
    clock_.unpin();
    // The page takes readings when they change: a manager started while the phone lies still
    // gets the last one at once, as a phone's sensors give their current value on start.
    const int motions = services_.sensors.runningAccelerometerSources();
    const int headings = services_.sensors.runningHeadingSources();
    const bool replayMotion = motions > motionSources_ && lastAcceleration_;
    // With headingWanted_ still holding the last turn's value, a first manager (0 to 1) gets no
    // replay, as the compass was off and any old heading is stale; a second one (1 to 2) does.
    const bool replayHeading = headings > headingSources_ && headingWanted_ && lastHeading_;
    motionSources_ = motions;
    headingSources_ = headings;
    if (replayMotion || replayHeading) {
        // Queued before the next deadline is read, so the timeout below covers it. The readings
        // are looked up when the closure runs, so a newer one that came in meanwhile is what gets
        // delivered.
        runLoop_.dispatchAsync([this, replayMotion, replayHeading] {
            if (replayMotion && lastAcceleration_) services_.sensors.deliverAcceleration(*lastAcceleration_);
            if (replayHeading && lastHeading_) services_.sensors.deliverHeading(*lastHeading_);
        });
    }
    if (const bool heading = headings > 0; heading != headingWanted_) {
        headingWanted_ = heading;
        if (!heading) lastHeading_.reset();  // the compass stops: what it said goes stale
        vk_sensors(heading ? 1 : 0);
    }
    if (const bool back = services_.application.canGoBack(); back != backWanted_) {
        backWanted_ = back;
        vk_back_wanted(back ? 1 : 0);
    }
    // The page is called only when the deadline differs from the one already set. With no deadline
    // left, -1 clears a timeout that is still set.
    const auto next = runLoop_.nextDeadline();
    if (!next) {
        if (scheduled_ >= 0) vk_set_timeout(-1);
        scheduled_ = -1;
    } else if (*next != scheduled_) {
        scheduled_ = *next;
        // The page wants a delay in milliseconds, the queue gives a time in seconds: a deadline of
        // 2.5 at 2.1 live gives 400. One already past gives 0, not a negative delay.
        vk_set_timeout(std::max(0.0, (*next - clock_.live()) * 1000.0));
    }
    inTurn_ = false;
}

// Without this reset, a deadline equal to the old one would look as if it were still set, and the
// page would not be asked to wake the queue again.
void WebBackend::timerFired() {
    scheduled_ = -1;  // the page's timeout has gone
    turn();
}

void WebBackend::touch(int phase, double x, double y) {
    Window* w = window();
    if (w != nullptr) {
        const Point p{x, y};
        if (phase == kTouchDown) {
            w->touchDown(p);
        } else if (phase == kTouchMove) {
            w->touchMove(p);
        } else if (phase == kTouchCancel) {
            w->touchCancel();
        } else {
            // Asked inside the tap, before the control's action starts anything.
            askMotionFrom(w->touchedView());
            w->touchUp(p);
        }
    }
    turn();
}

// The innermost scroll view under the pointer takes the wheel. If its scrolling is disabled the
// search ends there, so an outer one does not move in its place.
void WebBackend::wheel(double x, double y, double dx, double dy) {
    if (Window* w = window()) {
        for (View* v = w->hitTest({x, y}); v != nullptr; v = v->superview()) {
            if (v->kind() != ViewKind::ScrollView) continue;
            auto& s = static_cast<ScrollView&>(*v);
            if (!s.isScrollEnabled()) break;
            const Point o = s.contentOffset();
            const double maxX = std::max(0.0, s.contentSize().width - s.bounds().size.width);
            const double maxY = std::max(0.0, s.contentSize().height - s.bounds().size.height);
            // Content 1000 high in bounds of 600 can scroll to 400 at most: an offset of 350 with
            // dy 100 stops at 400. Content smaller than the bounds has a maximum of 0 and stays
            // put. An unchanged offset is not set again.
            const Point to{std::clamp(o.x + dx, 0.0, maxX), std::clamp(o.y + dy, 0.0, maxY)};
            if (to != o) s.setContentOffset(to);
            break;
        }
    }
    turn();
}

void WebBackend::askMotionFrom(const View* view) {
    // Each trigger asks once a page load (a refusal is not asked again at every touch).
    for (const View* v = view; v != nullptr; v = v->superview()) {
        const std::string& id = v->accessibilityIdentifier();
        if (std::find(motionTriggers_.begin(), motionTriggers_.end(), id) == motionTriggers_.end()) continue;
        if (std::find(motionAskedFrom_.begin(), motionAskedFrom_.end(), id) == motionAskedFrom_.end()) {
            motionAskedFrom_.push_back(id);
            vk_request_motion();
        }
        break;
    }
}

void WebBackend::accessibility(int id, int action) {
    Window* w = window();
    View* v = w != nullptr ? presenter_->viewOf(*w, id) : nullptr;
    if (v != nullptr && v->isAccessibilityExposed()) {
        if (action == static_cast<int>(AccessAction::kActivate)) {
            // Asked inside the key's event, before the control's action starts anything.
            askMotionFrom(v);
            v->accessibilityActivate();
        } else {
            v->accessibilityAdjust(action == static_cast<int>(AccessAction::kIncrement)
                                       ? AccessibilityAdjustment::Increment
                                       : AccessibilityAdjustment::Decrement);
        }
    }
    turn();
}

void WebBackend::focused(int id) {
    Window* w = window();
    View* v = w != nullptr ? presenter_->viewOf(*w, id) : nullptr;
    // Each scroll view it is in moves (no further than its content allows) so that the view is
    // inside it.
    for (View* a = v != nullptr ? v->superview() : nullptr; a != nullptr; a = a->superview()) {
        if (a->kind() != ViewKind::ScrollView) continue;
        auto& s = static_cast<ScrollView&>(*a);
        const Rect r{s.convert(v->bounds().origin, v), v->bounds().size};
        const Rect visible = s.bounds();
        Point o = s.contentOffset();
        if (r.minY() < visible.minY())
            o.y = r.minY();
        else if (r.maxY() > visible.maxY())
            o.y = r.maxY() - visible.size.height;
        const double maxY = std::max(0.0, s.contentSize().height - visible.size.height);
        o.y = std::clamp(o.y, 0.0, maxY);
        if (o != s.contentOffset()) s.setContentOffset(o);
    }
    turn();
}

// A pad reading is already in the toolkit's convention, so it skips the conversion; it also skips
// shake detection. Both kinds are remembered for the replay in turn().
void WebBackend::motion(double x, double y, double z, int source) {
    Acceleration a;
    if (source == kPadReading) {
        a = {x, y, z};
    } else {
        a = convention_.convert(x, y, z);
        if (shakes_.feed(a, clock_.live())) {
            if (Window* w = window()) w->shake();
        }
    }
    lastAcceleration_ = a;
    services_.sensors.deliverAcceleration(a);
    turn();
}

// A source that yields no heading delivers nothing and keeps the last one, but the turn still
// runs.
void WebBackend::orientation(double alpha, double beta, double gamma, int source) {
    std::optional<double> heading;
    if (source == kIosCompass)
        heading = iosCompassHeading(alpha);
    else if (source == kAbsoluteOrientation)
        heading = compassHeading(alpha, beta, gamma);
    else if (std::isfinite(alpha))
        heading = std::fmod(std::fmod(alpha, 360.0) + 360.0, 360.0);
    if (heading) {
        // The accuracy was reported for the iOS compass, so headings from other sources carry
        // none.
        lastHeading_ = Heading{*heading, source == kIosCompass ? compassAccuracy_ : std::nullopt};
        services_.sensors.deliverHeading(*lastHeading_);
    }
    turn();
}

void WebBackend::checkFacts(int motion, int wake, int standalone, int offline, int persist, int vibration) {
    const auto answer = [](int a) {
        switch (static_cast<CheckAnswer>(a)) {
            case CheckAnswer::kYes:
                return Probe::Yes;
            case CheckAnswer::kNo:
                return Probe::No;
            case CheckAnswer::kAsking:
                return Probe::Asking;
            default:
                return Probe::Unknown;
        }
    };
    ReadinessFacts f;
    switch (static_cast<CheckMotion>(motion)) {
        case CheckMotion::kNotNeeded:
            f.motion = MotionAccess::NotNeeded;
            break;
        case CheckMotion::kNotAsked:
            f.motion = MotionAccess::NotAsked;
            break;
        case CheckMotion::kGranted:
            f.motion = MotionAccess::Granted;
            break;
        case CheckMotion::kDenied:
            f.motion = MotionAccess::Denied;
            break;
        case CheckMotion::kAsking:
            f.motion = MotionAccess::Asking;
            break;
        default:
            f.motion = MotionAccess::Unavailable;
            break;
    }
    f.wakeLock = answer(wake);
    f.standalone = answer(standalone);
    f.offlineReady = answer(offline);
    f.persistentStorage = answer(persist);
    f.storageDurable = store_->keepsEveryWrite() ? Probe::Yes : Probe::No;
    f.vibration = answer(vibration);
    services_.readiness.setFacts(f);
    turn();
}

// Kept for the next iOS heading, so it must be told before that heading to apply to it; no turn is
// needed. A value that is not finite clears the accuracy.
void WebBackend::compassAccuracy(double degrees) {
    compassAccuracy_ = std::isfinite(degrees) ? std::optional<double>(degrees) : std::nullopt;
}

void WebBackend::resize(double width, double height, EdgeInsets past) {
    const EdgeInsets was = services_.screen.pastWindow();
    services_.screen.setPastWindow(past);
    if (Window* w = window()) {
        // New safe areas about a window of the same size still lay the screens out again.
        const Size own = w->bounds().size;
        if (own.width == width && own.height == height) {
            if (services_.screen.pastWindow() != was) w->screenChanged();
        } else {
            w->resize({width, height});
        }
    }
    turn();
}

void WebBackend::shake() {
    if (Window* w = window()) w->shake();
    turn();
}

// A count of 0 passes an empty list, which tells the window that no fingers are left. The clamp to
// 10 bounds the list whatever the page sends.
void WebBackend::fingers(int count, double x0, double y0, double x1, double y1) {
    if (Window* w = window()) {
        std::vector<Point> points;
        // Past two, only the count matters: any third finger breaks a two-finger hold.
        for (int i = 0; i < std::clamp(count, 0, 10); ++i) {
            points.push_back(i == 0 ? Point{x0, y0} : i == 1 ? Point{x1, y1} : Point{});
        }
        w->fingers(points);
    }
    turn();
}

void WebBackend::back() {
    services_.application.goBack();
    turn();
}

void WebBackend::lifecycle(int event) {
    // The page going away during a performance is the last moment it was live.
    if ((event == kHidden || event == kPageHide) &&
        services_.application.relaunch() == Relaunch::IntoQuickAction)
        keepRelaunch(Relaunch::IntoQuickAction);
    if (delegate_ != nullptr) {
        if (event == kHidden) {
            delegate_->willResignActive();
            delegate_->didEnterBackground();
        } else if (event == kVisible) {
            delegate_->willEnterForeground();
            delegate_->didBecomeActive();
        } else if (event == kPageHide) {
            delegate_->willTerminate();
        }
    }
    turn();
}

// The reply runs before the turn, so view changes it makes are flushed in that same turn.
void WebBackend::authReply(int token, bool success) {
    auth_.reply(token, success);
    turn();
}

void WebBackend::authAvailability(bool available) {
    auth_.setAvailable(available);
    turn();
}

}  // namespace platform::web

// The page's way in: one exported function per kind of event.
extern "C" {
using platform::web::WebBackend;
EMSCRIPTEN_KEEPALIVE void vk_timer() {
    if (auto* b = WebBackend::instance()) b->timerFired();
}
EMSCRIPTEN_KEEPALIVE void vk_touch(int phase, double x, double y) {
    if (auto* b = WebBackend::instance()) b->touch(phase, x, y);
}
EMSCRIPTEN_KEEPALIVE void vk_fingers(int count, double x0, double y0, double x1, double y1) {
    if (auto* b = WebBackend::instance()) b->fingers(count, x0, y0, x1, y1);
}
EMSCRIPTEN_KEEPALIVE void vk_back() {
    if (auto* b = WebBackend::instance()) b->back();
}
EMSCRIPTEN_KEEPALIVE void vk_wheel(double x, double y, double dx, double dy) {
    if (auto* b = WebBackend::instance()) b->wheel(x, y, dx, dy);
}
EMSCRIPTEN_KEEPALIVE void vk_accessibility(int id, int action) {
    if (auto* b = WebBackend::instance()) b->accessibility(id, action);
}
EMSCRIPTEN_KEEPALIVE void vk_focused(int id) {
    if (auto* b = WebBackend::instance()) b->focused(id);
}
EMSCRIPTEN_KEEPALIVE void vk_motion(double x, double y, double z, int source) {
    if (auto* b = WebBackend::instance()) b->motion(x, y, z, source);
}
EMSCRIPTEN_KEEPALIVE void vk_orientation(double alpha, double beta, double gamma, int source) {
    if (auto* b = WebBackend::instance()) b->orientation(alpha, beta, gamma, source);
}
EMSCRIPTEN_KEEPALIVE void vk_resize(double width, double height, double top, double left, double bottom,
                                    double right) {
    if (auto* b = WebBackend::instance()) b->resize(width, height, {top, left, bottom, right});
}
EMSCRIPTEN_KEEPALIVE void vk_shake() {
    if (auto* b = WebBackend::instance()) b->shake();
}
EMSCRIPTEN_KEEPALIVE void vk_lifecycle(int event) {
    if (auto* b = WebBackend::instance()) b->lifecycle(event);
}
EMSCRIPTEN_KEEPALIVE void vk_auth_reply(int token, int success) {
    if (auto* b = WebBackend::instance()) b->authReply(token, success != 0);
}
EMSCRIPTEN_KEEPALIVE void vk_check_facts(int motion, int wake, int standalone, int offline, int persist,
                                         int vibration) {
    if (auto* b = WebBackend::instance())
        b->checkFacts(motion, wake, standalone, offline, persist, vibration);
}
EMSCRIPTEN_KEEPALIVE void vk_compass_accuracy(double degrees) {
    if (auto* b = WebBackend::instance()) b->compassAccuracy(degrees);
}
EMSCRIPTEN_KEEPALIVE void vk_auth_availability(int available) {
    if (auto* b = WebBackend::instance()) b->authAvailability(available != 0);
}
EMSCRIPTEN_KEEPALIVE void vk_language_file_arrived(int length) {
    if (auto* b = WebBackend::instance()) b->languageFileArrived(length);
}
// After the first frame, in idle time: elements for at most `count` views that cannot be seen yet;
// 1 while more remain.
EMSCRIPTEN_KEEPALIVE int vk_prepare(int count) {
    auto* b = WebBackend::instance();
    return b != nullptr && b->prepareHidden(count) ? 1 : 0;
}
// After the first frame, when the page has found that its engine draws other advances than the
// typeface's table: the layouts use the engine's from then on.
EMSCRIPTEN_KEEPALIVE void vk_text_use_engine_advances() {
    if (auto* b = WebBackend::instance()) b->useEngineAdvances();
}
// For the page's check of its engine and the browser tests: how the app lays out `text` (UTF-8) in `fontName`
// at `size`, wrapped within `maxWidth` (none when <= 0), `lines` at most: out[0] the widest line, unrounded,
// out[1] the number of lines. The strings and the answer go through vk_scratch(), 8 KB.
EMSCRIPTEN_KEEPALIVE char* vk_scratch() {
    alignas(8) static char scratch[8192];
    return scratch;
}
EMSCRIPTEN_KEEPALIVE void vk_text_layout(const char* text, const char* fontName, double size, double maxWidth,
                                         int lines, double* out) {
    auto* b = WebBackend::instance();
    if (b == nullptr || text == nullptr || fontName == nullptr || out == nullptr) return;
    const auto l = b->textLayout(text, platform::Font{fontName, size}, maxWidth, lines);
    out[0] = l.width;
    out[1] = l.count;
}
// For the benchmark (e2e/bench.mjs): the bytes of the C++ heap in use now.
EMSCRIPTEN_KEEPALIVE double vk_heap_in_use() {
    return static_cast<double>(emmalloc_dynamic_heap_size() - emmalloc_free_dynamic_memory());
}
}
