#pragma once
// ServicesWiring: the services hub of the composition root. It builds, once per run, the house
// promotions under AdsManager and AdsController, the analytics (JSON lines in the data folder,
// posted to the score service when its address is set and sending is on), the remote
// configuration (the score service's document, last good copy kept), the reminders (desktop
// notifications when a notification service answers, else silent) and sharing (text to the
// clipboard, screenshot to the pictures folder). Each play scene gets the timer tick, the house
// cards, the banner's space, the in-app banners and the watch-an-ad prompt for a hint.
//
// Everything the services report reaches the game on the main thread: PostToMain queues an action
// from any thread for the next frame's drain.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/game_values.h"
#include "config/persisted_values.h"
#include "config/scene_data.h"
#include "config/service_values.h"
#include "core/event.h"
#include "core/i_text_source.h"
#include "data_manager/abstract_data_storage.h"
#include "engine/engine.h"
#include "engine/screen_areas.h"
#include "features/services/services_pacing.h"
#include "services/ad_types.h"
#include "services/i_notification_manager.h"
#include "ui_kit/popup_event.h"
#include "ui_kit/ui_builder.h"

namespace Packs {
class AdsController;
class AutoShowInterstitialAds;
class AdsManager;
class AnalyticController;
class InAppRating;
class LinkAnalytics;
class LinkOpener;
class NoStoreReviewService;
class OpenLinkHelper;
class RateConfig;
class AnalyticsInitialization;
class ClipboardShareService;
class FileAnalyticsSink;
class HouseAdProvider;
class IRemoteConfigService;
class NotificationController;
class NotificationDailySchedule;
class RemoteConfig;
class ServiceTimers;
class ShareConfig;
class CustomNotificationSetting;
class IServiceClock;
class LocalAnalyticsDependencyCheck;
}  // namespace Packs

namespace GameComponents {

class BannerSizeViewUI;
class HouseAdCards;
class NotificationInApp;
class NotificationInAppEvent;
class PopupAskWatchAdTakeHint;
class ViewAutoShowAds;

class ServicesWiring {
  public:
    struct Deps {
        Packs::Engine& engine;
        const SceneData& game;
        const PersistedValues& persisted;
        ServiceValues& serviceValues;
        GameValues& values;
        const Packs::ITextSource& texts;
        Packs::AbstractDataStorage& storage;
        Packs::ScreenAreas& screenAreas;
        std::string dataFolder;
        // The desktop reminder service (optional: without it reminders are silent, said once in the log).
        std::unique_ptr<Packs::INotificationManager> notifications;
    };

    // What a play scene hands over.
    struct SceneParts {
        Packs::Node& root;
        Packs::Node& ui;
        Packs::Node& popups;
        Packs::PopupEvent& popupEvent;
        Packs::UiStyle style;
        // Shows a short notice on the in-game screen.
        std::function<void(const std::string&)> notice;
    };

    explicit ServicesWiring(Deps deps);
    ~ServicesWiring();
    ServicesWiring(const ServicesWiring&) = delete;
    ServicesWiring& operator=(const ServicesWiring&) = delete;

    const ServiceValues& Values() const { return *values_; }

    void BuildPlayScene(SceneParts parts);
    // A component of the play scene that must not act while a full-screen card shows (the
    // keyboard focus: its keys would reach the screens under the card). Optional.
    void HoldWhileCardShows(Packs::Component* component) { held_ = component; }

    // Once a frame while a play scene runs: the timer of the automatic interstitial (held while a
    // card or the countdown is on screen).
    void FixedUpdate(float step);
    // After a won level: the banner once enough games are won; the next level opened after it
    // brings the interstitial when the policy allows it.
    void OnWin();
    void OnLevelOpened();
    // A player without hints asked for one: the watch-an-ad prompt when a rewarded card is ready
    // (true), else false and the caller says there are none.
    bool AskForHint();
    // Copies the share text to the clipboard and, once the frame is drawn, writes a screenshot to
    // the pictures folder; the notice names the file.
    void ShareScreenshot();
    // The achievement banner.
    void ShowAchievement(const std::string& title, const std::string& text);
    // A full-screen house card is on screen (the board and its keys wait).
    bool CardOpen() const;
    // From any thread: runs `action` on the main thread during the next frame.
    void PostToMain(std::function<void()> action);

