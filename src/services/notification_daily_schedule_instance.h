#pragma once
// NotificationDailyScheduleInstance: how other parts reach the reminder schedule (it registers
// itself here when made). ResetNotice() clears the recorded sessions.

namespace Packs {

class NotificationDailySchedule;

class NotificationDailyScheduleInstance {
  public:
    NotificationDailySchedule* Instance = nullptr;
    void ResetNotice();
};

}  // namespace Packs
