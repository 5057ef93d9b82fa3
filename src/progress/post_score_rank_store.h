#pragma once
// PostScoreRankStore: the player's rank point total (posted to the leaderboard) and the award list
// of the last win, the text "|title_points|title_points…" that the win screen reads.
//
// Level points grow with the board: the larger of rows and columns up to 6 gives 1, 7–8 gives 2,
// 9–10 gives 3, 11–12 gives 4, 13 and more 5, and a perfect result adds the perfect bonus. A first
// win earns the level points and, when perfect, the bonus once more in an award of its own (base + 2
// in all); a Passed level won again perfect earns the bonus; a board or pack completed for the first
// time earns 25 or 100.

#include <string>

#include "core/i_persisted_value.h"
#include "level_data/level_data.h"
#include "line_engine/passed_enum.h"

namespace GameComponents {

class LevelScoreStore;

class PostScoreRankStore {
  public:
    static constexpr const char* kTitleCompletedLevel = "Completed level - {0}x{1} size:";
    static constexpr const char* kTitlePerfectLevel = "Perfect level:";
    static constexpr const char* kTitleCompletedBoard = "Completed board:";
    static constexpr const char* kTitleCompletedPackage = "Completed package:";
    // Results beyond each 60 earn one more point in the rebuild, up to 3 more.
    static constexpr int kRebuildTierSize = 60;
    static constexpr int kRebuildMaxTier = 3;

    struct Deps {
        Packs::IPersistedInt& PostScoreRank;
        Packs::IPersistedString& StepEarnPostScore;
    };
    explicit PostScoreRankStore(Deps deps)
        : PostScoreRank(deps.PostScoreRank), StepEarnPostScore(deps.StepEarnPostScore) {}
    // The results store refers to this object.
    PostScoreRankStore(const PostScoreRankStore&) = delete;
    PostScoreRankStore& operator=(const PostScoreRankStore&) = delete;

    // The one late link: the results store calls it from its constructor, since each of the two
    // needs the other (results earn points here; the points read the previous results there).
    // Until then nothing here can run.
    void LinkLevelScoreStore(LevelScoreStore& store) { levelScoreStore = &store; }

    // Rebuilds the total from the stored results when it is 0 (an install that kept its results
    // but not its total). Adds no awards.
    void Init();
    // Run before the new result is stored: it compares with the previous one.
    void UpdatePostScoreRank(const LevelData& level, PassedEnum passedType);
    void UpdatePostScoreRankByBoardComplete(int packId, int idPage, bool isCompleted);
    void UpdatePostScoreRankByPackComplete(int packId, bool isCompleted);
    // Empties the award list (for instance when a level opens, so that the win screen shows the
    // awards of that level's win only).
    void ClearStepEarnPostScore();

    static int PostScoreEarnByLevel(const LevelData& level, PassedEnum passedType);

  private:
    Packs::IPersistedInt& PostScoreRank;
    LevelScoreStore* levelScoreStore = nullptr;  // the late link, set by the results store
    Packs::IPersistedString& StepEarnPostScore;

    void AddTitleAndScoreToStepEarn(const std::string& title, int score);
    void AddToTotal(int points);
};

}  // namespace GameComponents
