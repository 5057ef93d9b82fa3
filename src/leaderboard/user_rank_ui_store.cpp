/*
 * Picks the colour for a rank; 0, negative ranks and those from 4 up share colorNoDefault.
 */
#include "leaderboard/user_rank_ui_store.h"

namespace GameComponents {

Packs::Color UserRankUiStore::ColorNoRank(int rank) const {
    switch (rank) {
        case 1:
            return colorNo1;
        case 2:
            return colorNo2;
        case 3:
            return colorNo3;
        default:
            return colorNoDefault;
    }
}

}  // namespace GameComponents
