#pragma once
// ViewItemScoreEarn: the award list of a win ("|title:_N|title:_N" in stepEarnScoreGame), shown line by
// line; each finished line reports its points and whether it was the last.

#include <functional>
#include <string>
#include <vector>

#include "data_manager/saved_data_string_object.h"
#include "engine/component.h"
#include "engine/text.h"
#include "leaderboard/item_score_earn.h"

namespace GameComponents {

class ViewItemScoreEarn : public Packs::Component {
  public:
    ViewItemScoreEarn(Packs::Node& containerTF, Packs::Text& txtCompletedLevelMoves,
                      Packs::SavedDataStringObject& stepEarnScoreGame)
        : containerTF(containerTF),
          txtCompletedLevelMoves(txtCompletedLevelMoves),
          stepEarnScoreGame(stepEarnScoreGame) {}

    Packs::Node& containerTF;
    Packs::Text& txtCompletedLevelMoves;
    Packs::SavedDataStringObject& stepEarnScoreGame;
    std::vector<std::string> titleList;
    std::vector<std::string> scoreList;
    float Height = 0;

    // The points of this win: the sum of the awards.
    int ScoreEarnInThisLevel() const;
    void ShowStepScoreEarn(std::function<void(int scoreEarn, bool isEnd)> progress);
    const std::vector<ItemScoreEarn*>& Lines() const { return pool_; }

    struct Award {
        std::string title;
        int points;
    };
    // Parts of "a_N|b_M" that split at "_" into exactly two pieces with an integer second piece.
    static std::vector<Award> Parse(const std::string& list);

  private:
    std::vector<ItemScoreEarn*> pool_;
};

}  // namespace GameComponents
