#pragma once
// The headless, deterministic backend: a virtual clock that moves only when told, scripted
// sensors and device, recorded effects. Every native test and velkor-sim run the app on it.
//
// Contract: the backend installs its UiContext for its lifetime (one backend at a time). Every
// observable effect (log line, brightness set, sound, link, mail form, authentication prompt,
// animation with `recordAnimations`) becomes a SimEvent with the virtual time at which it
// happened, kept in events() and passed to the event sink as it happens.
//
// What this backend implements:
// - Time: a virtual clock, moved by advance() and settle() alone; timers and animations run on it.
// - Input: touches, drags, two-finger holds and the system's back, injected at window points.
// - Sensors: accelerometer and compass readings, covers of the proximity sensor (on a device that
//   has one) and shakes, all injected by the script; it detects nothing itself (no shake from
//   the accelerometer: that is the web backend's).
// - Screen: a brightness that is read and set; the device's model, system and year as configured.
// - Store: in memory, or a durable file (FileKeyValueStore) with the settings file's format.
// - Authentication, mail and links: prompts, mail forms and opened links recorded as events, the
//   answers given by the script.
// - Presentation: the records kept, or applied to the reference presentation (what a screen
//   would show); text measured by SimTextMetrics.
// What it leaves to the web backend: the DOM, the page's events and lifecycle, the browser's
// permissions, vibration, the real fonts' metrics and the pre-show check's probes of a browser
// (here answered by the script's `probe`).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation.hpp"
#include "platform/environment.hpp"
#include "platform/platform_services.hpp"
#include "platform/presenter.hpp"
#include "platform/sim/reference_presentation.hpp"
#include "platform/sim/sim_authenticator.hpp"
#include "platform/sim/sim_clock.hpp"
#include "platform/sim/sim_text_metrics.hpp"
#include "platform/ui_context.hpp"
#include "platform/window.hpp"

namespace platform::sim {

struct SimOptions {
    std::string deviceModel = "iPhone";
    /// Default: present on an iPhone, absent on an iPad.
    std::optional<bool> proximitySensor;
    double brightness = 0.5;
    Size window{390, 844};
    /// Empty: a fresh in-memory store; otherwise the durable file store at this path.
    std::string storePath;
    bool mailAccount = true;
    AuthAvailability auth = AuthAvailability::None;
    std::string version = "1.0";
    std::string systemVersion = "17.0";
    /// The phone's language, a BCP 47 tag.
    std::string language = "en";
    std::string hardware = "iPhone15,2";
    int year = 2026;
    /// Whether animation records become `anim` events.
    bool recordAnimations = false;
    /// The seed of the trainer's random cards.
    std::uint64_t seed = 1;
    /// Whether the phone's motion sensors are silent: what a script does not send is then no
    /// reading at all, as on a phone whose motion is blocked; by default it is a phone lying flat.
    bool silentMotion = false;
    /// This launch follows one that ended during a performance last live this many seconds
    /// earlier (a relaunch or reload); none: a launch of its own.
    std::optional<double> relaunchAfter;
};

/// What the backend does with the toolkit's presentation records (animations, transitions, view
/// changes).
enum class Presenter {
    /// Kept in animations() and transitions() and noted, with every plain set, by the reference
    /// presentation; animations also become `anim` events with `recordAnimations`.
    Recording,
    /// Dropped as they are made: nothing kept, nothing formatted. The app behaves the same (its
    /// completions and delayed work do not depend on the records); this is the yardstick for
    /// what presenting costs.
    Off,
};

/// What the backend keeps of what it reports.
enum class Retention {
    /// Every event kept in events() (after the sink has it) and every animation and transition
    /// record in animations() and transitions(), as the tests read them.
    KeepAll,
    /// With a sink: each event only handed to it, and the records only noted by the reference
    /// presentation, so that a run of any length holds what its first minutes did (velkor-sim
    /// prints the events as they come and reads neither list).
    StreamOnly,
};

struct SimEvent {
    double time;
    std::string kind;
    std::string payload;
};

class SimBackend {
  public:
    explicit SimBackend(SimOptions options = {});
    ~SimBackend();
    SimBackend(const SimBackend&) = delete;
    SimBackend& operator=(const SimBackend&) = delete;

    Environment& env() { return *env_; }
    const SimOptions& options() const { return options_; }
    double now() const { return clock_.now(); }

    /// Runs everything due now (queued blocks, zero delays).
    void settle();
    /// Advances virtual time by `seconds`, running everything due on the way, in time order.
    void advance(double seconds);

