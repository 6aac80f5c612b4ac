/*
 * Gathers timestamped sensor samples between start() and stop() and turns them into judged rows on
 * demand. The sensor callbacks append to two queues, which are trimmed to the recent window on
 * arrival and again when rows are asked for. The storage and authenticator probes run once per
 * start() and their results are kept, while readiness facts and settings are read afresh at each
 * rows() call. Samples are stamped with the run loop's clock, so the times passed to start() and
 * rows() must come from that same clock.
 */
#include "trainer/preshow_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "platform/authenticator.hpp"
#include "platform/device.hpp"
#include "prefs/settings_keys.hpp"
#include "strings/card_words.hpp"
#include "strings/string_table.hpp"

namespace velkor {
namespace {

using check::Judgement;

// start() overwrites and then removes this key, so no real setting may use the same name.
constexpr char kProbeKey[] = "checkProbe";

/// The platform's answer to a question of readiness and the verdicts' word for it: one row per
/// value of the platform's enum, in its order, so that a row's place is the value it maps.
template <typename From, typename To>
struct Mapping {
    // Read only by the compile-time order check; the lookup itself goes by position.
    From from;
    To to;
};

using platform::MotionAccess;
using platform::Probe;

constexpr Mapping<MotionAccess, check::Permission> kPermissions[] = {
    {MotionAccess::NotNeeded, check::Permission::NotNeeded},
    {MotionAccess::NotAsked, check::Permission::NotAsked},
    {MotionAccess::Asking, check::Permission::Asking},
    {MotionAccess::Granted, check::Permission::Granted},
    {MotionAccess::Denied, check::Permission::Denied},
    {MotionAccess::Unavailable, check::Permission::Unavailable},
};
constexpr Mapping<Probe, check::Support> kSupports[] = {
    {Probe::Yes, check::Support::Yes},
    {Probe::No, check::Support::No},
    {Probe::Unknown, check::Support::Unknown},
    {Probe::Asking, check::Support::Asking},
};

/// Whether every row of `table` sits at its value's place.
template <typename From, typename To, std::size_t N>
constexpr bool inOrder(const Mapping<From, To> (&table)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].from) != i) return false;
    }
    return true;
}
// Each table reaches its enum's last value.
static_assert(inOrder(kPermissions) &&
              std::size(kPermissions) == static_cast<std::size_t>(MotionAccess::Unavailable) + 1);
// A value appended to either enum needs its own row and must become the last value named in the
// assertion. Without a row, mapped() gives it the fallback word.
static_assert(inOrder(kSupports) && std::size(kSupports) == static_cast<std::size_t>(Probe::Asking) + 1);

/// `value`'s word in `table`, or `unknown` for a value outside it (a damaged one).
template <typename From, typename To, std::size_t N>
constexpr To mapped(const Mapping<From, To> (&table)[N], From value, To unknown) {
    // A negative value becomes a huge index in this conversion, so the single upper-bound test
    // below catches it too.
    const auto i = static_cast<std::size_t>(value);
    return i < N ? table[i].to : unknown;
}

check::Permission permissionOf(MotionAccess m) {
    return mapped(kPermissions, m, check::Permission::Unavailable);
}

check::Support supportOf(Probe p) {
    return mapped(kSupports, p, check::Support::Unknown);
}

check::Feature featureOf(bool on) {
    return on ? check::Feature::On : check::Feature::Off;
}

}  // namespace

// Both references are kept and the destructor still uses the environment, so both must outlive the
// check.
PreShowCheck::PreShowCheck(platform::Environment& env, SettingsStore& settings)
    : env_(env), settings_(settings) {}

// Ends a run still in progress, so that proximity monitoring does not stay on after the check is
// gone.
PreShowCheck::~PreShowCheck() {
    stop();
}

