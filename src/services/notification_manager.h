/*
 * Wraps another INotificationManager behind the same interface, so code written against the
 * interface can hold either one. Scheduling, cancelling and permission calls go to the wrapped
 * manager, while the one-off reminder also draws on the clock and language held here.
 */
#pragma once
// NotificationManager: the game's notification entry point; forwards to the platform's manager
// and adds ShowNotificationNow (a one-off reminder a second from now).

#include <string>

#include "core/system_language.h"
#include "services/i_notification_manager.h"
#include "services/i_service_clock.h"

namespace Packs {

class NotificationManager : public INotificationManager {
  public:
    // One-off reminders shown without an id share this one, so CancelNotification(kDefaultPushId)
    // is the call that addresses them.
    static constexpr int kDefaultPushId = 442666;

    // The platform and clock are kept as references, so both must outlive this object.
    NotificationManager(INotificationManager& platform, const IServiceClock& clock,
                        SystemLanguage language = SystemLanguage::English)
        : platform_(platform), clock_(clock), language_(language) {}

    PermissionStatus GetPermissionStatus() const override { return platform_.GetPermissionStatus(); }
    void RequestPermissions(std::function<void(PermissionStatus)> callback) override;
    void ScheduleNotification(const ICustomNotificationSetting& setting, DateTime time,
                              std::optional<std::int64_t> repeatIntervalSeconds, const std::string& smallIcon,
                              const std::string& largeIcon) override {
        platform_.ScheduleNotification(setting, time, repeatIntervalSeconds, smallIcon, largeIcon);
    }
    void CancelNotification(int pushId) override { platform_.CancelNotification(pushId); }
    void CancelAllNotification() override { platform_.CancelAllNotification(); }

    void ShowNotificationNow(const std::string& title, const std::string& text) {
        ShowNotificationNow(kDefaultPushId, title, text);
    }
    void ShowNotificationNow(int pushId, const std::string& title, const std::string& text);

  private:
    INotificationManager& platform_;
    const IServiceClock& clock_;
    // Fixed at construction and used only to build one-off reminders; scheduled settings arrive
    // ready-made.
    SystemLanguage language_;
};

}  // namespace Packs
