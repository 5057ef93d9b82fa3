#pragma once
// DesktopNotificationManager: reminders on a desktop whose notification service shows a message
// at once but keeps no schedule. The schedule is a StoredReminderList in the data folder; Poll(now)
// shows what is due through the notifier. StartPolling runs Poll once a second on a worker thread
// (the notifier is only ever called there), so reminders come while the game is minimised and
// its frames stand still. The permission is granted: the desktop asks nobody.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "services/i_notification_manager.h"
#include "services/stored_reminder_list.h"

namespace Packs {

// Shows one message now; false when the service refused it.
class IDesktopNotifier {
  public:
    virtual ~IDesktopNotifier() = default;
    virtual bool Show(const std::string& title, const std::string& text) = 0;
};

class DesktopNotificationManager : public INotificationManager {
  public:
    DesktopNotificationManager(std::unique_ptr<IDesktopNotifier> notifier, std::string listPath,
                               SystemLanguage language = SystemLanguage::English);
    ~DesktopNotificationManager() override;

    PermissionStatus GetPermissionStatus() const override { return PermissionStatus::Authorized; }
    void RequestPermissions(std::function<void(PermissionStatus)> callback) override;
    void ScheduleNotification(const ICustomNotificationSetting& setting, DateTime time,
                              std::optional<std::int64_t> repeatIntervalSeconds, const std::string& smallIcon,
                              const std::string& largeIcon) override;
    void CancelNotification(int pushId) override;
    void CancelAllNotification() override;

    // Shows the reminders due at `now`; returns how many were shown.
    int Poll(const DateTime& now);
    void StartPolling();
    std::vector<StoredReminder> Scheduled() const;

  private:
    std::unique_ptr<IDesktopNotifier> notifier_;
    SystemLanguage language_;
    mutable std::mutex mutex_;
    StoredReminderList list_;
    std::mutex notifierMutex_;
    std::thread worker_;
    std::condition_variable wake_;
    bool stop_ = false;
};

}  // namespace Packs
