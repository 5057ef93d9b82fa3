#pragma once
// TopRankView: one row of a top list: rank (medal or number), flag, name, score with thousands
// separators. Build() lays out the row's nodes under a parent and adds the view to the row.

#include <string>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/text.h"
#include "leaderboard/score_data.h"
#include "leaderboard/user_rank_ui_store.h"
#include "leaderboard/view_rank_no.h"

namespace GameComponents {

class TopRankView : public Packs::Component {
  public:
    struct Parts {
        ViewRankNo& viewRankNo;
        Packs::Text& txtMyName;
        Packs::Text& txtScore;
        Packs::Image& imgFlag;
        Packs::Image& background;
    };
    TopRankView(const UserRankUiStore& store, Parts parts) : userRankUiStore_(store), parts_(parts) {}

    // A row of `width` × `height` canvas units at the top-left `offset` of `parent`.
    static TopRankView& Build(Packs::Node& parent, const std::string& name, Packs::Vector2 offset,
                              float width, float height, const UserRankUiStore& store);
    // The row's nodes without the view (for views built on this one).
    static Parts BuildParts(Packs::Node& parent, const std::string& name, Packs::Vector2 offset, float width,
                            float height, const UserRankUiStore& store);

    void Setup(const ScoreData& row, bool isMe = false);
    const ScoreData& Row() const { return row_; }
    const Parts& GetParts() const { return parts_; }

    // "1,234,567": thousands separators, no decimals.
    static std::string FormatN0(long long value);

  protected:
    void SetName(const std::string& text, bool isMe);

    const UserRankUiStore& userRankUiStore_;
    Parts parts_;
    ScoreData row_;
};

}  // namespace GameComponents
