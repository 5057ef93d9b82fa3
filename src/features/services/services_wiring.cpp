/*
 * Builds the services of the run (ads, analytics, remote configuration, reminders, sharing,
 * rating) and ties them to the play scene. The constructor makes them in the order of their
 * references and leaves the Start, Init and Awake calls to StartServices, which makes them once,
 * with the first play scene. BuildPlayScene adds the scene's views and a ticker that each frame
 * runs the timers and then FixedUpdate, which drives the automatic interstitial. Wins and opened
 * levels come in through OnWin and OnLevelOpened, where pacing_ decides on the interstitial.
 * In-app notices go through inAppEvent_ to the view of the current scene.
 */
#include "features/services/services_wiring.h"

#include <filesystem>

#include "app/text_pattern.h"
#include "core/log.h"
#include "core/text_keys.h"
#include "engine/component.h"
#include "engine/rect_transform.h"
#include "service_views/banner_size_view_ui.h"
#include "service_views/house_ad_cards.h"
#include "service_views/notification_in_app.h"
#include "service_views/notification_in_app_controller.h"
#include "service_views/notification_in_app_event.h"
#include "service_views/popup_ask_watch_ad_take_hint.h"
#include "service_views/view_auto_show_ads.h"
#include "services/ads_controller.h"
#include "services/ads_manager.h"
#include "services/analytic_controller.h"
#include "services/analytics_initialization.h"
#include "services/auto_show_interstitial_ads.h"
#include "services/clipboard_share_service.h"
#include "services/custom_notification_setting.h"
#include "services/file_analytics_sink.h"
#include "services/frame_service_clock.h"
#include "services/house_ad_provider.h"
#include "services/http_remote_config_service.h"
#include "services/i_analytics_dependency_check.h"
#include "services/i_review_service.h"
#include "services/in_app_rating.h"
#include "services/link_analytics.h"
#include "services/link_opener.h"
#include "services/notification_controller.h"
#include "services/notification_daily_schedule.h"
#include "services/open_link_helper.h"
#include "services/pictures_folder.h"
#include "services/rate_config.h"
#include "services/remote_config.h"
#include "services/share_config.h"
#include "services/silent_notification_manager.h"

namespace GameComponents {

namespace {

// Runs the service timers once a frame on the main thread.
class ServiceTicker : public Packs::Component {
  public:
    // The ticker goes with the scene's root while the timers stay with ServicesWiring, so each new
    // scene adds its own ticker for the same timers.
    ServiceTicker(Packs::ServiceTimers& timers, std::function<void(float)> step)
        : timers_(timers), step_(std::move(step)) {}

  protected:
    void Update(float deltaTime) override {
        // Timers due this frame fire before the step, so the step sees what their callbacks
        // changed.
        timers_.Update();
        if (step_) step_(deltaTime);
    }

  private:
    Packs::ServiceTimers& timers_;
    std::function<void(float)> step_;
};

// Keys of the services: Ctrl+S shares the board with a screenshot.
class ServiceKeys : public Packs::Component {
  public:
    explicit ServiceKeys(std::function<void()> share) : share_(std::move(share)) {}

  protected:
    // The listener lives from enable to disable: a disabled component ignores the key, and
    // enabling again makes one new subscription instead of adding a second. Without an engine
    // nothing is subscribed.
    void OnEnable() override {
        if (Packs::Engine* engine = GetEngine()) {
            key_ = engine->GetInput().OnKeyDown.Scoped([this](const std::string& name) {
                if (name == "Ctrl+S" && share_) share_();
            });
        }
    }
    void OnDisable() override { key_.Reset(); }

