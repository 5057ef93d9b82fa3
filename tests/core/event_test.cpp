/*
 * Checks how an event keeps its list of handlers while that list changes. Handlers run in the
 * order they were added, and may add or remove handlers during a raise. A scoped subscription ties
 * a handler to an object's lifetime, and either that object or the event may go first.
 */
#include "core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Packs::Event;

TEST(EventTest, RaisesInSubscriptionOrderAndTwiceForDoubleSubscription) {
    Event<int> ev;
    std::vector<std::string> calls;
    auto a = [&](int v) { calls.push_back("a" + std::to_string(v)); };
    ev.Subscribe(a);
    ev.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Subscribe(a);
    ev.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "a7"}));
}

// The first raise runs 1 and 3, as 1 removes itself and 2. The second runs 3 and the 4 added
// before, while the 4 it adds itself has to wait.
TEST(EventTest, UnsubscribeDuringRaiseIsSafe) {
    Event<> ev;
    std::vector<int> calls;
    Packs::EventHandle second = 0;
    Packs::EventHandle first = ev.Subscribe([&] {
        calls.push_back(1);
        ev.Unsubscribe(first);   // itself
        ev.Unsubscribe(second);  // one that has not run yet: must not run now
    });
    second = ev.Subscribe([&] { calls.push_back(2); });
    ev.Subscribe([&] {
        calls.push_back(3);
        ev.Subscribe([&] { calls.push_back(4); });  // joins from the next raise on
    });
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    calls.clear();
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<int>{3, 4}));
}

TEST(EventTest, ScopedSubscriptionUnsubscribesAndMayOutliveEvent) {
    int count = 0;
    Packs::Subscription keep;
    {
        Event<> ev;
        {
            auto sub = ev.Scoped([&] { ++count; });
            ev.Raise();
        }
        ev.Raise();
        EXPECT_EQ(count, 1);
        // keep is declared outside the event's block, so the event dies first and keep must turn
        // inactive by itself.
        keep = ev.Scoped([&] { ++count; });
        EXPECT_TRUE(keep.Active());
    }
    EXPECT_FALSE(keep.Active());
    keep.Reset();  // event gone: harmless
}

TEST(EventTest, HandlerMayDestroyTheLastSubscriptionWhileRunning) {
    Event<> ev;
    int count = 0;
    Packs::Subscription sub;
    // Reset drops the handler while its own body is still running, so the event must keep the
    // callable alive until it returns.
    sub = ev.Scoped([&] {
        ++count;
        sub.Reset();
    });
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(ev.Empty());
}
