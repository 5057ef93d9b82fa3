#pragma once
// SilentNotificationManager: for a desktop without a notification service. It says so once in the
// log when made and then does nothing; the permission is Denied.

#include "services/i_notification_manager.h"

namespace Packs {

class SilentNotificationManager : public INotificationManager {
  public:
    SilentNotificationManager();

    PermissionStatus GetPermissionStatus() const override { return PermissionStatus::Denied; }
    void RequestPermissions(std::function<void(PermissionStatus)> callback) override;
    void ScheduleNotification(const ICustomNotificationSetting&, DateTime, std::optional<std::int64_t>,
                              const std::string&, const std::string&) override {}
    void CancelNotification(int) override {}
    void CancelAllNotification() override {}
};

}  // namespace Packs
