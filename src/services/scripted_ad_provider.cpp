/*
 * Simulates an ad source from settings held in one Script object, which the provider shares with
 * the banners it makes. A load is recorded and its result decided at the moment of the request; a
 * timer only delivers that result later. Changing the failure settings in between therefore
 * affects later requests, not pending ones. Pending callbacks hold weak references, so they do
 * nothing once their target is gone.
 */
#include "services/scripted_ad_provider.h"

#include <algorithm>

namespace Packs {

namespace {
constexpr std::size_t kFormats = 5;
// The format's numeric value is the index into the per-format arrays, so it must stay below
// kFormats; a new format needs a larger count.
std::size_t Slot(AdFormat f) {
    return static_cast<std::size_t>(f);
}
}  // namespace

// A banner keeps this alive through its shared pointer even after the provider is gone. The timers
// are held by reference and must outlive it.
struct ScriptedBannerAd::Script {
    explicit Script(ServiceTimers& t) : timers(t) {}
    ServiceTimers& timers;
    std::array<double, kFormats> delay{};
    std::array<int, kFormats> failCount{};
    std::array<bool, kFormats> alwaysFail{};
    std::array<bool, kFormats> failShow{};
    std::array<std::string, kFormats> failMessage{};
    float bannerHeight = 150;
    std::vector<ScriptedAdProvider::LoadRequest> requests;
    std::array<std::shared_ptr<ScriptedFullScreenAd>, kFormats> lastAd{};
    ScriptedBannerAd* lastBanner = nullptr;

