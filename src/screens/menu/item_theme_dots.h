#pragma once
// ItemThemeDots: a dot theme's tile: a small board drawn with the theme's dots; marked while the
// stored current theme is this theme's kind name; a click calls back with the kind name.

#include <functional>
#include <string>

#include "board_view/dot_theme.h"
#include "data_manager/saved_data_string_object.h"
#include "screens/menu/item_theme_view.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class ItemThemeDots : public Packs::Cloneable<ItemThemeDots, ItemThemeView> {
  public:
    ItemThemeDots() = default;

    void Setup(const DotTheme& theme, Packs::SavedDataStringObject& currentDotsThemeStore,
               std::function<void(const std::string&)> actionClickTheme, const Packs::UiStyle& style);
    void TriggerClick() override;
    const std::string& ThemeName() const { return dotThemeType_; }

  protected:
    bool IsCurrent() override;
    void Listen(Packs::Subscription& subscription) override;

  private:
    Packs::SavedDataStringObject* CurrentDotsThemeStore_ = nullptr;
    std::string dotThemeType_;
    std::function<void(const std::string&)> actionClickTheme_;
};

}  // namespace GameComponents
