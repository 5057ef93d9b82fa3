/*
 * Keeps reminders in memory and mirrors them to a JSON file, which is read once on construction
 * and rewritten whole after a change. Ids are unique among scheduled reminders because Schedule
 * removes the old holder first. TakeDue hands out what has come due and moves repeating reminders
 * forward. With an empty path, loading and saving do nothing and the list lives in memory only.
 * Failures to write are logged, and the change stays in memory.
 */
#include "services/stored_reminder_list.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace Packs {

StoredReminderList::StoredReminderList(std::string filePath) : filePath_(std::move(filePath)) {
    Load();
}

void StoredReminderList::Schedule(StoredReminder reminder) {
    // A zero or negative interval turns the reminder into a one-time one; TakeDue divides by this
    // value, so it must stay positive.
    if (reminder.repeatSeconds && *reminder.repeatSeconds <= 0) reminder.repeatSeconds.reset();
    // Replaces a reminder of the same id. Cancel saves by itself when it removes something, so a
    // replacement writes the file twice.
    Cancel(reminder.id);
    reminders_.push_back(std::move(reminder));
    Save();
}

void StoredReminderList::Cancel(int id) {
    const auto before = reminders_.size();
    reminders_.erase(std::remove_if(reminders_.begin(), reminders_.end(),
                                    [id](const StoredReminder& r) { return r.id == id; }),
                     reminders_.end());
    if (reminders_.size() != before) Save();
}

void StoredReminderList::CancelAll() {
    if (reminders_.empty()) return;
    reminders_.clear();
    Save();
}

// Returns due reminders in list order, not by time; one set for exactly now counts as due.
// One-time reminders leave the list here, so the caller holds the only copy.
std::vector<StoredReminder> StoredReminderList::TakeDue(const DateTime& now) {
    std::vector<StoredReminder> due;
    std::vector<StoredReminder> kept;
    for (StoredReminder& r : reminders_) {
        if (r.fireTime.Seconds() > now.Seconds()) {
            kept.push_back(std::move(r));
            continue;
        }
        // Copied before the time is moved on, so the caller sees the time that came due.
        due.push_back(r);
        if (r.repeatSeconds) {
            // Missed repeats while the game was away are not made up: one reminder, then the next time.
            const std::int64_t step = *r.repeatSeconds;
            const std::int64_t behind = now.Seconds() - r.fireTime.Seconds();
            // Lands strictly after now. With fire time 100, step 60 and now 250, behind is 150,
            // 150 / 60 gives 2, and 100 + 3 * 60 = 280. At now 220 the result is also 280, not
            // 220.
            r.fireTime = DateTime::FromSeconds(r.fireTime.Seconds() + (behind / step + 1) * step);
            kept.push_back(std::move(r));
        }
    }
    reminders_ = std::move(kept);
    if (!due.empty()) Save();
    return due;
}

void StoredReminderList::Load() {
    if (filePath_.empty()) return;
    std::ifstream in(filePath_, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken text gives a discarded value, which is not an array and
    // so ends in the warning below.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_array()) {
        Log::Warning("Ignoring An Unreadable Reminder List: {0}", filePath_);
        return;
    }
    for (const nlohmann::json& entry : doc) {
        // A bad entry is skipped alone and the rest still load; an id and a readable time are
        // required, while a missing title or text becomes empty.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) continue;
        StoredReminder r;
        r.id = entry["id"].get<int>();
        r.title = entry.value("title", std::string());
        r.text = entry.value("text", std::string());
        if (!DateTime::TryParseIso(entry.value("fireTime", std::string()), r.fireTime)) continue;
        if (entry.contains("repeatSeconds") && entry["repeatSeconds"].is_number_integer() &&
            entry["repeatSeconds"].get<std::int64_t>() > 0) {
            r.repeatSeconds = entry["repeatSeconds"].get<std::int64_t>();
        }
        reminders_.push_back(std::move(r));
    }
}

void StoredReminderList::Save() const {
    if (filePath_.empty()) return;
    nlohmann::json doc = nlohmann::json::array();
    for (const StoredReminder& r : reminders_) {
        nlohmann::json entry = {
            {"id", r.id}, {"title", r.title}, {"text", r.text}, {"fireTime", r.fireTime.ToIsoString()}};
        if (r.repeatSeconds) entry["repeatSeconds"] = *r.repeatSeconds;
        doc.push_back(entry);
    }
    // Writing to a second file first leaves the old list intact if the write is seen to fail. The
    // inner scope closes the stream, so buffered text is flushed before the rename.
    const std::string temp = filePath_ + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // The replace handler substitutes invalid UTF-8 in a title or text, where the default
        // would throw.
        out << doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        if (!out) {
            Log::Warning("Cannot Write The Reminder List: {0}", filePath_);
            return;
        }
    }
    if (std::rename(temp.c_str(), filePath_.c_str()) != 0)
        Log::Warning("Cannot Write The Reminder List: {0}", filePath_);
}

}  // namespace Packs