// A call during a run does nothing, and its proximity choice is ignored. Samples of an earlier run
// are dropped, but triggerTried_ is kept: a trigger tried once stays tried across restarts.
void PreShowCheck::start(double now, Proximity proximity) {
    if (running_) return;
    running_ = true;
    startedAt_ = now;
    monitoring_ = proximity == Proximity::Monitor;
    motion_.clear();
    compass_.clear();

    motionManager_ = std::make_unique<platform::MotionManager>(env_.sensors);
    motionManager_->startAccelerometerUpdates(lifetime_, [this](const platform::Acceleration& a) {
        // A single NaN kept in the queue would spoil the mean of z and the stillness comparison
        // for as long as it stayed there.
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return;
        motion_.push_back({env_.runLoop.now(), a});
        // Trimming on arrival keeps the queue short even if nobody asks for rows.
        prune(env_.runLoop.now());
    });
    locationManager_ = std::make_unique<platform::LocationManager>(env_.sensors);
    // Every sample: the jitter is what a filter would hide.
    locationManager_->setHeadingFilter(0);
    locationManager_->setDelegate(lifetime_, [this](const platform::Heading& h) {
        // The accepted range is 0 up to but not including 360; a negative heading is not a
        // direction and would distort the spread.
        if (!std::isfinite(h.magneticHeading) || h.magneticHeading < 0 || h.magneticHeading >= 360) return;
        compass_.push_back({env_.runLoop.now(), h.magneticHeading, h.accuracy});
        prune(env_.runLoop.now());
    });
    locationManager_->startUpdatingHeading();

    if (monitoring_) {
        env_.device.setProximityMonitoringEnabled(true);
        // Registered for this run only: the registration goes with its lifetime at stop().
        proximityLifetime_.emplace();
        env_.notifications.addObserver(*proximityLifetime_, platform::kProximityStateDidChangeNotification,
                                       &env_.device, [this](const platform::Notification&) {
                                           // A change to uncovered does not count as a try. The
                                           // running_ test also ignores a change reported while
                                           // stop() is switching monitoring off.
                                           if (running_ && env_.device.proximityState()) triggerTried_ = true;
                                       });
    }

    // The storage probe: one key of the check's own, written, read back and removed.
    env_.store.set(kProbeKey, std::int64_t{1});
    const auto back = env_.store.get(kProbeKey);
    storageReadable_ = back.has_value();
    storageWritable_ =
        back && std::holds_alternative<std::int64_t>(*back) && std::get<std::int64_t>(*back) == 1;
    env_.store.remove(kProbeKey);

    std::optional<platform::AuthError> error;
    // Both a yes and the absence of an error are required. The answer is kept until the next
    // start().
    authenticatorAvailable_ = env_.authenticator.makeContext()->canEvaluatePolicy(
                                  platform::AuthPolicy::DeviceOwnerAuthentication, &error) &&
                              !error;
    // Answers that come in later show up at the next rows() call, which reads the facts again.
    env_.readiness.refresh();
}

void PreShowCheck::stop() {
    if (!running_) return;
    // Cleared before the sensors are released, so the proximity observer already sees the run as
    // over. The queues are left alone, and the last reading can still be asked for after stopping.
    running_ = false;
    motionManager_.reset();
    locationManager_.reset();
    // Switched off only if this run switched it on; with LeaveOff the monitoring belongs to
    // someone else.
    if (monitoring_) env_.device.setProximityMonitoringEnabled(false);
    proximityLifetime_.reset();
}

void PreShowCheck::fingerMoved() {
    // Movement outside a run is ignored, unlike noteTriggerTried(), which counts at any time.
    if (running_) triggerTried_ = true;
}

void PreShowCheck::requestMotionAccess() {
    env_.readiness.requestMotionAccess();
}

void PreShowCheck::prune(double now) const {
    // Keep the window and the one sample before it: that sample held at the window's start.
    const auto trim = [now](auto& samples) {
        while (samples.size() > 1 && samples[1].t <= now - check::kWindow) samples.pop_front();
    };
    trim(motion_);
    trim(compass_);
}

// Compares the full spread on each axis, not the step between neighbours, so a slow drift counts
// as movement too. Values of z from -1.00 to -0.98 spread by 0.02 and pass. No samples means not
// still, but a lone sample counts as still.
bool PreShowCheck::isStill(double now) const {
    prune(now);
    if (motion_.empty()) return false;
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    for (const Motion& m : motion_) {
        const double v[3] = {m.a.x, m.a.y, m.a.z};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], v[i]);
            hi[i] = std::max(hi[i], v[i]);
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (hi[i] - lo[i] > check::kStillTolerance) return false;
    }
    return true;
}

std::optional<double> PreShowCheck::stillZ(double now) const {
    if (!isStill(now)) return std::nullopt;
    double sum = 0;
    for (const Motion& m : motion_) sum += m.a.z;
    // The division cannot be by zero, as isStill() already refused an empty queue.
    return sum / static_cast<double>(motion_.size());
}

std::optional<platform::Acceleration> PreShowCheck::lastAcceleration() const {
    if (motion_.empty()) return std::nullopt;
    return motion_.back().a;
}

// Empty when there is no reading or when the reading falls in no cell. The reading may be old, so
// rows() shows the cell only while readings arrive.
std::optional<cards::CellIndex> PreShowCheck::currentCell() const {
    const auto a = lastAcceleration();
    if (!a) return std::nullopt;
    return cards::cellOf(a->x, a->y);
}

// With a start at 100 and no reading, the result is Waiting until 101 and Silent from then on. If
// the newest reading came at 103, it is Arriving until 105 and then Silent.
check::Flow PreShowCheck::flowOf(double newest, bool any, double now) const {
    // Silence counts only over a whole window: the newest reading must lie inside it.
    if (any && newest > now - check::kWindow) return check::Flow::Arriving;
    if (now - startedAt_ < (any ? check::kWindow : check::kFirstReadingGrace)) return check::Flow::Waiting;
    return check::Flow::Silent;
}