    // Input at window coordinates, on the first window.
    void touchDown(Point p);
    void touchMove(Point p);
    void touchUp(Point p);
    /// The system takes the current touch away.
    void touchCancel();
    void tap(Point p);
    void move(Point from, Point to, int steps);
    /// A finger down at `from`, moved at an even speed to `to` over `seconds` (one move a frame,
    /// 1/60 s, at least one; everything due runs on the way), lifted at `to`: a fling when quick.
    void drag(Point from, Point to, double seconds);
    void shake();
    /// Two fingers 40 points apart about `at`, held still for `seconds` (virtual time passes),
    /// then lifted: the first lands through the one-finger path as well, as on a phone.
    void twoFingerHold(Point at, double seconds);
    /// The system's back (a phone's back gesture, the browser's back, Esc).
    void back();
    void cover();
    void uncover();
    void heading(double degrees, std::optional<double> accuracy = std::nullopt);
    void acceleration(double x, double y, double z);
    void answerAuthentication(AuthAnswer answer) { auth_.answer(answer); }
    /// Completes the mail form on screen, if any, as the user would.
    void finishMail(MailComposeResult result);

    Window* window() const;
    const std::vector<SimEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    /// Events of one kind, payloads only.
    std::vector<std::string> payloads(const std::string& kind) const;
    const std::vector<AnimationRecord>& animations() const { return animations_; }
    const std::vector<TransitionRecord>& transitions() const { return transitions_; }
    void clearAnimations() {
        animations_.clear();
        transitions_.clear();
    }
    /// What the screen shows, from the records (while recording).
    const ReferencePresentation& presentation() const { return presentation_; }
    /// The sink is given the events already kept first (those made while the backend was being
    /// built, such as a damaged settings file's report), then each new one as it happens.
    void setEventSink(std::function<void(const SimEvent&)> sink) {
        sink_ = std::move(sink);
        if (sink_) {
            for (const SimEvent& e : events_) sink_(e);
        }
    }
    /// KeepAll from the start; StreamOnly lets go of the events already kept once a sink has
    /// them, and keeps no more.
    void setRetention(Retention retention);
    /// Recording from the start; records already kept stay when switching off.
    void setPresenter(Presenter presenter);
    Presenter presenter() const { return presenter_; }
    /// The mail form currently presented, if any.
    MailComposeViewController* presentedMail() const { return mail_.get(); }
    /// Replaces the text metrics (tests that need exact label heights).
    void setTextMetrics(const TextMetrics* metrics);

    void emit(std::string kind, std::string payload);

  private:
    /// The shared services' effects as events.
    class Effects final : public PlatformEffects {
      public:
        explicit Effects(SimBackend& backend) : backend_(backend) {}
        void logLine(std::string_view line) override;
        void brightnessSet(double brightness) override;
        void soundPlayed(int id) override;
        void urlOpened(const std::string& url) override;

      private:
        SimBackend& backend_;
    };
    /// The toolkit's presentation, kept (or dropped when off), and the mail form presented.
    class Recorder final : public platform::Presenter {
      public:
        explicit Recorder(SimBackend& backend) : backend_(backend) {}
        void animation(const AnimationRecord& record) override;
        void transition(const TransitionRecord& record) override;
        void propertySet(const PropertySetRecord& record) override;
        void viewDestroyed(const View& view) override;
        void present(ViewControllerBase& presenter,
                     const std::shared_ptr<ViewControllerBase>& presented) override;
        void dismiss(ViewControllerBase& presented) override;

      private:
        SimBackend& backend_;
    };

    SimOptions options_;
    // Before the services: what they report while they and the store are made or destroyed.
    std::vector<SimEvent> events_;
    std::function<void(const SimEvent&)> sink_;
    SimClock clock_;
    RunLoop runLoop_;
    SimTextMetrics metrics_;
    class ForwardingMetrics : public TextMetrics {
      public:
        explicit ForwardingMetrics(const TextMetrics* m) : target(m) {}
        Size measure(std::string_view t, const Font& f, double w, int n) const override {
            return target->measure(t, f, w, n);
        }
        const TextMetrics* target;
    } forwarding_{&metrics_};
    UiContext ui_;
    Effects effects_{*this};
    PlatformServices services_;
    Device device_;
    SimAuthenticator auth_;
    std::unique_ptr<MailService> mailService_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Environment> env_;
    std::vector<AnimationRecord> animations_;
    std::vector<TransitionRecord> transitions_;
    ReferencePresentation presentation_;
    Presenter presenter_ = Presenter::Recording;
    Retention retention_ = Retention::KeepAll;
    Recorder recorder_{*this};
    std::shared_ptr<MailComposeViewController> mail_;
};

/// A mail form as velkor-sim prints it: to=… subject="…" body="…" with C escapes.
std::string describeMail(const MailComposeViewController& form);
/// `s` in double quotes with C escapes (\n, \r, \t, \", \\, \xNN for other control bytes).
std::string quoteC(const std::string& s);

}  // namespace platform::sim
