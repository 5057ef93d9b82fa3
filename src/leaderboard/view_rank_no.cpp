/*
 * Shows either the number or the medal, never both: 7 gives the number, 2 the medal in sprNo2 with
 * "2" on it.
 */
#include "leaderboard/view_rank_no.h"

#include <string>

#include "engine/node.h"

namespace GameComponents {

void ViewRankNo::SetNoRank(int no) {
    txtNo.GetNode().SetActive(no > 3);
    if (no > 3) txtNo.SetText(std::to_string(no));
    imgNo123.GetNode().SetActive(no < 4);
    if (no >= 1 && no <= 3) {
        medal_ = no;
        imgNo123.SetColor(no == 1 ? sprNo1 : (no == 2 ? sprNo2 : sprNo3));
        medalNumber_.SetText(std::to_string(no));
    }
}

}  // namespace GameComponents
