#pragma once
// The browser backend: the toolkit's services over the page (web/library/), the view
// tree mirrored into the DOM, and the page's events turned into the toolkit's input.
//
// Contract:
// - One backend for the life of the page; it installs its UiContext when made.
// - Every call from the page (a timeout, a touch, a sensor reading, a lifecycle change, an
//   authentication answer) is one turn: the event is handled, everything due on the main queue
//   runs, the page is brought up to date, and the one timeout is set for the queue's next
//   deadline (or cleared). Nothing runs between turns: no polling and no animation-frame loop.
// - Touches arrive at window coordinates (CSS pixels of the app's stage = points), one finger.
// - Accelerometer readings become the toolkit's convention in AccelerometerConvention; shakes
//   come from ShakeDetector (or the page's key); headings from iOS's compass or from an absolute
//   orientation (compassHeading); without either, no heading is delivered. The page reads the
//   compass only while a location manager is updating the heading (told at the end of a turn).
//   Readings arrive when they change; a manager that starts gets the last reading at once (on
//   the next pass of the queue).
// - Lifecycle: hidden → resign active, enter background; visible → enter foreground, become
//   active; page hide → terminate. A launch with ?action=start sends the quick action after
//   launch.
// - The motion permission (iOS asks once, from a tap) is asked when the view named by
//   setMotionPermissionTrigger is tapped, before its action runs.
//
// What this backend implements:
// - Time: the page's clock (WebClock), one timeout for the queue's next deadline.
// - Input: the page's touches (one finger as the touch, and the fingers down for the way out's
//   hold), the browser's back and Esc.
// - Sensors: the accelerometer, the compass, shakes detected here from the accelerometer
//   (ShakeDetector), and the rehearsal pad's keys; no proximity sensor (finger movement triggers).
// - Screen: no brightness the page can read or set: the dark screen is a black layer whose
//   opacity is 1 - brightness.
// - Store: the page's storage (WebKeyValueStore); mail as a mailto link; authentication by
//   WebAuthn (WebAuthenticator); vibration where the browser has it, in place of sounds.
// - Presentation: the view tree mirrored into the DOM (DomPresenter), text measured from the
//   typeface's tables (TableTextMetrics).
// What it leaves to the sim backend: scripted input, a virtual clock, recorded events, the
// reference presentation and a durable settings file; nothing of those runs on a page.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application_delegate.hpp"
#include "platform/environment.hpp"
#include "platform/platform_services.hpp"
#include "platform/ui_context.hpp"
#include "platform/web/accelerometer_convention.hpp"
#include "platform/web/dom_presenter.hpp"
#include "platform/web/shake_detector.hpp"
#include "platform/web/table_text_metrics.hpp"
#include "platform/web/user_agent_info.hpp"
#include "platform/web/web_authenticator.hpp"
#include "platform/web/web_clock.hpp"
#include "platform/web/web_key_value_store.hpp"
#include "platform/window.hpp"

namespace platform::web {

class WebBackend {
  public:
    explicit WebBackend(std::string version);
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    /// The backend of the page (nullptr before one is made).
    static WebBackend* instance();

    Environment& env() { return *env_; }
    Size windowSize() const { return windowSize_; }
    void setDelegate(ApplicationDelegate* delegate) { delegate_ = delegate; }
    /// The views whose tap asks for the motion permission where the browser needs one (iOS):
    /// the first touch of this page load that lifts on one of them, or inside one, asks from that
    /// gesture (each view once). The page asks only while this page load has not been granted it.
    void setMotionPermissionTriggers(std::vector<std::string> identifiers) {
        motionTriggers_ = std::move(identifiers);
    }
    /// After the app has launched: the quick action of a ?action=start launch, then the first
    /// turn; the page is told the app is up.
    void launched();
    /// What fetchLanguageFile() hands back: the file's text, or nothing and why it could not be had.
    using LanguageFileArrived = std::function<void(std::optional<std::string> file, std::string failure)>;
    /// The texts of the language `tag` ("fr"), from the file the web build wrote for it
    /// (web/library/services.js finds it): `arrived` is called once, within this call when the
    /// page has the file already (its head start), else in a later call from the page. A second
    /// fetch before the first has answered replaces the first's `arrived`.
    void fetchLanguageFile(std::string_view tag, LanguageFileArrived arrived);
    /// Before the launch only: the clock's zero moves to now, so that a launch that had to wait
    /// (for its language's texts) begins at zero, as every other does.
    void restartClock();

