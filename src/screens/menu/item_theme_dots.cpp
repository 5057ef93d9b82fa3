/*
 * Ties a tile to one dot theme by its kind name: Setup stores the name, the saved selection and
 * the click callback, then paints the tile.
 */
#include "screens/menu/item_theme_dots.h"

#include "board_view/dot_theme_type.h"
#include "screens/menu/theme_item_builder.h"

namespace GameComponents {

void ItemThemeDots::Setup(const DotTheme& theme, Packs::SavedDataStringObject& currentDotsThemeStore,
                          std::function<void(const std::string&)> actionClickTheme,
                          const Packs::UiStyle& style) {
    CurrentDotsThemeStore_ = &currentDotsThemeStore;
    // This string is both what a click reports and what IsCurrent compares with the saved value,
    // so the two must keep the same form.
    dotThemeType_ = std::string(DotThemeTypeName(theme.dotThemeType));
    actionClickTheme_ = std::move(actionClickTheme);
    ThemeItemBuilder::PaintDots(GetNode(), theme, style);
    // The display name is just the label; a theme without one shows its kind name.
    ThemeItemBuilder::SetName(GetNode(), theme.displayName.empty() ? dotThemeType_ : theme.displayName);
}

void ItemThemeDots::TriggerClick() {
    if (actionClickTheme_) actionClickTheme_(dotThemeType_);
}

bool ItemThemeDots::IsCurrent() {
    return CurrentDotsThemeStore_ && CurrentDotsThemeStore_->Value() == dotThemeType_;
}

void ItemThemeDots::Listen(Packs::Subscription& subscription) {
    if (CurrentDotsThemeStore_) {
        subscription =
            CurrentDotsThemeStore_->OnDataChanged.Scoped([this](const std::string&) { RefreshMark(); });
    }
}

}  // namespace GameComponents
