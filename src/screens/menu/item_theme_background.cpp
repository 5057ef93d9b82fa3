/*
 * Ties a tile to one background index: Setup stores the index, the saved selection and the click
 * callback, and the other methods work from these.
 */
#include "screens/menu/item_theme_background.h"

#include "screens/menu/theme_item_builder.h"

namespace GameComponents {

void ItemThemeBackground::Setup(int indexTheme, const BackgroundPicture* picture, Packs::Color defaultColor,
                                Packs::SavedDataIntObject& currentIndexBackgroundTheme,
                                std::function<void(int)> actionClickTheme, const std::string& name) {
    indexTheme_ = indexTheme;
    // Kept as a pointer, so the saved value must outlive the tile.
    current_ = &currentIndexBackgroundTheme;
    actionClickTheme_ = std::move(actionClickTheme);
    ThemeItemBuilder::PaintBackground(GetNode(), picture, defaultColor);
    ThemeItemBuilder::SetName(GetNode(), name);
}

void ItemThemeBackground::TriggerClick() {
    if (actionClickTheme_) actionClickTheme_(indexTheme_);
}

bool ItemThemeBackground::IsCurrent() {
    // Before Setup there is no saved value to compare with, and the tile counts as not current.
    return current_ && current_->Value() == indexTheme_;
}

void ItemThemeBackground::Listen(Packs::Subscription& subscription) {
    if (current_) subscription = current_->OnDataChanged.Scoped([this](int) { RefreshMark(); });
}

}  // namespace GameComponents
