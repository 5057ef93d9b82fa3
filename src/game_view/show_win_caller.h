#pragma once
// ShowWinCaller: picks the full or the light win screen. The full screen (with the leaderboard)
// needs cached top scores and more than four wins.

#include "core/event.h"
#include "data_manager/saved_data_int_object.h"
#include "game_view/i_cloud_score_manager.h"

namespace GameComponents {

class ShowWinCaller {
  public:
    static constexpr int kMinWinsForFullScreen = 4;

    struct Deps {
        Packs::SavedDataIntObject& winCount;
        const ICloudScoreManager* cloudScoreManager = nullptr;  // optional
    };
    explicit ShowWinCaller(Deps deps) : cloudScoreManager_(deps.cloudScoreManager), winCount(deps.winCount) {}

    Packs::Event<> winGameLiteEvent;
    Packs::Event<> winGameFullEvent;

    void ShowWinPopup();

  private:
    const ICloudScoreManager* cloudScoreManager_;  // optional
    Packs::SavedDataIntObject& winCount;
};

}  // namespace GameComponents