  private:
    std::function<void()> share_;
    Packs::Subscription key_;
};

// The remote configuration source, telling once per run when the service cannot be reached.
class ReportingRemoteConfig : public Packs::IRemoteConfigService {
  public:
    // Passes the calls on to inner and watches the result of a fetch. onFailed is called at each
    // fetch that does not complete; the limit of once per run lies in the function that
    // ServicesWiring gives it.
    ReportingRemoteConfig(std::unique_ptr<Packs::IRemoteConfigService> inner, std::function<void()> onFailed)
        : inner_(std::move(inner)), onFailed_(std::move(onFailed)) {}
    void SetDefaults(const Defaults& defaults, std::function<void()> done) override {
        inner_->SetDefaults(defaults, std::move(done));
    }
    void FetchAsync(std::function<void(Packs::FetchOutcome)> done) override {
        // onFailed_ is called before the caller's own done, which still gets the outcome
        // unchanged. The lambda holds this, so the wrapper has to outlive a running fetch.
        inner_->FetchAsync([this, done = std::move(done)](Packs::FetchOutcome outcome) {
            if (outcome != Packs::FetchOutcome::Completed && onFailed_) onFailed_();
            if (done) done(outcome);
        });
    }
    void ActivateAsync(std::function<void(bool)> done) override { inner_->ActivateAsync(std::move(done)); }
    std::vector<std::string> Keys() const override { return inner_->Keys(); }
    std::int64_t GetLongValue(const std::string& key) const override { return inner_->GetLongValue(key); }
    Packs::RemoteConfigInfo Info() const override { return inner_->Info(); }

