/*
 * Turns the record of past runs into daily reminders. Awake opens a session for this run, and each
 * pause writes its length so far into the stored list and, unless reminders are switched off,
 * schedules from that list. Scheduling is a chain of static steps: merge sessions by time of day,
 * rank them by length, pick times far enough apart, and turn each into a date. The list is shared
 * with the data store, so changes are made in place and then handed back with SetData.
 */
#include "services/notification_daily_schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/log.h"

namespace Packs {

void NotificationDailyScheduleInstance::ResetNotice() {
    if (Instance) Instance->ClearAndStopNoticeData();
}

NotificationDailySchedule::~NotificationDailySchedule() {
    // Clears the slot only while it still points here, so a schedule that registered later keeps
    // its place.
    if (deps_.instanceObject && deps_.instanceObject->Instance == this)
        deps_.instanceObject->Instance = nullptr;
}

std::string NotificationDailySchedule::SpanText(double seconds) {
    // Rounds to whole seconds first, so the parts always agree: 90061 gives "1.01:01:01", 3600
    // gives "01:00:00".
    const auto total = static_cast<std::int64_t>(std::llround(seconds));
    const std::int64_t days = total / 86400;
    char buffer[48];
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, "%lld.%02d:%02d:%02d", static_cast<long long>(days),
                      static_cast<int>(total / 3600 % 24), static_cast<int>(total / 60 % 60),
                      static_cast<int>(total % 60));
    } else {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(total / 3600),
                      static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    }
    return buffer;
}

std::shared_ptr<SessionDataList> NotificationDailySchedule::Stored() const {
    return deps_.dataStore.GetCollection<SessionDataList>(kSessionsKey);
}

std::vector<SessionData> NotificationDailySchedule::Sessions() const {
    return *Stored();
}

void NotificationDailySchedule::Awake() {
    if (deps_.instanceObject) deps_.instanceObject->Instance = this;
    currentData_ = SessionData{deps_.clock.Now(), 0.0};
    if (Stored()->empty()) AddDefaultSessions();
}

void NotificationDailySchedule::AddDefaultSessions() {
    // Today's date only completes the value; scheduling reads just the time of day.
    const DateTime midnight = deps_.clock.Now().Date();
    AddData({midnight.AddSeconds(12 * 3600 + 30 * 60), 180.0});
    AddData({midnight.AddSeconds(20 * 3600 + 30 * 60), 180.0});
}

void NotificationDailySchedule::AddData(const SessionData& data) {
    auto list = Stored();
    SessionData copy = data;
    bool replaced = false;
    for (SessionData& stored : *list) {
        // A run is added again at every pause with the same start, so it replaces its own entry
        // instead of piling up. The longer length wins, and starts exactly 10 seconds apart stay
        // separate.
        if (std::llabs(stored.time.Seconds() - copy.time.Seconds()) < kSameSessionSeconds) {
            copy.length = std::max(copy.length, stored.length);
            stored = copy;
            replaced = true;
            Log::Info("NT Replace Data: {0}=>{1}", copy.time, SpanText(copy.length));
            break;
        }
    }
    if (!replaced) {
        list->push_back(copy);
        Log::Info("NT Add Data: {0}=>{1}", copy.time, SpanText(copy.length));
    }
    // The list is changed in place; storing it again marks the storage for the next save.
    deps_.dataStore.SetData(kSessionsKey, DataValue(list));
}

void NotificationDailySchedule::OnApplicationPause(bool paused) {
    if (!paused) return;
    // After a clear there is no session of this run to record until the next start.
    if (currentData_) {
        // Measured from Awake, not from the last pause, so each pause overwrites the entry with
        // the whole span. It is stored before scheduling so that this run counts too.
        currentData_->length =
            static_cast<double>(deps_.clock.Now().Seconds() - currentData_->time.Seconds());
        AddData(*currentData_);
    }
    if (!deps_.enableNotification || deps_.enableNotification->Value()) ScheduleNotice();
}

