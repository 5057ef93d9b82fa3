/*
 * Wraps a scripted ad provider to serve house promotions and tracks which full-screen card is
 * open. Load adds a listener to each card before the caller receives it; when the card opens, the
 * listener remembers it, counts it and raises onCardOpened. Close and GrantReward carry the view's
 * answers back to the card and do nothing unless it is showing.
 */
#include "services/house_ad_provider.h"

#include "core/log.h"

namespace Packs {

namespace {
// The enum value is the index into the five-element arrays, so the formats must keep values 0 to
// 4.
std::size_t Slot(AdFormat f) {
    return static_cast<std::size_t>(f);
}
}  // namespace

HouseAdProvider::HouseAdProvider(ServiceTimers& timers, Options options)
    : options_(options), scripted_(timers) {
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                       AdFormat::RewardedInterstitial, AdFormat::AppOpen}) {
        scripted_.SetLoadDelay(f, options_.loadDelaySeconds[Slot(f)]);
        if (options_.failFirstLoads[Slot(f)] > 0) {
            scripted_.FailNextLoads(f, options_.failFirstLoads[Slot(f)], "No house promotion yet");
        }
    }
    scripted_.SetBannerHeight(options_.bannerHeightPixels);
}

HouseAdProvider::~HouseAdProvider() = default;

void HouseAdProvider::Initialize(std::function<void(const std::string& status)> done) {
    scripted_.Initialize(std::move(done));
}

std::unique_ptr<IBannerAd> HouseAdProvider::CreateBanner(const std::string& unitId, AdPosition position) {
    return scripted_.CreateBanner(unitId, position);
}

void HouseAdProvider::Load(AdFormat format, const std::string& unitId, LoadCallback done) {
    std::weak_ptr<int> weak = life_;
    scripted_.Load(format, unitId,
                   [this, weak, done = std::move(done)](std::shared_ptr<IFullScreenAd> ad, AdError error) {
                       // An answer arriving after the provider is gone is dropped, and done is not
                       // called.
                       if (weak.expired()) return;
                       if (auto card = std::dynamic_pointer_cast<ScriptedFullScreenAd>(ad)) {
                           // The card's own event holds this listener, so a shared pointer here
                           // would keep the card alive in a cycle.
                           std::weak_ptr<ScriptedFullScreenAd> weakCard = card;
                           card->OnAdFullScreenContentOpened.Subscribe([this, weak, weakCard] {
                               auto shown = weakCard.lock();
                               if (weak.expired() || !shown) return;
                               open_ = shown;
                               ++counts_.opened[Slot(shown->Format())];
                               Log::Info("House Card Opened: {0}", ToString(shown->Format()));
                               onCardOpened.Raise(shown);
                           });
                       }
                       // Called last, so the listener is in place even if the caller shows the ad
                       // at once.
                       if (done) done(std::move(ad), std::move(error));
                   });
}

void HouseAdProvider::Close(ScriptedFullScreenAd& ad) {
    if (!ad.Showing()) return;
    if (open_.lock().get() == &ad) open_.reset();
    // Counted and cleared before ad.Close(), so whatever that call triggers already sees the card
    // as no longer open.
    ++counts_.closed[Slot(ad.Format())];
    Log::Info("House Card Closed: {0}", ToString(ad.Format()));
    ad.Close();
}

void HouseAdProvider::GrantReward(ScriptedFullScreenAd& ad) {
    // Only a rewarded card that is still on screen grants anything.
    const bool rewarded = ad.Format() == AdFormat::Rewarded || ad.Format() == AdFormat::RewardedInterstitial;
    if (!ad.Showing() || !rewarded) return;
    ++counts_.rewardsGranted;
    ad.GrantReward(AdReward{"hint", 1});
}

}  // namespace Packs
