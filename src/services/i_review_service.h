#pragma once
// IReviewService: the store's in-app review: request a review flow, then launch it. Each step
// reports success or an error code (0 = success), on the main thread.

#include <functional>

namespace Packs {

class IReviewService {
  public:
    virtual ~IReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(int errorCode)> done) = 0;
    virtual void LaunchReviewFlow(std::function<void(int errorCode)> done) = 0;
};

// No store on this machine: every request reports an error.
class NoStoreReviewService : public IReviewService {
  public:
    static constexpr int kNoStore = 1;
    void RequestReviewFlow(std::function<void(int)> done) override {
        if (done) done(kNoStore);
    }
    void LaunchReviewFlow(std::function<void(int)> done) override {
        if (done) done(kNoStore);
    }
};

}  // namespace Packs
