#pragma once
// BackgroundThemesView: the themes screen's page of backgrounds, one tile per background; a tap
// raises selectThemeEvent with the background's index.

#include "board_view/background_theme_store.h"
#include "core/color.h"
#include "core/event.h"
#include "data_manager/saved_data_int_object.h"
#include "screens/menu/item_theme_background.h"
#include "screens/menu/theme_page_base.h"

namespace GameComponents {

class BackgroundThemesView : public ThemePageBase {
  public:
    struct Deps {
        Packs::Node& containerTF;
        const BackgroundThemeStore& backgroundThemeStore;
        Packs::SavedDataIntObject& currentIndexBackgroundTheme;
        Packs::UiStyle style;
    };

    explicit BackgroundThemesView(Deps deps)
        : ThemePageBase(deps.containerTF, deps.style, ThemeItemBuilder::Kind::Background), deps_(deps) {}

    Packs::Event<int> selectThemeEvent;
    // The swatch of an entry without a picture.
    Packs::Color defaultColor = Packs::Color::FromHex(0x2E3650);

  protected:
    ItemThemeView& MakeTemplateItem(Packs::Node& node) override {
        return node.AddComponent<ItemThemeBackground>();
    }
    void Fill() override;

  private:
    Deps deps_;
};

}  // namespace GameComponents