  private:
    std::unique_ptr<Packs::IRemoteConfigService> inner_;
    std::function<void()> onFailed_;
};

const char* FormatName(Packs::AdFormat f) {
    return Packs::ToString(f);
}

// Overwrites out place by place and keeps the default wherever the list gives no number. With N =
// 3, [1, "x"] sets the first value and leaves the second and third as they were; values beyond N
// are ignored.
template <std::size_t N, typename T>
void ReadArray(const nlohmann::json* list, std::array<T, N>& out) {
    if (!list || !list->is_array()) return;
    for (std::size_t i = 0; i < N && i < list->size(); ++i) {
        if ((*list)[i].is_number()) out[i] = (*list)[i].get<T>();
    }
}

// A colon cannot stand in a Windows file name, so 2026-03-02T09:00:00 becomes 2026-03-02T09-00-00.
std::string Stamp(const Packs::DateTime& now) {
    std::string iso = now.ToIsoString();  // 2026-03-02T09:00:00
    for (char& c : iso) {
        if (c == ':') c = '-';
    }
    return iso;
}

}  // namespace

// The order of construction follows the references: clock, timers, provider, manager, then the
// controllers, each given objects made before it. The body reads deps_ because the parameter has
// been moved from.
ServicesWiring::ServicesWiring(Deps deps) : deps_(std::move(deps)), values_(&deps_.serviceValues) {
    Packs::Engine& engine = deps_.engine;
    Packs::Platform& platform = engine.GetPlatform();
    const SceneData& game = deps_.game;
    clock_ = std::make_unique<Packs::FrameServiceClock>(engine.Clock());
    timers_ = std::make_unique<Packs::ServiceTimers>(*clock_);
    // The time of the last interstitial counts from this run's start: a value kept from an
    // earlier run would hold the next one back for as long as that run lasted.
    values_->lastTimeShowInterstitial.SetValue(0.0f);

    Packs::HouseAdProvider::Options house;
    ReadArray(game.Find("services.ads.loadDelaySeconds"), house.loadDelaySeconds);
    ReadArray(game.Find("services.ads.failFirstLoads"), house.failFirstLoads);
    house.bannerHeightPixels = game.Float("services.ads.bannerHeightPixels", house.bannerHeightPixels);
    house.closeAfterSeconds = game.Float("services.ads.closeAfterSeconds", 2.0f);
    house.rewardSeconds = game.Float("services.ads.rewardSeconds", 5.0f);
    provider_ = std::make_unique<Packs::HouseAdProvider>(*timers_, house);

    Packs::AdsManagerConfig ads;
    ads.enableAds = game.Bool("services.ads.enabled", true);
    ads.bannerPosition = game.String("services.ads.bannerPosition", "bottom") == "top"
                             ? Packs::AdPosition::Top
                             : Packs::AdPosition::Bottom;
    // The house units (the desktop runs as the first kind of platform).
    ads.androidBannerId = "house-banner";
    ads.androidInterstitialId = "house-interstitial";
    ads.androidRewardId = "house-reward";
    ads.androidRewardInterstitialId = "house-reward-interstitial";
    ads.androidOpenAppAdsId = "house-app-open";
    // The height ShowBannerWhenDue reserves before a banner has loaded; it is 0 with ads switched
    // off, so that no empty band is held.
    bannerAheadPixels_ = ads.enableAds ? house.bannerHeightPixels : 0.0f;
    adsManager_ = std::make_unique<Packs::AdsManager>(
        ads, Packs::AdsManager::Deps{*provider_, *timers_, engine.Dispatcher(), *clock_,
                                     platform.Device().Platform()});
    const Packs::AdsController::Settings policy{
        values_->deltaTimeShowInterstitial, values_->lastTimeShowInterstitial, values_->interstitialsOn,
        values_->interstitialsOn,           &values_->allowOpenAppAd,          &deps_.values.winCount};
    adsController_ = std::make_unique<Packs::AdsController>(*adsManager_, policy, *clock_,
                                                            engine.Dispatcher(), &appState_);
    autoShow_ = std::make_unique<Packs::AutoShowInterstitialAds>(
        *adsManager_,
        Packs::AutoShowInterstitialAds::Settings{&values_->deltaTimeShowFullAdsAuto,
                                                 values_->lastTimeShowInterstitial, &deps_.values.winCount});

    // Analytics: lines in the data folder; posts to the service's intake when it is configured.
    const std::string address = game.String("services.address", "");
    const double timeout = game.Float("services.requestTimeoutSeconds", 10.0f);
    Packs::FileAnalyticsSink::Options sinkOptions;
    // Folder and file name are joined as plain text, so dataFolder must end with a separator:
    // "data/" gives "data/analytics.jsonl".
    sinkOptions.filePath = deps_.dataFolder + game.String("services.analytics.file", "analytics.jsonl");
    sinkOptions.maxFileBytes = static_cast<std::size_t>(game.Int("services.analytics.maxFileBytes", 1 << 20));
    // Raised to at least 1 while still signed: a setting of 0 or -5 gives 1, where a direct cast
    // would turn -5 into a huge count.
    sinkOptions.batchSize =
        static_cast<std::size_t>(std::max(1, game.Int("services.analytics.batchSize", 20)));
    sinkOptions.intakeUrl = address.empty() ? "" : address + "/events";
    sinkOptions.timeoutSeconds = timeout;
    sink_ = std::make_unique<Packs::FileAnalyticsSink>(
        sinkOptions, Packs::FileAnalyticsSink::DeviceId(platform.Prefs()), *clock_, &platform.Http(),
        [this]() { return values_->analyticsSending.Value(); });
#ifdef NDEBUG
    const Packs::BuildKind build = Packs::BuildKind::Release;
#else
    const Packs::BuildKind build = Packs::BuildKind::Development;
#endif
    analytics_ = std::make_unique<Packs::AnalyticController>(sink_.get(), build, *clock_,
                                                             game.String("services.appVersion", "1.0"));
    dependencyCheck_ = std::make_unique<Packs::LocalAnalyticsDependencyCheck>();
    analyticsInit_ = std::make_unique<Packs::AnalyticsInitialization>(*dependencyCheck_, engine.Dispatcher());

    if (!address.empty()) {
        Packs::HttpRemoteConfigService::Options remote;
        remote.url = address + "/config/remote";
        remote.cacheFilePath = deps_.dataFolder + "remote_config.json";
        remote.timeoutSeconds = timeout;
        // The lambda reads inAppEvent_ when it runs, and that member is made further down, so no
        // fetch may fail before the constructor has ended. The first failure of the run shows the
        // notice; later ones end at the test.
        remoteService_ = std::make_unique<ReportingRemoteConfig>(
            std::make_unique<Packs::HttpRemoteConfigService>(platform.Http(), *clock_, remote), [this]() {
                if (!pacing_.FirstConnectionFailure()) return;
                inAppEvent_->InvokeEventShow(Packs::TextKeys::NoConnectionTitle,
                                             Packs::TextKeys::NoConnectionText);
            });
        remoteConfig_ = std::make_unique<Packs::RemoteConfig>(*remoteService_, platform.Device().Platform());
        if (const nlohmann::json* list = game.Find("services.remoteConfig"); list && list->is_array()) {
            // Each usable entry ties a remote key to a persisted integer found by name. An entry
            // with an empty key, or a name that finds no such integer, is skipped without a
            // message.
            for (const nlohmann::json& entry : *list) {
                const std::string key = entry.value("key", std::string());
                auto* value =
                    deps_.persisted.Find<Packs::SavedDataIntObject>(entry.value("value", std::string()));
                if (key.empty() || !value) continue;
                remoteConfig_->listConfigData.push_back({key, key, *value});
            }
        }
    } else {
        Packs::Log::Info("No Service Address: Remote Configuration And Analytics Posts Are Off");
    }
    autoShowEvent_ =
        autoShow_->autoAdsNowFireEvent.Scoped([this](std::string name) { analytics_->LogEvent(name); });
    // Analytics are set up before the remote configuration starts; remoteConfig_ is null when
    // there is no service address.
    analyticsInit_->onInitialized.Subscribe([this]() {
        analytics_->Setup();
        if (remoteConfig_) remoteConfig_->Init();
    });

    // Reminders: the desktop's notification service when there is one, else silent.
    notifications_ = deps_.notifications ? std::move(deps_.notifications)
                                         : std::make_unique<Packs::SilentNotificationManager>();
    reminderTexts_ = std::make_unique<Packs::CustomNotificationSetting>(
        Packs::CustomNotificationSetting::CreateInstanceWithData(
            1, deps_.texts.Text(Packs::TextKeys::ReminderTitle),
            deps_.texts.Text(Packs::TextKeys::HouseAdBanner), Packs::SystemLanguage::English));
    notificationController_ = std::make_unique<Packs::NotificationController>(
        *notifications_, platform.Prefs(), *timers_, platform.Device().Platform(),
        &values_->flagCanRequestPermission);
    schedule_ = std::make_unique<Packs::NotificationDailySchedule>(Packs::NotificationDailySchedule::Deps{
        deps_.storage, *notifications_, *reminderTexts_, *clock_, nullptr, &values_->notificationsOn});

    shareService_ = std::make_unique<Packs::ClipboardShareService>(platform.Device());
    share_ =
        std::make_unique<Packs::ShareConfig>(*shareService_, platform.Device().Platform(),
                                             Packs::StoreLink{game.String("services.share.storeAddress", ""),
                                                              game.String("services.share.packageId", "")});
    share_->subject = deps_.texts.Text(Packs::TextKeys::AppTitle);
    inAppEvent_ = std::make_unique<NotificationInAppEvent>(deps_.texts);
    const Packs::StoreLink store{game.String("services.share.storeAddress", ""),
                                 game.String("services.share.packageId", "")};
    linkOpener_ = std::make_unique<Packs::LinkOpener>(platform.Device());
    rateConfig_ = std::make_unique<Packs::RateConfig>(*linkOpener_, platform.Prefs(),
                                                      platform.Device().Platform(), store);
    rateConfig_->reviewFallbackToStorePage = game.Bool("services.rating.fallbackToStorePage", true);
    review_ = std::make_unique<Packs::NoStoreReviewService>();
    rating_ = std::make_unique<Packs::InAppRating>(*rateConfig_, *review_);
    rating_->OnEnable();
    moreGames_ =
        std::make_unique<Packs::OpenLinkHelper>(*linkOpener_, game.String("services.moreGamesLink", ""));
    // Made after the rating, share and more-games objects because it is given their addresses,
    // which must stay valid for as long as it uses them.
    linkAnalytics_ = std::make_unique<Packs::LinkAnalytics>(*analytics_, rateConfig_.get(), share_.get(),
                                                            moreGames_.get());

    // Going to the background flushes the sink, because a paused program may be ended without
    // returning. The reminders and the ads are told of both the pause and the return.
    pause_ = engine.OnApplicationPause.Scoped([this](bool paused) {
        schedule_->OnApplicationPause(paused);
        adsController_->OnAppStateChanged(paused ? Packs::AppState::Background : Packs::AppState::Foreground);
        if (paused) sink_->Flush();
    });
    // Each failure is logged with its path, while the notice comes with the first one alone, so
    // repeated failing saves do not fill the screen with messages.
    saveFailed_ = deps_.storage.OnSaveFailed.Scoped([this](const std::string& path) {
        Packs::Log::Warning("Progress Cannot Be Saved: {0}", path);
        if (!pacing_.FirstSaveFailure()) return;
        inAppEvent_->InvokeEventShow(Packs::TextKeys::SaveFailedTitle, Packs::TextKeys::SaveFailedText);
    });
}

// Timers owned by adsManager_ are cancelled while that object still exists, so that no pending
// callback reaches it once it is gone.
ServicesWiring::~ServicesWiring() {
    if (timers_) {
        timers_->CancelOwner(adsManager_.get());
    }
}

// Reached from each BuildPlayScene, but the calls below run once. The flag is set before them, so
// a call back into this method from one of them returns at once.
void ServicesWiring::StartServices() {
    if (started_) return;
    started_ = true;
    analyticsInit_->Start();
    adsController_->Init();
    notificationController_->Awake();
    schedule_->Awake();
}

// Adds the scene's views and points the members at them; the services behind them stay the same
// from scene to scene. parts is local to this call, so the lambdas work from members or copied
// pointers and not from parts itself.
void ServicesWiring::BuildPlayScene(SceneParts parts) {
    StartServices();
    // It may still name a component of the scene before, and FixedUpdate dereferences it.
    held_ = nullptr;
    notice_ = parts.notice;
    popupEvent_ = &parts.popupEvent;
    parts.root.CreateChild("ServiceTimers").AddComponent<ServiceTicker>(*timers_, [this](float step) {
        FixedUpdate(step);
    });
    parts.root.CreateChild("ServiceKeys").AddComponent<ServiceKeys>([this]() { ShareScreenshot(); });

    // The banner's space: the screens stand above it and the board is fitted above them.
    Packs::Node& space = parts.ui.CreateChild("BannerSpace");
    auto& spaceRect = space.AddComponent<Packs::RectTransform>();
    // Anchored across the bottom edge with its pivot there and no height at first, so the space
    // grows upwards from that edge.
    spaceRect.SetAnchors({0, 0}, {1, 0});
    spaceRect.SetPivot({0.5f, 0});
    spaceRect.SetSizeDelta({0, 0});
    bannerSpace_ = &space.AddComponent<BannerSizeViewUI>(
        BannerSizeViewUI::Deps{*adsManager_, &deps_.screenAreas, Packs::ScreenEdge::Bottom});
    Packs::Node* popups = &parts.popups;
    bannerSpace_->onHeightChanged.Subscribe([popups](float height) {
        auto* rect = popups->GetComponent<Packs::RectTransform>();
        if (!rect) return;
        // Fits the popups above the banner. A height of 100 takes 100 off the stretched size, 50
        // at each end, and the shift of 50 puts the top edge back, leaving the whole gap at the
        // bottom. A height of 0 restores the full area.
        rect->Stretch();
        rect->SetSizeDelta({0, -height});
        rect->SetAnchoredPosition({0, height / 2});
    });

    Packs::Node& promptNode = parts.popups.CreateChild("PopupAskWatchAdTakeHint");
    promptNode.AddComponent<Packs::RectTransform>().Stretch();
    hintPrompt_ = &promptNode.AddComponent<PopupAskWatchAdTakeHint>(
        PopupAskWatchAdTakeHint::Deps{deps_.texts, parts.style, *adsManager_, [this]() { EarnHint(); },
                                      [this]() {
                                          if (notice_)
                                              notice_(deps_.texts.Text(Packs::TextKeys::NoHintsLeft));
                                      }});
    promptNode.SetActive(false);

    Packs::Node& bannerNode = parts.ui.CreateChild("NotificationInApp");
    bannerNode.AddComponent<Packs::RectTransform>().Stretch();
    // inAppEvent_ lasts for the run and the view for the scene; the controller made next joins the
    // two, so the view has to exist first.
    inAppView_ = &bannerNode.AddComponent<NotificationInApp>(
        NotificationInApp::Deps{parts.style, &values_->notificationsOn});
    parts.ui.CreateChild("NotificationInAppController")
        .AddComponent<NotificationInAppController>(*inAppEvent_, *inAppView_);

    // The automatic interstitial: a countdown, then the card.
    Packs::Node& countdownNode = parts.ui.CreateChild("ViewAutoShowAds");
    countdownNode.AddComponent<Packs::RectTransform>().Stretch();
    autoShowView_ = &countdownNode.AddComponent<ViewAutoShowAds>(
        ViewAutoShowAds::Deps{parts.style, deps_.texts.Text(Packs::TextKeys::AutoPromotionIn), 5});
    // Assigning the new handle drops the listener of the scene before, so one event starts one
    // countdown. From here the chain runs on: the view counts down, and its autoAdsNowEvent asks
    // the controller for the card.
    autoShowOpen_ = autoShow_->autoShowAdEvent.Scoped([this]() {
        if (autoShowView_) autoShowView_->Show();
    });
    autoShowView_->autoAdsNowEvent().Subscribe([this]() { adsController_->ShowInterstitialByAuto(); });
    autoShow_->OnEnable();

    Packs::Node& cardsNode = parts.ui.CreateChild("HouseAds");
    cardsNode.AddComponent<Packs::RectTransform>().Stretch();
    cards_ = &cardsNode.AddComponent<HouseAdCards>(
        HouseAdCards::Deps{*provider_, *adsManager_, deps_.texts, parts.style});

    // The banner is shown once the player has won the games the interstitials wait for; its band
    // is held from the level's first frame, so the board does not move when it has loaded.
    ShowBannerWhenDue();
}

// Called at scene build and after each win, so past the threshold both requests are repeated. The
// band is reserved before the banner is asked for, so the layout need not wait for the load.
void ServicesWiring::ShowBannerWhenDue() {
    if (!ServicesPacing::BannerDue(deps_.values.winCount.Value())) return;
    if (bannerSpace_) bannerSpace_->ReserveAhead(bannerAheadPixels_);
    adsManager_->ShowBanner();
}

// The step is the frame's time as passed on by ServiceTicker, so it varies from call to call.
void ServicesWiring::FixedUpdate(float step) {
    // Equal values are the wrong pairing: an open card with held_ enabled switches it off, a
    // closed card with held_ disabled switches it on. In the other two cases nothing is called.
    // This stands before the return below, so held_ is also handled while the timer stands.
    if (held_ && held_->Enabled() == CardOpen()) held_->SetEnabled(!CardOpen());
    if (!ServicesPacing::AutoShowRuns(CardOpen(), autoShowView_ && autoShowView_->Shown())) return;
    autoShow_->FixedUpdate(step);
}

// winCount is read as it stands here, for the analytics line and for the banner's threshold, so
// the caller must have counted this win already.
void ServicesWiring::OnWin() {
    analytics_->LogEventWinCount(deps_.values.winCount.Value());
    // The space is taken now (the refit waits for the pen-up that won), so the next level opens
    // in its layout.
    ShowBannerWhenDue();
    pacing_.LevelWon();
}

void ServicesWiring::OnLevelOpened() {
    // Asking uses the win up, whatever the controller then does; a level opened with no win since
    // the last one ends here.
    if (!pacing_.InterstitialDue()) return;
    adsController_->ShowInterstitialByNextGame();
}

// False means that nothing was shown: no scene has been built, or no rewarded card is ready. True
// means that the prompt was requested, not that a hint was earned; that comes later through
// EarnHint.
bool ServicesWiring::AskForHint() {
    if (!hintPrompt_ || !popupEvent_ || !adsManager_->RewardVideoReady()) return false;
    popupEvent_->ShowPopup(&hintPrompt_->GetNode());
    return true;
}

// The count goes up first, so the log line gives the new stock: from 2 hints it reports 3.
void ServicesWiring::EarnHint() {
    deps_.values.hintCount.SetValue(deps_.values.hintCount.Value() + 1);
    Packs::Log::Info("Hint Earned By A Rewarded Card: {0} Now", deps_.values.hintCount.Value());
    analytics_->LogEvent("reward_hint");
    inAppEvent_->InvokeEventShow(Packs::TextKeys::HintGiftTitle, Packs::TextKeys::HintGiftText);
}

void ServicesWiring::ShowAchievement(const std::string& title, const std::string& text) {
    if (inAppEvent_)
        inAppEvent_->InvokeEventShow(
            title.empty() ? deps_.texts.Text(Packs::TextKeys::AchievementTitle) : title, text);
}

bool ServicesWiring::CardOpen() const {
    return provider_ && provider_->OpenCard() != nullptr;
}

void ServicesWiring::PostToMain(std::function<void()> action) {
    deps_.engine.Dispatcher().Enqueue(std::move(action));
}

// The delayed call is made by the timers that ServiceTicker runs, so a play scene has to be there
// for the picture to be taken.
void ServicesWiring::ShareScreenshot() {
    // The picture of the frame being drawn now: taken once it has been presented.
    timers_->After(0, [this]() { TakeScreenshot(); });
}

// path stays empty unless a folder is found and the host saves the file. Sharing goes ahead either
// way, and the notice and the recorded state tell the two cases apart by that empty path.
void ServicesWiring::TakeScreenshot() {
    std::string path;
    Packs::IHost* host = deps_.engine.Host();
    const std::string folder = Packs::PicturesFolder::Find(Packs::PicturesFolder::Environment());
    if (host && !folder.empty()) {
        std::error_code ec;
        // With an error code the call does not throw. Its result is not tested because it is false
        // for a folder that already exists; ec tells a real failure.
        std::filesystem::create_directories(folder, ec);
        const std::string candidate = Packs::PicturesFolder::NewFileName(
            folder, deps_.game.String("services.screenshotPrefix", "pipework"), Stamp(clock_->Now()));
        if (!ec && host->SaveScreenshot(candidate)) path = candidate;
    }
    if (path.empty())
        Packs::Log::Warning("Sharing Without A Screenshot: No Pictures Folder Could Be Written");
    lastScreenshot_ = path;
    share_->ShareWithImage(path);
    if (notice_) {
        notice_(path.empty()
                    ? deps_.texts.Text(Packs::TextKeys::ShareCopied)
                    : Packs::TextPattern::Fill(deps_.texts.Text(Packs::TextKeys::ScreenshotSaved), {path}));
    }
}

// Without a provider the result is an empty object, not null. The loop covers the formats counted
// as opened and closed cards, indexed by the enum's number; the banner is reported on its own.
// "open" is null while no card is open, and "screenshot" is empty before the first picture and
// after a failed save.
nlohmann::json ServicesWiring::State() const {
    nlohmann::json out = nlohmann::json::object();
    if (!provider_) return out;
    const auto& counts = provider_->GetCounts();
    nlohmann::json opened = nlohmann::json::object(), closed = nlohmann::json::object();
    for (Packs::AdFormat f : {Packs::AdFormat::Interstitial, Packs::AdFormat::Rewarded,
                              Packs::AdFormat::RewardedInterstitial, Packs::AdFormat::AppOpen}) {
        opened[FormatName(f)] = counts.opened[static_cast<std::size_t>(f)];
        closed[FormatName(f)] = counts.closed[static_cast<std::size_t>(f)];
    }
    out["opened"] = opened;
    out["closed"] = closed;
    out["rewardsGranted"] = counts.rewardsGranted;
    const auto open = provider_->OpenCard();
    out["open"] = open ? nlohmann::json(FormatName(open->Format())) : nlohmann::json();
    out["banner"] = adsManager_->BannerShowing();
    out["interstitialsOn"] = values_->interstitialsOn.Value();
    out["screenshot"] = lastScreenshot_;
    return out;
}

}  // namespace GameComponents
