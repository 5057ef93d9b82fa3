/*
 * Runs once at start and either withdraws pending reminders at once or polls a flag through the
 * shared timers before doing so.
 */
#include "services/notification_controller.h"

namespace Packs {

namespace {
constexpr double kPollSeconds = 0.5;
constexpr double kCancelAfterSeconds = 3.0;
}  // namespace

void NotificationController::Awake() {
    const bool canRequest =
        !(platform_ == RuntimePlatform::IPhone && prefs_.GetInt(kCountTimeOpenAppKey, 0) <= 0);
    if (!canRequest) return;
    if (notificationManager_.GetPermissionStatus() == PermissionStatus::Authorized) {
        notificationManager_.RequestPermissions(nullptr);
        notificationManager_.CancelAllNotification();
        return;
    }
    // The timer is owned by this object, so the destructor's CancelOwner keeps the callback from
    // running on a dead controller.
    timers_.After(
        kPollSeconds, [this] { PollPermissionFlag(); }, this);
}

void NotificationController::PollPermissionFlag() {
    // Without a flag object there is nothing to wait for, and the 3 second delay starts at the
    // first poll.
    if (flagCanRequestPermission_ && !flagCanRequestPermission_->Value()) {
        timers_.After(
            kPollSeconds, [this] { PollPermissionFlag(); }, this);
        return;
    }
    timers_.After(
        kCancelAfterSeconds, [this] { notificationManager_.CancelAllNotification(); }, this);
}

}  // namespace Packs
