#pragma once
// PopupSelectPackage: every free-play pack group as a block in its colour, each pack a row with the
// player's progress. Tapping a pack waits for its levels (the loading cover shows while they are
// parsed), closes this screen and opens the level screen of that pack. The keyboard focus starts on
// the pack being played.

#include <functional>
#include <string>

#include "core/i_text_source.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/button.h"
#include "engine/text.h"
#include "game_view/game_view_instance.h"
#include "level_data/pack_data_object.h"
#include "progress/level_score_store.h"
#include "screens/selection/list_pack_group_view.h"
#include "screens/selection/pack_loading_view.h"
#include "ui_kit/i_keyboard_focus_screen.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupSelectPackage : public Packs::Popup, public Packs::IKeyboardFocusScreen {
  public:
    struct Deps {
        GameViewInstance& session;
        PackDataObject& packs;
        LevelScoreStore& levelScoreStore;
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        // Opens the level screen of a pack whose levels are ready, with its group colour.
        std::function<void(LevelDataObject&, Packs::Color)> openLevels;
        // The shared "a pack is loading" flag; optional (without it the screen drives its cover).
        Packs::SavedDataBoolObject* isLoadingDataPack = nullptr;
    };

    explicit PopupSelectPackage(Deps deps) : deps_(std::move(deps)) {}

    void Open() override;
    // A pack row was tapped.
    void SelectPack(LevelDataObject& pack, Packs::Color groupColor);
    // The name of the pack the screen starts on (the pack being played, else the first).
    const std::string& PackTitle() const { return startTitle_; }
    ListPackGroupView& List() { return list_; }
    PackLoadingView* Loading() const { return loadingView_; }
    // The row of a pack, or nullptr.
    PackView* RowOf(const LevelDataObject* pack) const;

    // Packs::IKeyboardFocusScreen
    Packs::Button* FirstFocus() override;
    void OnFocusMoved(Packs::Button&) override {}

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;

  private:
    std::string T(Packs::TextKey key) const { return deps_.texts.Text(key); }
    void SetLoading(bool loading);

    Deps deps_;
    ListPackGroupView list_;
    PackLoadingView* loadingView_ = nullptr;
    std::string startTitle_;
    int generation_ = 0;
    Packs::Vector2 laidOutSize_;
    Packs::Subscription loadingFlag_;
};

}  // namespace GameComponents
