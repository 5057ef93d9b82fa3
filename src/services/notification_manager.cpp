/*
 * Builds the one-off reminder and sends it through the platform's ordinary scheduling call;
 * permission answers come back through a wrapper that tolerates an empty callback.
 */
#include "services/notification_manager.h"

#include "services/custom_notification_setting.h"

namespace Packs {

void NotificationManager::RequestPermissions(std::function<void(PermissionStatus)> callback) {
    platform_.RequestPermissions([callback](PermissionStatus status) {
        if (callback) callback(status);
    });
}

void NotificationManager::ShowNotificationNow(int pushId, const std::string& title, const std::string& text) {
    const auto setting = CustomNotificationSetting::CreateInstanceWithData(pushId, title, text, language_);
    // Due one second after the clock's current time; std::nullopt means no repeat.
    platform_.ScheduleNotification(setting, clock_.Now().AddSeconds(1), std::nullopt, "icon_0", "icon_0");
}

}  // namespace Packs
