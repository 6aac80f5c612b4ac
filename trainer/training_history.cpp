#include "trainer/training_history.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>
#include <system_error>
#include <utility>

namespace velkor {
namespace {

constexpr char kCountKey[] = "trainerCount";
constexpr std::string_view kTryPrefix = "trainerTry";
constexpr std::int64_t kFormat = 1;
constexpr int kNoCard = 63;

std::string tryKey(std::int64_t slot) {
    return std::string(kTryPrefix) + std::to_string(slot);
}

std::int64_t clampField(double v, double scale, std::int64_t offset, std::int64_t max) {
    if (!std::isfinite(v)) v = 0;
    // Clamping before rounding keeps llround within range. An x of -0.25 becomes -250 + 4096 =
    // 3846; a NaN is stored as the bare offset and reads back as 0.
    const auto q = static_cast<std::int64_t>(std::llround(std::clamp(v * scale, -1e6, 1e6))) + offset;
    return std::clamp<std::int64_t>(q, 0, max);
}

}  // namespace

std::int64_t encodeTry(const TrainingTry& t) {
    const std::int64_t asked = std::clamp(t.asked, 0, 51);
    // An index outside 0-51 is stored as no card, so it cannot spill into the neighbouring bits.
    const std::int64_t read = t.read && *t.read >= 0 && *t.read < 52 ? *t.read : kNoCard;
    return asked | read << 6 | clampField(t.x, 1000, 4096, 8191) << 12 |
           clampField(t.y, 1000, 4096, 8191) << 25 | clampField(t.turn, 1, 512, 1023) << 38 |
           clampField(t.sensitivity, 1, 0, 255) << 48 | kFormat << 56;
}

std::optional<TrainingTry> decodeTry(std::int64_t packed) {
    // The shift keeps every bit from 56 up, so a stray bit above the format fails the test too.
    if (packed < 0 || (packed >> 56) != kFormat) return std::nullopt;
    const auto field = [packed](int shift, int bits) {
        return (packed >> shift) & ((std::int64_t{1} << bits) - 1);
    };
    TrainingTry t;
    t.asked = static_cast<int>(field(0, 6));
    const auto read = static_cast<int>(field(6, 6));
    // Six bits can also hold 52 to 62; an asked card of 52 would give value 13, past the end of
    // the counters in statsOf.
    if (t.asked > 51 || (read > 51 && read != kNoCard)) return std::nullopt;
    if (read != kNoCard) t.read = read;
    t.x = static_cast<double>(field(12, 13) - 4096) / 1000.0;
    t.y = static_cast<double>(field(25, 13) - 4096) / 1000.0;
    t.turn = static_cast<double>(field(38, 10) - 512);
    t.sensitivity = static_cast<double>(field(48, 8));
    return t;
}

TrainingStats statsOf(const std::vector<TrainingTry>& tries) {
    TrainingStats s;
    std::map<std::pair<int, int>, int> confused;
    for (const TrainingTry& t : tries) {
        ++s.tries;
        const int value = t.asked / 4, suit = t.asked % 4;
        ++s.valueAsked[static_cast<std::size_t>(value)];
        ++s.suitAsked[static_cast<std::size_t>(suit)];
        if (t.right()) ++s.right;
        if (t.read && *t.read / 4 == value) ++s.valueRight[static_cast<std::size_t>(value)];
        if (t.read && *t.read % 4 == suit) ++s.suitRight[static_cast<std::size_t>(suit)];
        if (t.read && *t.read != t.asked) ++confused[{t.asked, *t.read}];
    }
    for (const auto& [cells, times] : confused) s.confusions.push_back({cells.first, cells.second, times});
    std::stable_sort(s.confusions.begin(), s.confusions.end(),
                     [](const auto& a, const auto& b) { return a.times > b.times; });
    return s;
}

std::int64_t TrainingHistory::recoveredCount() const {
    // The slots fill from 0 up before the first wrap, so the highest readable slot is the newest
    // try as far as the slots can tell: counting on from it overwrites no try that is kept. The
    // keys are listed once rather than every slot asked for: an empty history asks nothing more.
    std::vector<std::int64_t> slots;
    for (const std::string& key : store_.keys()) {
        if (!key.starts_with(kTryPrefix)) continue;
        const std::string_view digits = std::string_view(key).substr(kTryPrefix.size());
        std::int64_t slot = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
        if (error == std::errc{} && end == digits.data() + digits.size() && slot >= 0 && slot < kCapacity &&
            key == tryKey(slot))
            slots.push_back(slot);
    }
    std::sort(slots.begin(), slots.end(), std::greater<>());
    for (const std::int64_t slot : slots) {
        const auto v = store_.get(tryKey(slot));
        const auto* packed = v ? std::get_if<std::int64_t>(&*v) : nullptr;
        if (packed != nullptr && decodeTry(*packed)) return slot + 1;
    }
    return 0;
}

std::int64_t TrainingHistory::count() const {
    const auto v = store_.get(kCountKey);
    const auto* n = v ? std::get_if<std::int64_t>(&*v) : nullptr;
    if (n != nullptr && *n >= 0) return *n;
    // A count that is gone (a store drops a line it cannot read) or damaged must not hide the
    // tries kept, nor let the next try overwrite one of them.
    const std::int64_t recovered = recoveredCount();
    if ((v || recovered > 0) && log_)
        log_("Trainer history: the count is damaged; the tries kept are read as they are");
    return recovered;
}

std::vector<TrainingTry> TrainingHistory::load() const {
    const std::int64_t n = count();
    const std::int64_t kept = std::min<std::int64_t>(n, kCapacity);
    std::vector<TrainingTry> out;
    out.reserve(static_cast<std::size_t>(kept));
    int damaged = 0;
    // With n = 205, i runs from 5 to 204: slots 5 to 199, then 0 to 4, which is oldest first. An
    // empty slot is passed over without counting as damaged.
    for (std::int64_t i = n - kept; i < n; ++i) {
        const auto v = store_.get(tryKey(i % kCapacity));
        const auto* packed = v ? std::get_if<std::int64_t>(&*v) : nullptr;
        const auto t = packed ? decodeTry(*packed) : std::nullopt;
        if (t)
            out.push_back(*t);
        else if (v)
            ++damaged;
    }
    if (damaged > 0 && log_) log_("Trainer history: " + std::to_string(damaged) + " damaged tries skipped");
    return out;
}

TrainingHistory::Stamp TrainingHistory::stamp() const {
    Stamp s;
    s.count = count();
    if (s.count > 0) s.newest = store_.get(tryKey((s.count - 1) % kCapacity));
    return s;
}

void TrainingHistory::record(const TrainingTry& t) {
    const std::int64_t n = count();
    store_.set(tryKey(n % kCapacity), encodeTry(t));
    // At the top of the range the count starts again from the same place in the slots, one
    // capacity up, so the order of the tries kept survives it.
    const std::int64_t next =
        n < std::numeric_limits<std::int64_t>::max() ? n + 1 : kCapacity + (n % kCapacity + 1) % kCapacity;
    store_.set(kCountKey, next);
}

void TrainingHistory::reset() {
    // Only the keys that are there: every removal is a write to durable storage.
    for (const std::string& key : store_.keys()) {
        if (key == kCountKey || key.starts_with(kTryPrefix)) store_.remove(key);
    }
}

}  // namespace velkor
