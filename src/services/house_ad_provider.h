#pragma once
// HouseAdProvider: the desktop's ad source. It shows promotions of the game itself in the five
// formats; loads are answered by a ScriptedAdProvider underneath, so the configured delays and
// failures (Options) drive every retry path of AdsManager. When a full-screen ad is shown the
// provider raises onCardOpened; the card view (HouseAdCards) draws it and reports the close and
// the earned reward back through Close and GrantReward. It keeps counts for the state report.

#include <array>
#include <memory>
#include <string>

#include "core/event.h"
#include "services/scripted_ad_provider.h"

namespace Packs {

class HouseAdProvider : public IAdProvider {
  public:
    struct Options {
        // Per format (index = AdFormat): seconds before a load answers, loads that fail first.
        std::array<double, 5> loadDelaySeconds{{0.5, 0.5, 0.5, 0.5, 0.5}};
        std::array<int, 5> failFirstLoads{{0, 0, 0, 0, 0}};
        float bannerHeightPixels = 100;
        // Full-screen cards get their close button after this wait.
        double closeAfterSeconds = 2;
        // The rewarded card grants its reward after this countdown.
        double rewardSeconds = 5;
    };

    struct Counts {
        std::array<int, 5> opened{};
        std::array<int, 5> closed{};
        int rewardsGranted = 0;
    };

    HouseAdProvider(ServiceTimers& timers, Options options);
    ~HouseAdProvider() override;
    HouseAdProvider(const HouseAdProvider&) = delete;
    HouseAdProvider& operator=(const HouseAdProvider&) = delete;

    void Initialize(std::function<void(const std::string& status)> done) override;
    std::unique_ptr<IBannerAd> CreateBanner(const std::string& unitId, AdPosition position) override;
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override;

    // A shown card: raised on the thread that showed it (the main thread).
    Event<std::shared_ptr<ScriptedFullScreenAd>> onCardOpened;

    // The card view's answers.
    void Close(ScriptedFullScreenAd& ad);
    void GrantReward(ScriptedFullScreenAd& ad);

    // The card on screen now (null when none).
    std::shared_ptr<ScriptedFullScreenAd> OpenCard() const { return open_.lock(); }
    // The banner made last, null when none or gone.
    ScriptedBannerAd* Banner() const { return scripted_.LastBanner(); }
    const Options& GetOptions() const { return options_; }
    const Counts& GetCounts() const { return counts_; }
    ScriptedAdProvider& Script() { return scripted_; }

  private:
    Options options_;
    ScriptedAdProvider scripted_;
    Counts counts_;
    std::weak_ptr<ScriptedFullScreenAd> open_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Packs
