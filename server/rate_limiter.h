#pragma once
// RateLimiter: a token bucket per client address. Each address may send `burst` requests at once and
// `ratePerSecond` on average. Addresses idle for a minute are forgotten, and the table never holds
// more than `maxAddresses` entries (the stalest go first), so a flood of addresses cannot grow it.
// The clock is passed in, which keeps the limiter testable without waiting.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace GameComponents {

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double ratePerSecond, double burst, size_t maxAddresses = 100000);
    // True when the request may go ahead (and takes a token); always true when the rate is 0.
    bool Allow(const std::string& address, Clock::time_point now);
    size_t TrackedAddresses();

  private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point last;
    };
    void Prune(Clock::time_point now);

    double rate_;
    double burst_;
    size_t maxAddresses_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastPrune_{};
};

}  // namespace GameComponents
