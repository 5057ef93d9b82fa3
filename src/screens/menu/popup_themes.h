#pragma once
// PopupThemes: the themes screen: three pages (dot theme, cell-border colour, background) behind
// three tabs, a title that names the open page, and a close button. The open page is persisted.
// UpdateView(i) shows and rebuilds page i and hides the others. A tap on a tile raises the page's
// selection event; the scene connects those to the persisted choices, which the board follows at
// once and the tiles' marks follow too.

#include <vector>

#include "board_view/board_view_stores.h"
#include "board_view/board_view_values.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_int_object.h"
#include "screens/menu/background_themes_view.h"
#include "screens/menu/btn_tab.h"
#include "screens/menu/dot_themes_view.h"
#include "screens/menu/line_themes_view.h"
#include "screens/menu/view_pagers.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupThemes : public Packs::Popup {
  public:
    static constexpr int kPageCount = 3;

    struct Deps {
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        BoardViewStores& stores;
        BoardViewValues& values;
        Packs::SavedDataIntObject& idPagerActive;
    };

    explicit PopupThemes(Deps deps) : deps_(std::move(deps)) {}

    void UpdateView(int indexSelected);
    // Opens page i (persisted) and shows it.
    void SelectPage(int index);

    DotThemesView* DotsPage() const { return dots_; }
    LineThemesView* BordersPage() const { return borders_; }
    BackgroundThemesView* BackgroundsPage() const { return backgrounds_; }
    const std::vector<IPageTheme*>& Pages() const { return pages_; }
    bool Landscape() const { return landscape_; }

  protected:
    void Awake() override;
    void OnOpen() override;
    void LateUpdate(float deltaTime) override;

  private:
    void Layout(bool landscape);

    Deps deps_;
    std::vector<IPageTheme*> pages_;
    std::vector<Packs::Node*> containers_;
    std::vector<BtnTab*> tabs_;
    DotThemesView* dots_ = nullptr;
    LineThemesView* borders_ = nullptr;
    BackgroundThemesView* backgrounds_ = nullptr;
    Packs::Node* panel_ = nullptr;
    Packs::Node* tabsRow_ = nullptr;
    bool landscape_ = false;
    bool laidOut_ = false;
};

}  // namespace GameComponents