void NotificationDailySchedule::ClearAndStopNoticeData() {
    // Without this reset the next pause would put the current run back into the cleared list.
    currentData_.reset();
    auto list = Stored();
    list->clear();
    deps_.dataStore.SetData(kSessionsKey, DataValue(list));
    AddDefaultSessions();
    Log::Info("Notification Data Cleared!");
}

std::vector<SessionData> NotificationDailySchedule::SimplerData(std::vector<SessionData> sessions,
                                                                int minutes) {
    std::stable_sort(sessions.begin(), sessions.end(), [](const SessionData& a, const SessionData& b) {
        return SecondsOfDay(a.time) < SecondsOfDay(b.time);
    });
    const int limit = minutes * 60;
    // Each merge changes a time and shortens the list, so the scan starts over until no neighbours
    // are close. With 60 minutes, 12:30 (180 s) and 13:10 (600 s) become 13:10 with 780 s, which
    // can then absorb 14:00. The longer session gives the time; on a tie the later one does.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i + 1 < sessions.size(); ++i) {
            const SessionData& a = sessions[i];
            const SessionData& b = sessions[i + 1];
            if (SecondsOfDay(b.time) - SecondsOfDay(a.time) < limit) {
                SessionData one{a.length > b.length ? a.time : b.time, a.length + b.length};
                sessions[i] = one;
                sessions.erase(sessions.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                merged = true;
                break;
            }
        }
    }
    return sessions;
}

std::vector<NotificationDailySchedule::TopTime> NotificationDailySchedule::TopTimes(
    const std::vector<SessionData>& sessions) {
    auto combined = SimplerData(sessions, kCombineMinutes);
    // Stable, so equal lengths keep their order by time of day.
    std::stable_sort(combined.begin(), combined.end(),
                     [](const SessionData& a, const SessionData& b) { return a.length > b.length; });
    std::vector<TopTime> top;
    for (const auto& s : combined) top.push_back({SecondsOfDay(s.time), s.length});
    return top;
}

std::vector<NotificationDailySchedule::TopTime> NotificationDailySchedule::SelectTimes(
    const std::vector<TopTime>& top, int noticePerDay, int differentMin) {
    std::vector<TopTime> taken;
    for (const TopTime& t : top) {
        if (static_cast<int>(taken.size()) >= noticePerDay) break;
        // Greedy from the longest: at 120 minutes, after 12:30 is taken, 14:00 is skipped but
        // 14:30 passes. The result may hold fewer than noticePerDay times.
        const bool tooClose = std::any_of(taken.begin(), taken.end(), [&](const TopTime& other) {
            return std::abs(other.secondsOfDay - t.secondsOfDay) < differentMin * 60;
        });
        if (!tooClose) taken.push_back(t);
    }
    return taken;
}

DateTime NotificationDailySchedule::FireTime(const DateTime& now, int secondsOfDay) {
    DateTime fire = now.Date().AddSeconds(secondsOfDay);
    // A reminder is at least an hour away: for 12:30, at 11:30 it fires today, at 12:00 it moves
    // to tomorrow.
    if (fire < now.AddSeconds(3600)) fire = fire.AddSeconds(kDaySeconds);
    return fire;
}

std::vector<DateTime> NotificationDailySchedule::ScheduleNotice() {
    const auto sessions = Sessions();
    for (const auto& s : sessions) Log::Info("Session: {0}=>{1}", s.time, s.length / 60.0);
    const auto top = TopTimes(sessions);
    for (const auto& t : top) {
        Log::Info("Top: {0}=>{1}", SpanText(t.secondsOfDay), SpanText(t.length));
    }
    const DateTime now = deps_.clock.Now();
    std::vector<DateTime> fires;
    for (const TopTime& t : SelectTimes(top, noticePerDay, differentMin)) {
        const DateTime fire = FireTime(now, t.secondsOfDay);
        Log::Info("Start Schedule: {0}", fire);
        deps_.notificationManager.ScheduleNotification(deps_.notificationSetting, fire, kDaySeconds, "icon_0",
                                                       "icon_0");
        fires.push_back(fire);
    }
    return fires;
}

}  // namespace Packs
