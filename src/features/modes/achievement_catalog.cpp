/*
 * Turns packs and win goals into the display data of the achievements screen. Build makes four
 * categories with two local helpers and fills each from its own part of the dependencies, while
 * WinGoals reads from the scene data the goal list that Build takes as input. Both are static and
 * keep no state between calls.
 */
#include "features/modes/achievement_catalog.h"

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "core/mode_text_keys.h"

namespace GameComponents {

std::vector<AchievementCategoryStore> AchievementCatalog::Build(const Deps& deps) {
    const Packs::ITextSource& t = deps.texts;
    auto category = [&](Packs::TextKey title, Packs::Color color) {
        AchievementCategoryStore c;
        c.title = t.Text(title);
        c.color = color;
        return c;
    };
    // Takes the title and the pack list by value and moves them into the item, so the lists in
    // deps stay unchanged.
    auto packsItem = [&](std::string title, std::vector<LevelDataObject*> packs, AchievementType type,
                         int id) {
        AchievementPackStore s;
        s.packs = std::move(packs);
        s.title = std::move(title);
        s.achievementType = type;
        s.id = id;
        return s;
    };
    AchievementCategoryStore free =
        category(Packs::ModeTextKeys::CategoryFreePlay, Packs::Color::FromHex(0x4FC3F7));
    // Ids follow the position of the group: three groups get 1, 2 and 3, so reordering groups
    // changes their ids. They stay apart from the fixed ids below for up to 100 groups.
    int id = 1;
    for (const PackGroup& group : deps.freePlayGroups) {
        free.achievementPacks.push_back(
            packsItem(group.groupName.GetText(), group.packs, AchievementType::FreePack, id++));
    }
    AchievementCategoryStore modes =
        category(Packs::ModeTextKeys::CategoryDailyWeekly, Packs::Color::FromHex(0xFFB74D));
    modes.achievementPacks.push_back(packsItem(t.Text(Packs::ModeTextKeys::AchievementDailyPacks),
                                               deps.dailyPacks, AchievementType::DailyPuzzle, 101));
    modes.achievementPacks.push_back(packsItem(t.Text(Packs::ModeTextKeys::AchievementWeeklyPacks),
                                               deps.weeklyPacks, AchievementType::WeeklyPuzzle, 102));
    AchievementCategoryStore trial =
        category(Packs::ModeTextKeys::CategoryTimeTrial, Packs::Color::FromHex(0x4DD0E1));
    const Packs::TextKey trialTitles[] = {Packs::ModeTextKeys::AchievementShortPack,
                                          Packs::ModeTextKeys::AchievementMediumPack,
                                          Packs::ModeTextKeys::AchievementLongPack};
    const std::vector<LevelDataObject*>& timePacks = deps.timeTrialPacks;
    // Stops at the shorter of the pack list and the three titles: two packs give ids 201 and 202,
    // and a fourth pack is ignored.
    for (std::size_t i = 0; i < timePacks.size() && i < 3; ++i) {
        trial.achievementPacks.push_back(packsItem(t.Text(trialTitles[i]), {timePacks[i]},
                                                   AchievementType::TimeTrial, 201 + static_cast<int>(i)));
    }
    AchievementCategoryStore wins =
        category(Packs::ModeTextKeys::CategoryWins, Packs::Color::FromHex(0xAED581));
    for (const WinCountAchievement& goal : deps.winGoals) {
        AchievementPackStore s;
        s.achievementType = AchievementType::WinCount;
        s.id = goal.id;
        s.winCountAsk = goal.winCountAsk;
        s.askWinCountPerfect = goal.askWinCountPerfect;
        s.title = Packs::Format(t.Text(goal.askWinCountPerfect ? Packs::ModeTextKeys::AchievementPerfectTitle
                                                               : Packs::ModeTextKeys::AchievementWinsTitle),
                                goal.winCountAsk);
        s.desc = goal.desc;
        wins.achievementPacks.push_back(s);
    }
    // The order matters: kStreakCategory is 1 and so points at modes, the second entry.
    return {free, modes, trial, wins};
}

std::vector<WinCountAchievement> AchievementCatalog::WinGoals(const SceneData& game) {
    std::vector<WinCountAchievement> out;
    const nlohmann::json* list = game.Find("winCountArchives");
    // A missing or non-array list gives no goals, and the wins category is then empty.
    if (!list || !list->is_array()) return out;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) continue;
        // An absent field takes its default: 0, false or empty text. A text where a number is
        // expected makes value() throw.
        out.push_back({entry.value("id", 0), entry.value("winCountAsk", 0),
                       entry.value("askWinCountPerfect", false), entry.value("desc", std::string())});
    }
    return out;
}

}  // namespace GameComponents
