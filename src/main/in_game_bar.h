#pragma once
// InGameBar: the minimal bar over the board: the level's place in its board ("Level 3/10"), the pack
// and board title, moves and best, and the buttons hint (with the hint count), undo, restart,
// previous and next level, and the pack list. After a win it shows a badge ("Perfect!" or "Solved!")
// with a button that asks the session for the next level.

#include <functional>
#include <string>

#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_string_object.h"
#include "engine/button.h"
#include "engine/component.h"
#include "engine/text.h"
#include "game_view/game_view.h"
#include "game_view/game_view_instance.h"
#include "main/ui_builder.h"

namespace GameComponents {

class InGameBar : public Packs::Component {
  public:
    struct Wiring {
        GameViewInstance* session = nullptr;
        GameView* gameView = nullptr;
        Packs::SavedDataIntObject* hintCount = nullptr;
        Packs::SavedDataIntObject* currentMoves = nullptr;
        Packs::SavedDataStringObject* bestMoveStr = nullptr;
        std::function<void()> onHint;                // spends a hint and performs it
        std::function<void()> onOpenPacks;           // shows the pack list
        std::function<void(int delta)> onStepLevel;  // previous (-1) or next (+1) level
        std::function<std::string()> packName;
        // The stored result of a level (shown as "Passed" or "Perfect").
        std::function<PassedEnum(const std::string& levelId)> result;
    };

    InGameBar(Wiring wiring, UiStyle style) : wiring_(std::move(wiring)), style_(style) {}

    void ShowWinBadge(bool perfect);
    // A short notice above the footer that goes after kMessageSeconds.
    void ShowMessage(const std::string& text);
    static constexpr float kMessageSeconds = 2.5f;
    void HideBadge();
    bool BadgeShown() const;
    // Rewrites every label from the session and the persisted values.
    void Refresh();

    const std::string& LevelText() const;

  protected:
    void Awake() override;
    void LateUpdate(float deltaTime) override;

  private:
    Wiring wiring_;
    UiStyle style_;
    Packs::Text* level_ = nullptr;
    Packs::Text* title_ = nullptr;
    Packs::Text* moves_ = nullptr;
    Packs::Text* hintLabel_ = nullptr;
    Packs::Node* badge_ = nullptr;
    Packs::Text* badgeText_ = nullptr;
    Packs::Button* badgeNext_ = nullptr;
    Packs::Node* message_ = nullptr;
    Packs::Text* messageText_ = nullptr;
    float messageLeft_ = 0;
};

}  // namespace GameComponents
