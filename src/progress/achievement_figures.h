#pragma once
// AchievementFigures: what the achievements screen shows, worked out from the results:
//   - an achievement item: title, description, progress 0..1 and its two marks (all levels won /
//     all won perfectly; for a win-count goal, the goal reached);
//   - the header: complete packs out of all free-play packs, "{0}/{1}";
//   - the daily streak item: the format's three "{}" filled with current, longest and completed.
// PackTally counts a fixed list of packs as their levels arrive one pack after another.

#include <string>
#include <vector>

#include "level_data/level_data.h"
#include "level_data/pack_data_object.h"
#include "progress/achievement_pack_store.h"

namespace GameComponents {

class LevelScoreStore;

class AchievementFigures {
  public:
    struct Item {
        std::string title;
        std::string desc;
        float progress = 0;
        bool passedMark = false;
        bool perfectMark = false;
    };

    struct PackTally {
        int levels = 0;
        int passed = 0;
        int perfect = 0;
        // Counts one delivered pack's levels.
        void Add(const std::vector<LevelData>& packLevels, LevelScoreStore& scores);
        // Progress and marks of the levels so far (0 and no marks while there are none).
        float Progress() const;
        bool PassedMark() const { return levels > 0 && passed == levels; }
        bool PerfectMark() const { return levels > 0 && perfect == levels; }
    };

    // descTxtDataFormat: the localised description with "{}" for the title; txtPackFormat: the
    // localised word for "packs".
    static Item ForItem(const AchievementPackStore& store, LevelScoreStore& scores, int winCount,
                        int winCountPerfect, const std::string& descTxtDataFormat,
                        const std::string& txtPackFormat);
    static std::string HeaderText(int countCompletePacks, const PackDataObject& freePacks);
    // Empty text when the format has fewer than two "{}".
    static std::string DailyStreakText(const std::string& descTxtFormat, int currentStreak, int longestStreak,
                                       int dayCompleted);
    // Every "{}" of the format replaced by the value.
    static std::string FillBraces(const std::string& format, const std::string& value);
};

}  // namespace GameComponents
