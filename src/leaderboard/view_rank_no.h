#pragma once
// ViewRankNo: a rank on a leaderboard row: a medal for places 1 to 3, the number after them. The
// medal's "sprites" are its three colours; a rank of 0 or less shows the medal as it was.

#include "core/color.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/text.h"

namespace GameComponents {

class ViewRankNo : public Packs::Component {
  public:
    ViewRankNo(Packs::Text& txtNo, Packs::Image& imgNo123, Packs::Text& medalNumber)
        : txtNo(txtNo), imgNo123(imgNo123), medalNumber_(medalNumber) {}

    Packs::Text& txtNo;
    Packs::Image& imgNo123;
    Packs::Color sprNo1 = Packs::Color::FromHex(0xFFC83D);
    Packs::Color sprNo2 = Packs::Color::FromHex(0xC9D3DD);
    Packs::Color sprNo3 = Packs::Color::FromHex(0xD98A4E);

    void SetNoRank(int no);
    // 1, 2 or 3 for the medal shown, 0 before any.
    int MedalShown() const { return medal_; }

  private:
    Packs::Text& medalNumber_;
    int medal_ = 0;
};

}  // namespace GameComponents
