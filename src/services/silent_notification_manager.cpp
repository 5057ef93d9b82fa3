/*
 * Answers a permission request inside the call itself, with the same status GetPermissionStatus
 * gives, and ignores an empty callback.
 */
#include "services/silent_notification_manager.h"

#include "core/log.h"

namespace Packs {

SilentNotificationManager::SilentNotificationManager() {
    Log::Info("No notification service answers: reminders are off for this run");
}

void SilentNotificationManager::RequestPermissions(std::function<void(PermissionStatus)> callback) {
    if (callback) callback(PermissionStatus::Denied);
}

}  // namespace Packs
