#pragma once
// WaitUntil: waits for a condition that another thread (a worker, a server, a child process) makes
// true, looking again every millisecond. The bound is generous and only turns a hang into a clear
// failure: no test's verdict depends on how fast a thread runs. The sanitizer builds scale it with
// the tiers' time limits (PIPEWORK_TEST_TIME_SCALE).

#include <chrono>
#include <thread>

#ifndef PIPEWORK_TEST_TIME_SCALE
#define PIPEWORK_TEST_TIME_SCALE 1
#endif

namespace PipeworkTest {

// Below the unit tier's 10 s a test, so the wait's own message is what a hang reports.
inline constexpr std::chrono::milliseconds kWaitLimit{8000 * PIPEWORK_TEST_TIME_SCALE};

// True as soon as `condition()` is; false when it still is not after `limit`.
template <typename Condition>
bool WaitUntil(Condition&& condition, std::chrono::steady_clock::duration limit = kWaitLimit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace PipeworkTest
