#pragma once
// PopupSelectLevel: the levels of one pack, one horizontally snapping page per board, each page a
// grid of numbered level buttons (passed, perfect, play next). It opens on the page being played:
// the page of the pack's last opened level, or the page after it when that page is all done. The
// play-next level is the pack's first level without a result, in page order. Tapping a level
// makes its board the session's current board in free play, opens the level and closes the screen.
// The arrows beside the pages step one page; Escape or Back closes the screen.
//
// Pages and buttons come from pools and are reused whenever the screen is filled again.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/i_text_source.h"
#include "engine/button.h"
#include "engine/text.h"
#include "game_view/game_view_instance.h"
#include "level_data/level_data_object.h"
#include "progress/level_score_store.h"
#include "screens/selection/level_button_color.h"
#include "screens/selection/page_view.h"
#include "ui_kit/i_keyboard_focus_screen.h"
#include "ui_kit/pooler.h"
#include "ui_kit/popup.h"
#include "ui_kit/scene_callback.h"
#include "ui_kit/snap_scroll_rect.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupSelectLevel : public Packs::Popup, public Packs::IKeyboardFocusScreen {
  public:
    struct Deps {
        GameViewInstance& gameViewInstance;
        LevelScoreStore& levelScoreStore;
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        LevelButtonColor levelButtonColor;
    };

    explicit PopupSelectLevel(Deps deps) : deps_(std::move(deps)) {}

    // Raised with "pack:" and the pack's id when the screen opens for a pack.
    Packs::SceneCallback<const std::string&> packSelectEvent;

    void Open(LevelDataObject& targetData, Packs::Color packGroupColor);
    void Open() override;
    void OnOpen() override;
    // Refills the pages from the pack's boards (when its levels are parsed).
    void UpdateView();
    // The active pages in sibling order.
    std::vector<PageView*> Pages() const;
    // Snaps to the page being played (see the class comment); nothing with one page or fewer.
    void TrySnapToNewPage();
    // The page TrySnapToNewPage goes to, or -1 when it stays.
    int TargetPageIndex() const;
    void OnSnappedToTarget(Packs::Node& target);
    void ShowPage(int index, bool animate = true);

    const std::string& IdLevelShouldPlay() const { return idLevelShouldPlay_; }
    int LastPageIndex() const { return lastPageIndex_; }
    const LevelDataObject* TargetData() const { return targetData_; }
    const std::string& PackNameText() const;
    const std::string& PageCountText() const;
    Packs::SnapScrollRect* Snap() const { return snapScrollRect_; }
    // The button of a level on its page, or nullptr.
    LevelButton* ButtonOf(const std::string& levelId) const;

    // Packs::IKeyboardFocusScreen
    Packs::Button* FirstFocus() override;
    void OnFocusMoved(Packs::Button& button) override;

  protected:
    void Awake() override;
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;

  private:
    std::string T(Packs::TextKey key) const { return deps_.texts.Text(key); }
    void GeneratePage(const std::vector<LevelData>& levels);
    void OpenLevel(const LevelData& level);
    void LayoutPages();
    void UpdatePageCount();

    Deps deps_;
    LevelDataObject* targetData_ = nullptr;
    Packs::Pooler pooler_;
    std::string idLevelShouldPlay_;
    int lastPageIndex_ = 0;
    GameViewInstance::Boards boards_;
    int snapFramesLeft_ = -1;
    int generation_ = 0;
    Packs::Vector2 laidOutSize_;

    Packs::Node* pageViewStore_ = nullptr;
    PageView* pageViewTemplate_ = nullptr;
    Packs::SnapScrollRect* snapScrollRect_ = nullptr;
    Packs::ScrollRect* scroll_ = nullptr;
    Packs::Text* packName_ = nullptr;
    Packs::Text* pageCount_ = nullptr;
    Packs::Button* previousPage_ = nullptr;
    Packs::Button* nextPage_ = nullptr;
};

}  // namespace GameComponents
