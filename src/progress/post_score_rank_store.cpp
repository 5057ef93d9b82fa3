/*
 * Turns wins into rank points and keeps two saved values in step: an award raises the total
 * through AddToTotal and appends a matching entry to the award text. The three Update methods
 * compare with what the results store still holds, so they have to run before the new result is
 * written; otherwise a first win would look like a repeat and earn nothing. Init works apart from
 * them, setting the total directly.
 */
#include "progress/post_score_rank_store.h"

#include <algorithm>
#include <limits>

#include "core/log.h"
#include "progress/game_const.h"
#include "progress/level_score_store.h"

namespace GameComponents {

int PostScoreRankStore::PostScoreEarnByLevel(const LevelData& level, PassedEnum passedType) {
    if (passedType == PassedEnum::None) return 0;
    // The longer side decides alone: 5 by 9 gives m = 9 and base 3, the same as 9 by 9.
    const int m = std::max(level.row, level.col);
    int base = 5;
    if (m <= 6)
        base = 1;
    else if (m <= 8)
        base = 2;
    else if (m <= 10)
        base = 3;
    else if (m <= 12)
        base = 4;
    return passedType == PassedEnum::PassedPerfect ? base + GameConst::ScoreRankPerfectThenNormalPass : base;
}

void PostScoreRankStore::AddToTotal(int points) {
    // The total is read from a storage file: saturate rather than overflow a damaged or huge value.
    constexpr long long kLow = std::numeric_limits<int>::min();
    constexpr long long kHigh = std::numeric_limits<int>::max();
    // Widened before adding, because an int sum would overflow before the clamp could see it:
    // 2147483647 + 3 is held as 2147483650 and stored as 2147483647.
    const long long sum = static_cast<long long>(PostScoreRank.Value()) + points;
    PostScoreRank.SetValue(static_cast<int>(std::clamp(sum, kLow, kHigh)));
}

void PostScoreRankStore::AddTitleAndScoreToStepEarn(const std::string& title, int score) {
    // The separator leads every entry, the first included, so splitting the text on "|" yields an
    // empty piece first.
    StepEarnPostScore.SetValue(StepEarnPostScore.Value() + "|" + Packs::Format("{0}_{1}", title, score));
}

void PostScoreRankStore::ClearStepEarnPostScore() {
    StepEarnPostScore.SetValue(std::string());
}

void PostScoreRankStore::UpdatePostScoreRank(const LevelData& level, PassedEnum passedType) {
    if (passedType == PassedEnum::None) return;
    const PassedEnum previous = levelScoreStore ? levelScoreStore->GetLevelScore(level.id) : PassedEnum::None;
    const int bonus = GameConst::ScoreRankPerfectThenNormalPass;
    // A level already won can earn only the step from Passed to PassedPerfect; a replay with an
    // equal or lower result adds neither points nor an award.
    if (previous != PassedEnum::None) {
        if (passedType == PassedEnum::PassedPerfect && previous == PassedEnum::Passed) {
            AddToTotal(bonus);
            AddTitleAndScoreToStepEarn(kTitlePerfectLevel, bonus);
        }
        return;
    }
    // The level points already hold one bonus for a perfect win; the second comes with its own award.
    const int points = PostScoreEarnByLevel(level, passedType);
    AddToTotal(points);
    AddTitleAndScoreToStepEarn(Packs::Format(kTitleCompletedLevel, level.col, level.row), points);
    if (passedType == PassedEnum::PassedPerfect) {
        AddToTotal(bonus);
        AddTitleAndScoreToStepEarn(kTitlePerfectLevel, bonus);
    }
}

void PostScoreRankStore::UpdatePostScoreRankByBoardComplete(int packId, int idPage, bool isCompleted) {
    // The store answering false while isCompleted is true means that this win is the one that
    // completed the board.
    if (!isCompleted || (levelScoreStore && levelScoreStore->isBoardLevelComplete(packId, idPage))) return;
    AddToTotal(GameConst::ScoreRankByPassedBoard);
    AddTitleAndScoreToStepEarn(kTitleCompletedBoard, GameConst::ScoreRankByPassedBoard);
}

void PostScoreRankStore::UpdatePostScoreRankByPackComplete(int packId, bool isCompleted) {
    if (!isCompleted || (levelScoreStore && levelScoreStore->isCompletedPack(packId))) return;
    AddToTotal(GameConst::ScoreRankByPassedPack);
    AddTitleAndScoreToStepEarn(kTitleCompletedPackage, GameConst::ScoreRankByPassedPack);
}

void PostScoreRankStore::Init() {
    if (!levelScoreStore) {
        Packs::Log::Error("Post Score Rank Store Is Not Configured");
        return;
    }
    if (PostScoreRank.Value() > 0) return;
    int total = 0;
    int p = 0;
    for (const auto& [id, result] : *levelScoreStore->ScoreDictionaryWin()) {
        // The tier follows the position in the dictionary, not the board size: p = 130 gives t =
        // 2, so a Passed result adds 3. From p = 180 on, t stays at 3.
        const int t = std::min(p / kRebuildTierSize, kRebuildMaxTier);
        if (result == static_cast<int>(PassedEnum::Passed))
            total += t + 1;
        else if (result == static_cast<int>(PassedEnum::PassedPerfect))
            total += t + 1 + GameConst::ScoreRankPerfectThenNormalPass;
        ++p;
    }
    for (const auto& [key, complete] : *levelScoreStore->BoardLevelDictionaryWin())
        if (complete) total += GameConst::ScoreRankByPassedBoard;
    for (const auto& [id, complete] : *levelScoreStore->CompletePackDictionaryWin())
        if (complete) total += GameConst::ScoreRankByPassedPack;
    PostScoreRank.SetValue(total);
}

}  // namespace GameComponents
