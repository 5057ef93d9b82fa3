#pragma once
// MenuTargets: what each entry of the main menu opens. The composition root fills it; an entry whose
// screen does not exist yet opens a "coming soon" alert, so no entry is ever dead.

#include <functional>

namespace GameComponents {

struct MenuTargets {
    std::function<void()> freePlay;
    std::function<void()> daily;
    std::function<void()> weekly;
    std::function<void()> timeTrial;
    std::function<void()> leaderboard;
    std::function<void()> achievements;
    std::function<void()> themes;
    std::function<void()> settings;
    std::function<void()> endless;
};

}  // namespace GameComponents
