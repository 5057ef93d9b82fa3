/*
 * Decides whether today's hint gift is offered, using preferences as its memory between launches.
 */
#include "progress/auto_add_hint_daily.h"

#include <cstdio>

#include "core/log.h"

namespace GameComponents {

AutoAddHintDaily::AutoAddHintDaily(Deps deps) : deps_(std::move(deps)) {
    wired_ = deps_.currentHintCount && deps_.prefs && deps_.clock;
    if (!wired_)
        Packs::Log::Error("Auto Add Hint Daily Is Missing The Hint Count, The Preferences Or The Clock");
}

std::string AutoAddHintDaily::DayKey(const Packs::DateTime& date) {
    char buffer[16];
    // The remainders hold each part to two digits, so the buffer is large enough; adding 100 keeps
    // a negative year's part from going below zero.
    std::snprintf(buffer, sizeof buffer, "%02d%02d%02d", date.Day() % 100, date.Month() % 100,
                  ((date.Year() % 100) + 100) % 100);
    return std::string(kHintDayPrefix) + buffer;
}

void AutoAddHintDaily::Run() {
    if (!wired_) return;
    if (deps_.prefs->GetInt(deps_.isOpenGameAtLeast2Times, 0) <= 0) {
        deps_.prefs->SetInt(deps_.isOpenGameAtLeast2Times, 1);
        return;
    }
    // Returns without marking the day, so a later run today can still offer the gift.
    if (deps_.currentHintCount->Value() >= deps_.limitCurrentHintCount) return;
    const std::string today = DayKey(deps_.clock->Now());
    if (deps_.prefs->GetInt(today, 0) > 0) return;
    actionAddHintEvent.Raise();
    deps_.prefs->SetInt(today, 1);
}

}  // namespace GameComponents
