#pragma once
// PopupWinGameFull: the win screen with the leaderboard extract. On open it shows the rows around
// the player as they stood before this win (the player's row at its old place and score), counts the
// awards of the win onto the player's row line by line and, when the player passed the row above,
// swaps the two rows in 0.6 s. While shown it follows the client's cache: a new country rebuilds the
// screen, a new name renames the player's row.

#include <functional>
#include <vector>

#include "core/event.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_string_object.h"
#include "leaderboard/cloud_score_manager.h"
#include "leaderboard/item_user_rank.h"
#include "leaderboard/user_rank_ui_store.h"
#include "leaderboard/view_item_score_earn.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupWinGameFull : public Packs::Popup {
  public:
    static constexpr float smoothDurationBgPopupSize = 0.1f;
    static constexpr float animationSwapItemDuration = 0.6f;
    static constexpr float kNextLevelGuardSeconds = 0.5f;
    static constexpr float kRowHeight = 100;
    static constexpr float kRowStep = 110;

    struct Deps {
        CloudScoreManager& cloudScoreManager;
        Packs::SavedDataStringObject& dataRankCached;
        Packs::SavedDataStringObject& stepEarnScoreGame;
        const UserRankUiStore& userRankUiStore;
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        std::function<void()> openScoreInfo;  // optional: the award explanation (PopupInfoScoreRankEarn)
    };
    explicit PopupWinGameFull(Deps deps) : deps_(std::move(deps)) {}

    Packs::Event<> SwapItemRankEvent;
    Packs::Event<> nextLevelEvent;
    Packs::Event<> showEarnScoreInfoEvent;

    void Open() override;
    void TriggerNextLevel();
    // Swaps the two rows on screen (0.6 s); logs and does nothing for an invalid index.
    void SwapItems(int a, int b);

    // For tests.
    const std::vector<ItemUserRank*>& Rows() const { return shownRows_; }
    ItemUserRank* MyRow() const { return myUserRankItem_; }
    ItemUserRank* OvertakenRow() const { return overtaken_; }
    int OldPosition() const { return oldPosition_; }
    int NewPosition() const { return newPosition_; }
    bool Swapping() const { return swapElapsed_ >= 0; }
    ViewItemScoreEarn& Awards() { return *viewItemScoreEarn_; }
    float BackgroundHeight() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;
    void OnClose() override;

  private:
    void Build();
    void OnAward(int points, bool isEnd);
    void OnCacheChanged();
    float RowY(int index) const { return -static_cast<float>(index) * kRowStep; }

    Deps deps_;
    Packs::Node* bgPopupTF_ = nullptr;
    Packs::Node* containerTF_ = nullptr;
    ViewItemScoreEarn* viewItemScoreEarn_ = nullptr;
    std::vector<ItemUserRank*> pool_;
    std::vector<ItemUserRank*> shownRows_;
    ItemUserRank* myUserRankItem_ = nullptr;
    ItemUserRank* overtaken_ = nullptr;
    ScoreData me_;
    int earned_ = 0;
    int oldPosition_ = 0;
    int newPosition_ = 0;
    float bgPopupTFMinHeight_ = 760;
    float bgStart_ = 0;
    float bgTarget_ = 0;
    float bgElapsed_ = -1;
    float swapElapsed_ = -1;
    int swapA_ = -1, swapB_ = -1;
    float now_ = 0;
    float timeTriggerNextLevel = -1000;
    bool nextAfterClose_ = false;
    Packs::Subscription cacheSub_;
};

}  // namespace GameComponents
