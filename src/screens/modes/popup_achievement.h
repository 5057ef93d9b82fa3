#pragma once
// PopupAchievement: the achievements screen. The header counts complete packs of all free-play
// packs ("{0}/{1}"); then one block per category (title in the category's colour) with one row per
// achievement: title, description, a progress bar and its mark (all won / all won perfectly, or the
// win-count goal reached). The daily and weekly category also prints the daily streak counters.
// The first opening fades a cover out over 0.25 s.

#include <string>
#include <vector>

#include "core/i_text_source.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/text.h"
#include "level_data/pack_data_object.h"
#include "progress/achievement_figures.h"
#include "progress/achievement_group_packs_store.h"
#include "progress/level_score_store.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupAchievement : public Packs::Popup {
  public:
    static constexpr float kTimeLoadingView = 0.25f;
    struct Deps {
        const Packs::ITextSource& texts;
        AchievementGroupPacksStore& achievementGroupPacksStore;
        const PackDataObject& packDataObject;
        LevelScoreStore& levelScoreStore;
        Packs::SavedDataIntObject& countCompletePacks;
        Packs::SavedDataIntObject& winCount;
        Packs::SavedDataIntObject& winCountPerfect;
        Packs::SavedDataIntObject& dailyCurrentStreak;
        Packs::SavedDataIntObject& dailyLongestStreak;
        Packs::SavedDataIntObject& dailyCompleted;
        Packs::UiStyle style;
        // The category after whose rows the daily streak row goes (-1: none).
        int dailyStreakCategory = -1;
    };
    explicit PopupAchievement(Deps deps) : deps_(std::move(deps)) {}

    void Open() override;
    void Rebuild();

    struct Row {
        std::string category;
        AchievementFigures::Item item;
    };
    const std::string& HeaderText() const;
    const std::vector<Row>& Rows() const { return rows_; }
    const std::string& DailyStreakText() const { return streakText_; }

  protected:
    void Awake() override;
    void Update(float deltaTime) override;

  private:
    Deps deps_;
    Packs::Text* header_ = nullptr;
    Packs::Node* containerTF_ = nullptr;
    Packs::Node* loadingView_ = nullptr;
    std::vector<Row> rows_;
    std::string streakText_;
    bool isFirstOpen_ = true;
    bool twoColumns_ = false;
    float coverTime_ = -1;
};

}  // namespace GameComponents
