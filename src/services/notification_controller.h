#pragma once
// NotificationController: the permission steps when the game starts. With the permission granted,
// reminders still pending from earlier are withdrawn while the game is open; without it, the
// controller waits until the scene allows asking (flagCanRequestPermission) and withdraws them
// 3 seconds later. On iOS nothing is asked before the app has been opened once ("CountTimeOpenApp").

#include "data_manager/saved_data_bool_object.h"
#include "engine/i_device.h"
#include "engine/i_prefs.h"
#include "services/i_notification_manager.h"
#include "services/service_timers.h"

namespace Packs {

class NotificationController {
  public:
    static constexpr const char* kCountTimeOpenAppKey = "CountTimeOpenApp";

    NotificationController(INotificationManager& notificationManager, IPrefs& prefs, ServiceTimers& timers,
                           RuntimePlatform platform, SavedDataBoolObject* flagCanRequestPermission = nullptr)
        : notificationManager_(notificationManager),
          prefs_(prefs),
          timers_(timers),
          platform_(platform),
          flagCanRequestPermission_(flagCanRequestPermission) {}
    ~NotificationController() { timers_.CancelOwner(this); }

    void Awake();
    bool Waiting() const { return timers_.PendingFor(this) > 0; }

  private:
    void PollPermissionFlag();

    INotificationManager& notificationManager_;
    IPrefs& prefs_;
    ServiceTimers& timers_;
    RuntimePlatform platform_;
    SavedDataBoolObject* flagCanRequestPermission_;
};

}  // namespace Packs
