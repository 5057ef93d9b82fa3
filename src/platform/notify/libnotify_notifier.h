#pragma once
// LibnotifyNotifier: shows reminders through the desktop session's notification service.
// Create() answers null when libnotify cannot start or no service answers, so the game falls back
// to the silent reminders (which say so once in the log).

#include <memory>
#include <string>

#include "services/desktop_notification_manager.h"

namespace Packs {

class LibnotifyNotifier : public IDesktopNotifier {
  public:
    static std::unique_ptr<LibnotifyNotifier> Create(const std::string& appName);
    ~LibnotifyNotifier() override;

    bool Show(const std::string& title, const std::string& text) override;

  private:
    LibnotifyNotifier() = default;
};

}  // namespace Packs
