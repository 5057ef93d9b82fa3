/*
 * Checks how reminders are planned from the times the game was used, and how permission is asked
 * for. The fixture tests go from Awake to the reminders scheduled at a pause. The table tests run
 * the planning steps alone: SimplerData merges sessions at nearby times of day, TopTimes ranks
 * them by length, SelectTimes picks some that lie far enough apart, and FireTime gives each a
 * date. RecordingNotifications takes the place of the platform service. The controller tests cover
 * asking and cancelling under different permission states.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/log.h"
#include "data_manager/json_data_storage.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/temp_folder.h"
#include "engine/memory_prefs.h"
#include "services/custom_notification_setting.h"
#include "services/notification_controller.h"
#include "services/notification_daily_schedule.h"
#include "services/service_fixture.h"
#include "services/silent_notification_manager.h"

using namespace Packs;
using PackTests::ManualClock;
using PackTests::ServiceLoop;
using PackTests::TempFolder;
using TopTime = NotificationDailySchedule::TopTime;

namespace {

// Entries stay in scheduled after a cancel, so a test that pauses twice clears the list itself
// before it counts.
struct RecordingNotifications : INotificationManager {
    struct Scheduled {
        int id;
        std::string title;
        DateTime time;
        std::optional<std::int64_t> repeat;
        std::string smallIcon, largeIcon;
    };
    PermissionStatus status = PermissionStatus::Authorized;
    std::vector<Scheduled> scheduled;
    int requests = 0, cancelAll = 0;

    PermissionStatus GetPermissionStatus() const override { return status; }
    void RequestPermissions(std::function<void(PermissionStatus)> callback) override {
        ++requests;
        if (callback) callback(status);
    }
    void ScheduleNotification(const ICustomNotificationSetting& setting, DateTime time,
                              std::optional<std::int64_t> repeat, const std::string& smallIcon,
                              const std::string& largeIcon) override {
        auto texts = setting.GetPushSetting(SystemLanguage::English);
        scheduled.push_back({setting.PushId(), texts.settings.empty() ? "" : texts.settings[0].title, time,
                             repeat, smallIcon, largeIcon});
    }
    void CancelNotification(int) override {}
    void CancelAllNotification() override { ++cancelAll; }
};

DateTime At(int day, int hour, int minute, int second = 0) {
    return DateTime::From(2026, 3, day, hour, minute, second);
}
// The length is given in minutes and kept in seconds: S(9, 0, 5) is 9:00 on 2 March with 300 s.
SessionData S(int hour, int minute, double lengthMinutes, int day = 2) {
    return {At(day, hour, minute), lengthMinutes * 60};
}
int Tod(int hour, int minute) {
    return hour * 3600 + minute * 60;
}

CustomNotificationSetting Reminder() {
    CustomNotificationSetting s;
    s.pushId = 7;
    s.pushSettings = {{SystemLanguage::English, {{"Come back", "Boards are waiting"}}}};
    return s;
}

// The schedule keeps using these objects after Make returns, so later changes to the clock or the
// switch, and a reset through instance, reach it.
struct ScheduleFixture : ::testing::Test {
    ManualClock clock;
    MemoryDataStorage storage;
    RecordingNotifications notifications;
    CustomNotificationSetting reminder = Reminder();
    NotificationDailyScheduleInstance instance;
    SavedDataBoolObject enabled{&storage, "EnableNotification", true};

    NotificationDailySchedule Make(IDataStorage& store) {
        return NotificationDailySchedule({store, notifications, reminder, clock, &instance, &enabled});
    }
    // Both calls are needed: SetStart moves the date, and Set(0) drops the time added earlier in
    // the test.
    void StartAt(const DateTime& t) {
        clock.SetStart(t);
        clock.Set(0);
    }
};

TEST_F(ScheduleFixture, FreshInstallPausedAfterFiveMinutesAtNine) {
    StartAt(At(2, 9, 0));
    auto schedule = Make(storage);
    schedule.Awake();
    clock.Add(5 * 60);
    schedule.OnApplicationPause(true);
    // 12:30 and 20:30 with three minutes each are the defaults for an empty store, dated today;
    // the run itself comes last.
    EXPECT_EQ(schedule.Sessions(), (std::vector<SessionData>{S(12, 30, 3), S(20, 30, 3), S(9, 0, 5)}));
    EXPECT_EQ(NotificationDailySchedule::TopTimes(schedule.Sessions()),
              (std::vector<TopTime>{{Tod(9, 0), 300}, {Tod(12, 30), 180}, {Tod(20, 30), 180}}));
    // Two reminders a day are taken from the three times, so 20:30, last in the ranking, is left
    // out. 9:00 lies before 10:05, an hour from now, and moves to the 3rd.
    ASSERT_EQ(notifications.scheduled.size(), 2u);
    EXPECT_EQ(notifications.scheduled[0].time, At(3, 9, 0)) << "due before now + 1 h: tomorrow";
    EXPECT_EQ(notifications.scheduled[1].time, At(2, 12, 30));
    for (const auto& n : notifications.scheduled) {
        EXPECT_EQ(n.id, 7);
        EXPECT_EQ(n.title, "Come back");
        EXPECT_EQ(n.repeat, std::optional<std::int64_t>(86400));
        EXPECT_EQ(n.smallIcon, "icon_0");
        EXPECT_EQ(n.largeIcon, "icon_0");
    }
}

TEST(SessionCombining, SimplerDataTable) {
    struct Case {
        const char* name;
        std::vector<SessionData> in;
        std::vector<SessionData> out;
    };
    // Sessions less than 60 minutes apart by time of day merge: lengths add up, and the longer
    // one's time is kept. In the chain, 10:00 (1) and 10:50 (2) become 10:50 with 3, then 11:40
    // (4) is longer and gives 11:40 with 7. The date plays no part in the distance, and 23:50 and
    // 0:10 count as 1420 minutes apart, not 20.
    const std::vector<Case> cases = {
        {"longer time wins", {S(20, 0, 10), S(20, 30, 3)}, {S(20, 0, 13)}},
        {"equal lengths take the later", {S(10, 0, 5), S(10, 30, 5)}, {S(10, 30, 10)}},
        {"sixty minutes apart stay", {S(10, 0, 5), S(11, 0, 5)}, {S(10, 0, 5), S(11, 0, 5)}},
        {"merging starts again from the front",
         {S(11, 20, 4), S(10, 0, 5), S(10, 40, 3)},
         {S(10, 0, 8), S(11, 20, 4)}},
        {"chains into one", {S(10, 0, 1), S(10, 50, 2), S(11, 40, 4)}, {S(11, 40, 7)}},
        {"same time of day on other days", {S(9, 0, 5, 1), S(9, 10, 6, 5)}, {S(9, 10, 11, 5)}},
        {"no wrap at midnight", {S(23, 50, 5), S(0, 10, 5)}, {S(0, 10, 5), S(23, 50, 5)}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        // The expected lists are in order of time of day, even where the input is not.
        EXPECT_EQ(NotificationDailySchedule::SimplerData(c.in, 60), c.out) << c.name;
    }
}

TEST(SessionCombining, TopTimesLongestFirstEqualLengthsByTimeOfDay) {
    const auto top = NotificationDailySchedule::TopTimes({S(21, 0, 3), S(8, 0, 3), S(14, 0, 9)});
    EXPECT_EQ(top, (std::vector<TopTime>{{Tod(14, 0), 540}, {Tod(8, 0), 180}, {Tod(21, 0), 180}}));
}

TEST(SessionCombining, SelectTimesTable) {
    struct Case {
        const char* name;
        std::vector<TopTime> top;
        int perDay, differentMin;
        std::vector<int> taken;
    };
    // SelectTimes goes down the ranked list and takes a time if it is at least differentMin
    // minutes from those taken, until perDay is reached. 120 minutes are 7200 s, so 10:00 fails
    // against 9:00 while 11:00 passes.
    const std::vector<Case> cases = {
        {"sixty minutes apart with 120", {{Tod(9, 0), 9}, {Tod(10, 0), 8}}, 2, 120, {Tod(9, 0)}},
        {"exactly the distance is taken", {{Tod(9, 0), 9}, {Tod(11, 0), 8}}, 2, 120, {Tod(9, 0), Tod(11, 0)}},
        {"a close one is skipped, a later one taken",
         {{Tod(9, 0), 9}, {Tod(10, 0), 8}, {Tod(18, 0), 1}},
         2,
         120,
         {Tod(9, 0), Tod(18, 0)}},
        {"stops at the daily count",
         {{Tod(9, 0), 9}, {Tod(13, 0), 8}, {Tod(18, 0), 1}},
         2,
         120,
         {Tod(9, 0), Tod(13, 0)}},
        {"one a day", {{Tod(9, 0), 9}, {Tod(13, 0), 8}}, 1, 120, {Tod(9, 0)}},
    };
    for (const Case& c : cases) {
        std::vector<int> taken;
        for (const auto& t : NotificationDailySchedule::SelectTimes(c.top, c.perDay, c.differentMin)) {
            taken.push_back(t.secondsOfDay);
        }
        EXPECT_EQ(taken, c.taken) << c.name;
    }
}

TEST(SessionCombining, FireTimeTable) {
    const DateTime now = At(2, 9, 5);
    struct Case {
        int tod;
        DateTime fire;
    };
    // An hour from 9:05 is 10:05: a time exactly there still fires today, 10:04 waits until
    // tomorrow, and 0:30 has already passed today.
    for (Case c :
         {Case{Tod(9, 0), At(3, 9, 0)}, Case{Tod(10, 4), At(3, 10, 4)}, Case{Tod(10, 5), At(2, 10, 5)},
          Case{Tod(12, 30), At(2, 12, 30)}, Case{Tod(0, 30), At(3, 0, 30)}}) {
        EXPECT_EQ(NotificationDailySchedule::FireTime(now, c.tod), c.fire) << c.tod;
    }
}

TEST_F(ScheduleFixture, ASecondPauseInTheSameRunUpdatesItsSession) {
    StartAt(At(2, 9, 0));
    auto schedule = Make(storage);
    schedule.Awake();
    // The length runs from Awake, so the second pause stores 60 + 600 = 660 s, the 11 minutes
    // below, over the first pause's entry.
    clock.Add(60);
    schedule.OnApplicationPause(true);
    schedule.OnApplicationPause(false);
    clock.Add(600);
    LogCapture log;
    schedule.OnApplicationPause(true);
    EXPECT_EQ(schedule.Sessions(), (std::vector<SessionData>{S(12, 30, 3), S(20, 30, 3), S(9, 0, 11)}));
    EXPECT_TRUE(log.Contains("NT Replace Data: 2026-03-02T09:00:00=>00:11:00"));
}

TEST_F(ScheduleFixture, SessionsWithinTenSecondsAreOne) {
    // This is the collection the schedule works on, so writing through it sets the stored sessions
    // for each case. It isn't empty, so no defaults are added.
    auto list = storage.GetCollection<SessionDataList>("Sessions");
    struct Case {
        int second;
        std::size_t count;
    };
    // Nine seconds between the starts count as the same session, ten as a new one.
    for (Case c : {Case{9, 1}, Case{10, 2}}) {
        *list = {{At(2, 9, 0, 0), 600}};
        StartAt(At(2, 9, 0, c.second));
        auto schedule = Make(storage);
        schedule.Awake();
        clock.Add(30);
        // Switching reminders off stops scheduling, not recording: the session counts below still
        // follow the case.
        enabled.SetValue(false);
        schedule.OnApplicationPause(true);
        EXPECT_EQ(schedule.Sessions().size(), c.count) << c.second;
        if (c.count == 1) {
            EXPECT_EQ(schedule.Sessions()[0], (SessionData{At(2, 9, 0, 9), 600}))
                << "the new start, the longer length";
        }
    }
    EXPECT_TRUE(notifications.scheduled.empty()) << "the switch is off";
}

TEST_F(ScheduleFixture, ScheduleSurvivesARestart) {
    TempFolder folder;
    {
        JsonDataStorage store(folder.Path(), "Notifications.json");
        StartAt(At(1, 9, 0));
        auto schedule = Make(store);
        schedule.Awake();
        clock.Add(30 * 60);
        schedule.OnApplicationPause(true);
        // Saved by hand while the store is open; the block then ends both objects before the file
        // is opened again.
        store.SaveData(false);
    }
    notifications.scheduled.clear();
    JsonDataStorage store(folder.Path(), "Notifications.json");
    StartAt(At(2, 18, 0));
    auto schedule = Make(store);
    schedule.Awake();
    EXPECT_EQ(schedule.Sessions().size(), 3u) << "the record was kept, no defaults added again";
    clock.Add(60 * 60);
    schedule.OnApplicationPause(true);
    EXPECT_EQ(schedule.Sessions(),
              (std::vector<SessionData>{S(12, 30, 3, 1), S(20, 30, 3, 1), S(9, 0, 30, 1), S(18, 0, 60, 2)}));
    // Longest first: 18:00 with 60 minutes, then 9:00 with 30. It is now 19:00, so both lie before
    // the 20:00 limit and go to the 3rd.
    ASSERT_EQ(notifications.scheduled.size(), 2u);
    EXPECT_EQ(notifications.scheduled[0].time, At(3, 18, 0));
    EXPECT_EQ(notifications.scheduled[1].time, At(3, 9, 0));
}

TEST_F(ScheduleFixture, ClearRestoresTheDefaultsAndAPauseAfterItStillSchedules) {
    StartAt(At(2, 9, 0));
    auto schedule = Make(storage);
    schedule.Awake();
    clock.Add(3600);
    schedule.OnApplicationPause(true);
    LogCapture log;
    // Reaches the running schedule through the shared instance and puts back the two defaults,
    // dropping the session of this run.
    instance.ResetNotice();
    EXPECT_TRUE(log.Contains("Notification Data Cleared!"));
    EXPECT_EQ(schedule.Sessions(), (std::vector<SessionData>{S(12, 30, 3), S(20, 30, 3)}));
    notifications.scheduled.clear();
    schedule.OnApplicationPause(true);
    EXPECT_EQ(schedule.Sessions().size(), 2u) << "the forgotten session is not recorded again";
    EXPECT_EQ(notifications.scheduled.size(), 2u);
}

TEST(NotificationTexts, LanguageFallbackAndVariants) {
    CustomNotificationSetting s;
    s.pushSettings = {{SystemLanguage::German, {{"Hallo", "a"}}},
                      {SystemLanguage::French, {{"Un", "1"}, {"Deux", "2"}, {"Trois", "3"}}}};
    EXPECT_EQ(s.GetPushSetting(SystemLanguage::French).settings.size(), 3u);
    EXPECT_EQ(s.GetPushSetting(SystemLanguage::Japanese).language, SystemLanguage::German)
        << "the first entry";
    // A fixed seed makes the draws the same on each run; a hundred draws leave ample room for all
    // three variants to come up.
    std::mt19937 random(5);
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(s.GetPushSetting(SystemLanguage::French).GetRandomSetting(random).title);
    EXPECT_EQ(drawn, (std::set<std::string>{"Un", "Deux", "Trois"}));
    // Having no texts at all gives an empty setting, not a pick from an empty list.
    EXPECT_EQ(PushSettingForLanguage{}.GetRandomSetting(random).title, "");
    EXPECT_EQ(CustomNotificationSetting{}.GetPushSetting(SystemLanguage::English).settings.size(), 0u);
}

TEST(NotificationController, PermissionFlow) {
    struct Case {
        const char* name;
        RuntimePlatform platform;
        int openCount;
        PermissionStatus status;
        int requestsAtOnce, cancelsAtOnce;
    };
    // On iPhone an open count of 0 puts the request off to a later open, while Desktop asks at the
    // first one. A denied status on Desktop neither asks nor cancels at once.
    for (Case c :
         {Case{"authorized", RuntimePlatform::Desktop, 0, PermissionStatus::Authorized, 1, 1},
          Case{"ios first open asks nothing", RuntimePlatform::IPhone, 0, PermissionStatus::Authorized, 0, 0},
          Case{"ios later open", RuntimePlatform::IPhone, 2, PermissionStatus::Authorized, 1, 1},
          Case{"not authorized waits", RuntimePlatform::Desktop, 0, PermissionStatus::Denied, 0, 0}}) {
        SCOPED_TRACE(c.name);
        ServiceLoop loop;
        MemoryPrefs prefs;
        prefs.SetInt("CountTimeOpenApp", c.openCount);
        RecordingNotifications notifications;
        notifications.status = c.status;
        NotificationController controller(notifications, prefs, loop.timers, c.platform);
        controller.Awake();
        EXPECT_EQ(notifications.requests, c.requestsAtOnce);
        EXPECT_EQ(notifications.cancelAll, c.cancelsAtOnce);
    }
}

TEST(NotificationController, WithoutPermissionCancelsThreeSecondsAfterTheFlag) {
    ServiceLoop loop;
    MemoryPrefs prefs;
    MemoryDataStorage storage;
    SavedDataBoolObject flag(&storage, "CanRequestPermission", false);
    SilentNotificationManager silent;
    RecordingNotifications notifications;
    notifications.status = PermissionStatus::Denied;
    NotificationController controller(notifications, prefs, loop.timers, RuntimePlatform::Desktop, &flag);
    controller.Awake();
    loop.Run(20);
    EXPECT_EQ(notifications.cancelAll, 0);
    EXPECT_TRUE(controller.Waiting());
    flag.SetValue(true);
    // The flag is polled, so the three seconds start at the check that sees it, not at SetValue:
    // after 0.5 + 2.5 s nothing has been cancelled, and the next half second does it.
    loop.Run(0.5);  // the next check sees the flag
    loop.Run(2.5);
    EXPECT_EQ(notifications.cancelAll, 0);
    loop.Run(0.5);
    EXPECT_EQ(notifications.cancelAll, 1);
    EXPECT_FALSE(controller.Waiting());
}

TEST(SilentNotificationManager, SaysOnceThatThereIsNoServiceAndDoesNothing) {
    LogCapture log;
    SilentNotificationManager silent;
    // Starts as Authorized so that the Denied expected below proves the callback ran.
    PermissionStatus got = PermissionStatus::Authorized;
    silent.RequestPermissions([&](PermissionStatus s) { got = s; });
    silent.ScheduleNotification(Reminder(), DateTime::From(2026, 1, 1), 86400, "icon_0", "icon_0");
    silent.CancelAllNotification();
    // Three calls leave one line between them: the notice isn't repeated.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(got, PermissionStatus::Denied);
}

}  // namespace
