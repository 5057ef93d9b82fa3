#pragma once
// NotificationInAppController: hands every show request of the shared NotificationInAppEvent to
// the banner view while it lives.

#include "core/event.h"
#include "engine/component.h"
#include "service_views/notification_in_app.h"
#include "service_views/notification_in_app_event.h"

namespace GameComponents {

class NotificationInAppController : public Packs::Component {
  public:
    NotificationInAppController(NotificationInAppEvent& notiEvent, NotificationInApp& notiView)
        : notiEvent_(notiEvent), notiView_(notiView) {}

  protected:
    void OnEnable() override {
        subscription_ = notiEvent_.EventShow.Scoped(
            [this](const std::string& title, const std::string& text) { notiView_.Show(title, text); });
    }
    void OnDisable() override { subscription_.Reset(); }

  private:
    NotificationInAppEvent& notiEvent_;
    NotificationInApp& notiView_;
    Packs::Subscription subscription_;
};

}  // namespace GameComponents
