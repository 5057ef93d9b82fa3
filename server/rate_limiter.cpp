/*
 * Limits requests per address without a timer: Allow, under the one mutex, adds the tokens earned
 * since the bucket's last update, caps them at the burst and spends one, and calls Prune only
 * before adding a new address.
 */
#include "rate_limiter.h"

#include <algorithm>
#include <vector>

namespace GameComponents {

namespace {
constexpr auto kIdleForget = std::chrono::seconds(60);
}

RateLimiter::RateLimiter(double ratePerSecond, double burst, size_t maxAddresses)
    : rate_(ratePerSecond), burst_(burst), maxAddresses_(std::max<size_t>(1, maxAddresses)) {}

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
    if (rate_ <= 0) return true;
    std::lock_guard lock(mutex_);
    auto it = buckets_.find(address);
    if (it == buckets_.end()) {
        if (buckets_.size() >= maxAddresses_ || now - lastPrune_ > kIdleForget) Prune(now);
        it = buckets_.emplace(address, Bucket{burst_, now}).first;
    }
    Bucket& b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.last).count();
    // A caller's time taken before another thread's can arrive after it; the negative gap must not
    // remove tokens.
    if (elapsed > 0) {
        // At 2 tokens a second and a burst of 5, a bucket with 4 tokens would gain 3 in 1.5
        // seconds but stops at 5.
        b.tokens = std::min(burst_, b.tokens + elapsed * rate_);
        b.last = now;
    }
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

size_t RateLimiter::TrackedAddresses() {
    std::lock_guard lock(mutex_);
    return buckets_.size();
}

void RateLimiter::Prune(Clock::time_point now) {
    lastPrune_ = now;
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        it = (now - it->second.last > kIdleForget) ? buckets_.erase(it) : std::next(it);
    }
    if (buckets_.size() < maxAddresses_) return;
    // Still full of active addresses: drop the stalest half.
    std::vector<std::pair<Clock::time_point, std::string>> byAge;
    byAge.reserve(buckets_.size());
    for (const auto& [address, b] : buckets_) byAge.emplace_back(b.last, address);
    std::sort(byAge.begin(), byAge.end());
    // The extra 1 frees a slot even in a table of one: 5 entries lose 3, 1 entry loses 1.
    for (size_t i = 0; i < byAge.size() / 2 + 1 && i < byAge.size(); ++i) buckets_.erase(byAge[i].second);
}

}  // namespace GameComponents
