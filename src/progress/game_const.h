#pragma once
// GameConst: the fixed numbers of rank points and the shared board key.

#include <string>

namespace GameComponents {

class GameConst {
  public:
    // Bonus points for a perfect result.
    static constexpr int ScoreRankPerfectThenNormalPass = 1;
    // Points for completing a board (a page of a pack).
    static constexpr int ScoreRankByPassedBoard = 25;
    // Points for completing a pack.
    static constexpr int ScoreRankByPassedPack = 100;
    // Wins needed before the leaderboard is used.
    static constexpr int minWinCountToShowLeaderboard = 4;

    // The board's key in the board flags: the decimal pack id followed by the decimal board index
    // (pack 12, board 3 → "123"). Pack 1 board 23 gives the same key and so shares the flag.
    static std::string BoardKeySaveScore(int packId, int idPage) {
        return std::to_string(packId) + std::to_string(idPage);
    }
};

}  // namespace GameComponents