std::vector<CheckRow> PreShowCheck::rows(double now) const {
    prune(now);
    const platform::ReadinessFacts& facts = env_.readiness.facts();
    const check::Host host = check::hostOf(env_.device.systemName());
    const check::Permission permission = permissionOf(facts.motion);
    std::vector<CheckRow> rows;

    // The 0 is a placeholder for an empty queue; flowOf() does not look at it when told there was
    // no reading.
    const check::Flow motionFlow = flowOf(motion_.empty() ? 0 : motion_.back().t, !motion_.empty(), now);
    const check::Flow compassFlow = flowOf(compass_.empty() ? 0 : compass_.back().t, !compass_.empty(), now);

    rows.push_back(
        {"motion", text(TextKey::RowMotion), check::judgeMotionPermission(permission, motionFlow, host)});

    // Early in a run the count is divided by the time elapsed, not by the whole window: 60
    // readings in the first second give 60 a second, not 30. The lower limit of 0.5 keeps the
    // first moments from dividing by almost nothing.
    const double span = std::clamp(now - startedAt_, 0.5, check::kWindow);
    const auto inWindow = static_cast<double>(
        std::count_if(motion_.begin(), motion_.end(), [&](const Motion& m) { return m.t > now - span; }));
    Judgement accel = check::judgeAccelerometer(inWindow / span, motionFlow, permission, host);
    if (const auto cell = currentCell(); cell && motionFlow == check::Flow::Arriving)
        accel.detail = StringTable::current().format(
            TextKey::AccelTilt, {{"detail", accel.detail}, {"cell", words::value(*cell)}});
    rows.push_back({"accelerometer", text(TextKey::RowAccelerometer), accel});

    // The flow goes along because one leftover sample passes as still and would otherwise give a z
    // from the past.
    rows.push_back(
        {"calibration", text(TextKey::RowCalibration), check::judgeFlatCalibration(stillZ(now), motionFlow)});

    std::optional<double> jitter;
    std::optional<double> accuracy;
    // Jitter and accuracy stay empty unless headings are arriving. Arriving also guarantees at
    // least one heading inside the window for the spread.
    if (compassFlow == check::Flow::Arriving) {
        // Only the headings of the window: the one kept from before it says nothing of now.
        std::vector<double> headings;
        for (const Compass& c : compass_) {
            if (c.t > now - check::kWindow) headings.push_back(c.heading);
        }
        // While the phone moves, its heading changes for real, so the spread would not be jitter.
        if (isStill(now)) jitter = check::headingSpread(headings.data(), headings.size());
        accuracy = compass_.back().accuracy;
    }
    rows.push_back({"compass", text(TextKey::RowCompass),
                    check::judgeCompass(compassFlow, motionFlow, jitter, accuracy, permission, host)});

    const auto trigger =
        env_.device.hasProximitySensor() ? check::TriggerKind::Proximity : check::TriggerKind::FingerMovement;
    rows.push_back({"trigger", text(TextKey::RowTrigger), check::judgeTrigger(trigger, triggerTried_)});

    // The app keeps the screen on through the idle timer; the backend says whether it is held.
    const platform::Probe wake =
        env_.application.isIdleTimerDisabled() ? facts.wakeLock : platform::Probe::No;
    rows.push_back({"wakelock", text(TextKey::RowWakeLock), check::judgeWakeLock(supportOf(wake), host)});
    rows.push_back(
        {"installed", text(TextKey::RowInstalled), check::judgeInstalled(supportOf(facts.standalone), host)});
    rows.push_back(
        {"offline", text(TextKey::RowOffline), check::judgeOffline(supportOf(facts.offlineReady))});
    rows.push_back({"persist", text(TextKey::RowPersist),
                    check::judgePersistentStorage(supportOf(facts.persistentStorage))});
    // Writing needs the probe from start() to have succeeded and storage not to be known as
    // short-lived. An answer that is unknown or still pending does not count against it.
    rows.push_back(
        {"storage", text(TextKey::RowStorage),
         check::judgeSettingsStorage(storageReadable_,
                                     storageWritable_ && facts.storageDurable != platform::Probe::No, host)});
    // The setting is read at each call, so switching the feature on or off changes this verdict at
    // the next one.
    rows.push_back({"vibration", text(TextKey::RowVibration),
                    check::judgeVibration(supportOf(facts.vibration),
                                          featureOf(settings_.boolForKey(keys::kEnableTapticNotification)))});
    rows.push_back(
        {"authenticator", check::authenticatorTitle(host),
         check::judgeAuthenticator(authenticatorAvailable_ ? check::Support::Yes : check::Support::No,
                                   featureOf(settings_.boolForKey(keys::kSecretProtection)), host)});
    return rows;
}

std::string PreShowCheck::summary(const std::vector<CheckRow>& rows) {
    // Amber and red count alike: nine green rows, two amber and one red give 3.
    const auto notGreen = std::count_if(rows.begin(), rows.end(), [](const CheckRow& r) {
        return r.judgement.verdict != check::Verdict::Green;
    });
    return check::summaryLine(static_cast<int>(notGreen));
}

}  // namespace velkor
