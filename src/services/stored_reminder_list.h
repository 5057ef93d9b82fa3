#pragma once
// StoredReminderList: the scheduled reminders of the desktop, kept in a JSON file of the data
// folder (written through a temporary file at every change) so the schedule survives restarts.
// A reminder has an id, a title and text, a fire time and an optional repeat interval; scheduling
// an id again replaces it. TakeDue(now) hands out every reminder whose time has come: a repeating
// one moves on to its next time after now, the others are removed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"

namespace Packs {

struct StoredReminder {
    int id = 0;
    std::string title;
    std::string text;
    DateTime fireTime;
    std::optional<std::int64_t> repeatSeconds;
    bool operator==(const StoredReminder&) const = default;
};

class StoredReminderList {
  public:
    // An empty path keeps the list in memory only.
    explicit StoredReminderList(std::string filePath);

    void Schedule(StoredReminder reminder);
    void Cancel(int id);
    void CancelAll();
    std::vector<StoredReminder> TakeDue(const DateTime& now);
    const std::vector<StoredReminder>& All() const { return reminders_; }

  private:
    void Load();
    void Save() const;

    std::string filePath_;
    std::vector<StoredReminder> reminders_;
};

}  // namespace Packs
