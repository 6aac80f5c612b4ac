#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run_loop.hpp"
#include "platform/sim/sim_clock.hpp"

using namespace platform;

namespace {

class RunLoopTest : public ::testing::Test {
protected:
    void advance(double s) { loop.runDue(clock.now() + s, [this](double t) { clock.set(t); }); }
    sim::SimClock clock;
    RunLoop loop{clock};
    std::vector<std::string> order;
};

TEST_F(RunLoopTest, WorkDueAtTheSameInstantRunsInScheduleOrder) {
    auto a = loop.scheduledTimer(1.0, TimerRepeat::Repeating, {}, [&] { order.push_back("A@" + std::to_string(int(clock.now()))); });
    auto b = loop.scheduledTimer(1.0, TimerRepeat::Repeating, {}, [&] { order.push_back("B@" + std::to_string(int(clock.now()))); });
    loop.dispatchAfter(2.0, [&] { order.push_back("after@2"); });
    advance(3);
    EXPECT_EQ(order, (std::vector<std::string>{"A@1", "B@1", "A@2", "B@2", "after@2", "A@3", "B@3"}));
}

TEST_F(RunLoopTest, RepeatingTimersDoNotDrift) {
    std::vector<double> times;
    auto t = loop.scheduledTimer(0.1, TimerRepeat::Repeating, {}, [&] { times.push_back(clock.now()); });
    for (int i = 0; i < 1000; ++i) advance(0.0137);  // odd steps that never land on a tick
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
    EXPECT_EQ(times, (std::vector<double>{1, 4.5, 5}));
}

TEST_F(RunLoopTest, InvalidatedTimersStopAndInvalidatingTwiceDoesNothing) {
    int fired = 0;
    std::shared_ptr<Timer> t;
    t = loop.scheduledTimer(1.0, TimerRepeat::Repeating, {}, [&] {
        if (++fired == 2) t->invalidate();
    });
    advance(5);
    EXPECT_EQ(fired, 2);
    t->invalidate();
    EXPECT_FALSE(t->isValid());
    EXPECT_EQ(loop.liveTimerCount(), 0u);
}

TEST_F(RunLoopTest, AsyncWorkRunsLaterNotInsideTheCallAndWorkScheduledWhileRunningRunsToo) {
    loop.dispatchAsync([&] {
        order.push_back("first");
        loop.dispatchAsync([&] { order.push_back("nested"); });
        loop.dispatchAfter(0.5, [&] { order.push_back("half"); });
    });
    EXPECT_TRUE(order.empty());
    advance(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "nested"}));
    advance(1);
    EXPECT_EQ(order.back(), "half");
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
}

TEST_F(RunLoopTest, NegativeDelaysCountAsNoneAndGoneOwnersAreSkipped) {
    loop.dispatchAfter(-1, [&] { order.push_back("now"); });
    {
        Lifetime owner;
        loop.dispatchAfter(0.1, [&] { order.push_back("gone"); }, owner);
        auto t = loop.scheduledTimer(0.1, TimerRepeat::Repeating, owner, [&] { order.push_back("timer"); });
    }
    advance(1);
    EXPECT_EQ(order, (std::vector<std::string>{"now"}));
}

}  // namespace
