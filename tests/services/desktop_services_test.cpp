// The desktop's own service layers: the house promotions under the ads manager, the kept reminder
// schedule and its notifier, and the pictures folder of the share screenshots.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "data_manager/temp_folder.h"
#include "services/ads_manager.h"
#include "services/custom_notification_setting.h"
#include "services/desktop_notification_manager.h"
#include "services/house_ad_provider.h"
#include "services/pictures_folder.h"
#include "services/service_fixture.h"
#include "services/stored_reminder_list.h"

using namespace Packs;
using PackTests::ServiceLoop;
using PackTests::TempFolder;

namespace {

AdsManagerConfig HouseConfig() {
    AdsManagerConfig c;
    c.androidBannerId = "house-banner";
    c.androidInterstitialId = "house-interstitial";
    c.androidRewardId = "house-reward";
    c.androidRewardInterstitialId = "house-reward-interstitial";
    return c;
}

TEST(HouseAdProvider, ConfiguredFailuresDriveTheRetriesBeforeTheCardLoads) {
    ServiceLoop loop;
    HouseAdProvider::Options options;
    // Both lists are indexed by ad format, and the second place is the interstitial: each load
    // takes 0.25 s and the first two fail, so the third request is the one that succeeds.
    options.loadDelaySeconds = {0, 0.25, 0, 0, 0};
    options.failFirstLoads = {0, 2, 0, 0, 0};
    HouseAdProvider provider(loop.timers, options);
    AdsManager ads(HouseConfig(), {provider, loop.timers, loop.dispatcher, loop.clock});
    ads.Init();
    loop.Run(30, 0.25);
    // Queue slot at 2 s; fails, retried after 4 then 8 seconds (each through the one-a-second queue).
    const std::vector<double> times = provider.Script().RequestTimes(AdFormat::Interstitial);
    ASSERT_EQ(times.size(), 3u);
    // The queue lets one request through a second, which can add up to 1 s to a retry delay; the
    // other 0.01 allows for rounding.
    EXPECT_NEAR(times[1] - times[0], 4.0, 1.01);
    EXPECT_NEAR(times[2] - times[1], 8.0, 1.01);
    EXPECT_TRUE(ads.InterstitialReady());
}

TEST(HouseAdProvider, AShownCardIsAnnouncedCountedAndClosedOnlyOnce) {
    ServiceLoop loop;
    HouseAdProvider provider(loop.timers, HouseAdProvider::Options{});
    AdsManager ads(HouseConfig(), {provider, loop.timers, loop.dispatcher, loop.clock});
    ads.Init();
    // Gives the request queue time to ask for the interstitial and the provider time to load it
    // before it is shown.
    loop.Run(6, 0.25);
    std::vector<AdFormat> opened;
    auto sub = provider.onCardOpened.Scoped(
        [&](std::shared_ptr<ScriptedFullScreenAd> ad) { opened.push_back(ad->Format()); });
    int closes = 0;
    ads.ShowInterstitial(nullptr, nullptr, [&] { ++closes; });
    loop.Frame(0.1);
    ASSERT_EQ(opened, std::vector<AdFormat>{AdFormat::Interstitial});
    // The shared pointer keeps the card alive after it is closed, so the second Close below acts
    // on a valid object and tests that a repeat is ignored.
    auto card = provider.OpenCard();
    ASSERT_NE(card, nullptr);
    provider.GrantReward(*card);
    EXPECT_EQ(provider.GetCounts().rewardsGranted, 0) << "an interstitial grants nothing";
    provider.Close(*card);
    provider.Close(*card);
    loop.Frame(0.1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(provider.GetCounts().closed[static_cast<int>(AdFormat::Interstitial)], 1);
    EXPECT_EQ(provider.OpenCard(), nullptr);
}

TEST(HouseAdProvider, TheRewardCountsOnlyWhenGrantedBeforeTheClose) {
    ServiceLoop loop;
    HouseAdProvider provider(loop.timers, HouseAdProvider::Options{});
    AdsManager ads(HouseConfig(), {provider, loop.timers, loop.dispatcher, loop.clock});
    ads.Init();
    loop.Run(6, 0.25);
    // Both rounds use the same manager, so each starts with six seconds for a new reward ad to
    // load after the previous one was used up.
    for (bool granted : {false, true}) {
        SCOPED_TRACE(granted ? "granted" : "closed early");
        loop.Run(6, 0.25);
        ASSERT_TRUE(ads.RewardVideoReady());
        int success = 0, cancel = 0;
        // The fourth callback is cancel and the fifth success; exactly one of them runs per round.
        ads.ShowReward(
            nullptr, nullptr, nullptr, [&] { ++cancel; }, [&] { ++success; });
        loop.Frame(0.1);
        auto card = provider.OpenCard();
        ASSERT_NE(card, nullptr);
        if (granted) provider.GrantReward(*card);
        loop.Frame(0.1);
        provider.Close(*card);
        // The callbacks get a second after the close to run before they are counted.
        loop.Run(1, 0.1);
        EXPECT_EQ(success, granted ? 1 : 0);
        EXPECT_EQ(cancel, granted ? 0 : 1);
    }
}

DateTime At(int day, int hour, int minute = 0) {
    return DateTime::From(2026, 3, day, hour, minute, 0);
}

TEST(StoredReminderList, TheScheduleSurvivesARestartAndDueRemindersAreTakenOnce) {
    TempFolder folder;
    const std::string path = folder.File("reminders.json");
    {
        StoredReminderList list(path);
        list.Schedule({1, "Pipework", "Come back", At(2, 12, 30), std::nullopt});
        list.Schedule({2, "Pipework", "Daily", At(2, 20, 30), 86400});
        // A second reminder with id 1 replaces the first and goes to the end of the list, which is
        // why All()[1] is the replaced one below.
        list.Schedule({1, "Pipework", "Replaced", At(2, 13), std::nullopt});
    }
    StoredReminderList again(path);
    ASSERT_EQ(again.All().size(), 2u);
    EXPECT_EQ(again.All()[1].text, "Replaced");

    struct Step {
        DateTime now;
        std::vector<int> due;
    };
    // A reminder is due from its exact time on. The one without a repeat leaves the list once
    // taken; the daily one moves on in steps of 86400 s, from the 2nd past the 5th to 20:30 on the
    // 6th, since 21:00 on the 5th is already beyond that day's time.
    const std::vector<Step> steps = {
        {At(2, 12, 59), {}},
        {At(2, 13, 0), {1}},
        {At(2, 20, 29), {}},
        // Three days late: one reminder, then the next time after now.
        {At(5, 21, 0), {2}},
        {At(5, 21, 1), {}},
        {At(6, 20, 30), {2}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.now.ToIsoString());
        std::vector<int> ids;
        // TakeDue changes the list, so the steps depend on each other and must stay in time order.
        for (const StoredReminder& r : again.TakeDue(step.now)) ids.push_back(r.id);
        EXPECT_EQ(ids, step.due);
    }
    // Read while the second list is still open: TakeDue has to have saved its changes itself.
    StoredReminderList third(path);
    ASSERT_EQ(third.All().size(), 1u);
    EXPECT_EQ(third.All()[0].fireTime, At(7, 20, 30));
    third.CancelAll();
    EXPECT_TRUE(StoredReminderList(path).All().empty());
}

TEST(StoredReminderList, AnUnreadableFileStartsEmpty) {
    TempFolder folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // list reads it.
    std::ofstream(folder.File("reminders.json")) << "{not json";
    StoredReminderList list(folder.File("reminders.json"));
    EXPECT_TRUE(list.All().empty());
    list.Schedule({3, "t", "x", At(2, 9), std::nullopt});
    EXPECT_EQ(StoredReminderList(folder.File("reminders.json")).All().size(), 1u);
}

// Writes to a list owned by the test, because the manager owns the notifier and takes it along
// when it is destroyed for the restart.
struct RecordingNotifier : IDesktopNotifier {
    std::vector<std::pair<std::string, std::string>>* shown;
    bool accept = true;
    explicit RecordingNotifier(std::vector<std::pair<std::string, std::string>>* out) : shown(out) {}
    bool Show(const std::string& title, const std::string& text) override {
        shown->emplace_back(title, text);
        return accept;
    }
};

TEST(DesktopNotificationManager, ScheduledRemindersAreShownWhenDueEvenAfterARestart) {
    TempFolder folder;
    std::vector<std::pair<std::string, std::string>> shown;
    const CustomNotificationSetting setting = CustomNotificationSetting::CreateInstanceWithData(
        7, "Pipework", "A new daily board", SystemLanguage::English);
    {
        DesktopNotificationManager manager(std::make_unique<RecordingNotifier>(&shown),
                                           folder.File("r.json"));
        EXPECT_EQ(manager.GetPermissionStatus(), PermissionStatus::Authorized);
        manager.ScheduleNotification(setting, At(2, 20, 30), std::nullopt, "", "");
        EXPECT_EQ(manager.Poll(At(2, 20, 0)), 0);
    }
    DesktopNotificationManager restarted(std::make_unique<RecordingNotifier>(&shown), folder.File("r.json"));
    // Poll returns how many reminders it showed. This one is a minute late and still counts once.
    EXPECT_EQ(restarted.Poll(At(2, 20, 31)), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (std::pair<std::string, std::string>{"Pipework", "A new daily board"}));
    EXPECT_EQ(restarted.Poll(At(2, 20, 32)), 0);
    restarted.ScheduleNotification(setting, At(3, 9), std::nullopt, "", "");
    // The number is the setting's push id, the same 7 passed to CreateInstanceWithData above.
    restarted.CancelNotification(7);
    EXPECT_EQ(restarted.Poll(At(4, 9)), 0);
}

TEST(PicturesFolder, TheFolderComesFromTheEnvironmentTheUserDirsFileOrHome) {
    TempFolder folder;
    const std::string config = folder.File("config");
    std::filesystem::create_directories(config);
    // The comment and the desktop entry are there to be skipped; $HOME is replaced by the HOME
    // value of the case, giving /home/b/Bilder.
    std::ofstream(config + "/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                 "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                 "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // In order of preference: an absolute XDG_PICTURES_DIR, the entry in user-dirs.dirs under
    // XDG_CONFIG_HOME, Pictures under HOME, and an empty string when there is no home.
    const std::vector<Case> cases = {
        {"set directly", {{"HOME", "/home/a"}, {"XDG_PICTURES_DIR", "/data/pics"}}, "/data/pics"},
        {"relative value ignored", {{"HOME", "/home/a"}, {"XDG_PICTURES_DIR", "pics"}}, "/home/a/Pictures"},
        {"user-dirs file", {{"HOME", "/home/b"}, {"XDG_CONFIG_HOME", config}}, "/home/b/Bilder"},
        {"home only", {{"HOME", "/home/c"}}, "/home/c/Pictures"},
        {"no home", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto env = c.env;
        // The lookup is passed in, so the cases set their own environment; a variable that isn't
        // in the map reads as an empty string.
        EXPECT_EQ(PicturesFolder::Find([&env](const std::string& n) {
                      auto it = env.find(n);
                      return it == env.end() ? std::string() : it->second;
                  }),
                  c.expected);
    }
    EXPECT_EQ(PicturesFolder::FromUserDirs("XDG_PICTURES_DIR=\"/abs/p\"\n", ""), "/abs/p");
    EXPECT_EQ(PicturesFolder::FromUserDirs("XDG_PICTURES_DIR=\"$HOME/p\"\n", ""), "") << "no home to expand";
    EXPECT_EQ(PicturesFolder::FromUserDirs("#XDG_PICTURES_DIR=\"/abs/p\"\n", "/h"), "");
}

TEST(PicturesFolder, ANewFileNameNeverOverwritesAnEarlierScreenshot) {
    TempFolder folder;
    const std::string first = PicturesFolder::NewFileName(folder.Path(), "pipework", "2026-03-02T09-00-00");
    EXPECT_EQ(std::filesystem::path(first).filename(), "pipework-2026-03-02T09-00-00.png");
    // The first name is put on disk so that the same prefix and time collide; the second name then
    // gets -2 before the extension.
    std::ofstream(first) << "png";
    const std::string second = PicturesFolder::NewFileName(folder.Path(), "pipework", "2026-03-02T09-00-00");
    EXPECT_EQ(std::filesystem::path(second).filename(), "pipework-2026-03-02T09-00-00-2.png");
}

}  // namespace