    // From the page.
    /// The language file asked for came: `length` bytes of text, or -1 when it could not be had
    /// (the page keeps the text, or the reason, until it is read).
    void languageFileArrived(int length);
    void timerFired();
    void touch(int phase, double x, double y);
    void wheel(double x, double y, double dx, double dy);
    /// A key on the control with the keyboard's focus (the page's number `id`): activate it, or
    /// step a slider (an AccessAction). Nothing for a view no longer exposed.
    void accessibility(int id, int action);
    /// The keyboard's focus moved to the view `id`: the scroll views it is in show it.
    void focused(int id);
    void motion(double x, double y, double z, int source);
    void orientation(double alpha, double beta, double gamma, int source);
    void shake();
    /// The page's room for the app changed: the window takes the new size (see Window::resize),
    /// with `past` the screen beyond it on each side (Screen::pastWindow). The same size with a
    /// new `past` lays the screens out again for it (Window::screenChanged).
    void resize(double width, double height, EdgeInsets past);
    /// Every finger on the stage: `count` of them, the first two at (x0, y0) and (x1, y1).
    void fingers(int count, double x0, double y0, double x1, double y1);
    /// The browser's back (or Esc) while the app had somewhere to go back to.
    void back();
    void lifecycle(int event);
    void authReply(int token, bool success);
    void authAvailability(bool available);
    /// Elements made ahead for at most `count` views that cannot be seen yet; whether more remain.
    bool prepareHidden(int count);
    /// The pre-show check's probe answers (the wire protocol's CheckAnswer, CheckMotion).
    void checkFacts(int motion, int wake, int standalone, int offline, int persist, int vibration);
    /// The compass accuracy iOS reports with its headings (degrees; negative: uncalibrated).
    void compassAccuracy(double degrees);
    /// The page found that its engine draws the typeface at other advances than the table's:
    /// from now on the layouts measure with the engine's own (asked through the page), and every
    /// screen is laid out again (as for new safe areas: Window::screenChanged).
    void useEngineAdvances();
    /// How the layouts measure text (for the page's check and the browser tests).
    TableTextMetrics::Lines textLayout(std::string_view text, const Font& font, double maxWidth,
                                       int lines) const {
        return metrics_.layout(text, font, maxWidth, lines);
    }

  private:
    /// The shared services' effects as calls into the page.
    class Effects final : public PlatformEffects {
      public:
        void logLine(std::string_view line) override;
        void brightnessSet(double brightness) override;
        void soundPlayed(int id) override;
        void urlOpened(const std::string& url) override;
        void idleTimerChanged(bool disabled) override;
        void relaunchChanged(Relaunch relaunch) override;
        void safeAreaFillChanged(SafeAreaFill fill) override;
    };

    /// Each character's advance as the page draws it (its canvas, in the same face).
    class PageAdvances final : public EngineAdvances {
      public:
        double advance(int weight, double size, char32_t c) override;
    };

    Window* window() const;
    void turn();
    /// Asks for motion access where `view` is (or is inside) a view that a tap or a key on it
    /// asks from (the start button, ALLOW MOTION), once a page load each.
    void askMotionFrom(const View* view);

    WebClock clock_;
    RunLoop runLoop_;
    TableTextMetrics metrics_{FontMetricsTable::faces()};
    PageAdvances pageAdvances_;
    UiContext ui_;
    Effects effects_;
    // The browser cannot read the screen's brightness: the user's own reads as full.
    PlatformServices services_{effects_, 1.0};
    UserAgentInfo agent_;
    Size windowSize_;
    std::unique_ptr<Device> device_;
    WebAuthenticator auth_;
    std::unique_ptr<MailService> mail_;
    std::unique_ptr<WebKeyValueStore> store_;
    std::unique_ptr<Environment> env_;
    std::unique_ptr<DomPresenter> presenter_;
    AccelerometerConvention convention_;
    ShakeDetector shakes_;
    ApplicationDelegate* delegate_ = nullptr;
    std::vector<std::string> motionTriggers_;
    LanguageFileArrived languageFileArrived_;
    std::vector<std::string> motionAskedFrom_;
    double scheduled_ = -1;                       // the deadline the page's timeout is set for, -1 for none
    bool headingWanted_ = false;                  // what the page was last told
    bool backWanted_ = false;                     // what the page was last told
    int motionSources_ = 0, headingSources_ = 0;  // the managers running at the end of the last turn
    std::optional<Acceleration> lastAcceleration_;
    std::optional<Heading> lastHeading_;
    std::optional<double> compassAccuracy_;
    bool inTurn_ = false;
};

}  // namespace platform::web
