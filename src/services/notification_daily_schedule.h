#pragma once
// NotificationDailySchedule: reminders at the times of day the player usually plays. Every run is a
// session (start time and length) kept under the storage key "Sessions"; sessions that start
// within 10 seconds of each other are one. At every pause the sessions are combined by time of day
// (neighbours less than 60 minutes apart merge), the longest are taken noticePerDay at most and at
// least differentMin minutes apart, and one reminder a day is scheduled at each.

#include <optional>
#include <string>
#include <vector>

#include "data_manager/data_value.h"
#include "data_manager/i_data_storage.h"
#include "data_manager/saved_data_bool_object.h"
#include "services/i_custom_notification_setting.h"
#include "services/i_notification_manager.h"
#include "services/i_service_clock.h"
#include "services/notification_daily_schedule_instance.h"

namespace Packs {

class NotificationDailySchedule {
  public:
    static constexpr const char* kSessionsKey = "Sessions";
    static constexpr int kSameSessionSeconds = 10;
    static constexpr int kCombineMinutes = 60;
    static constexpr std::int64_t kDaySeconds = 86400;

    // A time of day (seconds since midnight) with the combined length there.
    struct TopTime {
        int secondsOfDay = 0;
        double length = 0;
        bool operator==(const TopTime&) const = default;
    };

    struct Deps {
        IDataStorage& dataStore;
        INotificationManager& notificationManager;
        const ICustomNotificationSetting& notificationSetting;
        const IServiceClock& clock;
        NotificationDailyScheduleInstance* instanceObject = nullptr;  // optional: the slot it registers in
        SavedDataBoolObject* enableNotification = nullptr;            // optional: null is on
    };

    explicit NotificationDailySchedule(Deps deps) : deps_(deps) {}
    ~NotificationDailySchedule();

    int noticePerDay = 2;
    int differentMin = 120;

    // When the schedule is made: registers, starts the session of this run, adds the defaults to
    // an empty record.
    void Awake();
    void OnApplicationPause(bool paused);
    void ClearAndStopNoticeData();

    // Schedules the reminders; returns their fire times.
    std::vector<DateTime> ScheduleNotice();

    std::vector<SessionData> Sessions() const;

    // The rules, open for tests and tools.
    static int SecondsOfDay(const DateTime& time) {
        return static_cast<int>(time.Seconds() - time.Date().Seconds());
    }
    static std::vector<SessionData> SimplerData(std::vector<SessionData> sessions, int minutes);
    static std::vector<TopTime> TopTimes(const std::vector<SessionData>& sessions);
    static std::vector<TopTime> SelectTimes(const std::vector<TopTime>& top, int noticePerDay,
                                            int differentMin);
    static DateTime FireTime(const DateTime& now, int secondsOfDay);
    // A length as "hh:mm:ss" ("d.hh:mm:ss" from a day on).
    static std::string SpanText(double seconds);

  private:
    std::shared_ptr<SessionDataList> Stored() const;
    void AddData(const SessionData& data);
    void AddDefaultSessions();

    Deps deps_;
    std::optional<SessionData> currentData_;
};

}  // namespace Packs
