#pragma once
// LeaderboardWiring: the online leaderboard's part of the composition: the client and its request
// host for the whole run (addresses from assets/config/leaderboard.json, or the service given on the
// command line), the country list and flags, and in each play scene the leaderboard, profile and
// country picker screens. The menu's leaderboard entry calls OpenLeaderboard().

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "config/game_values.h"
#include "config/leaderboard_values.h"
#include "core/i_text_source.h"
#include "core/system_calendar_clock.h"
#include "engine/engine.h"
#include "engine/i_device.h"
#include "leaderboard/cloud_score_manager.h"
#include "leaderboard/country_config_store.h"
#include "leaderboard/country_flag_store.h"
#include "leaderboard/download_manager_helper.h"
#include "leaderboard/user_rank_ui_store.h"
#include "ui_kit/popup_event.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupInfoScoreRankEarn;
class PopupLeaderBoard;
class PopupWinGameFull;
class PopupSelectCountry;
class PopupUpdateMyInfo;

class LeaderboardWiring {
  public:
    struct Deps {
        Packs::Engine& engine;
        const Packs::ITextSource& texts;
        Packs::PopupEvent& popups;
        GameValues& values;
        LeaderboardValues& leaderboardValues;
        std::string rootFolder;
        std::optional<std::string> serviceOverride;  // optional: "http://HOST:PORT"
    };
    explicit LeaderboardWiring(Deps deps);
    ~LeaderboardWiring();

    // Adds the leaderboard screens and the full win screen under the play scene's popup node;
    // `nextLevel` runs when the win screen's next-level button has closed it.
    void BuildScreens(Packs::Node& screens, const Packs::UiStyle& style, std::function<void()> nextLevel);
    // The win screen with the leaderboard extract (the session chose it over the light one).
    void OpenWinFull();
    // Asks the service again and shows the leaderboard (without an answer and without network, the
    // screen tells the player to connect).
    void OpenLeaderboard();
    void OpenProfile();
    void OpenCountryPicker();
    // After a win: merges the new total into the answer (asks the service once a day).
    void OnWin();

    CloudScoreManager& Client() { return *client_; }
    const CloudScoreManager& Client() const { return *client_; }
    PopupLeaderBoard* Leaderboard() const { return leaderboard_; }
    PopupUpdateMyInfo* Profile() const { return profile_; }
    PopupSelectCountry* CountryPicker() const { return picker_; }
    PopupWinGameFull* WinFull() const { return winFull_; }
    // {"rank": the player's rank shown on the leaderboard (else in the answer, else 0), "shown", "name"}.
    nlohmann::json State() const;

  private:
    class ServiceReachability;

    Deps deps_;
    Packs::SystemCalendarClock clock_;
    std::unique_ptr<ServiceReachability> reachability_;
    std::unique_ptr<DownloadManagerHelper> downloads_;
    std::unique_ptr<CloudScoreManager> client_;
    std::unique_ptr<CountryFlagStore> flags_;
    std::unique_ptr<CountryConfigStore> countries_;
    std::unique_ptr<UserRankUiStore> rankUi_;
    std::size_t maxNameLength_ = 20;
    double updateTimeoutSeconds_ = 10;
    // Scene objects of the loaded play scene.
    PopupLeaderBoard* leaderboard_ = nullptr;
    PopupUpdateMyInfo* profile_ = nullptr;
    PopupSelectCountry* picker_ = nullptr;
    PopupWinGameFull* winFull_ = nullptr;
    PopupInfoScoreRankEarn* scoreInfo_ = nullptr;
};

}  // namespace GameComponents
