#pragma once
// A case and its baseline timed in alternation, batch against batch, in one benchmark: what the
// machine does meanwhile (other processes, frequency changes, a colder cache) falls on both alike,
// so the ratio of their times holds where two benchmarks run one after the other would drift.
//
// Contract:
// - measure() runs one batch of the case and one batch of the baseline, in alternating order
//   from call to call (neither always finds the caches the other left), and returns the case's
//   CPU seconds for the batch (for benchmark::State::SetIterationTime with UseManualTime).
// - Times are the calling thread's CPU time, so time the thread spends descheduled counts for
//   neither. A clock read costs well under a microsecond; batches of some 200 us keep it below
//   half a per cent of either side.
// - report() sets the counters "per_op" and "base_per_op" (CPU seconds of one operation of the
//   case and of the baseline) and "ratio" (case over baseline), and labels the case with what
//   its baseline is.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace velkor::bench {

class PairedTimer {
  public:
    explicit PairedTimer(std::int64_t operationsPerBatch) : operationsPerBatch_(operationsPerBatch) {}

    template <typename Case, typename Baseline>
    double measure(Case&& runCase, Baseline&& runBaseline) {
        double caseSeconds = 0;
        double baselineSeconds = 0;
        if (baselineFirst_) {
            baselineSeconds = timed(runBaseline);
            caseSeconds = timed(runCase);
        } else {
            caseSeconds = timed(runCase);
            baselineSeconds = timed(runBaseline);
        }
        baselineFirst_ = !baselineFirst_;
        caseSeconds_ += caseSeconds;
        baselineSeconds_ += baselineSeconds;
        ++batches_;
        return caseSeconds;
    }

    void report(benchmark::State& state, const std::string& baseline) const;

  private:
    template <typename F>
    static double timed(F& run) {
        const double start = threadSeconds();
        run();
        return threadSeconds() - start;
    }
    static double threadSeconds();

    std::int64_t operationsPerBatch_;
    std::int64_t batches_ = 0;
    double caseSeconds_ = 0;
    double baselineSeconds_ = 0;
    bool baselineFirst_ = false;
};

}  // namespace velkor::bench
