/*
 * Tests the run loop's timers and delayed blocks on a simulated clock, so that no real time
 * passes. Each test schedules work, then calls runDue with a target time and a callback that sets
 * the clock; the loop moves the clock to each due instant, runs the work there and ends at the
 * target. Blocks note their name or the time, and the tests compare those notes with the expected
 * order. The cases cover ordering, drift, late wake-ups, owners that are gone, rounding and times
 * that are not finite.
 */
#include "platform/run_loop.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/sim/sim_clock.hpp"

using namespace platform;

namespace {

class RunLoopTest : public ::testing::Test {
  protected:
    void advance(double s) {
        // The loop takes an absolute target time, not a step, so the step is added to the present
        // time first.
        loop.runDue(clock.now() + s, [this](double t) { clock.set(t); });
    }
    sim::SimClock clock;
    // The loop is built on the clock, so the clock must stay declared above it: members are
    // initialised in order of declaration.
    RunLoop loop{clock};
    std::vector<std::string> order;
};

// A loop whose refusals are written to a log the test reads.
class LoggedRunLoopTest : public RunLoopTest {
  protected:
    void SetUp() override {
        // Each line is copied into a string, since a view need not outlive the call that passes
        // it.
        log.setSink([this](std::string_view line) { lines.emplace_back(line); });
        loop.setLog(&log);
    }
    SystemLog log;
    std::vector<std::string> lines;
};

TEST_F(RunLoopTest, WorkDueAtTheSameInstantRunsInScheduleOrder) {
    auto a = loop.scheduledTimer(1.0, TimerRepeat::Repeating, {},
                                 [&] { order.push_back("A@" + std::to_string(int(clock.now()))); });
    auto b = loop.scheduledTimer(1.0, TimerRepeat::Repeating, {},
                                 [&] { order.push_back("B@" + std::to_string(int(clock.now()))); });
    loop.dispatchAfter(2.0, [&] { order.push_back("after@2"); });
    advance(3);
    // At 2 the block runs after both timers although they were re-armed at 1, later than the block
    // was queued. A repeating timer thus keeps its place from when it was first scheduled.
    EXPECT_EQ(order, (std::vector<std::string>{"A@1", "B@1", "A@2", "B@2", "after@2", "A@3", "B@3"}));
}

TEST_F(RunLoopTest, RepeatingTimersDoNotDrift) {
    std::vector<double> times;
    auto t = loop.scheduledTimer(0.1, TimerRepeat::Repeating, {}, [&] { times.push_back(clock.now()); });
    for (int i = 0; i < 1000; ++i) advance(0.0137);  // odd steps that never land on a tick
    // 1000 × 0.0137 is 13.7, which is tick 137 of 0.1 s, so the count also needs that last tick to
    // be reached despite rounding. Each time is compared with a multiple of 0.1, so an error that
    // grew with each tick would show.
    ASSERT_EQ(times.size(), 137u);
    for (std::size_t k = 0; k < times.size(); ++k) EXPECT_NEAR(times[k], 0.1 * double(k + 1), 1e-9);
}

TEST_F(RunLoopTest, ALateRepeatingTimerFiresOnceForTheTicksItMissedAndKeepsItsGrid) {
    std::vector<double> times;
    auto t = loop.scheduledTimer(1.0, TimerRepeat::Repeating, {}, [&] { times.push_back(clock.now()); });
    advance(1);
    clock.set(4.5);  // the process slept through the ticks at 2, 3 and 4
    loop.runDue(4.5, [this](double at) { clock.set(at); });
    advance(1);
    // The ticks at 2, 3 and 4 become one call at 4.5. The next comes at 5, not 5.5, because the
    // timer counts on from its own grid and not from the late call.
    EXPECT_EQ(times, (std::vector<double>{1, 4.5, 5}));
}

TEST_F(RunLoopTest, InvalidatedTimersStopAndInvalidatingTwiceDoesNothing) {
    int fired = 0;
    // Declared before it is assigned so that the block can capture it by reference and stop the
    // timer from inside its own call.
    std::shared_ptr<Timer> t;
    t = loop.scheduledTimer(1.0, TimerRepeat::Repeating, {}, [&] {
        if (++fired == 2) t->invalidate();
    });
    advance(5);
    EXPECT_EQ(fired, 2);
    t->invalidate();
    EXPECT_FALSE(t->isValid());
    // The test still holds the timer here, so the count is of timers that can still fire, not of
    // timer objects that exist.
    EXPECT_EQ(loop.liveTimerCount(), 0u);
}

TEST_F(RunLoopTest, AsyncWorkRunsLaterNotInsideTheCallAndWorkScheduledWhileRunningRunsToo) {
    loop.dispatchAsync([&] {
        order.push_back("first");
        loop.dispatchAsync([&] { order.push_back("nested"); });
        loop.dispatchAfter(0.5, [&] { order.push_back("half"); });
    });
    EXPECT_TRUE(order.empty());
    // A step of 0 runs what is due now, including the nested block that is queued during this very
    // call. The block due at 0.5 has to wait for the next step.
    advance(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "nested"}));
    advance(1);
    EXPECT_EQ(order.back(), "half");
    // The last work ran at 0.5, yet the clock ends at the target time.
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
}

