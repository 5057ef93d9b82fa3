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

    const ICloudScoreManager* _cloudScoreManager = nullptr;
    Packs::SavedDataIntObject* winCount = nullptr;
    Packs::Event<> winGameLiteEvent;
    Packs::Event<> winGameFullEvent;

    void ShowWinPopup();
};

}  // namespace GameComponents
