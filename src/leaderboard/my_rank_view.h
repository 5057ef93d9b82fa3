#pragma once
// MyRankView: the player's row under a top list: "(You) name", and an edit button that runs
// EditAction once per press.

#include <functional>
#include <string>

#include "leaderboard/top_rank_view.h"

namespace GameComponents {

class MyRankView : public TopRankView {
  public:
    MyRankView(const UserRankUiStore& store, Parts parts, std::string txtYouLng)
        : TopRankView(store, parts), txtYouLng(std::move(txtYouLng)) {}

    static MyRankView& Build(Packs::Node& parent, Packs::Vector2 offset, float width, float height,
                             const UserRankUiStore& store, std::string txtYouLng);

    std::string txtYouLng;
    std::function<void()> EditAction;

    void Setup(const ScoreData& row);
    void TriggerClickEdit();
};

}  // namespace GameComponents