    Packs::AdsManager& Ads() { return *adsManager_; }
    Packs::AdsController& AdsPolicy() { return *adsController_; }
    Packs::HouseAdProvider& HouseAds() { return *provider_; }
    Packs::AnalyticController& Analytics() { return *analytics_; }
    // For the settings and menu buttons: rate (the app's page here, there is no store review),
    // more games, share text only. Their analytics events ("open_rate_link", "open_more_game",
    // "share") are sent by the hub.
    Packs::InAppRating& Rating() { return *rating_; }
    Packs::RateConfig& Rate() { return *rateConfig_; }
    Packs::OpenLinkHelper& MoreGames() { return *moreGames_; }
    Packs::ShareConfig& Share() { return *share_; }
    Packs::ServiceTimers& Timers() { return *timers_; }
    NotificationInAppEvent& InApp() { return *inAppEvent_; }
    HouseAdCards* Cards() const { return cards_; }
    NotificationInApp* InAppView() const { return inAppView_; }
    PopupAskWatchAdTakeHint* HintPrompt() const { return hintPrompt_; }
    ViewAutoShowAds* AutoShowCountdown() const { return autoShowView_; }
    Packs::AutoShowInterstitialAds& AutoShow() { return *autoShow_; }
    const std::string& LastScreenshot() const { return lastScreenshot_; }

    // The "ads" member of the state report: cards opened and closed per format, rewards granted,
    // the card on screen, the banner.
    nlohmann::json State() const;

  private:
    // When the banner is due: holds its space (ReserveAhead) and asks the ads for it.
    void ShowBannerWhenDue();
    void StartServices();
    void EarnHint();
    void TakeScreenshot();

    Deps deps_;
    ServiceValues* values_;
    std::unique_ptr<Packs::IServiceClock> clock_;
    std::unique_ptr<Packs::ServiceTimers> timers_;
    std::unique_ptr<Packs::HouseAdProvider> provider_;
    std::unique_ptr<Packs::AdsManager> adsManager_;
    Packs::Event<Packs::AppState> appState_;
    std::unique_ptr<Packs::AdsController> adsController_;
    std::unique_ptr<Packs::AutoShowInterstitialAds> autoShow_;
    Packs::Subscription autoShowOpen_, autoShowEvent_;

    std::unique_ptr<Packs::FileAnalyticsSink> sink_;
    std::unique_ptr<Packs::AnalyticController> analytics_;
    std::unique_ptr<Packs::LocalAnalyticsDependencyCheck> dependencyCheck_;
    std::unique_ptr<Packs::AnalyticsInitialization> analyticsInit_;
    std::unique_ptr<Packs::IRemoteConfigService> remoteService_;
    std::unique_ptr<Packs::RemoteConfig> remoteConfig_;

    std::unique_ptr<Packs::INotificationManager> notifications_;
    std::unique_ptr<Packs::CustomNotificationSetting> reminderTexts_;
    std::unique_ptr<Packs::NotificationController> notificationController_;
    std::unique_ptr<Packs::NotificationDailySchedule> schedule_;

    std::unique_ptr<Packs::ClipboardShareService> shareService_;
    std::unique_ptr<Packs::ShareConfig> share_;
    std::unique_ptr<NotificationInAppEvent> inAppEvent_;
    std::unique_ptr<Packs::LinkOpener> linkOpener_;
    std::unique_ptr<Packs::RateConfig> rateConfig_;
    std::unique_ptr<Packs::NoStoreReviewService> review_;
    std::unique_ptr<Packs::InAppRating> rating_;
    std::unique_ptr<Packs::OpenLinkHelper> moreGames_;
    std::unique_ptr<Packs::LinkAnalytics> linkAnalytics_;

    Packs::Subscription pause_, saveFailed_;
    std::function<void(const std::string&)> notice_;
    HouseAdCards* cards_ = nullptr;
    BannerSizeViewUI* bannerSpace_ = nullptr;
    NotificationInApp* inAppView_ = nullptr;
    PopupAskWatchAdTakeHint* hintPrompt_ = nullptr;
    ViewAutoShowAds* autoShowView_ = nullptr;
    Packs::PopupEvent* popupEvent_ = nullptr;
    Packs::Component* held_ = nullptr;
    std::string lastScreenshot_;
    // The banner's expected height in window pixels (0 with ads switched off): its space is held
    // from the moment the banner is due, before it has loaded.
    float bannerAheadPixels_ = 0;
    bool started_ = false;
    ServicesPacing pacing_;
};

}  // namespace GameComponents
