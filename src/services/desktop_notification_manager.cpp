/*
 * Keeps reminders in a stored list and shows the due ones from a polling thread. Scheduling
 * settles language and text variant at once, so the list receives a finished title and text. Poll
 * asks the list for what is due and hands it to the notifier. mutex_ guards the list and the stop
 * flag, notifierMutex_ the notifier, and the two are not held together.
 */
#include "services/desktop_notification_manager.h"

#include <random>

#include "core/log.h"

namespace Packs {

DesktopNotificationManager::DesktopNotificationManager(std::unique_ptr<IDesktopNotifier> notifier,
                                                       std::string listPath, SystemLanguage language)
    : notifier_(std::move(notifier)), language_(language), list_(std::move(listPath)) {}

DesktopNotificationManager::~DesktopNotificationManager() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so the worker cannot miss it between testing the flag and going to
        // sleep. The join below is needed because destroying a joinable thread ends the program.
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void DesktopNotificationManager::RequestPermissions(std::function<void(PermissionStatus)> callback) {
    if (callback) callback(PermissionStatus::Authorized);
}

void DesktopNotificationManager::ScheduleNotification(const ICustomNotificationSetting& setting,
                                                      DateTime time,
                                                      std::optional<std::int64_t> repeatIntervalSeconds,
                                                      const std::string& /*smallIcon*/,
                                                      const std::string& /*largeIcon*/) {
    static std::mt19937 random(std::random_device{}());
    const PushSetting text = setting.GetPushSetting(language_).GetRandomSetting(random);
    std::lock_guard<std::mutex> lock(mutex_);
    list_.Schedule({setting.PushId(), text.title, text.text, time, repeatIntervalSeconds});
}

void DesktopNotificationManager::CancelNotification(int pushId) {
    std::lock_guard<std::mutex> lock(mutex_);
    list_.Cancel(pushId);
}

void DesktopNotificationManager::CancelAllNotification() {
    std::lock_guard<std::mutex> lock(mutex_);
    list_.CancelAll();
}

std::vector<StoredReminder> DesktopNotificationManager::Scheduled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return list_.All();
}

int DesktopNotificationManager::Poll(const DateTime& now) {
    std::vector<StoredReminder> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        due = list_.TakeDue(now);
    }
    int shown = 0;
    // Showing happens outside mutex_, so a slow notifier does not block scheduling or cancelling.
    // A reminder already taken is still shown if it is cancelled meanwhile.
    std::lock_guard<std::mutex> lock(notifierMutex_);
    for (const StoredReminder& r : due) {
        if (notifier_ && notifier_->Show(r.title, r.text)) {
            ++shown;
        } else {
            Log::Warning("A Reminder Could Not Be Shown: {0}", r.id);
        }
    }
    return shown;
}

void DesktopNotificationManager::StartPolling() {
    if (worker_.joinable()) return;
    worker_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_; });
            if (stop_) break;
            // Poll locks mutex_ itself and the mutex is not recursive, so keeping it here would
            // deadlock.
            lock.unlock();
            Poll(DateTime::Now());
            lock.lock();
        }
    });
}

}  // namespace Packs
