/*
 * Registers callbacks on a fresh NotificationCenter, posts names with sender pointers and checks
 * who was called and in what order. Each registration is tied to a Lifetime, and the end of that
 * Lifetime ends the delivery. Results are read right after post() returns, which works only
 * because delivery is synchronous.
 */
#include "platform/notification_center.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

TEST(NotificationCenter, DeliversSynchronouslyInRegistrationOrderWithSenderFilter) {
    NotificationCenter center;
    Lifetime owner;
    std::vector<std::string> got;
    int device = 0, other = 0;
    center.addObserver(owner, "lock", nullptr, [&](const Notification&) { got.push_back("draw"); });
    center.addObserver(owner, "prox", &device, [&](const Notification& n) {
        EXPECT_EQ(n.object, &device);
        got.push_back("prox");
    });
    center.addObserver(owner, "lock", nullptr, [&](const Notification&) { got.push_back("second"); });
    center.post("lock", &other);
    center.post("prox", &other);  // filtered out: wrong sender
    center.post("prox", &device);
    center.post("Lock", &other);  // names are case-sensitive
    EXPECT_EQ(got, (std::vector<std::string>{"draw", "second", "prox"}));
}

TEST(NotificationCenter, EachRegistrationIsDeliveredAndGoneObserversAreForgotten) {
    NotificationCenter center;
    int count = 0;
    Lifetime keeper;
    center.addObserver(keeper, "x", nullptr, [&](const Notification&) { ++count; });
    center.addObserver(keeper, "x", nullptr, [&](const Notification&) { ++count; });
    {
        Lifetime gone;
        // Adding 100 makes a wrongly kept observer stand out: the count would be 102, not 2.
        center.addObserver(gone, "x", nullptr, [&](const Notification&) { count += 100; });
    }
    center.post("x", nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(center.observerCount("x"), 2u);
}

TEST(NotificationCenter, RegistrationsMadeDuringAPostWaitForTheNext) {
    NotificationCenter center;
    Lifetime owner;
    int late = 0;
    // Each post adds one more inner observer. After the second post two are registered, but only
    // the one from the first post has run, so late is 1.
    center.addObserver(owner, "x", nullptr, [&](const Notification&) {
        center.addObserver(owner, "x", nullptr, [&](const Notification&) { ++late; });
    });
    center.post("x", nullptr);
    EXPECT_EQ(late, 0);
    center.post("x", nullptr);
    EXPECT_EQ(late, 1);
}

}  // namespace
