#pragma once
// PopupWinGameLite: the light win screen: the result ("Perfect!" or "Solved!"), a next-level button
// and a leaderboard button. The leaderboard button is enabled while posted rank points exist and at
// least four levels are won. Next is taken at most once in half a second of real time; the screen
// closes and then raises nextLevelEvent.

#include <functional>
#include <string>

#include "core/event.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/button.h"
#include "engine/text.h"
#include "game_view/i_cloud_score_manager.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupWinGameLite : public Packs::Popup {
  public:
    static constexpr double kNextLevelGuardSeconds = 0.5;

    struct Deps {
        const Packs::ITextSource& texts;
        Packs::SavedDataIntObject& winCount;
        Packs::SavedDataIntObject& postedScore;
        Packs::UiStyle style;
        std::function<bool()> isPerfect;                        // required: the level just won was perfect
        std::function<bool()> internetConnected;                // required
        const ICloudScoreManager* cloudScoreManager = nullptr;  // optional: the leaderboard client
    };
    explicit PopupWinGameLite(Deps deps) : deps_(std::move(deps)) {}

    Packs::Event<> nextLevelEvent;
    Packs::Event<> openLeaderBoardEvent;
    Packs::Event<> askInternetConnectEvent;
    Packs::Event<bool> enableLeaderBoardEvent;

    void Open() override;
    void TriggerNextLevel();
    void TriggerOpenLeaderBoard();
    // Seconds of real time now (the engine's; 0 without an engine). Tests may replace it.
    std::function<double()> realTime;

    const std::string& TitleText() const;
    Packs::Button* NextButton() const { return next_; }
    Packs::Button* LeaderBoardButton() const { return leaderBoard_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;

  private:
    void RaiseLeaderBoardState();
    // Over the foot of a portrait window; in a landscape window over the status pane at the left,
    // so that it never covers the board.
    void Layout(bool landscape);
    double Now() const;

    Deps deps_;
    Packs::Text* title_ = nullptr;
    Packs::Button* next_ = nullptr;
    Packs::Button* leaderBoard_ = nullptr;
    double timeTriggerNextLevel_ = -1e9;
    bool nextPending_ = false;
    bool laidOut_ = false;
    bool landscape_ = false;
    Packs::Subscription posted_;
    Packs::Subscription wins_;
};

}  // namespace GameComponents
