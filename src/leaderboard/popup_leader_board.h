#pragma once
// PopupLeaderBoard: the leaderboard screen: a global tab (the best players overall and the player's
// overall row) and a country tab (the best of the player's country and the player's row in it).
// While shown it follows the client's cache (any change redraws) and loading flag (the loading view
// shows exactly while a request runs). The player's row's edit button raises EditMyInfoEvent.

#include <vector>

#include "core/event.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_string_object.h"
#include "leaderboard/cloud_score_manager.h"
#include "leaderboard/my_rank_view.h"
#include "leaderboard/top_rank_view.h"
#include "leaderboard/user_rank_ui_store.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupLeaderBoard : public Packs::Popup {
  public:
    static constexpr int kRows = 10;

    struct Deps {
        const CloudScoreManager& cloudScoreManager;
        Packs::SavedDataStringObject& dataRankCached;
        Packs::SavedDataBoolObject& IsLoadingData;
        const UserRankUiStore& userRankUiStore;
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
    };
    explicit PopupLeaderBoard(Deps deps) : deps_(std::move(deps)) {}

    Packs::Color colorTabActive = Packs::Color::FromHex(0x3FA9F5);
    Packs::Color colorTabInActive = Packs::Color::FromHex(0x2E3650);
    Packs::Event<const std::string&> TopTitleEvent;
    Packs::Event<> EditMyInfoEvent;

    // The text shown while there is no answer (by default: how to join the board).
    void SetEmptyText(const std::string& text);
    void TriggerClickGlobal();
    void TriggerClickCountry();
    int TabIndex() const { return tabIndex_; }

    // For tests and the run's state: the rows shown, and the player's row when shown.
    std::vector<const TopRankView*> ShownRows() const;
    const MyRankView* ShownMyRank() const;
    bool LoadingShown() const;
    Packs::Button* EditButton() const { return editButton_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();
    void ShowLoading(bool loading);

    Deps deps_;
    int tabIndex_ = 0;
    std::vector<TopRankView*> rows_;
    MyRankView* myRankView_ = nullptr;
    Packs::Image* imageTabGlobal_ = nullptr;
    Packs::Image* imageTabCountry_ = nullptr;
    Packs::Text* title_ = nullptr;
    Packs::Text* empty_ = nullptr;
    std::string emptyText_;
    Packs::Node* loadingView_ = nullptr;
    Packs::Button* editButton_ = nullptr;
    Packs::Subscription cacheSub_;
    Packs::Subscription loadingSub_;
};

}  // namespace GameComponents
