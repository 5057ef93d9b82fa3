/*
 * Puts the player's row together from the parts of a top list row and adds the "(You)" prefix and
 * the edit callback.
 */
#include "leaderboard/my_rank_view.h"

#include "engine/node.h"

namespace GameComponents {

MyRankView& MyRankView::Build(Packs::Node& parent, Packs::Vector2 offset, float width, float height,
                              const UserRankUiStore& store, std::string txtYouLng) {
    const Parts parts = TopRankView::BuildParts(parent, "MyRankView", offset, width, height, store);
    return parts.background.GetNode().AddComponent<MyRankView>(store, parts, std::move(txtYouLng));
}

void MyRankView::Setup(const ScoreData& row) {
    TopRankView::Setup(row, true);
    // Comes after the base Setup so that the prefixed name is the last one written.
    SetName("(" + txtYouLng + ") " + row.name, true);
}

void MyRankView::TriggerClickEdit() {
    if (EditAction) EditAction();
}

}  // namespace GameComponents
