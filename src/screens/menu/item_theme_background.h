#pragma once
// ItemThemeBackground: a background's tile: its colour or gradient (defaultColor when the entry
// has no picture); marked while the stored background index is this index; a click calls back
// with the index.

#include <functional>
#include <string>

#include "board_view/background_picture.h"
#include "core/color.h"
#include "data_manager/saved_data_int_object.h"
#include "screens/menu/item_theme_view.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class ItemThemeBackground : public Packs::Cloneable<ItemThemeBackground, ItemThemeView> {
  public:
    ItemThemeBackground() = default;

    // picture may be null (an entry without a picture shows defaultColor).
    void Setup(int indexTheme, const BackgroundPicture* picture, Packs::Color defaultColor,
               Packs::SavedDataIntObject& currentIndexBackgroundTheme,
               std::function<void(int)> actionClickTheme, const std::string& name);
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
