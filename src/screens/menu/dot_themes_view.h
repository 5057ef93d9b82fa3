#pragma once
// DotThemesView: the themes screen's page of dot themes, one tile per theme of the catalogue;
// a tap raises selectLineEvent with the theme's kind name.

#include <string>

#include "board_view/dot_select_theme_store.h"
#include "core/event.h"
#include "data_manager/saved_data_string_object.h"
#include "screens/menu/item_theme_dots.h"
#include "screens/menu/theme_page_base.h"

namespace GameComponents {

class DotThemesView : public ThemePageBase {
  public:
    struct Deps {
        Packs::Node& containerTF;
        const DotSelectThemeStore& dotSelectThemeStore;
        Packs::SavedDataStringObject& CurrentDotsThemeStore;
        Packs::UiStyle style;
    };

    explicit DotThemesView(Deps deps)
        : ThemePageBase(deps.containerTF, deps.style, ThemeItemBuilder::Kind::Dots), deps_(deps) {}

    Packs::Event<const std::string&> selectLineEvent;

  protected:
    ItemThemeView& MakeTemplateItem(Packs::Node& node) override { return node.AddComponent<ItemThemeDots>(); }
    void Fill() override;

  private:
    Deps deps_;
};

}  // namespace GameComponents
