#pragma once
// ScriptedAdProvider: an ad source whose answers are set by a script: per format a load delay,
// a number of coming load failures (or failing always) and whether showing fails. Loads are
// answered through the service timers after the delay (with no delay, on the next timer update),
// as a real source answers later and never inside the load call. Every load request is recorded
// with its time. The ads it hands out are driven from outside: the house-promotion cards close
// them and grant rewards, tests do the same directly.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "services/i_ad_provider.h"
#include "services/service_timers.h"

namespace Packs {

class ScriptedFullScreenAd : public IFullScreenAd {
  public:
    ScriptedFullScreenAd(AdFormat format, std::string unitId, bool failShow)
        : format_(format), unitId_(std::move(unitId)), failShow_(failShow) {}

    AdFormat Format() const override { return format_; }
    bool CanShowAd() const override { return !destroyed_ && !shown_; }
    void Show(AdRewardCallback onReward) override;
    void Destroy() override { destroyed_ = true; }

    // Driving the ad once it shows (from any thread).
    void Close();
    void GrantReward(const AdReward& reward);
    void Pay(const AdPaidValue& value) { OnAdPaid.Raise(value); }

    const std::string& UnitId() const { return unitId_; }
    bool Showing() const { return showing_; }
    bool Destroyed() const { return destroyed_; }

  private:
    AdFormat format_;
    std::string unitId_;
    bool failShow_;
    bool shown_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
    AdRewardCallback onReward_;
};

class ScriptedBannerAd : public IBannerAd {
  public:
    struct Script;
    ScriptedBannerAd(std::string unitId, AdPosition position, std::shared_ptr<Script> script);
    ~ScriptedBannerAd() override;

    void Load() override;
    void Show() override { visible_ = true; }
    void Hide() override { visible_ = false; }
    void Destroy() override { destroyed_ = true; }
    float HeightInPixels() const override { return loaded_ ? height_ : 0.0f; }

    // Driving the strip: a tap opens its page full screen; coming back closes it.
    void Click() { OnAdFullScreenContentOpened.Raise(); }
    void CloseContent() { OnAdFullScreenContentClosed.Raise(); }

    const std::string& UnitId() const { return unitId_; }
    AdPosition Position() const { return position_; }
    bool Visible() const { return visible_; }
    bool Loaded() const { return loaded_; }
    bool Destroyed() const { return destroyed_; }

  private:
    std::string unitId_;
    AdPosition position_;
    std::shared_ptr<Script> script_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    float height_ = 0;
    bool visible_ = true;
    bool loaded_ = false;
    bool destroyed_ = false;
};

class ScriptedAdProvider : public IAdProvider {
  public:
    struct LoadRequest {
        AdFormat format;
        std::string unitId;
        double time;
    };

    explicit ScriptedAdProvider(ServiceTimers& timers);
    ~ScriptedAdProvider() override;

    // The script.
    void SetLoadDelay(AdFormat format, double seconds);
    void FailNextLoads(AdFormat format, int count, std::string message = "No fill");
    void SetAlwaysFail(AdFormat format, bool fail, std::string message = "No fill");
    void SetFailShow(AdFormat format, bool fail);
    void SetBannerHeight(float pixels);

    void Initialize(std::function<void(const std::string& status)> done) override;
    std::unique_ptr<IBannerAd> CreateBanner(const std::string& unitId, AdPosition position) override;
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override;

    bool Initialized() const { return initialized_; }
    const std::vector<LoadRequest>& Requests() const;
    std::vector<double> RequestTimes(AdFormat format) const;
    // The last full-screen ad handed out in a format, and the last banner made (null if none or
    // already gone).
    std::shared_ptr<ScriptedFullScreenAd> LastAd(AdFormat format) const;
    ScriptedBannerAd* LastBanner() const;

  private:
    std::shared_ptr<ScriptedBannerAd::Script> script_;
    bool initialized_ = false;
};

}  // namespace Packs