    // Records a request and decides whether it fails (returns the error text, or empty).
    bool NextLoadFails(AdFormat format, const std::string& unitId, std::string& message) {
        // Failing requests are recorded as well, since this comes before the decision.
        requests.push_back({format, unitId, timers.Clock().RealtimeSinceStartup()});
        const std::size_t s = Slot(format);
        message = failMessage[s].empty() ? "No fill" : failMessage[s];
        // Permanent failure is tested first, so it does not use up the counter. With failCount 2
        // and alwaysFail off, two loads fail (2, 1, 0) and the third succeeds.
        if (alwaysFail[s]) return true;
        if (failCount[s] > 0) {
            --failCount[s];
            return true;
        }
        return false;
    }
};

// An ad shows once: shown_ stays set after Close, so a second call raises the failure event and
// drops its reward callback. State and callback are stored before the events, so a handler can
// already call Close or GrantReward.
void ScriptedFullScreenAd::Show(AdRewardCallback onReward) {
    if (failShow_ || destroyed_ || shown_) {
        OnAdFullScreenContentFailed.Raise(AdError{1, "The ad could not be shown"});
        return;
    }
    shown_ = true;
    showing_ = true;
    onReward_ = std::move(onReward);
    OnAdImpressionRecorded.Raise();
    OnAdFullScreenContentOpened.Raise();
}

void ScriptedFullScreenAd::Close() {
    if (!showing_) return;
    // Cleared before the event, so a handler that calls Close again does not raise it twice.
    showing_ = false;
    OnAdFullScreenContentClosed.Raise();
}

// The callback is kept, so each call pays out again, also after Close.
void ScriptedFullScreenAd::GrantReward(const AdReward& reward) {
    if (onReward_) onReward_(reward);
}

ScriptedBannerAd::ScriptedBannerAd(std::string unitId, AdPosition position, std::shared_ptr<Script> script)
    : unitId_(std::move(unitId)), position_(position), script_(std::move(script)) {
    script_->lastBanner = this;
}

ScriptedBannerAd::~ScriptedBannerAd() {
    // Only the newest banner clears the pointer; destroying an older one must not hide its
    // successor. LastBanner does not fall back to an older banner.
    if (script_->lastBanner == this) script_->lastBanner = nullptr;
}

void ScriptedBannerAd::Load() {
    std::string message;
    const bool fails = script_->NextLoadFails(AdFormat::Banner, unitId_, message);
    // The timer captures a raw this; the token expires with the banner, and testing it first keeps
    // the callback from touching a destroyed object. A failed reload leaves an earlier loaded
    // state and height in place.
    std::weak_ptr<bool> alive = alive_;
    const float height = script_->bannerHeight;
    script_->timers.After(script_->delay[Slot(AdFormat::Banner)], [this, alive, fails, message, height] {
        if (alive.expired() || destroyed_) return;
        if (fails) {
            OnBannerAdLoadFailed.Raise(AdError{3, message});
        } else {
            loaded_ = true;
            height_ = height;
            OnBannerAdLoaded.Raise();
        }
    });
}

ScriptedAdProvider::ScriptedAdProvider(ServiceTimers& timers)
    : script_(std::make_shared<ScriptedBannerAd::Script>(timers)) {}

ScriptedAdProvider::~ScriptedAdProvider() = default;

void ScriptedAdProvider::SetLoadDelay(AdFormat format, double seconds) {
    script_->delay[Slot(format)] = seconds;
}
void ScriptedAdProvider::FailNextLoads(AdFormat format, int count, std::string message) {
    script_->failCount[Slot(format)] = count;
    script_->failMessage[Slot(format)] = std::move(message);
}
// The message is shared with FailNextLoads, so the later call of the two sets the text for both.
void ScriptedAdProvider::SetAlwaysFail(AdFormat format, bool fail, std::string message) {
    script_->alwaysFail[Slot(format)] = fail;
    script_->failMessage[Slot(format)] = std::move(message);
}
void ScriptedAdProvider::SetFailShow(AdFormat format, bool fail) {
    script_->failShow[Slot(format)] = fail;
}
void ScriptedAdProvider::SetBannerHeight(float pixels) {
    script_->bannerHeight = pixels;
}

// Calls done before returning, unlike loads, which answer through the timers.
void ScriptedAdProvider::Initialize(std::function<void(const std::string& status)> done) {
    initialized_ = true;
    if (done) done("Ready");
}

std::unique_ptr<IBannerAd> ScriptedAdProvider::CreateBanner(const std::string& unitId, AdPosition position) {
    return std::make_unique<ScriptedBannerAd>(unitId, position, script_);
}

void ScriptedAdProvider::Load(AdFormat format, const std::string& unitId, LoadCallback done) {
    std::string message;
    const bool fails = script_->NextLoadFails(format, unitId, message);
    const bool failShow = script_->failShow[Slot(format)];
    // A strong reference here would keep the script alive until the timer ran and answer a caller
    // after the provider was gone. Once the script has expired, done is not called at all.
    std::weak_ptr<ScriptedBannerAd::Script> weak = script_;
    script_->timers.After(script_->delay[Slot(format)],
                          [weak, format, unitId, fails, failShow, message, done = std::move(done)] {
                              auto script = weak.lock();
                              if (!script || !done) return;
                              if (fails) {
                                  done(nullptr, AdError{3, message});
                                  return;
                              }
                              auto ad = std::make_shared<ScriptedFullScreenAd>(format, unitId, failShow);
                              // Stored before done runs, so the callback can already use LastAd. A
                              // failed load leaves the previous ad there.
                              script->lastAd[Slot(format)] = ad;
                              done(ad, AdError{});
                          });
}

const std::vector<ScriptedAdProvider::LoadRequest>& ScriptedAdProvider::Requests() const {
    return script_->requests;
}

std::vector<double> ScriptedAdProvider::RequestTimes(AdFormat format) const {
    std::vector<double> times;
    for (const auto& r : script_->requests) {
        if (r.format == format) times.push_back(r.time);
    }
    return times;
}

std::shared_ptr<ScriptedFullScreenAd> ScriptedAdProvider::LastAd(AdFormat format) const {
    return script_->lastAd[Slot(format)];
}

ScriptedBannerAd* ScriptedAdProvider::LastBanner() const {
    return script_->lastBanner;
}

}  // namespace Packs
