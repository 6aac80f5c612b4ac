/*
 * Reads the thread's CPU clock around each batch and turns the summed times into per-operation
 * figures and a ratio.
 */
#include "bench/paired_timer.hpp"

#include <time.h>  // clock_gettime: the thread's CPU clock, which the standard library lacks

namespace velkor::bench {

double PairedTimer::threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void PairedTimer::report(benchmark::State& state, const std::string& baseline) const {
    // Without a batch or any measured baseline time, no counter is set, which keeps the ratio's
    // divisor above zero.
    if (batches_ == 0 || baselineSeconds_ <= 0) return;
    const double operations = static_cast<double>(batches_) * static_cast<double>(operationsPerBatch_);
    // Three batches of 160 operations divide each total by 480.
    state.counters["per_op"] = caseSeconds_ / operations;
    state.counters["base_per_op"] = baselineSeconds_ / operations;
    state.counters["ratio"] = caseSeconds_ / baselineSeconds_;
    state.SetLabel("vs " + baseline);
}

}  // namespace velkor::bench