TEST_F(RunLoopTest, NegativeDelaysCountAsNoneAndGoneOwnersAreSkipped) {
    loop.dispatchAfter(-1, [&] { order.push_back("now"); });
    {
        // The owner ends with this scope, before the clock reaches 0.1, so neither the block nor
        // the timer tied to it may run.
        Lifetime owner;
        loop.dispatchAfter(
            0.1, [&] { order.push_back("gone"); }, owner);
        auto t = loop.scheduledTimer(0.1, TimerRepeat::Repeating, owner, [&] { order.push_back("timer"); });
    }
    advance(1);
    EXPECT_EQ(order, (std::vector<std::string>{"now"}));
}

TEST_F(RunLoopTest, AOneShotTimerFiresOnceAndIsThenNoLongerValid) {
    int fired = 0;
    auto t = loop.scheduledTimer(0.5, TimerRepeat::Once, {}, [&] { ++fired; });
    EXPECT_TRUE(t->isValid());
    advance(3);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t->isValid());
    // The spent timer leaves the loop's count by itself, without a call to invalidate.
    EXPECT_EQ(loop.liveTimerCount(), 0u);
}

// A negative delay is no delay: the block takes its place among the work due now, after what was
// scheduled before it, and never jumps ahead of it.
TEST_F(RunLoopTest, ANegativeDelayQueuesAsNowInScheduleOrder) {
    // With the clock at 1, a delay of -5 taken literally would be due at -4 and would run before
    // the other two.
    advance(1);
    loop.dispatchAsync([&] { order.push_back("async"); });
    loop.dispatchAfter(0, [&] { order.push_back("zero"); });
    loop.dispatchAfter(-5, [&] { order.push_back("negative"); });
    advance(0);
    EXPECT_EQ(order, (std::vector<std::string>{"async", "zero", "negative"}));
    EXPECT_EQ(clock.now(), 1.0);
}

// Script steps add up a hair short of the instant they mean (0.3 + 5 × 0.2 is 1.2999999999999998):
// a tick that close is due, or "wait 0.2" five times would miss the tick at 1.3.
TEST_F(RunLoopTest, StepsThatAddUpAHairShortStillReachTheTick) {
    struct Case {
        double start, step;
        int steps;
    };
    for (const Case c : {Case{0.3, 0.2, 5}, Case{0.0, 0.1, 10}, Case{0.7, 0.2, 5}}) {
        sim::SimClock caseClock;
        RunLoop caseLoop{caseClock};
        const auto set = [&](double t) { caseClock.set(t); };
        // Nothing is queued yet, so this just moves the clock to the start. The timer made next is
        // then due at the start plus 1.
        caseLoop.runDue(c.start, set);
        int fired = 0;
        auto t = caseLoop.scheduledTimer(1.0, TimerRepeat::Repeating, {}, [&] { ++fired; });
        double sum = caseClock.now();
        for (int i = 0; i < c.steps; ++i) {
            // Repeats the additions the clock goes through, so that the check below can prove the
            // target really falls short of the tick.
            sum += c.step;
            caseLoop.runDue(caseClock.now() + c.step, set);
        }
        ASSERT_LT(sum, c.start + 1.0) << "the steps must fall short for the case to mean anything";
        EXPECT_EQ(fired, 1) << c.start << " + " << c.steps << " x " << c.step;
    }
}

