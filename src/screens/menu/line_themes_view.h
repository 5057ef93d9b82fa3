#pragma once
// LineThemesView: the themes screen's page of cell-border colours, one tile per colour of the list;
// a tap raises selectLineEvent with the colour's index.

#include "board_view/color_border_store.h"
#include "core/event.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_int_object.h"
#include "screens/menu/item_theme_lines.h"
#include "screens/menu/theme_page_base.h"

namespace GameComponents {

class LineThemesView : public ThemePageBase {
  public:
    struct Deps {
        Packs::Node& containerTF;
        const ColorBorderStore& colorBorderStore;
        Packs::SavedDataIntObject& currentIndexLineTheme;
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
    };

    explicit LineThemesView(Deps deps)
        : ThemePageBase(deps.containerTF, deps.style, ThemeItemBuilder::Kind::Border), deps_(deps) {}

    Packs::Event<int> selectLineEvent;

  protected:
    ItemThemeView& MakeTemplateItem(Packs::Node& node) override {
        return node.AddComponent<ItemThemeLines>();
    }
    void Fill() override;

  private:
    Deps deps_;
};

}  // namespace GameComponents
