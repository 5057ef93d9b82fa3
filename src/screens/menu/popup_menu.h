#pragma once
// PopupMenu: the main menu, over the board. The logo, the play modes in the centre panel (free
// play, daily puzzle, weekly puzzle, time trial, endless levels) and a row of round buttons
// (leaderboard, achievements, themes, settings). Its intro (MenuAnimTween) plays once when it is created; a
// key or a click skips it.
//
// The leaderboard button: while the menu is enabled it raises enableLeaderBoardEvent(postedScore > 0
// and winCount >= kMinWinCountToShowLeaderboard) once and on every change of either value. Opening
// the leaderboard offline without cached top scores only asks for a connection
// (AskInterNetConnectEvent); otherwise the top scores are asked for and OpenLeaderBoardNowEvent is
// raised. The store button raises TriggerThemeEvent (the themes screen).

#include <functional>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/event.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/button.h"
#include "engine/i_device.h"
#include "game_view/i_cloud_score_manager.h"
#include "screens/menu/menu_anim_tween.h"
#include "screens/menu/menu_targets.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupMenu : public Packs::Popup {
  public:
    static constexpr int kMinWinCountToShowLeaderboard = 4;

    struct Deps {
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        MenuTargets targets;
        Packs::SavedDataIntObject& winCount;
        Packs::SavedDataIntObject& postedScore;
        // The leaderboard client's cache (optional: without it there is never cached data).
        const ICloudScoreManager* cloudScoreManager = nullptr;
        // Internet reachability (optional: without it the device counts as online).
        const Packs::IDevice* device = nullptr;
        // Asks the leaderboard client for today's top scores (optional).
        std::function<void()> loadTopScoreToday;
        // The colours of the logo's dots (optional).
        std::vector<Packs::Color> logoColors;
    };

    explicit PopupMenu(Deps deps) : deps_(std::move(deps)) {}

    Packs::Event<> TriggerThemeEvent;
    Packs::Event<> AskInterNetConnectEvent;
    Packs::Event<> OpenLeaderBoardNowEvent;
    Packs::Event<bool> enableLeaderBoardEvent;

    void OnClickShopButton();
    void TriggerClickOpenLeaderboard();

    MenuAnimTween* Intro() const { return intro_; }
    // The entry buttons by node name ("FreePlay", "Daily", "Weekly", "TimeTrial", "Endless",
    // "Leaderboard", "Achievements", "Themes", "Settings").
    Packs::Button* EntryButton(const std::string& name) const;
    bool Landscape() const { return landscape_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;

  private:
    void RaiseLeaderboardEnabled();
    void Layout(bool landscape);

    Deps deps_;
    MenuAnimTween* intro_ = nullptr;
    Packs::Node* frame_ = nullptr;
    Packs::Node* content_ = nullptr;
    Packs::Button* skip_ = nullptr;
    std::vector<Packs::Button*> entries_;
    Packs::Subscription winCountChanged_;
    Packs::Subscription postedChanged_;
    bool landscape_ = false;
    bool laidOut_ = false;
};

}  // namespace GameComponents
