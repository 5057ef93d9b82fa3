/*
 * Holds what a row must remember between frames: the entry it was given, the rank and score now on
 * screen, and the timers of its animations. Setup comes first and clears the floating texts and
 * the badge of an earlier use. AddScoreToUI starts the animations, and Update carries them to
 * their end.
 */
#pragma once
// ItemUserRank: one row of the win screen's leaderboard extract. The player's row counts the awards
// onto its score (each with a short pulse and a floating "+N") and can show a new-rank badge.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/text.h"
#include "leaderboard/score_data.h"
#include "leaderboard/top_rank_view.h"
#include "leaderboard/user_rank_ui_store.h"

namespace GameComponents {

class ItemUserRank : public Packs::Component {
  public:
    // Length of one of the three pulse phases, so a whole pulse takes 0.75 s.
    static constexpr float kPulseSeconds = 0.25f;

    struct Parts {
        TopRankView::Parts row;
        Packs::Text& viewNewRank;
        Packs::Node& viewScoreAdd;  // holds the floating texts
    };
    ItemUserRank(const UserRankUiStore& store, Parts parts, std::string txtYouLng)
        : userRankUiStore_(store), parts_(parts), txtYouLng(std::move(txtYouLng)) {}

    static ItemUserRank& Build(Packs::Node& parent, const std::string& name, float y, float width,
                               float height, const UserRankUiStore& store, std::string txtYouLng,
                               const std::string& newRankText);

    bool isMyInfo = false;
    std::string UserName;
    ScoreData userRank;
    // The running total on screen; it moves away from userRank.score as awards are added.
    int currentScore = 0;

    void Setup(const ScoreData& row, bool isMyInfo);
    void UpdateName(const std::string& name);
    void SetRank(int rank);
    void SetRankAndScore(int newRank, int newScore);
    void AddScoreToUI(int scoreAdd, bool isEndItemScoreAdd, bool hasAnim);
    void ActiveInfoView(bool active);
    void ShowViewNewRank();
    void HideViewNewRank();

    int RankShown() const { return rankShown_; }
    const std::string& ScoreText() const { return parts_.row.txtScore.GetText(); }
    const std::string& NameText() const { return parts_.row.txtMyName.GetText(); }
    bool InfoShown() const { return parts_.row.txtMyName.GetNode().ActiveSelf(); }
    bool NewRankShown() const { return parts_.viewNewRank.GetNode().ActiveSelf(); }
    std::size_t FloatingTexts() const;

  protected:
    void Update(float deltaTime) override;

  private:
    // A reusable slot: when `active` is false its text node is hidden and waits for the next
    // award.
    struct Floating {
        Packs::Text* text;
        float elapsed;
        bool active;
    };
    void ResetFloating();

    const UserRankUiStore& userRankUiStore_;
    Parts parts_;
    std::string txtYouLng;
    int rankShown_ = 0;
    // Seconds into the pulse; a negative value means that none is running.
    float pulse_ = -1;
    std::vector<Floating> floating_;
};

}  // namespace GameComponents
