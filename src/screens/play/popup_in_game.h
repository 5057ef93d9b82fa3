#pragma once
// PopupInGame: the in-game screen over the board. The status pane shows the level's place in its
// board and the pack line (by play mode), the result and moves with the best, with buttons to the
// previous and next level; the button bar has the pack list, undo, restart, hint (with the hint
// count) and pause. Buttons that cannot act are dimmed. After a win a badge ("Perfect!" or
// "Solved!") covers the button bar, with a button that asks the session for the next level. A short
// notice (for example "No hints left") shows for a few seconds and never covers the win badge.
// In a portrait window the pane is a bar at the top and the buttons a bar at the bottom; in a
// landscape window they stand at the left and right sides. Both bars reserve their band of the
// window, so the board is fitted between them and nothing is hidden under a bar.

#include <functional>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_string_object.h"
#include "engine/button.h"
#include "engine/screen_area_reserver.h"
#include "engine/screen_areas.h"
#include "engine/text.h"
#include "game_view/game_view_instance.h"
#include "progress/level_score_store.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupInGame : public Packs::Popup {
  public:
    struct Deps {
        GameViewInstance& session;
        LevelScoreStore& levelScoreStore;
        const Packs::ITextSource& texts;
        Packs::SavedDataIntObject& hintCount;
        Packs::SavedDataIntObject& currentMoves;
        Packs::SavedDataStringObject& bestMoveStr;
        Packs::SavedDataBoolObject& canUndo;
        Packs::UiStyle style;
        // Where the bars reserve their bands (optional: without it the board ignores the bars).
        Packs::ScreenAreas* screenAreas = nullptr;
        std::function<void()> onHint;                // spends a hint and performs it
        std::function<void()> onOpenPacks;           // opens the pack list
        std::function<void()> onPause;               // opens the pause prompt
        std::function<void(int delta)> onStepLevel;  // previous (-1) or next (+1) level
        // Ask before showing a rewarded advertisement (the platform's rule; false on desktop).
        bool askBeforeReward = false;
    };

    static constexpr float kNoticeSeconds = 2.5f;

    explicit PopupInGame(Deps deps) : deps_(std::move(deps)) {}

    Packs::Event<const std::string&> nameLevelEvent;
    Packs::Event<Packs::Color> SetColorPackEvent;
    Packs::Event<> notYetPassEvent;
    Packs::Event<> passedEvent;
    Packs::Event<> passedPerfectEvent;
    Packs::Event<> ShowRewardNowEvent;
    Packs::Event<> AskConfirmShowRewardEvent;

    void Open() override;
    // Closes the screen; no level is played any more.
    void Close() override;
    // Rewrites every label and button state from the session and the persisted values.
    void UpdateView();
    bool IsTimeTrialMode() const { return deps_.session.CurrentPlayMode() == Packs::PlayMode::TimeTrial; }
    // Asks for a rewarded advertisement: AskConfirmShowRewardEvent where the platform asks first,
    // ShowRewardNowEvent elsewhere.
    void TriggerClickShowReward();
    // The mode-dependent parts of the status pane: level stepping in the untimed modes, the clock in
    // time trial. One of them shows, by the session's mode.
    Packs::Node* NormalModeView() const { return normalModeView_; }
    Packs::Node* TimeTrialModeView() const { return timeTrialModeView_; }
    // The time trial's clock text (seconds left), set by the time trial's view.
    void SetTimeTrialText(const std::string& text);
    // The bottom bar's lift off the screen edge in portrait windows (0 in landscape).
    float BottomBarLift() const;

    void ShowWinBadge(bool perfect);
    void HideBadge();
    bool BadgeShown() const;
    // A short notice above the footer that goes after kNoticeSeconds, or at once when the win badge
    // appears.
    void ShowNotice(const std::string& text);
    bool NoticeShown() const;
    const std::string& NoticeText() const;
    // Raised whenever a notice shows.
    Packs::Event<> onNoticeShown;

    const std::string& LevelText() const;
    const std::string& PackText() const;
    const std::string& MovesText() const;
    Packs::Button* UndoButton() const { return undo_; }
    Packs::Button* HintButton() const { return hint_; }
    Packs::Button* RestartButton() const { return restart_; }
    bool Landscape() const { return landscape_; }
    // Lays the bars out for a portrait or a landscape window.
    void Layout(bool landscape);

    // The pack line of the level (see UpdateView), exposed for tests.
    std::string PackLine(const LevelData& level) const;
    // The level label: the "Level {}" pattern with " i/n", trimmed.
    std::string LevelLine(const LevelData& level) const;

  protected:
    void Awake() override;
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;

  private:
    std::string T(Packs::TextKey key) const { return deps_.texts.Text(key); }
    // Labels and button states; the view events only when asked (UpdateView), not every frame.
    void Refresh(bool raiseEvents);

    Deps deps_;
    Packs::Text* level_ = nullptr;
    Packs::Text* title_ = nullptr;
    Packs::Text* moves_ = nullptr;
    Packs::Text* hintLabel_ = nullptr;
    Packs::Button* undo_ = nullptr;
    Packs::Button* hint_ = nullptr;
    Packs::Button* restart_ = nullptr;
    Packs::Button* previous_ = nullptr;
    Packs::Button* next_ = nullptr;
    Packs::Node* badge_ = nullptr;
    Packs::Text* badgeText_ = nullptr;
    Packs::Node* header_ = nullptr;
    Packs::Node* footer_ = nullptr;
    std::vector<Packs::Button*> footerButtons_;
    Packs::Button* badgePacks_ = nullptr;
    Packs::Button* badgeNext_ = nullptr;
    Packs::ScreenAreaReserver* headerBand_ = nullptr;
    Packs::ScreenAreaReserver* footerBand_ = nullptr;
    bool landscape_ = false;
    bool laidOut_ = false;
    Packs::Node* normalModeView_ = nullptr;
    Packs::Node* timeTrialModeView_ = nullptr;
    Packs::Text* timeTrialText_ = nullptr;
    Packs::Node* bannerSpace_ = nullptr;
    class AdjustPositionBottomBar* bottomBar_ = nullptr;
    Packs::Node* notice_ = nullptr;
    Packs::Text* noticeText_ = nullptr;
    float noticeLeft_ = 0;
};

}  // namespace GameComponents
