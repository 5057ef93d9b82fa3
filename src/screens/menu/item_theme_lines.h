#pragma once
// ItemThemeLines: a border colour's tile: a small board whose cell edges are the colour; marked while
// the stored border colour index is this index; a click calls back with the index.

#include <functional>
#include <string>

#include "board_view/background_picture.h"
#include "core/color.h"
#include "data_manager/saved_data_int_object.h"
#include "screens/menu/item_theme_view.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class ItemThemeLines : public Packs::Cloneable<ItemThemeLines, ItemThemeView> {
  public:
    ItemThemeLines() = default;

    void Setup(int indexTheme, Packs::Color color, Packs::SavedDataIntObject& currentIndexLineTheme,
               std::function<void(int)> actionClickTheme, const Packs::UiStyle& style,
               const std::string& name);
    void TriggerClick() override;
    int IndexTheme() const { return indexTheme_; }

  protected:
    bool IsCurrent() override;
    void Listen(Packs::Subscription& subscription) override;

  private:
    Packs::SavedDataIntObject* current_ = nullptr;
    int indexTheme_ = -1;
    std::function<void(int)> actionClickTheme_;
};

}  // namespace GameComponents
