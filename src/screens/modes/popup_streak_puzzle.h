#pragma once
// PopupStreakPuzzle: the list screen of the daily or the weekly puzzle (PopupDailyPuzzle and
// PopupWeeklyPuzzle differ only in their process, play mode, title and date view). On open it fills
// the process's level index, lists the current period's levels as LevelInfoButtons (the first never
// won is the one to play), stores how many are not yet won, and shows the period's date and the
// streak counters. Choosing a level loads the list's levels (the loading indicator shows while the
// first load runs), makes them the session's board in the screen's play mode, opens the chosen one
// and closes the screen.

#include <memory>
#include <string>
#include <vector>

#include "core/i_calendar_clock.h"
#include "core/i_text_source.h"
#include "core/text_key.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/text.h"
#include "game_view/game_view_instance.h"
#include "progress/level_score_store.h"
#include "progress/streak_level_process.h"
#include "screens/modes/level_info_button.h"
#include "screens/modes/period_date_view.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupStreakPuzzle : public Packs::Popup {
  public:
    struct Deps {
        StreakLevelProcess& streakLevelProcess;
        GameViewInstance& gameViewInstance;
        LevelScoreStore& levelScoreStore;
        const Packs::ITextSource& texts;
        const Packs::ICalendarClock& clock;
        Packs::SavedDataIntObject& countLevelInTimeRange;
        Packs::SavedDataBoolObject& IsLoadingDataPack;
        Packs::UiStyle style;
        Packs::Color titleColor;
        std::vector<Packs::Color> levelButtonColor;
    };

    void Open() override;
    // Lists the current period's levels again.
    void Refresh();
    // Opens the entry at `index` of the list; false when the list has no such entry.
    bool OpenEntry(int index);
    void OpenLevel(const LevelDataInfo& entry);

    const std::vector<LevelDataInfo>& LevelsInfoList() const { return levelsInfoList_; }
    const std::vector<LevelInfoButton*>& Buttons() const { return buttons_; }
    std::string DateText() const;
    std::string StreakText() const;
    bool LoadingShown() const;
    Packs::PlayMode Mode() const { return mode_; }

  protected:
    PopupStreakPuzzle(Deps deps, Packs::PlayMode mode, Packs::TextKey title, bool weekly)
        : deps_(std::move(deps)), mode_(mode), title_(title), weekly_(weekly) {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Deps deps_;
    Packs::PlayMode mode_;
    Packs::TextKey title_;
    bool weekly_;
    Packs::Text* txtGUITitle_ = nullptr;
    Packs::Text* streak_ = nullptr;
    Packs::Text* empty_ = nullptr;
    PeriodDateView* dateView_ = nullptr;
    Packs::Node* containerTF_ = nullptr;
    Packs::Node* loadingView_ = nullptr;
    std::vector<LevelInfoButton*> buttons_;
    std::vector<LevelDataInfo> levelsInfoList_;
    bool alreadyLoadCompleted_ = false;
    Packs::Subscription loadingSubscription_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace GameComponents