TEST_F(LoggedRunLoopTest, NonFiniteTimesAreRefusedWithALineAndStallNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Three bad values with a block and a timer each give six lines, and the two runDue calls
    // below give two more: eight in all.
    for (const double bad : {nan, inf, -inf}) {
        loop.dispatchAfter(bad, [&] { order.push_back("block"); });
        auto t = loop.scheduledTimer(bad, TimerRepeat::Repeating, {}, [&] { order.push_back("timer"); });
        // A refused timer is still returned as an object, just not a valid one, so the caller can
        // ask it without a null check.
        EXPECT_FALSE(t->isValid());
    }
    loop.runDue(nan, [this](double t) { clock.set(t); });
    loop.runDue(inf, [this](double t) { clock.set(t); });
    EXPECT_EQ(clock.now(), 0.0);
    EXPECT_EQ(lines.size(), 8u);
    for (const std::string& line : lines)
        EXPECT_NE(line.find("is refused (not a finite time)"), std::string::npos) << line;

    // What comes after still runs in order: nothing sits at the front of the queue.
    loop.dispatchAfter(0.5, [&] { order.push_back("after"); });
    advance(1);
    EXPECT_EQ(order, (std::vector<std::string>{"after"}));
    EXPECT_EQ(clock.now(), 1.0);

    // A finite delay from a clock so far on that the sum would not be finite.
    clock.set(1e308);
    // The sum, 2e308, is beyond the largest double, about 1.8e308, and becomes infinite. The due
    // time is therefore checked as well as the delay, which adds the ninth line.
    loop.dispatchAfter(1e308, [&] { order.push_back("overflow"); });
    EXPECT_EQ(lines.size(), 9u);
}

TEST_F(LoggedRunLoopTest, ARepeatingTimerThatCannotAdvanceFiresOnceAndStopsWithOneLine) {
    clock.set(1e30);  // 1e30 + 1 == 1e30
    int fired = 0;
    auto t = loop.scheduledTimer(1.0, TimerRepeat::Repeating, {}, [&] { ++fired; });
    // The step vanishes in the sum, so the target is still 1e30, the instant the timer is due. Its
    // next fire time would be that same instant again, and a loop that kept it would not get past
    // it.
    advance(1);
    advance(1e6);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t->isValid());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot advance its next fire time; it is stopped"), std::string::npos)
        << lines[0];
    EXPECT_EQ(loop.liveTimerCount(), 0u);
}

TEST_F(RunLoopTest, AnIntervalUnderATenthOfAMillisecondCountsAsOne) {
    for (const double asked : {-1.0, 0.0, 1e-7, 0.0000999}) {
        sim::SimClock caseClock;
        RunLoop caseLoop{caseClock};
        int fired = 0;
        auto t = caseLoop.scheduledTimer(asked, TimerRepeat::Repeating, {}, [&] { ++fired; });
        EXPECT_EQ(t->interval(), 0.0001) << asked;
        // Half the least interval: a timer that took 1e-7 or 0 as asked would already have fired
        // here.
        caseLoop.runDue(0.00005, [&](double at) { caseClock.set(at); });
        EXPECT_EQ(fired, 0) << asked;
        caseLoop.runDue(0.0001, [&](double at) { caseClock.set(at); });
        EXPECT_EQ(fired, 1) << asked;
    }
    // An interval just above the limit is kept exactly as asked.
    EXPECT_EQ(loop.scheduledTimer(0.00011, TimerRepeat::Once, {}, [] {})->interval(), 0.00011);
}

TEST_F(LoggedRunLoopTest, ALongGapIsCaughtUpAtOnceOnTheTimersGrid) {
    std::vector<double> times;
    auto t = loop.scheduledTimer(0.0001, TimerRepeat::Repeating, {}, [&] { times.push_back(clock.now()); });
    clock.set(86400.00005);  // a day asleep: 864 million instants missed
    // Late work runs at the time it is, not at the time it was due: the clock is never set back.
    std::vector<double> set;
    // Keeps each time the loop hands to the clock, to show below that none lies before the
    // wake-up.
    loop.runDue(clock.now(), [&](double at) {
        set.push_back(at);
        clock.set(at);
    });
    for (const double at : set) EXPECT_GE(at, 86400.00005);
    // This reaches 86400.00015, past the grid's tick at 86400.0001 and short of the one at
    // 86400.0002: one more call, and the timer then waits for the latter.
    advance(0.0001);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0], 86400.00005);
    EXPECT_NEAR(times[1], 86400.0001, 1e-7);
    EXPECT_GT(t->nextFireTime(), clock.now());
    EXPECT_NEAR(t->nextFireTime(), 86400.0002, 1e-7) << "the next instant of its grid, none skipped";
    EXPECT_TRUE(lines.empty());
}

}  // namespace
