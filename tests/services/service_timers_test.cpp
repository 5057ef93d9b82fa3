/*
 * Checks the order, re-entry and cancelling of ServiceTimers by setting a ManualClock and calling
 * Update by hand; nothing runs between updates.
 */
#include "services/service_timers.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/service_fixture.h"

using namespace Packs;
using PackTests::ManualClock;

TEST(ServiceTimers, RunsDueActionsEarliestFirstAndOnlyOnce) {
    ManualClock clock;
    ServiceTimers timers(clock);
    std::vector<int> ran;
    timers.After(2, [&] { ran.push_back(2); });
    timers.After(1, [&] { ran.push_back(1); });
    // Due at the same time as the one before; 11 marks it, so the result shows that ties run in
    // the order they were added.
    timers.After(1, [&] { ran.push_back(11); });
    clock.Set(0.99);
    EXPECT_EQ(timers.Update(), 0u);
    clock.Set(5);
    EXPECT_EQ(timers.Update(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 11, 2}));
    EXPECT_EQ(timers.Update(), 0u);
}

TEST(ServiceTimers, ActionScheduledDuringUpdateWaitsForTheNextUpdate) {
    ManualClock clock;
    ServiceTimers timers(clock);
    int inner = 0;
    // The inner action is due at once, yet it must wait, or an action that reschedules itself with
    // 0 would keep Update from ending.
    timers.After(0, [&] { timers.After(0, [&] { ++inner; }); });
    timers.Update();
    EXPECT_EQ(inner, 0);
    timers.Update();
    EXPECT_EQ(inner, 1);
}

TEST(ServiceTimers, CancelByIdAndByOwner) {
    ManualClock clock;
    ServiceTimers timers(clock);
    // Only the address of owner matters, as the key that groups timers.
    int owner = 0, ran = 0;
    auto id = timers.After(1, [&] { ++ran; });
    timers.After(
        1, [&] { ++ran; }, &owner);
    timers.After(
        1, [&] { ++ran; }, &owner);
    timers.After(1, [&] { ran += 10; });
    timers.Cancel(id);
    EXPECT_EQ(timers.PendingFor(&owner), 2u);
    timers.CancelOwner(&owner);
    clock.Set(2);
    timers.Update();
    EXPECT_EQ(ran, 10);
}
