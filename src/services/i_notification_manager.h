/*
 * Boundary behind which the permission controller and the daily schedule read permission state,
 * post reminders and withdraw them.
 */
#pragma once
// INotificationManager: local reminders. Times are local; a repeat interval is in seconds.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "services/i_custom_notification_setting.h"
#include "services/permission_status.h"

namespace Packs {

class INotificationManager {
  public:
    virtual ~INotificationManager() = default;
    virtual PermissionStatus GetPermissionStatus() const = 0;
    // The callback may be empty: the permission controller passes nullptr, so an implementation
    // has to test it before calling.
    virtual void RequestPermissions(std::function<void(PermissionStatus)> callback) = 0;
    // The interval is optional; the daily schedule passes 86400 for one reminder a day.
    virtual void ScheduleNotification(const ICustomNotificationSetting& setting, DateTime time,
                                      std::optional<std::int64_t> repeatIntervalSeconds,
                                      const std::string& smallIcon, const std::string& largeIcon) = 0;
    virtual void CancelNotification(int pushId) = 0;
    virtual void CancelAllNotification() = 0;
};

}  // namespace Packs
