/*
 * Provides the current UI context: the installed one, or a shared fallback with a clock fixed at 0
 * and simple metrics. The fallback is built on first use. install(nullptr) brings it back into
 * use.
 */
#include "platform/ui_context.hpp"

#include <algorithm>

namespace platform {
namespace {

class StoppedClock final : public Clock {
  public:
    double now() const override { return 0; }
};

class PlainMetrics final : public TextMetrics {
  public:
    Size measure(std::string_view text, const Font& font, double, int) const override {
        return {static_cast<double>(text.size()) * font.size * 0.5, font.size * 1.375};
    }
};

UiContext*& installed() {
    static UiContext* context = nullptr;
    return context;
}

UiContext& standalone() {
    // Order matters: statics are destroyed in reverse, so the context goes before the loop,
    // metrics and clock it was built from.
    static StoppedClock clock;
    static RunLoop loop(clock);
    static PlainMetrics metrics;
    static UiContext context(loop, metrics);
    return context;
}

}  // namespace

UiContext& UiContext::current() {
    return installed() ? *installed() : standalone();
}

void UiContext::install(UiContext* context) {
    installed() = context;
}

void UiContext::removeWindow(Window* w) {
    std::erase(windows_, w);
}

}  // namespace platform
